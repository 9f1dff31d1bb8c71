#pragma once
// The base of the calendars whose months have fixed lengths that a leap-year rule changes
// (the Gregorian, Julian, Coptic, Ethiopic, Indian, Swedish and tabular Islamic calendars):
// the months of a year, the month names and the name of a month all come from one table of
// names and one rule of month lengths, so such a calendar states only its names, its lengths
// and its conversions.

#include <span>

#include "calendar/calendar_system.h"

namespace chronel {

class FixedMonthCalendar : public CalendarSystem {
public:
    // Months 1 to N of MonthNameTable(), each MonthLength() long and counted from day 1; none
    // in a year HasYear() refuses.
    std::vector<CalendarMonth> MonthsOf(std::int64_t year) const override;
    // The table's names, then OtherMonthNames().
    std::vector<MonthName> MonthNames() const override;
    // From the table: the names do not change with the year.
    std::string MonthNameIn(std::int64_t year, int month, bool leapMonth) const override;

    // What MonthsOf() tells, without building the year's months (asked for every day shown):
    // the number of months, and the days of month `month` of `year` (0 where there is none).
    int MonthCount() const { return static_cast<int>(MonthNameTable().size()); }
    int DaysInMonth(std::int64_t year, int month) const;

protected:
    // The month names, month 1 first.
    virtual std::span<const std::string_view> MonthNameTable() const = 0;
    // The days of month `month` in `year`, a year HasYear() allows.
    virtual int MonthLength(std::int64_t year, int month) const = 0;
    // Whether the calendar has months in `year`. By default every year the arithmetic holds (the
    // range's years lie far inside an int) except year 0 where the calendar has none.
    virtual bool HasYear(std::int64_t year) const;
    // Other spellings read besides the table's names.
    virtual std::vector<MonthName> OtherMonthNames() const { return {}; }
};

// January ... December, as the window lists them (g_monthNames of calendar_names.h): the
// Gregorian, Julian and Swedish calendars' names.
std::span<const std::string_view> JanuaryToDecember();

}  // namespace chronel
