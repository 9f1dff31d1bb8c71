#pragma once
// The grid of the Month window: weekday headers, an ISO week column and the month's days, each
// in its weekday's column (LayOutSheet), painted by the widget itself. A new month or a new
// shown day only replaces the data and repaints: no child widget is made or laid out, and the
// widget keeps its size (six weeks; more only for a month that needs them).
//
// Marks: the shown day filled with the selection colour, today framed, Easter Sunday a small
// cross, a principal phase of the Moon a small disc (new: dark; full: light; quarters: half
// lit, as seen from the north), a day written with another year number than the title's on a
// tinted ground, the year written under the day where it begins or differs at the start, and a
// red line before the first day after a reform gap (DateJumpsAfter).
// A tooltip gives each day's full date (DayTip); a click on a day reports it.

#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/core/month_page.h"

namespace chronel {

class MonthGrid : public QWidget {
    Q_OBJECT
public:
    explicit MonthGrid(QWidget* parent = nullptr);

    // Shows a page; shown: the day number to fill (when the page has it).
    void ShowPage(const MonthPage& page, bool mondayFirst, std::optional<DayNumber> shown);
    // Moves only the filled day.
    void ShowDay(std::optional<DayNumber> shown);

    // Called with a day's number when the day is clicked.
    void SetDayClicked(std::function<void(DayNumber)> clicked) { clicked_ = std::move(clicked); }

    // The cell of day `index` of the page (widget coordinates); empty outside the page.
    QRect DayRect(std::size_t index) const;
    // The week number shown in each row.
    std::vector<int> WeekNumbers() const;
    // The column of each day (0: the first column).
    const std::vector<SheetCell>& Cells() const { return cells_; }
    bool MondayFirst() const { return mondayFirst_; }
    std::optional<DayNumber> ShownDay() const { return shown_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Measure();
    int DayAt(QPoint at) const;  // the day index under a point, or -1
    QRect CellRect(int row, int column) const;  // column -1: the week number

    MonthPage page_;
    std::vector<SheetCell> cells_;
    bool mondayFirst_ = false;
    std::optional<DayNumber> shown_;
    std::function<void(DayNumber)> clicked_;
    int cellWidth_ = 0, cellHeight_ = 0, headerHeight_ = 0, weekWidth_ = 0, rows_ = 6;
};

}  // namespace chronel
