/*
 * Turns a day into the date a region wrote. ComputeLocalDate picks the transition in force, then
 * writes the Gregorian date after a switch, a named calendar's date through NamedCalendarDate, or
 * else the Julian date, each with the transition's era and year style. The Roman numeral and text
 * helpers format the resulting LocalDate for a row, and FindRegionByName locates a region by exact
 * name; no state is kept between calls.
 */
#include "history/core/regions/local_date.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "calendar/day_numbers.h"
#include "history/core/regions/calendar_codes.h"
#include "platform/core/ascii_case.h"

namespace chronel {
namespace {

constexpr std::string_view kGregorianEraName = "Anno Domini";
constexpr std::string_view kGregorianStyleName = "New Style";

// Null for an index outside the catalogue, negative ones included, so a bad era or style number
// gives Unavailable.
template <typename T>
const T* CatalogueEntry(std::span<const T> catalogue, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= catalogue.size()) return nullptr;
    return &catalogue[static_cast<std::size_t>(index)];
}

LocalDate Unavailable() { return {}; }

// True for days before the style's first day of the year; with a first day of 25 March, 10 March
// gives true and 25 March false.
bool BeforeStyleStart(int day, int month, const CYearStyle& style) {
    return month < style.m_startMonth || (month == style.m_startMonth && day < style.m_startDay);
}

// The date of the calendar that code names, with the era and style of the transition.
LocalDate NamedCalendarDate(int code, double jd, const CEra& era, const CYearStyle& style) {
    const NamedCalendarCode* entry = FindNamedCalendarCode(code);
    const CalendarSystem* calendar = CalendarOfCode(code);
    if (entry == nullptr || calendar == nullptr) return Unavailable();
    const auto n = DayNumberOf(jd);
    const std::optional<CalendarDay> d = calendar->DateOf(n);
    if (!d) return Unavailable();
    // Calendars counted historically have no year 0, so their -1 (1 BC) becomes 0 and -2 becomes
    // -1; others already count astronomically.
    const std::int64_t astronomical = entry->historicalYears && d->year < 0 ? d->year + 1 : d->year;
    std::int64_t year = astronomical - era.m_yearOffset + style.m_yearShift;
    // Example: astronomical year 1750, era offset 0 and shift 0, on a day before the style's first
    // day, gives 1749.
    if (BeforeStyleStart(d->day, d->month, style)) --year;
    // The sum is formed in 64 bits so an extreme calendar year or offset cannot overflow before
    // this range check.
    if (year < std::numeric_limits<int>::min() || year > std::numeric_limits<int>::max()) return Unavailable();

    LocalDate local;
    local.reckoning = LocalReckoning::Calendar;
    local.day = d->day;
    local.month = d->month;
    local.year = static_cast<int>(year);
    local.eraName = era.m_name;
    local.styleName = style.m_name;
    local.calendar = calendar;
    local.leapMonth = d->leapMonth;
    local.romanYear = entry->romanYears;
    // If no month of that year matches both number and leap flag, monthName stays empty and the
    // row shows the placeholder.
    for (const CalendarMonth& m : calendar->MonthsOf(d->year)) {
        if (m.month == d->month && m.leapMonth == d->leapMonth) {
            local.monthName = m.name;
            break;
        }
    }
    return local;
}

}  // namespace

