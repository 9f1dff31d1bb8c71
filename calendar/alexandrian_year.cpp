#include "calendar/alexandrian_year.h"

#include "calendar/day_numbers.h"

namespace chronel {
namespace {

// The first day of `year`: 365 days a year and one more for each leap year before it (years
// 3, 7, 11, ... so floor(y / 4) of them precede year y).
DayNumber NewYearDay(const AlexandrianYear& c, std::int64_t year) { return c.epoch + 365 * (year - 1) + FloorDiv(year, 4); }

}  // namespace

bool IsAlexandrianLeapYear(std::int64_t year) { return FloorRem(year, 4) == 3; }

int AlexandrianMonthLength(std::int64_t year, int month) { return month < 13 ? 30 : IsAlexandrianLeapYear(year) ? 6 : 5; }

CalendarDay AlexandrianDateOf(const AlexandrianYear& c, DayNumber n) {
    // A first guess from the mean year of 1461/4 days, then the year that holds n.
    std::int64_t year = FloorDiv(4 * (n - c.epoch), 1461) + 1;
    while (NewYearDay(c, year + 1) <= n) ++year;
    while (NewYearDay(c, year) > n) --year;
    const int dayOfYear = static_cast<int>(n - NewYearDay(c, year));  // 0..365
    return {year, dayOfYear / 30 + 1, dayOfYear % 30 + 1, false};
}

DayNumber AlexandrianDayOf(const AlexandrianYear& c, const CalendarDay& date) {
    return NewYearDay(c, date.year) + 30 * (date.month - 1) + date.day - 1;
}

}  // namespace chronel
