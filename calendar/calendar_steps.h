#pragma once
// Stepping a date of any calendar by months and years: one rule for every calendar, written
// over the calendar's own months (MonthsOf), so the main window's arrows and any calendar's row
// move the same way.
//
// Years are counted in the calendar's own numbering: a calendar without a year 0
// (HasYearZero) goes from -1 to 1, so a step of n years always moves across n years.
// Months are counted through the months each year has, leap months included: a step past the
// year's last month goes on to the next year's first month.
// A day that the month reached does not have is brought into it by one of two rules:
//   BeyondMonth::LastDay  the month's last day (31 March, a month back: 28 or 29 February)
//   BeyondMonth::CountOn  the days beyond the month are counted on into the months after it
//                         (29 February 2000, a year on: 1 March 2001)

#include <cstdint>
#include <optional>
#include <vector>

#include "calendar/calendar_system.h"

namespace chronel {

enum class BeyondMonth { LastDay, CountOn };

// The year `years` after `year` (before it when negative), skipping year 0 where the calendar
// has none.
std::int64_t YearsOn(const CalendarSystem& calendar, std::int64_t year, std::int64_t years);

// `date` with a day beyond its month (or before its first day) brought into the year's months
// by `rule`; none when its year has no such month (or the calendar has no such year).
std::optional<CalendarDay> BringIntoMonth(const CalendarSystem& calendar, CalendarDay date, BeyondMonth rule);

// The date `months` months after `date` (before it when negative), its day by `rule`. None
// when a year passed through is not one the calendar has months for (beyond its range).
std::optional<CalendarDay> StepMonths(const CalendarSystem& calendar, const CalendarDay& date, std::int64_t months,
                                      BeyondMonth rule = BeyondMonth::LastDay);

// The same month and day `years` years on, its day by `rule`. A month the year reached lacks
// becomes the common month of the same number (Chinese leap month 4: month 4), else the month
// of the nearest number below it (Hebrew Adar II in a common year: Adar). None where the
// calendar has no such year.
std::optional<CalendarDay> StepYears(const CalendarSystem& calendar, const CalendarDay& date, std::int64_t years,
                                     BeyondMonth rule = BeyondMonth::CountOn);

// The position of a valid date in its year, counted from 1, and the days of its year (both
// from MonthsOf alone: they hold at the range's ends too, where a year's first day has none).
int DayOfYear(const CalendarSystem& calendar, const CalendarDay& date);
int DaysInYear(const CalendarSystem& calendar, std::int64_t year);

}  // namespace chronel
