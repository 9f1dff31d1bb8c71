/*
 * Turns a Julian day number into the date a region wrote on it. ComputeLocalDate finds the
 * region's last transition on or before that day. After a Gregorian switch it takes the Gregorian
 * day, month and year. Otherwise it takes the Julian day and month, with the year counted by that
 * transition's era and year style. CurrentDayAt supplies the Julian and Gregorian forms of the day
 * that ComputeLocalDate reads, and FindRegionByName picks a region by its exact name.
 */
#include "history/core/local_date.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace chronel {
namespace {

constexpr std::string_view kGregorianEraName = "Anno Domini";
constexpr std::string_view kGregorianStyleName = "New Style";

template <typename T>
const T* CatalogueEntry(std::span<const T> catalogue, int index) {
    // A negative or past-the-end index gives nullptr, so a transition naming an unknown era or
    // style makes the date unavailable instead of reading out of range.
    if (index < 0 || static_cast<std::size_t>(index) >= catalogue.size()) return nullptr;
    return &catalogue[static_cast<std::size_t>(index)];
}

LocalDate Unavailable() { return {}; }

}  // namespace

CurrentDay CurrentDayAt(double jd) { return {jd, JDToJulian(jd), JDToGregorian(jd)}; }

LocalDate ComputeLocalDate(const CRegion& region, const CurrentDay& day, std::span<const CEra> eras,
                           std::span<const CYearStyle> styles) {
    const std::vector<CTransition>& list = region.m_transitions;
    if (list.empty()) return Unavailable();

    const double jd = day.jd;
    // Unlike Unavailable, this result sets a reckoning, so a day before the region's history
    // starts can be told apart from a failed lookup.
    if (TransitionDayNumber(list.front()) > jd) {
        LocalDate before;
        before.reckoning = LocalReckoning::BeforeFirstTransition;
        return before;
    }

    // The last entry dated on or before jd. The first entry satisfies d <= jd, so the scan
    // stops at index 0 at the latest; a list in date order is bisected (log n, not n: a
    // written-date lookup asks for many days of one region).
    std::size_t i = list.size() - 1;
    if (region.m_transitions.InDateOrder()) {
        const auto after = std::upper_bound(list.begin(), list.end(), jd, [](double day, const CTransition& t) {
            return day < TransitionDayNumber(t);
        });
        // upper_bound gives the first transition after jd; the one before it is wanted, and the
        // check above keeps that at index 0 or later.
        i = static_cast<std::size_t>(after - list.begin()) - 1;
    } else {
        while (i > 0 && TransitionDayNumber(list[i]) > jd) --i;
    }
    const CTransition& t = list[i];

    // The comparison is strict, so the switch day itself still gets the Julian reckoning. A region
    // whose only entry is a switch never turns Gregorian.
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

    const int historicalYear = day.julian.year;
    // Historical years skip 0, so 1 BC (-1) becomes astronomical 0 and 2 BC becomes -1 before the
    // era offset is subtracted.
    const std::int64_t astronomicalYear = historicalYear > 0 ? historicalYear : std::int64_t{historicalYear} + 1;
    const double yearStart = JulianToJD(style->m_startDay, style->m_startMonth, historicalYear);
    std::int64_t year = astronomicalYear - era->m_yearOffset;
    // Before the style's year start, the local year is still the previous one. With a 25 March
    // start and offset 0, 10 March 1500 gives year 1499.
    if (yearStart > jd) --year;
    // The 64-bit arithmetic lets an extreme era offset be caught here instead of overflowing int.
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
