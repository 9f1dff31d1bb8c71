#include "calendar/revised_julian_calendar.h"

#include "calendar/calendar_names.h"
#include "calendar/day_numbers.h"

namespace chronel {
namespace {

// Days of a 900-year cycle: 900 * 365 + 218 leap days.
constexpr std::int64_t kCycleDays = 328718;

// ceil(a / b) for b > 0.
std::int64_t CeilDiv(std::int64_t a, std::int64_t b) { return -FloorDiv(-a, b); }

// The leap years before `year`, counted from an arbitrary origin: LeapsBefore(y + 1) -
// LeapsBefore(y) is 1 exactly when y is leap. Each term counts the years of one residue class
// (multiples of 4, less the multiples of 100, plus those of 900 with remainder 200 or 600).
std::int64_t LeapsBefore(std::int64_t year) {
    return CeilDiv(year, 4) - CeilDiv(year, 100) + CeilDiv(year - 200, 900) + CeilDiv(year - 600, 900);
}

// The day number of 1 January of `year` without the epoch's offset.
std::int64_t YearStartUnshifted(std::int64_t year) { return 365 * year + LeapsBefore(year); }

// The offset that makes 1 January 2000 JDN 2451545, as in the Gregorian calendar.
std::int64_t EpochOffset() {
    static const std::int64_t offset = 2451545 - YearStartUnshifted(2000);
    return offset;
}

std::int64_t YearStart(std::int64_t year) { return EpochOffset() + YearStartUnshifted(year); }

// JDN 0 was a Monday; g_dayNames starts at Sunday.
std::string WeekdayName(DayNumber n) { return std::string(g_dayNames[FloorRem(n + 1, 7)]); }

}  // namespace

bool IsRevisedJulianLeap(std::int64_t year) {
    if (FloorRem(year, 4) != 0) return false;
    if (FloorRem(year, 100) != 0) return true;
    const std::int64_t r = FloorRem(year, 900);
    return r == 200 || r == 600;
}

int RevisedJulianCalendar::MonthLength(std::int64_t year, int month) const {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2 && IsRevisedJulianLeap(year)) return 29;
    return kDays[month - 1];
}

std::string RevisedJulianCalendar::DayName(DayNumber n) const { return WeekdayName(n); }

DayNumber RevisedJulianCalendar::ToDayNumberUnchecked(const CalendarDay& d) const {
    DayNumber n = YearStart(d.year);
    for (int m = 1; m < d.month; ++m) n += MonthLength(d.year, m);
    return n + d.day - 1;
}

CalendarDay RevisedJulianCalendar::FromDayNumber(DayNumber n) const {
    // The year from the mean year of the cycle, then corrected by at most a year or two.
    std::int64_t year = 2000 + FloorDiv((n - YearStart(2000)) * 900, kCycleDays);
    while (YearStart(year) > n) --year;
    while (YearStart(year + 1) <= n) ++year;
    int dayOfYear = static_cast<int>(n - YearStart(year));
    int month = 1;
    while (dayOfYear >= MonthLength(year, month)) dayOfYear -= MonthLength(year, month++);
    return {year, month, dayOfYear + 1, false};
}

}  // namespace chronel
