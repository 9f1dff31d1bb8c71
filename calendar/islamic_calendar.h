#pragma once
// The Islamic calendar in its tabular (arithmetic) form, as used by astronomers and historians
// for converting dates; the months actually kept begin with the sighting of the crescent and
// may differ by a day or two (the program's setting moves this calendar for local practice).
//
// Rules: twelve months alternately of 30 and 29 days (Muharram 30, Safar 29, ...), 354 days;
// in a 30-year cycle, years 2, 5, 7, 10, 13, 16, 18, 21, 24, 26 and 29 are leap years of 355
// days, Dhu al-Hijja taking 30 days. Units: days.
//
// Year numbering: years of the Hijra (AH); 1 Muharram 1 AH is Friday 16 July 622 (Julian), day
// number 1948440. Proleptic before it by the same cycle: year 0 is the year before 1 AH, -1 the
// year before that. Range: the program's whole range.
//
// Source: E. M. Reingold and N. Dershowitz, Calendrical Calculations, ch. 7 (the leap years
// above, the epoch and sample dates).

#include "calendar/fixed_month_calendar.h"

namespace chronel {

class IslamicCalendar final : public FixedMonthCalendar {
public:
    std::string_view Key() const override { return "islamic"; }
    std::string_view Name() const override { return "Islamic (tabular)"; }
    std::string_view YearNumbering() const override {
        return "years of the Hijra, AH (1 AH began 16 July 622, Julian); year 0 is the year before 1 AH";
    }
    DayNumberRange Range() const override { return ChronelDayRange(); }
    CalendarDay FromDayNumber(DayNumber n) const override;
    bool DayBeginsAtSunset() const override { return true; }

    static bool IsLeapYear(std::int64_t year);

protected:
    DayNumber ToDayNumberUnchecked(const CalendarDay& date) const override;
    std::span<const std::string_view> MonthNameTable() const override;
    int MonthLength(std::int64_t year, int month) const override;
    std::vector<MonthName> OtherMonthNames() const override;
};

}  // namespace chronel
