#include "astro/ui/selectable_value_label.h"

#include <QContextMenuEvent>
#include <QFontInfo>
#include <QGlyphRun>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace chronel {

SelectableValueLabel::SelectableValueLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::NoTextInteraction);  // a QLabel's default: links by mouse
    setFocusPolicy(Qt::ClickFocus);                  // what a mouse-selectable QLabel has
    // It fills its own background with the painter that draws the text: filled by Qt, the
    // background takes a painter of its own at every repaint. Opaque, it also leaves the
    // widgets beneath alone.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SelectableValueLabel::SetValue(const QString& value) {
    if (value == value_) return;
    value_ = value;
    setAccessibleName(value_);
    if (Selectable()) {  // back to showing the value itself, repainted whole
        setTextInteractionFlags(Qt::NoTextInteraction);
        setFocusPolicy(Qt::ClickFocus);
        setText(QString());
        LayOut();
        update();
        return;
    }
    const Line before = std::move(line_);
    LayOut();
    const QRect changed = ChangedRect(before, line_);
    if (!changed.isEmpty()) update(changed);
}

void SelectableValueLabel::paintEvent(QPaintEvent* event) {
    if (Selectable()) {
        QPainter(this).fillRect(event->rect(), palette().brush(backgroundRole()));
        QLabel::paintEvent(event);
        return;
    }
    if (line_.font != font() || line_.width != contentsRect().width()) LayOut();
    QPainter p(this);
    PaintLine(p, line_, event->rect());
}

void SelectableValueLabel::PaintLine(QPainter& p, const Line& line, const QRect& part) const {
    p.fillRect(part, palette().brush(backgroundRole()));
    if (line.runs.isEmpty()) return;  // no text: the background is all there is
    p.setPen(palette().color(foregroundRole()));
    if (line.fixedAdvances) {
        // Only the glyphs whose ink meets the part to paint: a new value repaints a glyph
        // or two, and the others would only be clipped away glyph by glyph.
        const auto& g = line.glyphs;
        const auto first = std::find_if(g.begin(), g.end(), [&](const PlacedGlyph& x) { return x.inkRight > part.left(); });
        const auto last = std::find_if(first, g.end(), [&](const PlacedGlyph& x) { return x.inkLeft >= part.right() + 1; });
        if (first == g.begin() && last == g.end()) {
            p.drawGlyphRun(line.origin, line.runs.front());
        } else if (first != last) {
            const QGlyphRun& all = line.runs.front();
            const qsizetype from = first - g.begin(), count = last - first;
            QGlyphRun some;
            some.setRawFont(all.rawFont());
            some.setGlyphIndexes(all.glyphIndexes().mid(from, count));
            some.setPositions(all.positions().mid(from, count));
            p.drawGlyphRun(line.origin, some);
        }
        return;
    }
    for (const QGlyphRun& run : line.runs) p.drawGlyphRun(line.origin, run);
}

void SelectableValueLabel::mousePressEvent(QMouseEvent* event) {
    BecomeSelectable();
    QLabel::mousePressEvent(event);
}

void SelectableValueLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    BecomeSelectable();
    QLabel::mouseDoubleClickEvent(event);
}

void SelectableValueLabel::contextMenuEvent(QContextMenuEvent* event) {
    BecomeSelectable();
    QLabel::contextMenuEvent(event);
}

void SelectableValueLabel::keyPressEvent(QKeyEvent* event) {
    BecomeSelectable();
    QLabel::keyPressEvent(event);
}

void SelectableValueLabel::BecomeSelectable() {
    if (Selectable()) return;
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    setText(value_);
}

SelectableValueLabel::Line SelectableValueLabel::LaidOut(const QString& value) const {
    if (rawFontOf_ != font() || !rawFont_.isValid()) {
        rawFontOf_ = font();
        rawFont_ = QRawFont::fromFont(rawFontOf_);
        monospaced_ = QFontInfo(rawFontOf_).fixedPitch();
        glyphCache_.clear();
    }
    Line line{font(), contentsRect().width(), {}, {}, false, {}};
    if (!value.isEmpty() && !LayOutFixedAdvances(value, line)) LayOutShaped(value, line);
    return line;
}

QPointF SelectableValueLabel::Origin(qreal lineHeight) const {
    const QRect cr = contentsRect();
    const int h = qRound(lineHeight);
    const int down = alignment() & Qt::AlignVCenter  ? qMax((cr.height() - h) / 2, 0)
                     : alignment() & Qt::AlignBottom ? qMax(cr.height() - h, 0)
                                                     : 0;
    return QPointF(cr.x(), cr.y() + down);
}

