#pragma once
// The Umm al-Qura calendar, the official calendar of Saudi Arabia: lunar, twelve months of 29
// or 30 days as the kingdom's table fixes them, read from ICU's "islamic-umalqura" table
// (through calendar/icu_calendar_adapter.h). The day begins at sunset; a date here is the one
// in force at noon.
//
// Units: days; months of 29 or 30 days; years of 354 or 355 days.
// Year numbering: years of the Hijra (AH), the year of 1 Muharram 1 AH (16 July 622, Julian);
// months 1 (Muharram) to 12 (Dhu al-Hijja).
// Range: the years ICU's table covers, 1 Muharram 1300 AH (12 November 1882) to 30 Dhu al-Hijja
// 1600 AH (25 November 2174); outside it ICU counts the arithmetical calendar instead, which is
// not this one, so there is no date.
// Sources: the Umm al-Qura calendar as published by the Saudi authorities (King Abdulaziz City
// for Science and Technology); ICU 72's table of it.

#include "calendar/calendar_system.h"

namespace chronel {

class UmmAlQuraCalendar final : public CalendarSystem {
public:
    std::string_view Key() const override { return "ummAlQura"; }
    std::string_view Name() const override { return "Umm al-Qura"; }
    std::string_view YearNumbering() const override { return "years of the Hijra (AH), here 1300 to 1600 AH"; }
    DayNumberRange Range() const override;
    // The range as the year table computes it from ICU (for the test that checks Range()).
    DayNumberRange ComputedRange() const;
    // The date of one day inside Range() asked of ICU alone, without its year's table; none
    // where the table would be needed. The first days a process asks for are answered so.
    static std::optional<CalendarDay> SingleDayDate(DayNumber n);
    std::string OutsideRangeReason() const override { return "the Umm al-Qura table covers 1300 to 1600 AH"; }
    std::vector<CalendarMonth> MonthsOf(std::int64_t year) const override;
    std::string MonthNameIn(std::int64_t year, int month, bool leapMonth) const override;
    std::vector<MonthName> MonthNames() const override;
    CalendarDay FromDayNumber(DayNumber n) const override;
    bool DayBeginsAtSunset() const override { return true; }

protected:
    DayNumber ToDayNumberUnchecked(const CalendarDay& date) const override;
};

}  // namespace chronel
