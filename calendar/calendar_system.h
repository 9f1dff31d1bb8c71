#pragma once
// A calendar system: one way of naming days. Every calendar converts only through the day
// number, never directly into another calendar, so adding a calendar touches no other.
//
// Day number: the Julian Day Number, the integer n of the civil day that runs from
// JD n - 0.5 to n + 0.5 (1 January 2000, Gregorian, is 2451545).

#include <cstdint>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace chronel {

using DayNumber = std::int64_t;

// Days on which a calendar gives a date, both ends included.
struct DayNumberRange {
    DayNumber first = 0;
    DayNumber last = 0;
    bool Contains(DayNumber n) const { return n >= first && n <= last; }
};

// The days the program shows: from 1 March 4801 BC (Gregorian, astronomical year -4800) to
// 31 December of Gregorian year 1 000 000. Every calendar's range lies within it.
DayNumberRange ChronelDayRange();

// A date of a registered calendar. The meaning of each field is that calendar's own, stated in
// its header: the year in its own numbering, the month in its own numbering (Hebrew: Nisan = 1;
// Bahá'í: Ayyám-i-Há = 0; ISO week: the week), the day from the month's first day number.
struct CalendarDay {
    std::int64_t year = 0;
    int month = 1;
    int day = 1;
    bool leapMonth = false;  // a lunisolar calendar's intercalary month that repeats `month`
    friend bool operator==(const CalendarDay&, const CalendarDay&) = default;
};

// One month of a year, in the order the months run.
struct CalendarMonth {
    int month = 1;
    bool leapMonth = false;
    int days = 30;
    int firstDay = 1;  // the number of its first day (0 for the Maya uinal's kin)
    std::string name;
};

// One value of a date as scripts read it: a key of the command line's JSON and CSV and a
// number, a flag or a text.
struct CalendarField {
    std::string key;
    std::variant<std::int64_t, bool, std::string> value;
};

// A date looked up: its day number, or one sentence saying why no day has that date.
struct DayLookup {
    std::optional<DayNumber> day;
    std::string problem;
};

class CalendarSystem {
public:
    virtual ~CalendarSystem() = default;

    // Stable key of JSON and the command line ("hebrew"), and the name people know it by.
    virtual std::string_view Key() const = 0;
    virtual std::string_view Name() const = 0;
    // Other keys the command line accepts for this calendar ("greg" for "gregorian").
    virtual std::span<const std::string_view> Aliases() const { return {}; }
    // Whether year 0 is a year of this calendar (the year before 1, as most count). A calendar
    // without one goes from -1 to 1; MonthsOf(0) is then empty.
    virtual bool HasYearZero() const { return true; }
    // One sentence on how years are counted ("years of the world, Anno Mundi; no year 0").
    virtual std::string_view YearNumbering() const = 0;
    // The days on which this calendar gives a date.
    virtual DayNumberRange Range() const = 0;
    // Why a day outside Range() has no date in this calendar (one sentence).
    virtual std::string OutsideRangeReason() const;

    // The months of a year, in the order they run (lengths as in that year).
    virtual std::vector<CalendarMonth> MonthsOf(std::int64_t year) const = 0;
    // Every month name this calendar uses, for reading a typed month and for listing; a month
    // may have several (Hebrew Adar, Adar I), the first is the usual one.
    struct MonthName {
        int month;
        bool leapMonth;
        std::string name;
    };
    virtual std::vector<MonthName> MonthNames() const = 0;
    // The name of a day in the calendar's own week or decade ("Primidi"), where it names its
    // days; empty where it does not.
    virtual std::string DayName(DayNumber) const { return {}; }

    // The date of a day inside Range().
    virtual CalendarDay FromDayNumber(DayNumber n) const = 0;
    // The date of any day; none outside Range().
    std::optional<CalendarDay> DateOf(DayNumber n) const;
    // The day of a date: the date is checked against MonthsOf() first, then the day number
    // against Range(); never clamped.
    DayLookup ToDayNumber(const CalendarDay& date) const;

    // The date as a person writes it, in English transliteration ("4 Tevet 5787").
    virtual std::string Format(const CalendarDay& date) const;
    // The date's values for scripts, in order. By default: year, month, day (numbers, the
    // month in the calendar's own numbering), monthName and text (Format). A calendar of
    // another form gives its own keys (the ISO week: year, week, weekday, text).
    virtual std::vector<CalendarField> Fields(const CalendarDay& date) const;
    // A date typed on the command line in the calendar's numeric form ("Y-M-D" unless the
    // calendar has its own, as the ISO week "2020-W53-4"); none when it cannot be read.
    virtual std::optional<CalendarDay> ParseNumeric(std::string_view text) const;
    // The date in that numeric form, which ParseNumeric reads back ("5787-10-4", "4657-4L-1").
    virtual std::string FormatNumeric(const CalendarDay& date) const;
    // What the calendar's "month" is called in messages ("month", "week", "uinal").
    virtual std::string_view MonthWord() const { return "month"; }
    // The form ParseNumeric reads, for usage messages ("Y-M-D").
    virtual std::string_view NumericForm() const { return "Y-M-D"; }

    // Whether the calendar's day begins at sunset (its date for a civil day is the one in force
    // at noon; another begins at that evening's sunset).
    virtual bool DayBeginsAtSunset() const { return false; }

    // The name of month `month` (leapMonth) in `year`. By default looked up in MonthsOf(); a
    // calendar whose names do not change with the year gives them directly (it is asked for
    // every date shown).
    virtual std::string MonthNameIn(std::int64_t year, int month, bool leapMonth) const;

protected:
    // The day number of a date that MonthsOf() has shown to exist.
    virtual DayNumber ToDayNumberUnchecked(const CalendarDay& date) const = 0;
};

// The year as written in messages: "5787", "-44".
std::string YearText(std::int64_t year);

// Name `index` of a fixed table of month names, or "month N" outside it.
template <class Table>
std::string MonthNameFromTable(const Table& names, int index, int month) {
    if (index < 0 || static_cast<std::size_t>(index) >= std::size(names)) return "month " + std::to_string(month);
    return names[static_cast<std::size_t>(index)];
}

}  // namespace chronel
