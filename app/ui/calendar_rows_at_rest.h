#pragma once
// The Calendars window's rows while the window is not active: one widget over the rows' fields
// and notes that paints them all, as they would paint themselves at rest.
//
// Every arrow click of the main window gives the Calendars window a new day while the user is
// in the main window. Given to the rows' own widgets, that day cost a dozen text fields their
// new text (QLineEdit's editing machinery: text layout, cursor, undo, signals) and a repaint
// each, and as many notes a repaint, about 0.9 M instructions a click, as much as the whole
// main window. Nobody can edit a row of a window that is not active, so the window then keeps
// the day's texts here and this cover paints them: one repaint, only the cells whose text
// changed, and of a note only the glyphs that changed. Each cell is painted by its field's own
// rules (PicturedLineEdit::PaintAtRest, SelectableValueLabel::PaintLine), so the pixels are
// the field's; a cell that cannot be painted so (an empty field showing its placeholder, a
// list) is painted by its widget, brought up to date first.
//
// The cover takes no mouse events: a press goes to the field beneath, and the window hands
// its fields their texts and takes the cover away (CalendarsDlg) before the field sees it.

#include <QRect>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

#include "astro/ui/selectable_value_label.h"

namespace chronel {

class PicturedLineEdit;

class CalendarRowsAtRest : public QWidget {
public:
    // Brings one field up to date with a text (for a cell its widget paints).
    using UpdateField = std::function<void(QWidget* field, const QString& text)>;

    explicit CalendarRowsAtRest(QWidget* parent, UpdateField updateField);

    // Covers `fields` (children of the cover's parent, laid out already), each showing the text
    // it shows now, and is shown over them.
    void Cover(const std::vector<QWidget*>& fields);
    // Takes the cover away.
    void Uncover();
    bool Covering() const { return !cells_.empty(); }
    // Whether every field is still where the cover paints it.
    bool FieldsInPlace() const;

    // Shows `text` in cell `cell` (in the order given to Cover), repainting what changed.
    void SetText(std::size_t cell, const QString& text);
    const QString& Text(std::size_t cell) const { return cells_.at(cell).text; }
    // The text shown for a field: the cover's where it covers the field, else the field's own
    // (a text field's text, a note's value, a list's current text).
    QString Shown(const QWidget* field) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Cell {
        QWidget* field = nullptr;
        PicturedLineEdit* edit = nullptr;     // a text field, or
        SelectableValueLabel* note = nullptr;  // a note, or another widget
        QRect rect;                            // in the cover's coordinates
        QString text;
        SelectableValueLabel::Line line;  // a note's text laid out
        QRect pending;                    // the part a new text changed, not yet painted
    };
    static QString TextOf(const QWidget* field);
    void PaintCell(QPainter& p, Cell& cell, const QRect& part);

    std::vector<Cell> cells_;
    UpdateField updateField_;
};

}  // namespace chronel
