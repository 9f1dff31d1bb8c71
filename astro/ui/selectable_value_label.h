#pragma once
// A one-line value that changes with every day shown yet can be selected with the mouse and
// copied, like a QLabel with Qt::TextSelectableByMouse, at a small part of that label's cost.
//
// A selectable QLabel keeps its text in a QTextDocument: each new text is laid out again as a
// document, and each paint goes through the document's layout, about 0.3 M instructions for a
// value of a few characters. Most values are never selected, so this label shows its value
// itself: it lays the line out once per value and, a new value differing from the old one in
// a character or two ("04:43" becoming "04:44"), repaints only the glyphs that changed. The
// moment the user reaches for the text (a press, a double click, the context menu, a key while
// it has the focus) it becomes the ordinary selectable QLabel holding the value, so selecting,
// copying and the context menu are Qt's own, until the next new value, which drops any
// selection as a QLabel's new text does.
//
// It stays a QLabel for the rest, on purpose without a Q_OBJECT of its own, so that Qt gives it
// a QLabel's accessible interface: static text whose name is the value (kept as the accessible
// name), labelled by the row's name whose buddy it is.

#include <QFont>
#include <QPainter>
#include <QGlyphRun>
#include <QHash>
#include <QLabel>
#include <QList>
#include <QPointF>
#include <QRawFont>
#include <QRect>
#include <QString>
#include <vector>

namespace chronel {

class SelectableValueLabel : public QLabel {
public:
    explicit SelectableValueLabel(QWidget* parent = nullptr);

    const QString& Value() const { return value_; }

    // Shows a new value; the same value again leaves the label as it is, a selection included.
    void SetValue(const QString& value);

    // The line as laid out: its glyph runs and where they are drawn; for a line of fixed
    // advances also each glyph with the horizontal extent of its ink (widget coordinates),
    // which tells what a new value must repaint.
    struct PlacedGlyph {
        quint32 index;
        qreal x;
        qreal inkLeft, inkRight;
        bool operator==(const PlacedGlyph& o) const { return index == o.index && x == o.x; }
    };
    struct Line {
        QFont font;
        int width = -1;
        QPointF origin;
        QList<QGlyphRun> runs;
        bool fixedAdvances = false;
        std::vector<PlacedGlyph> glyphs;  // by x, when fixedAdvances
    };

    // For a widget that paints this label in its place (a window that paints its labels while
    // it is not active): `value` laid out as the label lays it out now, the part of the label
    // that showing `after` instead of `before` changes, and the label's paint of a line within
    // `part` (label coordinates: the painter's origin at the label's top left), background
    // included. The label's own value is left as it is.
    Line LaidOut(const QString& value) const;
    QRect ChangedRect(const Line& before, const Line& after) const;
    void PaintLine(QPainter& painter, const Line& line, const QRect& part) const;

protected:
    void paintEvent(QPaintEvent* event) override;

    // The user reaches for the text: from here on it is the selectable QLabel.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // A character's glyph in the label's font, as the glyph cache keeps it.
    struct Glyph {
        quint32 index;
        qreal advance;
        qreal inkLeft, inkRight;  // from the pen position
    };

    bool Selectable() const { return textInteractionFlags() != Qt::NoTextInteraction; }
    void BecomeSelectable();
    void LayOut() { line_ = LaidOut(value_); }
    // Where a selectable QLabel puts its document: at the left of the contents, moved down by
    // half the height left over (rounded down to a whole pixel) when centred.
    QPointF Origin(qreal lineHeight) const;
    // A monospaced font, left to right, and characters that need no shaping: each character is
    // its glyph at the font's (hinted) advance, which is what the text engine lays out too,
    // without the cost of shaping. Anything else is left to the text engine.
    bool LayOutFixedAdvances(const QString& value, Line& line) const;
    // One line, aligned across the contents' width as the document of a selectable QLabel is.
    void LayOutShaped(const QString& value, Line& line) const;

    QString value_;
    Line line_;
    // Caches of the font's glyphs, made when a line is laid out.
    mutable QFont rawFontOf_;
    mutable QRawFont rawFont_;
    mutable bool monospaced_ = false;
    mutable QHash<char16_t, Glyph> glyphCache_;  // of the characters this label has shown
};

}  // namespace chronel
