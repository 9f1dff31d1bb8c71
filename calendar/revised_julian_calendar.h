#pragma once
// The Revised Julian calendar of the Orthodox churches that reformed their civil reckoning
// (Constantinople, Greece, Romania, Bulgaria and others), proleptic over the program's whole
// range.
//
// Rule: Milutin Milanković's proposal, adopted by the Pan-Orthodox Congress of Constantinople
// (1923): a year divisible by 4 is leap, except a century year, which is leap only when its
// remainder on division by 900 is 200 or 600. A cycle of 900 years has 218 leap years, 328 718
// days (M. Shields, "The Revised Julian Calendar"). Months and their names as the Gregorian
// calendar's; only February's length follows the other rule.
//
// Epoch: set so that the calendar agrees with the Gregorian from 1 March 1600 to 28 February
// 2800 (1 January 2000 is JDN 2451545 in both). The two first part at 29 February 2800, which
// the Revised Julian calendar does not have (2800 mod 900 = 100).
//
// Year numbering: astronomical, as the Gregorian calendar's (year 0 is 1 BC, -1 is 2 BC).
// Range: the program's whole range (ChronelDayRange()).

#include "calendar/fixed_month_calendar.h"

namespace chronel {

// Whether `year` (astronomical) is a leap year of the Revised Julian calendar.
bool IsRevisedJulianLeap(std::int64_t year);

class RevisedJulianCalendar final : public FixedMonthCalendar {
public:
    std::string_view Key() const override { return "revisedJulian"; }
    std::string_view Name() const override { return "Revised Julian"; }
    std::string_view YearNumbering() const override { return "astronomical: year 0 is 1 BC, -1 is 2 BC"; }
    DayNumberRange Range() const override { return ChronelDayRange(); }
    std::string DayName(DayNumber n) const override;
    CalendarDay FromDayNumber(DayNumber n) const override;

protected:
    DayNumber ToDayNumberUnchecked(const CalendarDay& date) const override;
    std::span<const std::string_view> MonthNameTable() const override { return JanuaryToDecember(); }
    int MonthLength(std::int64_t year, int month) const override;
};

}  // namespace chronel
