#pragma once
// The main window's date state and the values its two date panels show.
//
// The state is the day shown, a day number, and the time of day a typed Julian Day carries;
// both calendar dates are read from the registered Gregorian and Julian calendars
// (calendar_astro/calendar_registry.h) whenever they are needed. The days of the year last typed are
// kept as typed.

#include <string>

#include "calendar/calendar_system.h"

namespace chronel {

struct DateState {
    DayNumber day = 2451545;  // 1 January 2000 (Gregorian)
    double timeOfDay = 0.0;   // days since the midnight that begins `day`, in [0, 1)
    int gregDayOfYear = 0;    // last typed into the Gregorian day-of-year field
    int julDayOfYear = 0;     // last typed into the Julian day-of-year field

    // The Julian Day: the midnight beginning the day (day - 0.5) plus the time of day.
    double Jd() const { return static_cast<double>(day) - 0.5 + timeOfDay; }
};

// The state at Julian Day jd, brought into the program's range (ChronelDayRange) first; NaN
// counts as its first day.
DateState StateAtJd(double jd);
// The state at the midnight that begins day n, brought into the program's range.
DateState StateAtDay(DayNumber n);

// The day's dates in the two panels' calendars: Gregorian (astronomical years) and Julian
// (historical years, -1 is 1 BC).
CalendarDay GregorianDateOf(const DateState& s);
CalendarDay JulianDateOf(const DateState& s);

// What the panels show, in the order the recomputation writes it.
struct DatePanelTexts {
    std::string julianDay;       // "%.2f" of the Julian Day
    std::string modifiedJulianDay;  // "%.2f" of the Modified Julian Day of the day's midnight
    std::string gregYear, gregDay, gregLeap;  // magnitude of the year; "Leap Year"/"Normal Year"
    int gregMonthItem = 0;       // list item: month - 1
    std::string weekday;         // "Sunday" ... "Saturday"
    std::string julYear, julDay, julLeap;
    int julMonthItem = 0;
    int gregEraItem = 1, julEraItem = 1;  // 0 "BC", 1 "AD"
    std::string gregDayOfYear, julDayOfYear;
    std::string gregWeekOfYear, julWeekOfYear;
};

DatePanelTexts FormatDatePanels(const DateState& s);

// The panels of the day jd, as the window shows them after going to it.
DatePanelTexts FormatDatePanelsAt(double jd);

// Week of the year of day n, for a year whose first day is firstDay: weeks run Monday to
// Sunday (Julian Day Number 0 was a Monday), the week holding the year's first day is week 1,
// so 31 December falls in week 53, or 54 in a leap year beginning on a Sunday.
int WeekOfYear(DayNumber n, DayNumber firstDay);

}  // namespace chronel
