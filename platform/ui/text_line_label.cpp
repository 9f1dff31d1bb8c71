#include "platform/ui/text_line_label.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QTextLine>
#include <QTextOption>

namespace chronel {

TextLineLabel::TextLineLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    layout_.setCacheEnabled(true);
    // It paints the window's colour beneath its text itself, so a new line repaints the label
    // alone and not the window under it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TextLineLabel::ShowLine(const QString& text) {
    if (laidOut_ && text == full_) return;
    full_ = text;
    setToolTip(full_);
    LayOut();
}

// The whole text first: most lines fit, and then it is the only layout made. A line that does
// not fit is elided as QFontMetrics::elidedText does and laid out again.
void TextLineLabel::LayOut() {
    const int width = contentsRect().width();
    QString shown = full_;
    layout_.setFont(font());
    layout_.setText(shown);
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::NoWrap);
    layout_.setTextOption(option);
    layout_.beginLayout();
    QTextLine line = layout_.createLine();
    line.setLineWidth(0x01000000);  // unbounded, as QPainter::drawText lays out a line it does not wrap
    layout_.endLayout();
    if (line.naturalTextWidth() > width) {
        shown = fontMetrics().elidedText(full_, Qt::ElideRight, width);
        layout_.setText(shown);
        layout_.beginLayout();
        layout_.createLine().setLineWidth(0x01000000);
        layout_.endLayout();
    }
    laidOut_ = true;
    if (text() != shown) QLabel::setText(shown);  // repaints; text() and the accessible name follow
    else update();
}

void TextLineLabel::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), palette().brush(QPalette::Window));
    if (!laidOut_ || layout_.lineCount() == 0) return;
    // Where QPainter::drawText(rect, AlignLeft | AlignVCenter, text) puts a single line: at the
    // left of the contents, moved down by half the height left over.
    const QRect r = contentsRect();
    const QTextLine line = layout_.lineAt(0);
    const qreal yOffset = (r.height() - line.height()) / 2;
    painter.setClipRect(r);
    const QPalette::ColorGroup group = !isEnabled()       ? QPalette::Disabled
                                       : isActiveWindow() ? QPalette::Active
                                                          : QPalette::Inactive;
    painter.setPen(palette().color(group, foregroundRole()));
    line.draw(&painter, QPointF(r.x(), r.y() + yOffset));
}

void TextLineLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    if (laidOut_) LayOut();  // the width decides the eliding
}

void TextLineLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (laidOut_ && event->type() == QEvent::FontChange) LayOut();
}

}  // namespace chronel
