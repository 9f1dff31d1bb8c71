#pragma once
// The Calendars window: the day shown in every registered calendar beyond the two date panels,
// one row each, with the note of a calendar whose day begins at sunset (or why the day has no
// date in it). Each row's date can be edited; Enter in a row goes to that day, and a date that
// does not exist changes nothing and the line under the rows says why. A modeless side window:
// closing it only hides it. It shows what it is given; the main window moves to a day through
// a callback.
//
// A row's fields follow the calendar's numeric form: a calendar written "Y-M-D" gets a day
// field, a list of the months of the year shown and a year field; any other form (the ISO week
// "2020-W53-4", a Long Count) gets one text field that takes that form.
//
// While the window is not active (the user steps through days in the main window), its rows
// are painted by a cover that holds the day's texts (CalendarRowsAtRest), and the fields are
// given those texts when anything reaches for them: the window becoming active, a press, a key
// or the focus reaching a field, RowFields() or EnterRow(). With an assistive technology
// listening, the fields always hold the texts shown.

#include <QDialog>
#include <functional>
#include <string>
#include <vector>

#include "app/core/calendar_dates.h"

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace chronel {

class CalendarRowsAtRest;

class CalendarsDlg : public QDialog {
    Q_OBJECT
public:
    using GoToDay = std::function<void(DayNumber)>;

    explicit CalendarsDlg(QWidget* parent = nullptr);
    ~CalendarsDlg() override;

    void SetGoToDay(GoToDay goToDay) { goToDay_ = std::move(goToDay); }

    // Shows the day's dates (one row per entry, made on first use and then only given new
    // texts) and clears the line under the rows.
    void ShowDates(const std::vector<CalendarDateReport>& dates);

    // Reads row `row`'s fields as the user left them and goes to their day, or leaves the day
    // and says why no day has that date. Enter in any field of the row does this.
    void EnterRow(std::size_t row);

    // What the window shows, for the driver and the tests.
    struct RowTexts {
        std::string key;                  // the calendar's key ("hebrew")
        std::vector<std::string> fields;  // day, month, year; or the one text of another form
        std::string note;
    };
    std::size_t RowCount() const;
    RowTexts Texts(std::size_t row) const;
    // The row of a calendar key; RowCount() when none has it.
    std::size_t RowOf(const std::string& key) const;
    // The row's editable widgets, in tab order (day, month list, year; or the text field),
    // holding the texts shown.
    std::vector<QWidget*> RowFields(std::size_t row);
    // The line under the rows: why the date last entered names no day; empty otherwise.
    std::string Problem() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    struct RowWidgets;
    void BuildRows(const std::vector<CalendarDateReport>& dates);
    std::vector<QString> CellTexts(RowWidgets& row, const CalendarDateReport& date);
    // The row's fields and note, in the order the cover keeps them.
    std::vector<QWidget*> CellsOf(const RowWidgets& row) const;
    std::vector<QWidget*> FieldsOf(const RowWidgets& row) const;
    // Whether the rows are left to the cover: the window shown, not active, no assistive
    // technology listening.
    bool MayRest() const;
    // Gives the fields the texts the cover shows and takes the cover away.
    void Wake();
    static void GiveText(QWidget* field, const QString& text);
    void ShowMonths(RowWidgets& row, std::int64_t year);
    void SetProblem(const std::string& sentence);

    std::vector<RowWidgets> rows_;
    CalendarRowsAtRest* atRest_ = nullptr;
    QGridLayout* grid_ = nullptr;
    QLabel* problem_ = nullptr;
    QPushButton* close_ = nullptr;
    GoToDay goToDay_;
};

}  // namespace chronel
