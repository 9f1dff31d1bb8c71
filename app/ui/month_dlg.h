#pragma once
// The Month window: the month of the day the main window shows as a grid of weeks (MonthGrid),
// for the region of row A of the main window, or any region or registered calendar picked in
// its list. Arrows step the month or the year shown without moving the main window; a click on
// a day moves the main window to that day, and every change of day there (or of row A's
// region, while the list says "Region of row A") shows that day's month again. Under the grid,
// the sentences of MakeMonthPage: a reform gap, a year written otherwise, days written in
// another calendar.
//
// A modeless side window: closing it only hides it, and hidden it is given no day. Everything
// is made once; a new month gives the grid new data and the labels new texts, in widgets of
// fixed size, so a step asks the window for no new layout.

#include <QDialog>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/core/month_page.h"
#include "app/core/month_page_layout.h"
#include "platform/core/printed_page.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace chronel {

class MonthGrid;

class MonthDlg : public QDialog {
    Q_OBJECT
public:
    using GoToDay = std::function<void(DayNumber)>;

    // history: the regions, eras and year styles the pages are made from.
    explicit MonthDlg(std::shared_ptr<const HistoryCatalogue> history, QWidget* parent = nullptr);
    ~MonthDlg() override;

    void SetGoToDay(GoToDay goToDay) { goToDay_ = std::move(goToDay); }
    // Called when the user changes "Monday first" (the main window keeps it in the settings).
    void SetMondayFirstChanged(std::function<void(bool)> changed) { mondayFirstChanged_ = std::move(changed); }

    // The main window's day and the region of its row A: shows the day's month (or, when it is
    // the month shown, only moves the filled day).
    void ShowDay(DayNumber day, const std::string& regionA);

    // Weeks from Monday (else from Sunday); the check box shows it. Reports no change.
    void SetMondayFirst(bool on);
    bool MondayFirst() const;

    // The list's item: 0 is "Region of row A: NAME", then the regions, then the calendars.
    int SourceCount() const;
    QString SourceText(int index) const;
    int SourceIndex() const;
    // Picks an item by its text ("United Kingdom", "Hebrew calendar", "Region of row A");
    // false when none has it.
    bool ChooseSource(const QString& text);
    MonthSource Source() const;

    // The arrows: the month or year before (-1) or after (+1) the one shown.
    void StepMonth(int months);
    void StepYear(int years);

    const MonthPage& Page() const { return page_; }
    MonthGrid* Grid() const { return grid_; }
    QString Title() const;
    QString Notes() const;  // the sentences under the grid, one a line

    // What the printed page of the month shown shows (today unmarked).
    MonthPageSource PageSource() const;
    // The month shown as printed pages (one), laid out for the printer's painter.
    PrintedPages PagesToPrint() const;

public slots:
    // The print dialog, then the month shown on the printer (PrintMonthPages).
    void PrintMonth();
    // A save dialog, then the month shown as a PDF file (month_printing.h's ExportMonthPdf).
    void ExportMonthPdf();

private:
    void FillSources();
    void OnSourcePicked(int index);
    void ShowKey(const std::optional<LocalMonthKey>& key);
    void ShowPage();

    std::shared_ptr<const HistoryCatalogue> history_;
    GoToDay goToDay_;
    std::function<void(bool)> mondayFirstChanged_;
    // What the list items name: a region's name, or a calendar (row 0: row A's region).
    struct SourceItem {
        std::string region;
        const CalendarSystem* calendar = nullptr;
    };
    std::vector<SourceItem> sources_;
    std::string regionA_;
    std::optional<DayNumber> day_;
    MonthSource source_;  // the source of page_
    MonthPage page_;
    bool hasPage_ = false;

    QComboBox* sourceList_ = nullptr;
    QCheckBox* mondayFirst_ = nullptr;
    QPushButton* previousYear_ = nullptr;
    QPushButton* previousMonth_ = nullptr;
    QPushButton* nextMonth_ = nullptr;
    QPushButton* nextYear_ = nullptr;
    QLabel* title_ = nullptr;
    MonthGrid* grid_ = nullptr;
    QLabel* notes_ = nullptr;
    QPushButton* print_ = nullptr;
    QPushButton* exportPdf_ = nullptr;
    QPushButton* close_ = nullptr;
};

}  // namespace chronel
