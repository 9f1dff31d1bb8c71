// The region's Easter: the Julian computus before its reform, the Gregorian after, and the
// Protestant astronomical Easter of 1724 and 1744.
//
// Reference values: python3-dateutil's easter() (EASTER_JULIAN, EASTER_WESTERN):
//   1619 Julian 28 March, Gregorian 31 March; 1724 Gregorian 16 April; 1744 Gregorian 5 April;
//   1700 Gregorian 11 April.
// The Protestant Easters (9 April 1724, 29 March 1744) from F. Bach, Die Osterfestberechnung
// (1907) and H. Grotefend, Zeitrechnung I (1891).

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calendar/day_numbers.h"
#include "history/core/feasts/region_easter.h"
#include "history/core/regions/local_date.h"
#include "history/core/regions/transitions_file.h"
#include "history_test_util.h"

using namespace chronel;
using namespace chronel::testing_history;

namespace {

DayNumber JulianDay(int d, int m, int y) { return JulianDayNumber(d, m, y); }
DayNumber GregorianDay(int d, int m, int y) { return GregorianDayNumber(d, m, y); }

TEST(RegionEaster, ComputusOfTheCalendarKept) {
    const std::vector<CRegion>& regions = ShippedRegions();
    const auto easter = [&](std::string_view name, int year) {
        return RegionEaster(regions[FindRegionByName(regions, name).value()], year);
    };
    struct Case {
        const char* region;
        int year;
        DayNumber expected;
    };
    const Case cases[] = {
        {"United Kingdom", 1619, JulianDay(28, 3, 1619)},
        {"France", 1619, GregorianDay(31, 3, 1619)},
        {"France", 1582, JulianDay(15, 4, 1582)},  // reform in December
        {"Germany Protestant part", 1700, GregorianDay(11, 4, 1700)},  // Gregorian days from 1 March
        {"Germany Protestant part", 1724, GregorianDay(9, 4, 1724)},
        {"Denmark", 1724, GregorianDay(9, 4, 1724)},
        {"Norway", 1744, GregorianDay(29, 3, 1744)},
        {"Netherlands Protestant provinces", 1744, GregorianDay(29, 3, 1744)},
        {"Germany Protestant part", 1723, GregorianDay(28, 3, 1723)},  // as the Gregorian
        {"France", 1724, GregorianDay(16, 4, 1724)},
        {"Bavaria (Bayern)", 1744, GregorianDay(5, 4, 1744)},
        {"Russia", 1724, JulianDay(5, 4, 1724)},  // Julian 5 April = Gregorian 16 April
    };
    for (const Case& c : cases)
        EXPECT_EQ(easter(c.region, c.year), std::vector<DayNumber>{c.expected}) << c.region << ' ' << c.year;
    EXPECT_TRUE(easter("United States", 1500).empty());  // before its first transition
}

TEST(RegionEaster, ProtestantExceptionsOnlyInTheirRegionsAndYears) {
    EXPECT_EQ(ProtestantEasterException("Denmark", 1724), (EasterDate{9, 4}));
    EXPECT_EQ(ProtestantEasterException("Germany Protestant part", 1744), (EasterDate{29, 3}));
    EXPECT_FALSE(ProtestantEasterException("Germany Protestant part", 1778));
    EXPECT_FALSE(ProtestantEasterException("France", 1724));
}

TEST(RegionEaster, AReformBetweenTheTwoEastersLeavesNone) {
    // 1619: Gregorian Easter 31 March = Julian 21 March; Julian Easter 28 March. A reform whose
    // last Julian day is 22 March puts the Gregorian Easter on a Julian day and the Julian one
    // on a Gregorian day.
    const CRegion region = Region({Jul(kAnnoDomini, kNewStyle, 1, 1, 1000), Switch(22, 3, 1619)});
    EXPECT_TRUE(RegionEaster(region, 1619).empty());
    const CRegion earlier = Region({Jul(kAnnoDomini, kNewStyle, 1, 1, 1000), Switch(20, 3, 1619)});
    EXPECT_EQ(RegionEaster(earlier, 1619), std::vector<DayNumber>{GregorianDay(31, 3, 1619)});
}

}  // namespace
