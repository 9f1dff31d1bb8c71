#pragma once
// The Chinese calendar (农历), lunisolar, by the rules in force since the Shixian reform (first
// used for 1645): a month begins on the civil day of a new moon; month 11 holds the winter
// solstice; of a span of thirteen months from one eleventh month to the next, the first month
// without a major solar term (the Sun's apparent longitude a multiple of 30 degrees) is the leap
// month and repeats the number of the month before it. New moons and solar terms come from ICU's
// "chinese" calendar (through calendar/icu_calendar_adapter.h), reckoned at the 120 degree E
// meridian, with the months corrected where ICU's shorter astronomical series puts a new moon
// that falls near midnight, or a solar term near a new moon, on the wrong day (the table in
// chinese_calendar.cpp).
//
// Units: days; months of 29 or 30 days; years of 12 or 13 months (353 to 385 days).
// Year numbering: continuous from the first year of the first sixty-year cycle (2637 BC):
// CalendarDay.year = 60 * (cycle - 1) + year of the cycle; 1984 began year 4621, year 1 (jiazi)
// of cycle 78. Months 1..12, leapMonth for the intercalary month; days 1..30.
// Range: Chinese New Year 1645 (28 January 1645) to the last day of the year that begins in
// 2100 (28 January 2101). Before 1645 the calendar followed other rules (mean solar terms);
// from 1645 to 1928 it was reckoned at Beijing's meridian with the astronomy of its time, so a
// month whose new moon fell within minutes of midnight may differ by a day from the almanacs
// of those years. Sources: Hong Kong Observatory, Gregorian-Lunar Calendar Conversion Tables
// (1901-2100); Helmer Aslaksen, The Mathematics of the Chinese Calendar (2010).

#include "calendar/calendar_system.h"

namespace chronel {

class ChineseCalendar final : public CalendarSystem {
public:
    std::string_view Key() const override { return "chinese"; }
    std::string_view Name() const override { return "Chinese"; }
    std::string_view YearNumbering() const override;
    DayNumberRange Range() const override;
    // The range as the year table computes it from ICU (for the test that checks Range()).
    DayNumberRange ComputedRange() const;
    // The date of one day inside Range() asked of ICU alone, without its year's table; none
    // where the table would be needed. The first days a process asks for are answered so.
    static std::optional<CalendarDay> SingleDayDate(DayNumber n);
    std::string OutsideRangeReason() const override;
    std::vector<CalendarMonth> MonthsOf(std::int64_t year) const override;
    std::string MonthNameIn(std::int64_t year, int month, bool leapMonth) const override;
    std::vector<MonthName> MonthNames() const override;
    CalendarDay FromDayNumber(DayNumber n) const override;
    // "Day 24 of month 10, year 43 of cycle 78 (bingwu)"; "Day 1 of leap month 4, ...".
    std::string Format(const CalendarDay& date) const override;
    // cycle, year (of the cycle, 1..60), month, leapMonth, day, text.
    std::vector<CalendarField> Fields(const CalendarDay& date) const override;
    // "4663-10-24" (the continuous year) or "78:43-10-24" (cycle:year of the cycle); an L after
    // the month marks the leap month ("4657-4L-1").
    std::optional<CalendarDay> ParseNumeric(std::string_view text) const override;
    std::string_view NumericForm() const override { return "Y-M-D or cycle:Y-M-D (ML for leap month M)"; }

    // The year's name in the sixty-year cycle ("jiazi" for year 1, "bingwu" for year 43).
    static std::string StemBranch(std::int64_t year);

protected:
    DayNumber ToDayNumberUnchecked(const CalendarDay& date) const override;
};

}  // namespace chronel
