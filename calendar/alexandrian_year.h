#pragma once
// The arithmetic shared by the Coptic and Ethiopic calendars, both heirs of the Alexandrian
// year of Roman Egypt: twelve months of 30 days and a thirteenth of 5 days (the
// epagomenal days), 6 in a leap year. A year y is a leap year when y mod 4 = 3, so that its
// sixth epagomenal day falls just before the Julian leap day of the next February; the two
// calendars differ only in their epoch and their month names. Units: days. Source:
// E. M. Reingold and N. Dershowitz, Calendrical Calculations, ch. 4.
//
// Years are counted from the calendar's epoch (1 month 1 of year 1); before it proleptic, year
// 0 being the year before year 1.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/calendar_system.h"

namespace chronel {

struct AlexandrianYear {
    DayNumber epoch;                          // the day number of 1/1/1
    std::array<std::string_view, 13> monthNames;  // month 1 first, the epagomenal days last
};

bool IsAlexandrianLeapYear(std::int64_t year);
// Days of month 1..13 of a year: 30, and 5 or 6 for the epagomenal days.
int AlexandrianMonthLength(std::int64_t year, int month);
CalendarDay AlexandrianDateOf(const AlexandrianYear& calendar, DayNumber n);
DayNumber AlexandrianDayOf(const AlexandrianYear& calendar, const CalendarDay& date);

}  // namespace chronel