bool SelectableValueLabel::LayOutFixedAdvances(const QString& value, Line& out) const {
    if (!monospaced_ || layoutDirection() != Qt::LeftToRight) return false;
    std::vector<Glyph> glyphs;
    glyphs.reserve(value.size());
    qreal advance = 0;
    for (const QChar ch : value) {
        auto glyph = glyphCache_.constFind(ch.unicode());
        if (glyph == glyphCache_.constEnd()) {
            // Latin letters, digits and signs below the combining marks, general
            // punctuation and the minus sign.
            const char16_t u = ch.unicode();
            const bool plain = (u >= 0x20 && u < 0x300) || (u >= 0x2000 && u < 0x2070) || u == 0x2212;
            quint32 index = 0;
            int count = 1;
            if (!plain || !rawFont_.glyphIndexesForChars(&ch, 1, &index, &count) || index == 0) return false;
            QPointF step;
            rawFont_.advancesForGlyphIndexes(&index, &step, 1);
            const QRectF ink = rawFont_.boundingRect(index);
            glyph = glyphCache_.insert(u, Glyph{index, step.x(), ink.left(), ink.right()});
        }
        glyphs.push_back(*glyph);
        advance += glyph->advance;
    }
    const Qt::Alignment h = alignment() & Qt::AlignHorizontal_Mask;
    qreal x = h & Qt::AlignRight     ? out.width - advance
              : h & Qt::AlignHCenter ? (out.width - advance) / 2
                                     : 0;
    const qreal ascent = rawFont_.ascent();
    out.origin = Origin(ascent + rawFont_.descent());
    QList<quint32> indexes;
    QList<QPointF> positions;
    indexes.reserve(glyphs.size());
    positions.reserve(glyphs.size());
    out.glyphs.reserve(glyphs.size());
    for (const Glyph& g : glyphs) {
        indexes.append(g.index);
        positions.append(QPointF(x, ascent));
        // At a whole pixel the glyph's image covers just its ink; at a fraction of a pixel
        // it may reach into the pixel beyond on either side.
        const qreal at = out.origin.x() + x;
        const qreal bleed = at == std::floor(at) ? 0 : 1;
        out.glyphs.push_back(PlacedGlyph{g.index, at, at + g.inkLeft - bleed, at + g.inkRight + bleed});
        x += g.advance;
    }
    QGlyphRun run;
    run.setRawFont(rawFont_);
    run.setGlyphIndexes(indexes);
    run.setPositions(positions);
    out.runs.append(run);
    out.fixedAdvances = true;
    return true;
}

void SelectableValueLabel::LayOutShaped(const QString& value, Line& out) const {
    QTextLayout layout(value, out.font);
    QTextOption option(alignment() & Qt::AlignHorizontal_Mask);  // left and right follow the direction
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(layoutDirection());
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(out.width);
    layout.endLayout();
    out.runs = layout.glyphRuns();
    out.origin = Origin(line.height());
}

QRect SelectableValueLabel::ChangedRect(const Line& before, const Line& after) const {
    if (!before.fixedAdvances || !after.fixedAdvances || before.origin != after.origin) return rect();
    qreal left = width(), right = 0;
    auto widen = [&](const PlacedGlyph& g) {
        left = std::min(left, g.inkLeft);
        right = std::max(right, g.inkRight);
    };
    // Both lists run by x: a glyph is kept when the other list has the same glyph there.
    auto kept = [](const std::vector<PlacedGlyph>& in, const PlacedGlyph& g) {
        const auto at = std::lower_bound(in.begin(), in.end(), g.x,
                                         [](const PlacedGlyph& p, qreal x) { return p.x < x; });
        return at != in.end() && *at == g;
    };
    for (const PlacedGlyph& g : before.glyphs)
        if (!kept(after.glyphs, g)) widen(g);
    for (const PlacedGlyph& g : after.glyphs)
        if (!kept(before.glyphs, g)) widen(g);
    if (right <= left) return {};
    const int x0 = std::max(0, static_cast<int>(std::floor(left)));
    const int x1 = std::min(width(), static_cast<int>(std::ceil(right)));
    return QRect(x0, 0, x1 - x0, height());
}

}  // namespace chronel
