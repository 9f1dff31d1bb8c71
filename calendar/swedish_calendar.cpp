/*
 * Converts between day numbers and Swedish dates of 1700 to 1712, which ran one day ahead of the
 * Julian date from Swedish 1 March 1700 until 30 February 1712. Both directions go through the
 * Julian calendar with a one-day offset. February is special-cased at both ends.
 */
#include "calendar/swedish_calendar.h"

#include "calendar/calendar_names.h"
#include "calendar/day_numbers.h"

namespace chronel {
namespace {

constexpr int kFirstYear = 1700;
constexpr int kLastYear = 1712;

DayNumber JulianDay(int day, int month, int year) {
    return DayNumberOf(JulianToJD(day, month, year));
}

// Swedish 1 March 1700 = Julian 29 February 1700; Swedish 30 February 1712 = Julian 29 February 1712.
DayNumber FirstDay() { return JulianDay(29, 2, 1700); }
DayNumber LastDay() { return JulianDay(29, 2, 1712); }

int SwedishMonthLength(int month, int year) {
    if (month != 2) return JulianMonthLength(month, year);
    // 1700 is a Julian leap year, but here its 29 February was left out; 1712 keeps the Julian
    // leap day and gains one more.
    if (year == kFirstYear) return 28;
    if (year == kLastYear) return 30;
    return JulianMonthLength(month, year);
}

}  // namespace

DayNumberRange SwedishCalendar::Range() const { return {FirstDay(), LastDay()}; }

std::string SwedishCalendar::OutsideRangeReason() const {
    return "the Swedish calendar was used only from 1 March 1700 to 30 February 1712 (Julian 29 February 1700 to "
           "29 February 1712)";
}

bool SwedishCalendar::HasYear(std::int64_t year) const { return year >= kFirstYear && year <= kLastYear; }
int SwedishCalendar::MonthLength(std::int64_t year, int month) const { return SwedishMonthLength(month, static_cast<int>(year)); }

// The weekday follows the civil day and not the shifted date, so it uses no offset: day number 0
// takes index 1.
std::string SwedishCalendar::DayName(DayNumber n) const { return std::string(g_dayNames[FloorRem(n + 1, 7)]); }

CalendarDay SwedishCalendar::FromDayNumber(DayNumber n) const {
    // The Julian date of the next day would be 1 March 1712, so the added 30 February is returned
    // by hand.
    if (n == LastDay()) return {kLastYear, 2, 30, false};
    // Inside the range the Swedish date is the Julian date of the next day, so Julian 29 February
    // 1700 gives Swedish 1 March. Outside the range the Julian date itself is returned.
    const bool swedish = n >= FirstDay() && n < LastDay();
    const CalendarDate d = JDToJulian(MidnightOf(swedish ? n + 1 : n));
    return {d.year, d.month, d.day, false};
}

// For example, Swedish 30 February 1712: Julian 1 February less one is 31 January, and adding 29
// gives Julian 29 February 1712, which is LastDay().
DayNumber SwedishCalendar::ToDayNumberUnchecked(const CalendarDay& d) const {
    // One day ahead of the Julian date: the day before the Julian month's first, plus the day.
    return JulianDay(1, d.month, static_cast<int>(d.year)) - 1 + (d.day - 1);
}

}  // namespace chronel
