#pragma once
// A text field that the program gives a new text at every arrow click, made cheap to update.
//
// It is opaque: it paints its palette's window colour around the panel's rounded corners, which
// is what a dialog beneath it shows, so the window beneath is not repainted with every new text
// (a field on another background would need to paint that).
//
// A field whose program-set texts come back (a day of the month, a weekday) can keep pictures:
// it keeps the picture of each such text as it painted it and, while nobody is editing it,
// paints a text it has shown before by copying that picture. Laying out, measuring and drawing
// the digits again at every new day was most of what such a field cost a click, while the
// pixels were the same as a month before.
//
// At rest (no focus, no selection, no mouse over it, the cursor at the start, which fixes where
// the text sits) the field paints itself (PaintAtRest): the panel, and the text laid out and
// placed as QLineEdit places a text that fits. A window test compares the pixels with a plain
// QLineEdit's. That placement is what the pictures are taken from, the first time a text is
// painted at rest (one set of pictures for the window active, one for inactive, at the scale
// they were taken at), and what lets another widget paint the field in its place (the Calendars
// window's rows while that window is not active). A text it cannot place so (an empty field
// showing its placeholder, a text wider than the field) and a field being edited are painted
// by QLineEdit. A change of font, palette, style, read-only or enabled state, direction or size
// drops every picture. Settings that send no change event (alignment, placeholder text, frame)
// are to be made before the first text is shown.
//
// Like SelectableValueLabel it has no Q_OBJECT of its own, so Qt gives it a QLineEdit's
// accessible interface.

#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QLineEdit>
#include <QPixmap>
#include <QRawFont>
#include <QString>

class QPainter;

namespace chronel {

class PicturedLineEdit : public QLineEdit {
public:
    explicit PicturedLineEdit(QWidget* parent = nullptr);

    // Whether the field keeps the pictures of its texts (off at first).
    void KeepPictures(bool keep);

    // Sets the text with the cursor at its start (a long text shows its beginning); the same
    // text again changes nothing.
    void ShowText(const QString& text);

    // Paints, with the painter's origin at the field's top left, what the field paints at rest
    // while it shows `text` (which need not be its text()): the window's colour, the panel and
    // the text where QLineEdit puts it, from a picture where the field keeps them. False,
    // painting nothing, where QLineEdit would place the text otherwise: no text (the
    // placeholder), a text wider than the field, a right-to-left text or field, characters
    // QLineEdit shows as spaces, or a field that is not a plain one (echo mode, input mask,
    // side widgets, a style sheet).
    bool PaintAtRest(QPainter& painter, const QString& text) const;

    // How many pictures the field keeps (for the tests).
    qsizetype PictureCount() const { return pictures_[0].size() + pictures_[1].size(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // True while the field is at rest: no focus, no mouse over it, no selection, the cursor at
    // the start (which fixes where the text sits).
    bool AtRest() const;
    // PaintAtRest without pictures: the text laid out and placed as QLineEdit places it.
    bool PaintPlaced(QPainter& painter, const QString& text) const;
    // The glyphs of a text laid out without shaping, from the line's start, its width and the
    // line's ascent; false where Qt would shape it or a glyph is missing.
    bool PlainGlyphs(const QString& text, QGlyphRun& run, qreal& width, qreal& ascent) const;
    void DropPictures();

    // The pictures taken while the window was inactive (0) or active (1); taken when a text is
    // first painted at rest.
    mutable QHash<QString, QPixmap> pictures_[2];
    bool keepPictures_ = false;
    // The font's glyphs of the characters the field has shown unshaped.
    struct PlainGlyph {
        quint32 index;
        qreal advance;
    };
    mutable QFont rawFontOf_;
    mutable QRawFont rawFont_;
    mutable QHash<char16_t, PlainGlyph> plainGlyphs_;
};

}  // namespace chronel
