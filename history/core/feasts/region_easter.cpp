#include "history/core/feasts/region_easter.h"

#include <algorithm>
#include <array>

#include "history/core/feasts/feast_reckoning.h"

namespace chronel {
namespace {

// The regions that kept the improved calendar's astronomical Easter (see the header).
constexpr std::array<std::string_view, 4> kImprovedCalendarRegions = {
    "Germany Protestant part", "Denmark", "Norway", "Netherlands Protestant provinces"};

struct ProtestantEaster {
    int year;
    EasterDate easter;  // Gregorian date
};

// The years 1700-1775 in which the astronomical Easter differed from the Gregorian
// (Bach 1907; Grotefend, Zeitrechnung I): 1724 (Gregorian 16 April) and 1744 (5 April).
constexpr std::array<ProtestantEaster, 2> kProtestantEasters = {{{1724, {9, 4}}, {1744, {29, 3}}}};

}  // namespace

std::optional<EasterDate> ProtestantEasterException(std::string_view regionName, int gregorianYear) {
    if (std::find(kImprovedCalendarRegions.begin(), kImprovedCalendarRegions.end(), regionName) ==
        kImprovedCalendarRegions.end())
        return std::nullopt;
    for (const ProtestantEaster& p : kProtestantEasters)
        if (p.year == gregorianYear) return p.easter;
    return std::nullopt;
}

std::vector<DayNumber> RegionEaster(const CRegion& region, int yearFrom1Jan) {
    std::vector<DayNumber> days;
    for (const FeastReckoning kind : ReckoningsOf(region)) {
        const std::optional<DayNumber> easter = ComputusEaster(kind, yearFrom1Jan, region.m_name);
        if (easter && ReckonDay(region, *easter).kind == kind) days.push_back(*easter);
    }
    std::sort(days.begin(), days.end());
    days.erase(std::unique(days.begin(), days.end()), days.end());
    return days;
}

}  // namespace chronel
