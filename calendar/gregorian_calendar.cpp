#include "calendar/gregorian_calendar.h"

#include "calendar/calendar_names.h"
#include "calendar/day_numbers.h"

namespace chronel {
namespace {

// Years beyond an int have no months here: the range ends at Gregorian year 1 000 000, and
// ToDayNumber refuses years outside it before asking.
std::vector<CalendarMonth> TwelveMonths(std::int64_t year, int (*monthLength)(int, int)) {
    std::vector<CalendarMonth> months;
    if (year < -2147483647LL || year > 2147483647LL) return months;
    months.reserve(12);
    for (int m = 1; m <= 12; ++m)
        months.push_back({m, false, monthLength(m, static_cast<int>(year)), 1, g_monthNames[static_cast<std::size_t>(m - 1)]});
    return months;
}

std::vector<CalendarSystem::MonthName> TwelveNames() {
    std::vector<CalendarSystem::MonthName> names;
    for (int m = 1; m <= 12; ++m) names.push_back({m, false, g_monthNames[static_cast<std::size_t>(m - 1)]});
    return names;
}

// JDN 0 was a Monday; g_dayNames starts at Sunday.
std::string WeekdayName(DayNumber n) { return std::string(g_dayNames[FloorRem(n + 1, 7)]); }

CalendarDay FromDate(const CalendarDate& d) { return {d.year, d.month, d.day, false}; }

}  // namespace

std::vector<CalendarMonth> GregorianCalendar::MonthsOf(std::int64_t year) const {
    return TwelveMonths(year, GregorianMonthLength);
}
std::vector<CalendarSystem::MonthName> GregorianCalendar::MonthNames() const { return TwelveNames(); }
std::string GregorianCalendar::DayName(DayNumber n) const { return WeekdayName(n); }
CalendarDay GregorianCalendar::FromDayNumber(DayNumber n) const { return FromDate(JDToGregorian(MidnightOf(n))); }
DayNumber GregorianCalendar::ToDayNumberUnchecked(const CalendarDay& d) const {
    return DayNumberOf(GregorianToJD(d.day, d.month, static_cast<int>(d.year)));
}

std::vector<CalendarMonth> JulianCalendar::MonthsOf(std::int64_t year) const {
    if (year == 0) return {};  // there is no year 0
    return TwelveMonths(year, JulianMonthLength);
}
std::vector<CalendarSystem::MonthName> JulianCalendar::MonthNames() const { return TwelveNames(); }
std::string JulianCalendar::DayName(DayNumber n) const { return WeekdayName(n); }
CalendarDay JulianCalendar::FromDayNumber(DayNumber n) const { return FromDate(JDToJulian(MidnightOf(n))); }
DayNumber JulianCalendar::ToDayNumberUnchecked(const CalendarDay& d) const {
    return DayNumberOf(JulianToJD(d.day, d.month, static_cast<int>(d.year)));
}

std::string GregorianCalendar::MonthNameIn(std::int64_t, int month, bool) const {
    return MonthNameFromTable(g_monthNames, month - 1, month);
}

std::string JulianCalendar::MonthNameIn(std::int64_t, int month, bool) const {
    return MonthNameFromTable(g_monthNames, month - 1, month);
}

}  // namespace chronel
