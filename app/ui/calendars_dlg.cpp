#include "app/ui/calendars_dlg.h"

#include <QAccessible>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <initializer_list>
#include <optional>

#include "app/core/typed_calendar_date.h"
#include "app/ui/calendar_rows_at_rest.h"
#include "astro/ui/selectable_value_label.h"
#include "platform/ui/numbers_font.h"
#include "platform/ui/pictured_line_edit.h"

namespace chronel {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Widths in characters of the dialog font: wide enough for the longest texts of their kind, so
// a new day never asks the window for a new layout.
constexpr int kDayChars = 4;
constexpr int kMonthChars = 18;
constexpr int kYearChars = 9;
constexpr int kNoteChars = 52;

int CharsWide(const QWidget* w, int chars) { return QFontMetrics(w->font()).horizontalAdvance(QString(chars, QLatin1Char('0'))); }

// A text of fixed size that fills its own background: a new text repaints the label alone and
// asks the window for no new layout (see AlmanacDlg's value labels).
void FixLabel(QLabel* l, int chars) {
    l->setFixedSize(CharsWide(l, chars) + 4, QFontMetrics(l->font()).height() + 4);
    l->setAutoFillBackground(true);
}

// The widget a key went to, as the row it belongs to knows it (a list's inner line edit
// reports as the list).
QWidget* RowWidgetOf(QObject* o) {
    auto* w = qobject_cast<QWidget*>(o);
    if (w && !qobject_cast<QComboBox*>(w) && w->parentWidget() && qobject_cast<QComboBox*>(w->parentWidget()))
        return w->parentWidget();
    return w;
}

}  // namespace

struct CalendarsDlg::RowWidgets {
    const CalendarSystem* calendar = nullptr;
    QLabel* name = nullptr;
    // Day, month and year: a calendar typed as day, month and year. The day field keeps the
    // picture of each number it shows: a month later the day comes back. The year field keeps
    // none (a year seldom comes back, and stepping by years would take a new one at every
    // click); it is a PicturedLineEdit for its opaque corners alone.
    PicturedLineEdit* day = nullptr;
    QComboBox* month = nullptr;
    PicturedLineEdit* year = nullptr;
    // One text in the calendar's numeric form: any other calendar. Opaque as the day fields,
    // without pictures: its text is new every day.
    PicturedLineEdit* text = nullptr;
    // Selectable, yet painted at a small part of a selectable QLabel's cost (it changes with
    // every day).
    SelectableValueLabel* note = nullptr;
    // The months in the list: the calendar and year they were made for, and each item's
    // number and leap flag.
    const CalendarSystem* monthsCalendar = nullptr;
    std::optional<std::int64_t> monthsYear;
    std::vector<CalendarMonth> months;
};

CalendarsDlg::CalendarsDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Calendars"));
    setModal(false);

    auto* hint = new QLabel(QStringLiteral("The day in each calendar. Type a date into a row and press Enter to go to that day."), this);
    grid_ = new QGridLayout;
    grid_->setHorizontalSpacing(10);
    const char* heads[] = {"Calendar", "Day", "Month", "Year", "Note"};
    for (int c = 0; c < 5; ++c) {
        auto* h = new QLabel(QString::fromUtf8(heads[c]), this);
        QFont f = h->font();
        f.setBold(true);
        h->setFont(f);
        grid_->addWidget(h, 0, c);
    }
    problem_ = new QLabel(this);
    problem_->setTextFormat(Qt::PlainText);
    problem_->setWordWrap(true);
    problem_->setAccessibleName(QStringLiteral("Calendars, why no day has the date"));
    problem_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    close_ = new QPushButton(QStringLiteral("Close"), this);
    close_->setAutoDefault(false);
    connect(close_, &QPushButton::clicked, this, &QDialog::hide);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(problem_, 1);
    bottom->addWidget(close_, 0, Qt::AlignTop);

    auto* top = new QVBoxLayout(this);
    top->addWidget(hint);
    top->addLayout(grid_);
    top->addLayout(bottom);
    top->addStretch(1);
    atRest_ = new CalendarRowsAtRest(this, &CalendarsDlg::GiveText);
}

CalendarsDlg::~CalendarsDlg() = default;

std::size_t CalendarsDlg::RowCount() const { return rows_.size(); }

