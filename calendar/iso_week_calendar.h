#pragma once
// The ISO 8601 week date: a day named by its week-numbering year, its week and its weekday
// (ISO 8601:2004, 4.1.4, and its definition of the calendar week; the rule is older, ISO
// 2015:1976, and unchanged in ISO 8601-1:2019).
//
// Rules: weeks run Monday (1) to Sunday (7). Week 1 of a year is the week that holds the year's
// first Thursday, that is the week of 4 January; the year's weeks run up to the week before the
// next year's week 1, so a year has 52 or 53 weeks, and its first and last days may lie in the
// Gregorian years before and after (Monday 29 December 2025 is 2026-W01-1).
// Units: CalendarDay.year = the week-numbering year, .month = the week (1 to 52 or 53, named
// "W01" to "W53"), .day = the weekday (1 = Monday to 7 = Sunday).
// Year numbering: that of the Gregorian year it follows, astronomical (year 0 is 1 BC); the
// Gregorian calendar proleptic before 1582, as ISO 8601 allows by agreement.
// Written "2026-W50-7" (year of at least four digits, "-" before a negative one).
// Range: the program's whole range.

#include "calendar/calendar_system.h"

namespace chronel {

class IsoWeekCalendar final : public CalendarSystem {
public:
    std::string_view Key() const override { return "isoWeek"; }
    std::string_view Name() const override { return "ISO week date"; }
    std::string_view MonthWord() const override { return "week"; }
    std::string_view YearNumbering() const override {
        return "ISO week-numbering year, astronomical as the proleptic Gregorian year it follows (year 0 is 1 BC)";
    }
    DayNumberRange Range() const override { return ChronelDayRange(); }
    std::vector<CalendarMonth> MonthsOf(std::int64_t year) const override;
    std::string MonthNameIn(std::int64_t year, int month, bool leapMonth) const override;
    std::vector<MonthName> MonthNames() const override;
    std::string DayName(DayNumber n) const override;
    CalendarDay FromDayNumber(DayNumber n) const override;
    std::string Format(const CalendarDay& date) const override;
    std::vector<CalendarField> Fields(const CalendarDay& date) const override;
    std::optional<CalendarDay> ParseNumeric(std::string_view text) const override;
    std::string_view NumericForm() const override { return "YYYY-Www-D"; }
    // The written form is the numeric one ("2020-W53-4").
    std::string FormatNumeric(const CalendarDay& date) const override { return Format(date); }

protected:
    DayNumber ToDayNumberUnchecked(const CalendarDay& date) const override;
};

}  // namespace chronel
