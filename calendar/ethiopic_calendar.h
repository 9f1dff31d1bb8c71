#pragma once
// The Ethiopic calendar, the civil calendar of Ethiopia and the year of its Church.
//
// Rules: twelve months of 30 days (Meskerem ... Nehasse) and Pagume of 5 days, 6 in a leap
// year; year y is a leap year when y mod 4 = 3 (arithmetic in calendar/alexandrian_year.h,
// shared with the Coptic calendar, which runs 276 years behind). Units: days.
//
// Year numbering: years of Mercy, Amete Mihret: 1 Meskerem 1 is 29 August 8 (Julian), day
// number 1724221. Proleptic before it: year 0 is the year before year 1. Range: the program's
// whole range.
//
// Source: E. M. Reingold and N. Dershowitz, Calendrical Calculations, ch. 4 (rules, epoch,
// sample dates).

#include "calendar/fixed_month_calendar.h"

namespace chronel {

class EthiopicCalendar final : public FixedMonthCalendar {
public:
    std::string_view Key() const override { return "ethiopic"; }
    std::string_view Name() const override { return "Ethiopic"; }
    std::string_view YearNumbering() const override {
        return "years of Mercy, Amete Mihret (year 1 began 29 August 8, Julian); year 0 is the year before year 1";
    }
    DayNumberRange Range() const override { return ChronelDayRange(); }
    CalendarDay FromDayNumber(DayNumber n) const override;

protected:
    DayNumber ToDayNumberUnchecked(const CalendarDay& date) const override;
    std::span<const std::string_view> MonthNameTable() const override;
    int MonthLength(std::int64_t year, int month) const override;
    std::vector<MonthName> OtherMonthNames() const override;
};

}  // namespace chronel