void CalendarsDlg::BuildRows(const std::vector<CalendarDateReport>& dates) {
    atRest_->Uncover();  // its cells go with the rows
    for (RowWidgets& r : rows_)
        for (QWidget* w : std::initializer_list<QWidget*>{r.name, r.day, r.month, r.year, r.text, r.note}) delete w;
    rows_.clear();
    rows_.reserve(dates.size());
    int gridRow = 1;
    for (const CalendarDateReport& d : dates) {
        RowWidgets r;
        r.calendar = d.calendar;
        const QString name = Q(std::string(d.calendar->Name()));
        r.name = new QLabel(name, this);
        grid_->addWidget(r.name, gridRow, 0);
        QWidget* first = nullptr;
        if (TypedAsDayMonthYear(*d.calendar)) {
            r.day = new PicturedLineEdit(this);
            r.day->KeepPictures(true);
            ShowsNumbers(r.day);
            r.day->setFixedWidth(CharsWide(r.day, kDayChars) + 10);
            r.day->setAlignment(Qt::AlignRight);
            r.day->setAccessibleName(name + QStringLiteral(", day"));
            r.month = new QComboBox(this);
            r.month->setFixedWidth(CharsWide(r.month, kMonthChars) + 30);
            r.month->setAccessibleName(name + QStringLiteral(", month"));
            r.year = new PicturedLineEdit(this);
            ShowsNumbers(r.year);
            r.year->setFixedWidth(CharsWide(r.year, kYearChars) + 10);
            r.year->setAlignment(Qt::AlignRight);
            r.year->setAccessibleName(name + QStringLiteral(", year"));
            r.year->setToolTip(Q(std::string(d.calendar->YearNumbering())));
            grid_->addWidget(r.day, gridRow, 1);
            grid_->addWidget(r.month, gridRow, 2);
            grid_->addWidget(r.year, gridRow, 3);
            first = r.day;
        } else {
            r.text = new PicturedLineEdit(this);
            // The Long Count is digits and dots; the ISO week's "W" and a Chinese leap month's
            // "L" are kerned against their neighbours, so those rows keep shaping.
            if (d.calendar->Key() == "mayan") ShowsNumbers(r.text);
            const QString form = Q(std::string(d.calendar->NumericForm()));
            r.text->setPlaceholderText(form);
            r.text->setToolTip(QStringLiteral("Type the date as %1 and press Enter").arg(form));
            r.text->setAccessibleName(name + QStringLiteral(", date (%1)").arg(form));
            grid_->addWidget(r.text, gridRow, 1, 1, 3);
            first = r.text;
        }
        r.name->setBuddy(first);
        r.note = new SelectableValueLabel(this);
        // Monospaced, as the Almanac's values: a new note is then placed glyph by glyph
        // without shaping, and only the glyphs that changed are painted again.
        QFont mono = r.note->font();
        mono.setStyleHint(QFont::Monospace);
        mono.setFamily(QStringLiteral("DejaVu Sans Mono"));
        r.note->setFont(mono);
        FixLabel(r.note, kNoteChars);
        grid_->addWidget(r.note, gridRow, 4);
        for (QWidget* w : std::initializer_list<QWidget*>{r.day, r.month, r.year, r.text, r.note})
            if (w) w->installEventFilter(this);
        // Children made while the window is shown would appear only after the next pass of the
        // event loop, too late for the window's size to take them in.
        if (isVisible())
            for (QWidget* w : std::initializer_list<QWidget*>{r.name, r.day, r.month, r.year, r.text, r.note})
                if (w) w->show();
        rows_.push_back(std::move(r));
        ++gridRow;
    }
    if (!rows_.empty()) setTabOrder(FieldsOf(rows_.back()).back(), close_);  // Close after the rows
}

