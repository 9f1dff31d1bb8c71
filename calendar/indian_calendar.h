#pragma once
// The Indian national calendar (Saka era), as the Calendar Reform Committee proposed it (Report
// of the Calendar Reform Committee, Government of India, 1955) and India adopted from 1 Chaitra
// 1879 = 22 March 1957 (Gregorian). Dates before that day are proleptic.
//
// Rules, tied to the Gregorian year G in which the Saka year begins (G = Saka year + 78):
// - the year begins on 22 March, or on 21 March when G is a Gregorian leap year;
// - Chaitra has 30 days, 31 when G is a leap year (so Vaishakha always begins on 21 April);
//   Vaishakha to Bhadrapada have 31 days each, Ashvin to Phalguna 30 each.
// A Saka year is thus a leap year exactly when G is one, and has 365 or 366 days.
//
// Units: days; months 1 (Chaitra) to 12 (Phalguna), days from 1.
// Year numbering: Saka years, the Gregorian (astronomical) year minus 78 from 1 Chaitra, minus
// 79 before it; year 0 (Gregorian AD 78) and negative years continue the count backwards.
// Range: the program's whole range (1 March 4801 BC, Saka -4879, to 31 December AD 1 000 000).

#include "calendar/fixed_month_calendar.h"

namespace chronel {

class IndianCalendar final : public FixedMonthCalendar {
public:
    std::string_view Key() const override { return "indian"; }
    std::string_view Name() const override { return "Indian national (Saka)"; }
    std::string_view YearNumbering() const override {
        return "Saka era: the Gregorian year minus 78 from 1 Chaitra (21 or 22 March), minus 79 before it; "
               "official from 22 March 1957 (Saka 1879), proleptic before, with a year 0 (AD 78)";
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