std::string RomanNumeral(std::int64_t n) {
    if (n < 1 || n > 3999) return std::to_string(n);
    static constexpr std::pair<int, const char*> kNumerals[] = {{1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"},
                                                                {100, "C"},  {90, "XC"},  {50, "L"},  {40, "XL"},
                                                                {10, "X"},   {9, "IX"},   {5, "V"},   {4, "IV"},
                                                                {1, "I"}};
    std::string text;
    // Greedy, largest value first: 14 takes X, then IV, giving XIV.
    for (const auto& [value, numeral] : kNumerals)
        for (; n >= value; n -= value) text += numeral;
    return text;
}

std::optional<int> ReadRomanNumeral(std::string_view text) {
    if (text.empty() || text.size() > 15) return std::nullopt;  // MMMDCCCLXXXVIII, 3888, is the longest
    int value = 0;
    int previous = 0;
    for (auto it = text.rbegin(); it != text.rend(); ++it) {
        int v = 0;
        switch (AsciiLower(*it)) {
            case 'i': v = 1; break;
            case 'v': v = 5; break;
            case 'x': v = 10; break;
            case 'l': v = 50; break;
            case 'c': v = 100; break;
            case 'd': v = 500; break;
            case 'm': v = 1000; break;
            default: return std::nullopt;
        }
        value += v < previous ? -v : v;
        previous = std::max(previous, v);
    }
    // Only the usual form, which a value written back gives again.
    if (value < 1 || !EqualIgnoringAsciiCase(RomanNumeral(value), text)) return std::nullopt;
    return value;
}

std::string LocalYearText(const LocalDate& date) {
    return date.romanYear ? RomanNumeral(date.year) : std::to_string(date.year);
}

std::string LocalMonthText(const LocalDate& date, std::span<const std::string, 12> monthNames) {
    // A named calendar's own month name is returned even if empty; only Julian and Gregorian
    // months index monthNames.
    if (date.reckoning == LocalReckoning::Calendar) return date.monthName;
    if (date.month < 1 || date.month > 12) return {};
    return monthNames[static_cast<std::size_t>(date.month) - 1];
}

CurrentDay CurrentDayAt(double jd) { return {jd, JDToJulian(jd), JDToGregorian(jd)}; }

LocalDate ComputeLocalDate(const CRegion& region, const CurrentDay& day, std::span<const CEra> eras,
                           std::span<const CYearStyle> styles) {
    const std::vector<CTransition>& list = region.m_transitions;
    if (list.empty()) return Unavailable();

    const double jd = day.jd;
    // The front entry must be in force for the lookup below; earlier days have no local reckoning.
    if (TransitionDayNumber(list.front()) > jd) {
        LocalDate before;
        before.reckoning = LocalReckoning::BeforeFirstTransition;
        return before;
    }

    // The last entry dated on or before jd. The first entry satisfies d <= jd, so the scan
    // stops at index 0 at the latest; a list in date order is bisected (log n, not n: a
    // written-date lookup asks for many days of one region).
    std::size_t i = list.size() - 1;
    // upper_bound finds the first entry dated after jd, so the one before it is the last dated on
    // or before, equal dates included. Since the front is not after jd, the index never drops
    // below zero.
    if (region.m_transitions.InDateOrder()) {
        const auto after = std::upper_bound(list.begin(), list.end(), jd, [](double day, const CTransition& t) {
            return day < TransitionDayNumber(t);
        });
        i = static_cast<std::size_t>(after - list.begin()) - 1;
    } else {
        while (i > 0 && TransitionDayNumber(list[i]) > jd) --i;
    }
    const CTransition& t = list[i];

    // A single-entry list never takes this branch, even with the switch code: it falls through to
    // the Julian date with that entry's era and style.
    if (list.size() > 1 && t.m_calendar == kGregorianSwitchCode && TransitionDayNumber(t) < jd) {
        LocalDate gregorian;
        gregorian.reckoning = LocalReckoning::Gregorian;
        gregorian.day = day.gregorian.day;
        gregorian.month = day.gregorian.month;
        gregorian.year = day.gregorian.year;
        gregorian.eraName = kGregorianEraName;
        gregorian.styleName = kGregorianStyleName;
        return gregorian;
    }

    const CEra* era = CatalogueEntry(eras, t.m_era);
    const CYearStyle* style = CatalogueEntry(styles, t.m_style);
    if (era == nullptr || style == nullptr) return Unavailable();
    if (IsNamedCalendarCode(t.m_calendar)) return NamedCalendarDate(t.m_calendar, jd, *era, *style);

    const int historicalYear = day.julian.year;
    // Julian historical years lack 0: 1 BC (-1) becomes 0, and 1750 stays 1750.
    const std::int64_t astronomicalYear = historicalYear > 0 ? historicalYear : std::int64_t{historicalYear} + 1;
    // First day of the local year within the day's own Julian year. With a 25 March start, 10
    // February 1750 lies before it, giving 1749 under offset 0 and no shift.
    const double yearStart = JulianToJD(style->m_startDay, style->m_startMonth, historicalYear);
    std::int64_t year = astronomicalYear - era->m_yearOffset + style->m_yearShift;
    if (yearStart > jd) --year;
    if (year < std::numeric_limits<int>::min() || year > std::numeric_limits<int>::max()) return Unavailable();

    LocalDate julian;
    julian.reckoning = LocalReckoning::Julian;
    julian.day = day.julian.day;
    julian.month = day.julian.month;
    julian.year = static_cast<int>(year);
    julian.eraName = era->m_name;
    julian.styleName = style->m_name;
    return julian;
}

std::optional<std::size_t> FindRegionByName(std::span<const CRegion> regions, std::string_view text) {
    for (std::size_t i = 0; i < regions.size(); ++i) {
        if (regions[i].m_name == text) return i;
    }
    return std::nullopt;
}

}  // namespace chronel
