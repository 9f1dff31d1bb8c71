/*
 * Connects the Gregorian and Julian calendars to the shared day-number arithmetic. A day number
 * becomes a date through the Julian Day at its midnight. A date goes back through the JD of its
 * day, month and year. Both calendars use the January-to-December names and the same weekday
 * naming.
 */
#include "calendar/gregorian_calendar.h"

#include "calendar/calendar_names.h"
#include "calendar/day_numbers.h"

namespace chronel {
namespace {

// JDN 0 was a Monday; g_dayNames starts at Sunday.
std::string WeekdayName(DayNumber n) { return std::string(g_dayNames[FloorRem(n + 1, 7)]); }

// The leap-month flag is always false because neither calendar has a leap month.
CalendarDay FromDate(const CalendarDate& d) { return {d.year, d.month, d.day, false}; }

// The command line's older options, --greg and --julian, name the two calendars.
constexpr std::string_view kGregorianAliases[] = {"greg"};
constexpr std::string_view kJulianAliases[] = {"jul"};

}  // namespace

std::span<const std::string_view> GregorianCalendar::Aliases() const { return kGregorianAliases; }
std::span<const std::string_view> JulianCalendar::Aliases() const { return kJulianAliases; }

std::span<const std::string_view> GregorianCalendar::MonthNameTable() const { return JanuaryToDecember(); }
int GregorianCalendar::MonthLength(std::int64_t year, int month) const {
    // The base class calls this only for years HasYear accepts, which are within ±2e9, so the cast
    // to int keeps the year intact.
    return GregorianMonthLength(month, static_cast<int>(year));
}
std::string GregorianCalendar::DayName(DayNumber n) const { return WeekdayName(n); }
CalendarDay GregorianCalendar::FromDayNumber(DayNumber n) const { return FromDate(JDToGregorian(MidnightOf(n))); }
DayNumber GregorianCalendar::ToDayNumberUnchecked(const CalendarDay& d) const {
    // The date is not validated here. The arguments go in day, month, year order.
    return DayNumberOf(GregorianToJD(d.day, d.month, static_cast<int>(d.year)));
}

std::span<const std::string_view> JulianCalendar::MonthNameTable() const { return JanuaryToDecember(); }
// Year 0 never arrives here through the base class, because HasYearZero is false.
int JulianCalendar::MonthLength(std::int64_t year, int month) const { return JulianMonthLength(month, static_cast<int>(year)); }
std::string JulianCalendar::DayName(DayNumber n) const { return WeekdayName(n); }
CalendarDay JulianCalendar::FromDayNumber(DayNumber n) const { return FromDate(JDToJulian(MidnightOf(n))); }
DayNumber JulianCalendar::ToDayNumberUnchecked(const CalendarDay& d) const {
    return DayNumberOf(JulianToJD(d.day, d.month, static_cast<int>(d.year)));
}

}  // namespace chronel
