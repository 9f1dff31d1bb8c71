#include "platform/ui/pictured_line_edit.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextLayout>
#include <algorithm>

namespace chronel {
namespace {

// A day field shows at most 31 numbers and the empty text; past this many texts (a field that
// shows a new text every time, a year field stepped through centuries) the pictures are dropped
// and taken again as the texts come back. About 4 KiB each for a day field.
constexpr qsizetype kMaxPictures = 48;

// QLineEdit's margins between its contents rectangle and its line of text, in pixels.
constexpr int kVerticalMargin = 1;
constexpr int kHorizontalMargin = 2;

// Characters QLineEdit shows as a space (control characters, line and paragraph separators).
bool ShownAsSpace(QChar c) {
    return (c.unicode() < 0x20 && c.unicode() != 0x09) || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

// Printable ASCII and the minus sign: their glyphs in the platform's fonts lie inside the
// font's ascent and descent, so the text's bounding box is the font's line.
bool InsideTheLine(const QString& text) {
    for (const QChar c : text)
        if ((c.unicode() < 0x20 || c.unicode() > 0x7e) && c.unicode() != 0x2212) return false;
    return true;
}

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
}

bool PicturedLineEdit::AtRest() const {
    return !hasFocus() && !underMouse() && !hasSelectedText() && cursorPosition() == 0;
}

void PicturedLineEdit::paintEvent(QPaintEvent* event) {
    if (AtRest()) {
        QPainter p(this);  // clipped to the part to repaint
        if (PaintAtRest(p, text())) return;
    }
    QPainter(this).fillRect(event->rect(), palette().brush(QPalette::Window));
    QLineEdit::paintEvent(event);
}

bool PicturedLineEdit::PaintAtRest(QPainter& painter, const QString& text) const {
    if (!keepPictures_) return PaintPlaced(painter, text);
    QHash<QString, QPixmap>& pictures = pictures_[isActiveWindow() ? 1 : 0];
    const qreal ratio = devicePixelRatioF();
    auto picture = pictures.constFind(text);
    if (picture == pictures.cend() || picture->devicePixelRatio() != ratio) {
        QPixmap taken(size() * ratio);
        taken.setDevicePixelRatio(ratio);
        taken.fill(palette().color(QPalette::Window));  // opaque, as it is painted whole: copied, not blended
        QPainter p(&taken);
        if (!PaintPlaced(p, text)) return false;
        p.end();
        if (pictures.size() >= kMaxPictures) pictures.clear();
        picture = pictures.insert(text, taken);
    }
    painter.drawPixmap(0, 0, *picture);
    return true;
}

// QLineEdit's paint (Qt 6): the panel; the contents rectangle less the text margins, clipped
// to; a line as high as the font (or the text's bounding box, if higher) centred in it
// vertically, 1 pixel in from the top or bottom when aligned there, 2 in from the sides; a
// text that fits is aligned in that line, its used width being its natural width rounded, plus
// 1 for the cursor; the baseline kept at the font's ascent whatever the text's line ascent.
bool PicturedLineEdit::PaintPlaced(QPainter& painter, const QString& text) const {
    if (text.isEmpty() || echoMode() != QLineEdit::Normal || !inputMask().isEmpty() ||
        layoutDirection() != Qt::LeftToRight || isClearButtonEnabled() || !actions().isEmpty() ||
        text.isRightToLeft() || std::any_of(text.begin(), text.end(), ShownAsSpace) ||
        style()->inherits("QStyleSheetStyle"))  // a style sheet's palette and margins
        return false;
    // The text's width and line ascent, and its glyphs: placed here one by one, or by Qt.
    QGlyphRun run;
    QTextLayout layout;
    qreal width = 0, ascent = 0;
    if (!PlainGlyphs(text, run, width, ascent)) {
        layout.setText(text);
        layout.setFont(font());
        QTextOption option = layout.textOption();
        option.setTextDirection(Qt::LeftToRight);
        option.setFlags(QTextOption::IncludeTrailingSpaces);
        layout.setTextOption(option);
        layout.setCacheEnabled(true);
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        width = line.naturalTextWidth();
        ascent = line.ascent();
    }

    QStyleOptionFrame panel;
    initStyleOption(&panel);
    panel.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
    QRect r = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    r = r.marginsRemoved(textMargins());
    const QFontMetrics fm = fontMetrics();
    const int fmHeight = InsideTheLine(text) ? fm.height() : std::max(fm.boundingRect(text).height(), fm.height());
    const Qt::Alignment va = QStyle::visualAlignment(Qt::LeftToRight, alignment());
    int vscroll = r.y() + (r.height() - fmHeight + 1) / 2;
    if (va & Qt::AlignBottom) vscroll = r.y() + r.height() - fmHeight - kVerticalMargin;
    if (va & Qt::AlignTop) vscroll = r.y() + kVerticalMargin;
    const QRect lineRect(r.x() + kHorizontalMargin, vscroll, r.width() - 2 * kHorizontalMargin, fmHeight);
    const int widthUsed = qRound(width) + 1;
    if (widthUsed > lineRect.width()) return false;
    const Qt::Alignment ha = va & ~(Qt::AlignAbsolute | Qt::AlignVertical_Mask);
    const int hscroll = ha == Qt::AlignRight     ? widthUsed - lineRect.width() + 1
                        : ha == Qt::AlignHCenter ? (widthUsed - lineRect.width()) / 2
                                                 : 0;
    const QPoint topLeft = lineRect.topLeft() - QPoint(hscroll, qRound(ascent) - fm.ascent());

    painter.save();
    painter.fillRect(rect(), palette().brush(QPalette::Window));
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    painter.setClipRect(r, Qt::IntersectClip);
    painter.setPen(palette().text().color());
    if (run.isEmpty())
        layout.draw(&painter, topLeft);
    else
        painter.drawGlyphRun(QPointF(topLeft.x(), topLeft.y() + ascent), run);
    painter.restore();
    return true;
}

// Without shaping (QFont::PreferNoShaping) Qt lays out a Latin text as each character's glyph
// at the font's advance: the same glyphs and places, without a QTextLayout.
bool PicturedLineEdit::PlainGlyphs(const QString& text, QGlyphRun& run, qreal& width, qreal& ascent) const {
    if (!(font().styleStrategy() & QFont::PreferNoShaping) || !InsideTheLine(text)) return false;
    if (rawFontOf_ != font() || !rawFont_.isValid()) {
        rawFontOf_ = font();
        rawFont_ = QRawFont::fromFont(rawFontOf_);
        plainGlyphs_.clear();
        if (!rawFont_.isValid()) return false;
    }
    QList<quint32> indexes;
    QList<QPointF> positions;
    indexes.reserve(text.size());
    positions.reserve(text.size());
    qreal x = 0;
    for (const QChar ch : text) {
        auto glyph = plainGlyphs_.constFind(ch.unicode());
        if (glyph == plainGlyphs_.cend()) {
            quint32 index = 0;
            int count = 1;
            if (!rawFont_.glyphIndexesForChars(&ch, 1, &index, &count) || count != 1 || index == 0) return false;
            QPointF advance;
            rawFont_.advancesForGlyphIndexes(&index, &advance, 1);
            glyph = plainGlyphs_.insert(ch.unicode(), PlainGlyph{index, advance.x()});
        }
        indexes.append(glyph->index);
        positions.append(QPointF(x, 0));
        x += glyph->advance;
    }
    run.setRawFont(rawFont_);
    run.setGlyphIndexes(indexes);
    run.setPositions(positions);
    width = x;
    ascent = rawFont_.ascent();
    return true;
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
