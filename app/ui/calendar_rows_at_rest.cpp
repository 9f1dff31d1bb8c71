#include "app/ui/calendar_rows_at_rest.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "platform/ui/pictured_line_edit.h"

namespace chronel {

CalendarRowsAtRest::CalendarRowsAtRest(QWidget* parent, UpdateField updateField)
    : QWidget(parent), updateField_(std::move(updateField)) {
    // It paints every pixel it covers, so the fields beneath are neither painted nor kept.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

QString CalendarRowsAtRest::TextOf(const QWidget* field) {
    if (auto* e = qobject_cast<const QLineEdit*>(field)) return e->text();
    if (auto* n = dynamic_cast<const SelectableValueLabel*>(field)) return n->Value();
    if (auto* list = qobject_cast<const QComboBox*>(field)) return list->currentText();
    return {};
}

QString CalendarRowsAtRest::Shown(const QWidget* field) const {
    for (const Cell& c : cells_)
        if (c.field == field) return c.text;
    return TextOf(field);
}

void CalendarRowsAtRest::Cover(const std::vector<QWidget*>& fields) {
    QRect bounds;
    for (const QWidget* f : fields) bounds |= f->geometry();
    cells_.clear();
    cells_.reserve(fields.size());
    for (QWidget* f : fields) {
        Cell c;
        c.field = f;
        c.edit = dynamic_cast<PicturedLineEdit*>(f);
        c.note = dynamic_cast<SelectableValueLabel*>(f);
        c.rect = f->geometry().translated(-bounds.topLeft());
        c.text = TextOf(f);
        if (c.note) c.line = c.note->LaidOut(c.text);
        cells_.push_back(std::move(c));
    }
    setGeometry(bounds);
    raise();
    show();
    update();  // the whole cover: more than the cells' pending parts
}

bool CalendarRowsAtRest::FieldsInPlace() const {
    return std::all_of(cells_.begin(), cells_.end(),
                       [&](const Cell& c) { return c.field->geometry() == c.rect.translated(pos()); });
}

void CalendarRowsAtRest::Uncover() {
    hide();
    cells_.clear();
}

void CalendarRowsAtRest::SetText(std::size_t i, const QString& text) {
    Cell& c = cells_.at(i);
    if (c.text == text) return;
    c.text = text;
    if (c.note) {
        SelectableValueLabel::Line line = c.note->LaidOut(text);
        const QRect changed = c.note->ChangedRect(c.line, line).translated(c.rect.topLeft());
        c.line = std::move(line);
        if (changed.isEmpty()) return;
        c.pending |= changed;
        update(changed);
        return;
    }
    c.pending = c.rect;
    update(c.rect);
}

namespace {

qint64 AreaOf(const QRegion& region) {
    qint64 area = 0;
    for (const QRect& r : region) area += qint64(r.width()) * r.height();
    return area;
}

}  // namespace

void CalendarRowsAtRest::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    const QRegion& region = event->region();
    // Mostly the region is what the new texts changed (disjoint parts of cells, so its area is
    // theirs): only those parts are painted. Anything more (an exposure, the first paint) is
    // painted cell by cell, with the window's colour between the cells.
    qint64 pendingArea = 0;
    for (const Cell& c : cells_) pendingArea += qint64(c.pending.width()) * c.pending.height();
    const bool onlyPending = pendingArea == AreaOf(region);
    if (!onlyPending) {
        for (const QRect& r : region) {
            if (std::none_of(cells_.begin(), cells_.end(), [&](const Cell& c) { return c.rect.contains(r); }))
                p.fillRect(r, palette().brush(QPalette::Window));
        }
    }
    for (Cell& c : cells_) {
        QRect part = c.pending;
        c.pending = QRect();
        if (!onlyPending) part = region.intersects(c.rect) ? (region & c.rect).boundingRect() : QRect();
        if (part.isEmpty()) continue;
        const QRect inCell = part.translated(-c.rect.topLeft());
        p.translate(c.rect.topLeft());
        // Clipped to the part painted: no glyph of a note is drawn twice over itself, nor beyond
        // the label; and a rectangle clips faster than the region of a whole paint.
        p.setClipRect(inCell);
        PaintCell(p, c, inCell);
        p.setClipping(false);
        p.translate(-c.rect.topLeft());
    }
}

void CalendarRowsAtRest::PaintCell(QPainter& p, Cell& c, const QRect& part) {
    if (c.note) {
        c.note->PaintLine(p, c.line, part);
        return;
    }
    if (c.edit && c.edit->PaintAtRest(p, c.text)) return;
    // Anything else the widget paints itself, given the text first: an empty field (its
    // placeholder), a text too long for its field, the month list (kept as shown).
    updateField_(c.field, c.text);
    p.fillRect(part, palette().brush(QPalette::Window));
    c.field->render(&p, QPoint(), QRegion(part), QWidget::DrawChildren);
}

}  // namespace chronel
