#pragma once
// The Gregorian calendar, proleptic before 15 October 1582, over the program's whole range.
// Year numbering astronomical: year 0 is 1 BC, -1 is 2 BC. Rules: Pope Gregory XIII's bull
// Inter gravissimas (1582); arithmetic in calendar/day_numbers.h.

#include "calendar/fixed_month_calendar.h"

namespace chronel {

class GregorianCalendar final : public FixedMonthCalendar {
public:
    std::string_view Key() const override { return "gregorian"; }
    std::string_view Name() const override { return "Gregorian"; }
    std::span<const std::string_view> Aliases() const override;
    std::string_view YearNumbering() const override { return "astronomical: year 0 is 1 BC, -1 is 2 BC"; }
    DayNumberRange Range() const override { return ChronelDayRange(); }
    std::string DayName(DayNumber n) const override;
    CalendarDay FromDayNumber(DayNumber n) const override;

protected:
    DayNumber ToDayNumberUnchecked(const CalendarDay& date) const override;
    std::span<const std::string_view> MonthNameTable() const override;
    int MonthLength(std::int64_t year, int month) const override;
};

// The Julian calendar, proleptic before 45 BC, over the program's whole range. Year numbering
// historical: -1 is 1 BC and there is no year 0. Rule: a leap day every fourth year.
class JulianCalendar final : public FixedMonthCalendar {
public:
    std::string_view Key() const override { return "julian"; }
    std::string_view Name() const override { return "Julian"; }
    std::span<const std::string_view> Aliases() const override;
    bool HasYearZero() const override { return false; }
    std::string_view YearNumbering() const override { return "historical: -1 is 1 BC, there is no year 0"; }
    DayNumberRange Range() const override { return ChronelDayRange(); }
    std::string DayName(DayNumber n) const override;
    CalendarDay FromDayNumber(DayNumber n) const override;

protected:
    DayNumber ToDayNumberUnchecked(const CalendarDay& date) const override;
    std::span<const std::string_view> MonthNameTable() const override;
    int MonthLength(std::int64_t year, int month) const override;
};

}  // namespace chronel
