#pragma once
// One page of the Month window, without the toolkit: which month a day belongs to for a region
// or a registered calendar, the next and previous months, the month's days (RegionMonth,
// RegionCalendarMonths, CalendarMonths), where each day stands in a grid of weeks, and the
// sentences under the grid (a reform gap, a year written otherwise, days written in another
// calendar).
//
// A region's page is one of its months of January to December (the year counted from
// 1 January), or, while the region wrote a calendar of other months (France's French
// Republican), one month of that calendar: MonthKeyOf says which. A registered calendar's page
// is one of its months as MonthsOf() lists them, so a Hebrew leap year has thirteen.

#include <optional>
#include <string>
#include <vector>

#include "app/core/region_month.h"
#include "history/core/regions/history_catalogue.h"

namespace chronel {

// What the pages are of: a region (by its name in the transitions file) or, with no region, a
// registered calendar.
struct MonthSource {
    std::string region;
    const CalendarSystem* calendar = nullptr;
};

// The month of `day` in source; none where the region wrote no date that day (before its first
// reckoning) or the day is outside the calendar's range.
std::optional<LocalMonthKey> MonthOfDay(const HistoryCatalogue& history, const MonthSource& source, DayNumber day);

// The month `months` after (before, when negative) key, in the months of its calendar:
// January to December, or MonthsOf() of each year (a Hebrew leap year's Adar I and Adar II).
LocalMonthKey StepMonths(const LocalMonthKey& key, int months);
// The month of the same number `years` later; a leap month that year lacks becomes its regular
// month, and a month number that year lacks its last month.
LocalMonthKey StepYears(const LocalMonthKey& key, int years);

struct MonthPage {
    LocalMonthKey key;
    SheetMonth sheet;
    std::string year;   // the year of the title: "1752", or as the region wrote it ("II")
    std::string title;  // "September 1752", "Adar II 5787", "Thermidor II"
    // Sentences for under the grid, in this order: why the page has no days, each reform gap
    // ("The day after 2 September 1752 was 14 September 1752."), the years written otherwise
    // than the title's ("Written 1750/51 from 1 to 24 March, 1751 from 25 March."), the
    // calendars other days of the month went to.
    std::vector<std::string> notes;
};

MonthPage MakeMonthPage(const HistoryCatalogue& history, const MonthSource& source, const LocalMonthKey& key,
                        std::optional<DayNumber> today);

// Where a day stands in the grid: row 0 is the first week. A day stands in its weekday's
// column; a new row begins when a day's column is not right of the day before's, so a gap is
// days missing from a row, never a blank week.
struct SheetCell {
    int row = 0;
    int column = 0;  // 0..6, from Monday or from Sunday
};
std::vector<SheetCell> LayOutSheet(const SheetMonth& sheet, bool mondayFirst);
// The number of rows LayOutSheet uses (0 for no days).
int SheetRows(const std::vector<SheetCell>& cells);

// "Wednesday" for weekday 0 Sunday .. 6 Saturday.
std::string WeekdayName(int weekday);

// The day as the page writes it in full: "Wednesday 2 September 1752", with its era and
// style where the region wrote them and the calendar ("Julian").
std::string DayDateText(const SheetDay& day, const SheetMonth& sheet);
// A day's tooltip: its full date, Julian Day, and Easter and the Moon's phase when it has them.
std::string DayTip(const SheetDay& day, const SheetMonth& sheet);
// One line of the driver's dump: "Wed 2 September 1752 JD 2361220.50", then the marks
// (" today", " Easter", " Full Moon", " year 1751").
std::string DayLine(const SheetDay& day, const SheetMonth& sheet);

}  // namespace chronel
