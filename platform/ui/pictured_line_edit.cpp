#include "platform/ui/pictured_line_edit.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

namespace chronel {
namespace {

// A day field shows at most 31 numbers and the empty text; past this many texts (a field that
// shows a new text every time, a year field stepped through centuries) the pictures are dropped
// and taken again as the texts come back. About 4 KiB each for a day field.
constexpr qsizetype kMaxPictures = 48;

}  // namespace

PicturedLineEdit::PicturedLineEdit(QWidget* parent) : QLineEdit(parent) {
    // It paints the window's colour around its panel's rounded corners itself: the window
    // beneath is then not repainted with every new text, nor is its part kept for the flush.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PicturedLineEdit::KeepPictures(bool keep) {
    if (!keep) DropPictures();
    keepPictures_ = keep;
}

void PicturedLineEdit::ShowText(const QString& text) {
    if (QLineEdit::text() == text) return;
    setText(text);
    setCursorPosition(0);
    if (keepPictures_ && isVisible() && AtRest() && !Pictures().contains(text)) TakePicture();
}

bool PicturedLineEdit::AtRest() const {
    return !hasFocus() && !underMouse() && !hasSelectedText() && cursorPosition() == 0;
}

void PicturedLineEdit::TakePicture() {
    const qreal ratio = devicePixelRatioF();
    QPixmap picture(size() * ratio);
    picture.setDevicePixelRatio(ratio);
    takingPicture_ = true;  // painted as paintEvent paints without a picture, window colour and all
    render(&picture, QPoint(), QRegion(), RenderFlags());
    takingPicture_ = false;
    QHash<QString, QPixmap>& pictures = Pictures();
    if (pictures.size() >= kMaxPictures) pictures.clear();
    pictures.insert(text(), picture);
}

void PicturedLineEdit::paintEvent(QPaintEvent* event) {
    if (!takingPicture_ && AtRest()) {
        const QHash<QString, QPixmap>& pictures = Pictures();
        const auto picture = pictures.constFind(text());
        if (picture != pictures.cend() && picture->devicePixelRatio() == devicePixelRatioF()) {
            QPainter(this).drawPixmap(0, 0, *picture);  // clipped to the part to repaint
            return;
        }
    }
    QPainter(this).fillRect(event->rect(), palette().brush(QPalette::Window));
    QLineEdit::paintEvent(event);
}

void PicturedLineEdit::changeEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::PaletteChange:
    case QEvent::StyleChange:
    case QEvent::EnabledChange:
    case QEvent::ReadOnlyChange:
    case QEvent::LayoutDirectionChange:
    case QEvent::LocaleChange:
        DropPictures();
        break;
    default: break;
    }
    QLineEdit::changeEvent(event);
}

void PicturedLineEdit::DropPictures() {
    for (QHash<QString, QPixmap>& pictures : pictures_) pictures.clear();
}

void PicturedLineEdit::resizeEvent(QResizeEvent* event) {
    DropPictures();
    QLineEdit::resizeEvent(event);
}

}  // namespace chronel
