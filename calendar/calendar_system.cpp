/*
 * Implements the shared parts of CalendarSystem on top of the virtual members each calendar
 * supplies. DateOf checks a day against Range before converting it. ToDayNumber checks the year
 * against the years of the range's two ends, then the month and day against MonthsOf, and last the
 * resulting day number against Range. Format, Fields and MonthNameIn build text from MonthsOf
 * names, and ParseNumeric and FormatNumeric read and write the default Y-M-D form, with an
 * optional L marking a leap month.
 */
#include "calendar/calendar_system.h"

#include <charconv>

#include "calendar/day_numbers.h"
#include "platform/core/whole_number.h"

namespace chronel {

DayNumberRange ChronelDayRange() {
    // kMinSupportedJD and MaxSupportedJD() are midnights (n - 0.5).
    return {DayNumberOf(kMinSupportedJD), DayNumberOf(MaxSupportedJD())};
}

// Plain decimal with its sign and no era: year -44 gives "-44".
std::string YearText(std::int64_t year) { return std::to_string(year); }

std::string CalendarSystem::OutsideRangeReason() const {
    return "the " + std::string(Name()) + " calendar gives no date for this day";
}

std::optional<CalendarDay> CalendarSystem::DateOf(DayNumber n) const {
    if (!Range().Contains(n)) return std::nullopt;
    return FromDayNumber(n);
}

// Falls back to "month N" when the year lacks the month, so formatting a date the year does not
// have still gives text.
std::string CalendarSystem::MonthNameIn(std::int64_t year, int month, bool leapMonth) const {
    for (const CalendarMonth& m : MonthsOf(year))
        if (m.month == month && m.leapMonth == leapMonth) return m.name;
    return "month " + std::to_string(month);
}

DayLookup CalendarSystem::ToDayNumber(const CalendarDay& date) const {
    // A year beyond the range's ends is refused before its months are computed (an
    // astronomical calendar would search the equinox of any year it is given).
    const DayNumberRange range = Range();
    // The years of the range's first and last days mark the accepted years. A year at either end
    // may still hold days outside the range, and the range check further down catches those.
    if (date.year < FromDayNumber(range.first).year || date.year > FromDayNumber(range.last).year)
        return {std::nullopt, "Year " + YearText(date.year) + " of the " + std::string(Name()) +
                                  " calendar lies outside the days it is given for (" + Format(FromDayNumber(range.first)) +
                                  " to " + Format(FromDayNumber(range.last)) + ")."};
    const std::vector<CalendarMonth> months = MonthsOf(date.year);
    // This happens, for example, for year 0 of a calendar without one.
    if (months.empty()) return {std::nullopt, "The " + std::string(Name()) + " calendar has no year " + YearText(date.year) + "."};
    const CalendarMonth* found = nullptr;
    for (const CalendarMonth& m : months)
        if (m.month == date.month && m.leapMonth == date.leapMonth) found = &m;
    const std::string calendar = std::string(Name()) + " year " + YearText(date.year);
    if (!found) {
        // Name the month where another year has it (Adar II, a leap month), else its number.
        for (const MonthName& n : MonthNames())
            if (n.month == date.month && n.leapMonth == date.leapMonth)
                return {std::nullopt, calendar + " has no " + std::string(MonthWord()) + " " + n.name + "."};
        return {std::nullopt, "The " + std::string(Name()) + " calendar has no " + std::string(MonthWord()) + " " +
                                  std::to_string(date.month) +
                                  (date.leapMonth ? " (leap)" : "") + "."};
    }
    const int lastDay = found->firstDay + found->days - 1;
    // A month with firstDay 1 and 29 days has days 1 to 29, so day 30 is refused with that span
    // named.
    if (date.day < found->firstDay || date.day > lastDay)
        return {std::nullopt, found->name + " " + YearText(date.year) + " (" + std::string(Name()) + ") has days " +
                                  std::to_string(found->firstDay) + " to " + std::to_string(lastDay) + ", so there is no day " +
                                  std::to_string(date.day) + "."};
    // This is called only after the month and day are known to exist, which ToDayNumberUnchecked
    // requires.
    const DayNumber n = ToDayNumberUnchecked(date);
    // This catches partial years at the range's ends, which passed the year test above.
    if (!range.Contains(n)) return {std::nullopt, Format(date) + ": " + OutsideRangeReason() + "."};
    return {n, {}};
}

std::string CalendarSystem::Format(const CalendarDay& date) const {
    // "day month year", built in one string: this runs for every date shown.
    const std::string month = MonthNameIn(date.year, date.month, date.leapMonth);
    // 16 characters cover any int and 24 cover any int64 (20 characters at most), so to_chars fits
    // and its ptr marks the end of the digits.
    char day[16], year[24];
    const std::string_view dayText(day, static_cast<std::size_t>(std::to_chars(day, day + sizeof day, date.day).ptr - day));
    const std::string_view yearText(year, static_cast<std::size_t>(std::to_chars(year, year + sizeof year, date.year).ptr - year));
    std::string text;
    // The extra 2 is for the two separating spaces.
    text.reserve(dayText.size() + month.size() + yearText.size() + 2);
    text.append(dayText).append(1, ' ').append(month).append(1, ' ').append(yearText);
    return text;
}

std::vector<CalendarField> CalendarSystem::Fields(const CalendarDay& date) const {
    // The month and day are made int64 explicitly so they land in the number alternative of the
    // variant.
    return {{"year", date.year},
            {"month", std::int64_t{date.month}},
            {"day", std::int64_t{date.day}},
            {"monthName", MonthNameIn(date.year, date.month, date.leapMonth)},
            {"text", Format(date)}};
}

namespace {

// Text over 19 characters is refused before reading; signs follow NumberSign::MinusOnly, unlike
// the PlusOrMinus reader used for typed dates.
std::optional<std::int64_t> ReadInteger(std::string_view text) {
    if (text.size() > 19) return std::nullopt;
    return ReadWholeNumber(text, NumberSign::MinusOnly);
}

}  // namespace

// Year -44, month 3, day 15 gives "-44-3-15", which ParseNumeric reads back because it splits at
// the last two hyphens.
std::string CalendarSystem::FormatNumeric(const CalendarDay& date) const {
    return std::to_string(date.year) + '-' + std::to_string(date.month) + (date.leapMonth ? "L-" : "-") +
           std::to_string(date.day);
}

std::optional<CalendarDay> CalendarSystem::ParseNumeric(std::string_view text) const {
    // Y-M-D, the year may carry a sign; an "L" after the month marks a leap month ("4L").
    const std::size_t second = text.rfind('-');
    if (second == std::string_view::npos || second == 0) return std::nullopt;
    const std::size_t first = text.rfind('-', second - 1);
    if (first == std::string_view::npos || first == 0) return std::nullopt;
    std::string_view monthText = text.substr(first + 1, second - first - 1);
    CalendarDay d;
    // An upper- or lower-case L after the month number marks a leap month ("4L").
    if (!monthText.empty() && (monthText.back() == 'L' || monthText.back() == 'l')) {
        d.leapMonth = true;
        monthText.remove_suffix(1);
    }
    const auto year = ReadInteger(text.substr(0, first));
    const auto month = ReadInteger(monthText);
    const auto day = ReadInteger(text.substr(second + 1));
    // These bounds keep the casts to int exact; whether the month and day exist is left to
    // ToDayNumber.
    if (!year || !month || !day || *month < -99 || *month > 99 || *day < -99 || *day > 999) return std::nullopt;
    d.year = *year;
    d.month = static_cast<int>(*month);
    d.day = static_cast<int>(*day);
    return d;
}

}  // namespace chronel