void CalendarsDlg::ShowDates(const std::vector<CalendarDateReport>& dates) {
    bool same = dates.size() == rows_.size();
    for (std::size_t i = 0; same && i < dates.size(); ++i)
        same = rows_[i].calendar->Key() == dates[i].calendar->Key() &&
               TypedAsDayMonthYear(*rows_[i].calendar) == TypedAsDayMonthYear(*dates[i].calendar);
    if (!same) BuildRows(dates);
    // New rows are laid out at the next pass of the event loop: the cover waits for that.
    if (same && MayRest()) {
        if (!atRest_->Covering()) {
            if (layout()) layout()->activate();
            std::vector<QWidget*> cells;
            for (const RowWidgets& r : rows_) {
                const std::vector<QWidget*> c = CellsOf(r);
                cells.insert(cells.end(), c.begin(), c.end());
            }
            atRest_->Cover(cells);
        }
        std::size_t cell = 0;
        for (std::size_t i = 0; i < dates.size(); ++i)
            for (const QString& text : CellTexts(rows_[i], dates[i])) atRest_->SetText(cell++, text);
    } else {
        Wake();
        for (std::size_t i = 0; i < dates.size(); ++i) {
            const std::vector<QWidget*> cells = CellsOf(rows_[i]);
            const std::vector<QString> texts = CellTexts(rows_[i], dates[i]);
            for (std::size_t k = 0; k < cells.size(); ++k) GiveText(cells[k], texts[k]);
        }
    }
    SetProblem({});
}

bool CalendarsDlg::MayRest() const {
    return isVisible() && !isActiveWindow() && !QAccessible::isActive() && !rows_.empty();
}

void CalendarsDlg::Wake() {
    if (!atRest_->Covering()) return;
    std::size_t cell = 0;
    for (const RowWidgets& r : rows_)
        for (QWidget* w : CellsOf(r)) GiveText(w, atRest_->Text(cell++));
    atRest_->Uncover();
}

void CalendarsDlg::GiveText(QWidget* field, const QString& text) {
    if (auto* edit = dynamic_cast<PicturedLineEdit*>(field)) {
        edit->ShowText(text);
    } else if (auto* note = dynamic_cast<SelectableValueLabel*>(field)) {
        if (note->Value() != text) {
            note->SetValue(text);  // also its accessible name: a screen reader reads the note
            note->setToolTip(text);
        }
    }
    // A month list is set by CellTexts.
}

// The day's texts of the row's cells, in the order of CellsOf; the month list is set to the
// day's month (kept as shown even under the cover: it changes once a month), its text is the
// list's.
std::vector<QString> CalendarsDlg::CellTexts(RowWidgets& row, const CalendarDateReport& d) {
    row.calendar = d.calendar;  // a setting may have replaced it by a shifted form of itself
    // A row of one text field shows the numeric form; where the written form says more (the
    // Long Count's Tzolk'in and Haab'), the note shows it, unless the calendar has a note.
    QString note = Q(d.date ? d.note : d.reason);
    if (row.text) {
        const QString text = d.date ? Q(d.calendar->FormatNumeric(*d.date)) : QString();
        if (d.date && note.isEmpty() && Q(d.text) != text) note = Q(d.text);
        return {text, note};
    }
    int monthIndex = -1;
    if (d.date) {
        ShowMonths(row, d.date->year);
        for (std::size_t m = 0; m < row.months.size(); ++m)
            if (row.months[m].month == d.date->month && row.months[m].leapMonth == d.date->leapMonth)
                monthIndex = static_cast<int>(m);
    }
    if (row.month->currentIndex() != monthIndex) row.month->setCurrentIndex(monthIndex);
    if (!d.date) return {QString(), row.month->currentText(), QString(), note};
    return {QString::number(d.date->day), row.month->currentText(), QString::number(d.date->year), note};
}

std::vector<QWidget*> CalendarsDlg::CellsOf(const RowWidgets& r) const {
    if (r.text) return {r.text, r.note};
    return {r.day, r.month, r.year, r.note};
}

// The list holds the months of the year shown; it is asked for again only when the year or the
// calendar changes, and refilled only when that year's months differ from those listed.
void CalendarsDlg::ShowMonths(RowWidgets& row, std::int64_t year) {
    if (row.monthsCalendar == row.calendar && row.monthsYear == year) return;
    std::vector<CalendarMonth> months = row.calendar->MonthsOf(year);
    row.monthsCalendar = row.calendar;
    row.monthsYear = year;
    bool same = months.size() == row.months.size();
    for (std::size_t i = 0; same && i < months.size(); ++i)
        same = months[i].name == row.months[i].name && months[i].month == row.months[i].month &&
               months[i].leapMonth == row.months[i].leapMonth;
    row.months = std::move(months);  // day counts may differ even where the names agree
    if (same) return;
    QStringList names;
    for (const CalendarMonth& m : row.months) names << Q(m.name);
    row.month->clear();
    row.month->addItems(names);
}

