#include "locations/core/posix_tz_rule.h"
#include "locations/core/time_zone_rules.h"

#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <map>
#include <sstream>
#include <string>

#include "locations/core/place_clock.h"
#include "locations/core/utc_offset_text.h"

namespace chronel {
namespace {

constexpr double kUnixEpochJd = 2440587.5;

// Offsets of a dozen zones around their changes of 1985, 1986, 2011, 2014, 2025 and 2040 and
// at noon of days in 1750 and 1900, as Python's zoneinfo reads them from the system's tzdata
// (recipe: zone_offsets_fixture.py beside the fixture). Exact to the second.
TEST(TimeZoneRules, AgreesWithPythonZoneinfoAtEveryFixtureInstant) {
    std::ifstream file(std::string(CHRONEL_SOURCE_DIR) + "/tests/locations/zone_offsets.txt");
    ASSERT_TRUE(file) << "fixture missing";
    std::map<std::string, TimeZoneRules> zones;
    std::string line;
    int checked = 0;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream in(line);
        std::string zone;
        long long seconds = 0;
        int expected = 0;
        ASSERT_TRUE(in >> zone >> seconds >> expected) << line;
        auto found = zones.find(zone);
        if (found == zones.end()) {
            auto rules = TimeZoneRules::Find(zone);
            ASSERT_TRUE(rules) << zone;
            found = zones.emplace(zone, *rules).first;
        }
        EXPECT_EQ(found->second.OffsetSecondsAt(seconds), expected) << line;
        // The same through the Julian Day form, from a fresh object (no cache): the middle of
        // the second, so that the rounding of the day fraction cannot cross a change.
        const double jd = kUnixEpochJd + (seconds + 0.5) / 86400.0;
        EXPECT_DOUBLE_EQ(TimeZoneRules::Find(zone)->OffsetHoursAt(jd), expected / 3600.0) << line;
        ++checked;
    }
    EXPECT_GT(checked, 300);
}

TEST(TimeZoneRules, CacheFollowsInstantsBackAndForthAcrossAChange) {
    // London, 30 March 2025: GMT until 01:00 UT, then BST.
    const auto london = TimeZoneRules::Find("Europe/London");
    ASSERT_TRUE(london);
    const long long change = 1743296400;
    const int expected[][2] = {{-1, 0}, {0, 3600}, {-3600, 0}, {86400, 3600}, {-1, 0}};
    for (const auto& e : expected) {
        EXPECT_EQ(london->OffsetSecondsAt(change + e[0]), e[1]) << e[0];
    }
}

TEST(TimeZoneRules, FarDatesKeepTheZonesRules) {
    // Local mean time before standard time: Greenwich's -0:01:15 (tzdata: London LMT).
    const auto london = TimeZoneRules::Find("Europe/London");
    ASSERT_TRUE(london);
    const double jd1750 = 2360235.5;  // 15 July 1750 0h UT (Gregorian)
    EXPECT_EQ(london->OffsetHoursAt(jd1750) * 3600.0, -75.0);
    EXPECT_EQ(london->OffsetHoursAt(-32044.5) * 3600.0, -75.0);  // 4801 BC
    // AD 100 000 and 1 000 000 (15 July; the Gregorian calendar repeats every 400 years, so
    // these are the weekdays of 15 July 2000): summer time by the rule the zone file ends with.
    const double jd2000July = 2451740.5;
    const double days400 = 146097.0;
    EXPECT_EQ(london->OffsetHoursAt(jd2000July + 245 * days400), 1.0);
    EXPECT_EQ(london->OffsetHoursAt(jd2000July + 2495 * days400), 1.0);
    EXPECT_EQ(london->OffsetHoursAt(jd2000July + 2495 * days400 + 183), 0.0);  // January
    // Not a number reads as the earliest instant rather than anything undefined.
    EXPECT_EQ(london->OffsetHoursAt(std::numeric_limits<double>::quiet_NaN()) * 3600.0, -75.0);
}

TEST(TimeZoneRules, EveryZoneOfTheCityTableIsInTheDatabase) {
    std::ifstream file(std::string(CHRONEL_SOURCE_DIR) + "/Data/CitiesDMS.txt");
    ASSERT_TRUE(file);
    std::map<std::string, bool> known;
    std::string line;
    while (std::getline(file, line)) {
        const std::string id = line.substr(line.find_last_of(' ') + 1);
        if (known.emplace(id, false).second) known[id] = TimeZoneRules::Find(id).has_value();
        EXPECT_TRUE(known[id]) << line;
    }
    EXPECT_GT(known.size(), 300u);
}

TEST(TimeZoneRules, UnknownIdsAreReportedNotThrown) {
    for (const char* id : {"Nowhere/Atlantis", "", "../../etc/passwd", "europe/london"}) {
        EXPECT_FALSE(TimeZoneRules::Find(id)) << id;
    }
}

TEST(PosixRule, ASpanHoldsItsInstantOrTheRuleIsNotRead) {
    // Europe/London's closing rule in 2050 (15 March 2050 00:00 UT: GMT, until 27 March 01:00).
    const auto london = PosixRuleSpanAt("GMT0BST,M3.5.0/1,M10.5.0", 2530915200);
    ASSERT_TRUE(london);
    EXPECT_EQ(london->offsetSeconds, 0);
    EXPECT_LE(london->begin, 2530915200);
    EXPECT_EQ(london->end, 2531955600);  // Python zoneinfo: BST from 27 March 2050 01:00 UT
    // Month 18 and week 0 do not exist; the library reads the text but its span missed the
    // instant (found by fuzzing). Such a rule is refused, so the zone keeps its fixed offset.
    EXPECT_FALSE(PosixRuleSpanAt("GMT5BST,M3.0.0/1,M18.5.0", 0));
    EXPECT_FALSE(PosixRuleSpanAt("not a rule", 0));
    EXPECT_FALSE(PosixRuleSpanAt("<-100>100", 0));  // 100 hours: no clock's offset
}

TEST(PlaceClock, ZoneRulesWhenKnownElseTheFixedOffset) {
    const double jdJuly2025 = 2460857.5;  // 1 July 2025 0h UT
    const PlaceClock london = ResolvePlaceClock("Europe/London", 0.0);
    EXPECT_EQ(london.zoneId, "Europe/London");
    EXPECT_FALSE(london.zoneUnknown);
    EXPECT_EQ(london.offsetAt(jdJuly2025), 1.0);

    const PlaceClock unknown = ResolvePlaceClock("Mars/Olympus_Mons", 5.5);
    EXPECT_TRUE(unknown.zoneId.empty());
    EXPECT_TRUE(unknown.zoneUnknown);
    EXPECT_EQ(unknown.offsetAt(jdJuly2025), 5.5);

    const PlaceClock none = ResolvePlaceClock("", -5.0);
    EXPECT_TRUE(none.zoneId.empty());
    EXPECT_FALSE(none.zoneUnknown);
    EXPECT_EQ(none.offsetAt(jdJuly2025), -5.0);
}

// The offset a civil day is searched with: the one in force at its local noon, however a
// change of the clocks falls around it. A step forward across noon skips noon: the later
// offset. The European change of 29 March 2026 at 01:00 UT, and synthetic changes on
// 15 March 2009.
TEST(PlaceClock, DaySearchOffsetIsTheOffsetOfLocalNoon) {
    const double europe = 2461128.5 + 1 / 24.0;  // 29 March 2026 01:00 UT
    const double day = 2454905.5;                // 15 March 2009 0h UT
    const struct {
        double changeJd, before, after;
        int y, m, d;
        double expected;
        const char* what;
    } cases[] = {
        {europe, 1, 2, 2026, 3, 28, 1, "the day before the change"},
        {europe, 1, 2, 2026, 3, 29, 2, "the change day, searched by its summer time"},
        {day + 10 / 24.0, 0, 1, 2009, 3, 15, 1, "forward before noon"},
        {day + 14 / 24.0, 0, 1, 2009, 3, 15, 0, "forward after noon"},
        {day + 11 / 24.0, 1, 0, 2009, 3, 15, 0, "back across noon: 12:00 at +1 is 11:00 UT, the change"},
        {day + 12 / 24.0, 0, 1, 2009, 3, 15, 1, "forward across noon: 12:00 is skipped, the later offset"},
        {day + 6 / 24.0, 5.75, 5.5, 2009, 3, 15, 5.5, "a change of standard offset: noon is 06:30 UT"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const UtcOffsetAt clocks = [&](double jd) { return jd < c.changeJd ? c.before : c.after; };
        EXPECT_EQ(DaySearchOffset(c.y, c.m, c.d, clocks), c.expected);
    }
    EXPECT_EQ(DaySearchOffset(2009, 3, 15, FixedUtcOffset(-3.5)), -3.5);
}

TEST(UtcOffsetText, HoursMinutesAndSecondsOnlyWhenThereAreSome) {
    const struct {
        double hours;
        const char* text;
    } cases[] = {
        {0.0, "+00:00"},          {-0.0, "+00:00"},         {1.0, "+01:00"},
        {-5.0, "-05:00"},         {5.5, "+05:30"},          {5.75, "+05:45"},
        {-3.5, "-03:30"},         {12.75, "+12:45"},        {-75 / 3600.0, "-00:01:15"},
        {20476 / 3600.0, "+05:41:16"},  // Kathmandu's local mean time
        {1.0 - 1e-9, "+01:00"},   // rounded to the second
        {std::numeric_limits<double>::infinity(), "+00:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatUtcOffset(c.hours), c.text) << c.hours;
    }
}

}  // namespace
}  // namespace chronel
