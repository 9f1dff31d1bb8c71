#pragma once
// The Coptic calendar, the year of the Coptic Church and of Egypt's farmers.
//
// Rules: twelve months of 30 days (Thout ... Mesori) and the epagomenal days, Pi Kogi Enavot,
// 5 of them, 6 in a leap year; year y is a leap year when y mod 4 = 3 (arithmetic in
// calendar/alexandrian_year.h). Units: days.
//
// Year numbering: years of the Era of the Martyrs (Anno Martyrum, AM), counted from the
// accession of Diocletian: 1 Thout 1 is 29 August 284 (Julian), day number 1825030. Proleptic
// before it: year 0 is the year before year 1. Range: the program's whole range.
//
// Source: E. M. Reingold and N. Dershowitz, Calendrical Calculations, ch. 4 (rules, epoch,
// sample dates).

#include "calendar/fixed_month_calendar.h"

namespace chronel {

class CopticCalendar final : public FixedMonthCalendar {
public:
    std::string_view Key() const override { return "coptic"; }
    std::string_view Name() const override { return "Coptic"; }
    std::string_view YearNumbering() const override {
        return "years of the Martyrs, Anno Martyrum (year 1 began 29 August 284, Julian); year 0 is the year before year 1";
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