CalendarsDlg::RowTexts CalendarsDlg::Texts(std::size_t i) const {
    const RowWidgets& r = rows_.at(i);
    RowTexts t;
    t.key = std::string(r.calendar->Key());
    for (QWidget* w : CellsOf(r)) t.fields.push_back(atRest_->Shown(w).toStdString());
    t.note = t.fields.back();  // the last cell is the note
    t.fields.pop_back();
    return t;
}

std::size_t CalendarsDlg::RowOf(const std::string& key) const {
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].calendar->Key() == key) return i;
    return rows_.size();
}

std::vector<QWidget*> CalendarsDlg::RowFields(std::size_t i) {
    Wake();
    return FieldsOf(rows_.at(i));
}

std::vector<QWidget*> CalendarsDlg::FieldsOf(const RowWidgets& r) const {
    if (r.text) return {r.text};
    return {r.day, r.month, r.year};
}

std::string CalendarsDlg::Problem() const { return problem_->text().toStdString(); }

void CalendarsDlg::SetProblem(const std::string& sentence) {
    const QString text = Q(sentence);
    if (problem_->text() != text) problem_->setText(text);
}

void CalendarsDlg::EnterRow(std::size_t i) {
    Wake();
    const RowWidgets& r = rows_.at(i);
    DayLookup found;
    if (r.text) {
        found = LookUpNumericText(*r.calendar, r.text->text().toStdString());
    } else {
        const int index = r.month->currentIndex();
        if (index < 0 || static_cast<std::size_t>(index) >= r.months.size()) {
            SetProblem("Pick a month of the " + std::string(r.calendar->Name()) + " calendar.");
            return;
        }
        const CalendarMonth& m = r.months[static_cast<std::size_t>(index)];
        found = LookUpTypedDate(*r.calendar, r.day->text().toStdString(), m.month, m.leapMonth, r.year->text().toStdString());
    }
    if (!found.day) {
        SetProblem(found.problem);
        return;
    }
    SetProblem({});
    if (goToDay_) goToDay_(*found.day);
}

// Enter in a field of a row goes to the row's date; the key goes no further, so it neither
// opens a list nor reaches the dialog's default handling. Anything that reaches a field or a
// note while the cover is on first gives the fields their texts.
bool CalendarsDlg::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::ShortcutOverride:
    case QEvent::FocusIn:
    case QEvent::ContextMenu:
    case QEvent::Wheel:
    case QEvent::ToolTip:
    case QEvent::InputMethod:
    case QEvent::DragEnter:
        Wake();
        break;
    case QEvent::KeyPress: {
        Wake();
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            QWidget* w = RowWidgetOf(watched);
            for (std::size_t i = 0; i < rows_.size(); ++i) {
                const std::vector<QWidget*> fields = FieldsOf(rows_[i]);
                if (std::find(fields.begin(), fields.end(), w) == fields.end()) continue;
                EnterRow(i);
                return true;
            }
        }
        break;
    }
    default: break;
    }
    return QDialog::eventFilter(watched, event);
}

// The window becoming active, or a change that may move or restyle the fields.
void CalendarsDlg::changeEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::ActivationChange:
        if (isActiveWindow()) Wake();
        break;
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::PaletteChange:
    case QEvent::LayoutDirectionChange:
    case QEvent::LocaleChange:
        Wake();
        break;
    default: break;
    }
    QDialog::changeEvent(event);
}

// The cover holds the fields' places as they were laid out: a layout that moves them goes
// without it. (Showing and hiding the cover asks for a layout too, which moves nothing.)
bool CalendarsDlg::event(QEvent* event) {
    const bool done = QDialog::event(event);
    if (event->type() == QEvent::LayoutRequest && atRest_->Covering() && !atRest_->FieldsInPlace()) Wake();
    return done;
}

void CalendarsDlg::resizeEvent(QResizeEvent* event) {
    Wake();
    QDialog::resizeEvent(event);
}

void CalendarsDlg::hideEvent(QHideEvent* event) {
    Wake();
    QDialog::hideEvent(event);
}

}  // namespace chronel
