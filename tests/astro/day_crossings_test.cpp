// The one crossing search of every altitude event (day_crossings.h) and what its two readers
// make of it: the main window's rise and set (the first of each kind) and the almanac (every
// event of the day), both "24:00" in the day's last half minute.
#include "astro/core/day_crossings.h"

#include <gtest/gtest.h>

#include <cmath>

#include "astro/core/almanac.h"
#include "astro/core/almanac_texts.h"
#include "astro/core/rise_set.h"
#include "astro/core/rise_set_texts.h"
#include "calendar/day_numbers.h"
#include "locations/core/place_clock.h"

namespace chronel {
namespace {

// London (United Kingdom) as the city table has it: 51 31 N, 0 8 W.
constexpr double kLondonLat = 51.0 + 31 / 60.0;
constexpr double kLondonLon = -(8 / 60.0);

// A quantity with a period of 12 hours crosses zero four times a day, two of each kind,
// some of them two within one parabola's window; every one is reported, in order, and the
// first of each kind is what the rise and set search reads.
TEST(DayCrossings, EveryCrossingOfTheDayInOrder) {
    constexpr double kPi = 3.141592653589793;
    const auto f = [&](double h) { return std::sin(2 * kPi * h / 12.0) - 0.2; };
    double y[kDaySampleCount];
    for (int h = 0; h < kDaySampleCount; ++h) y[h] = f(h);
    const DayCrossings c = FindDayCrossings(y);
    EXPECT_FALSE(c.positiveAtMidnight);
    // sin(x) = 0.2 at x = 0.2014 and pi - 0.2014: hours 0.3847, 5.6153, then 12 h later.
    const double a = std::asin(0.2) * 12.0 / (2 * kPi);
    const double expected[] = {a, 6.0 - a, 12.0 + a, 18.0 - a};
    ASSERT_EQ(c.all.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(c.all[i].up, i % 2 == 0) << i;
        EXPECT_NEAR(c.all[i].hour, expected[i], 0.02) << i;  // a parabola over two hours
        EXPECT_LE(c.all[i].lo, c.all[i].hour);
        EXPECT_GE(c.all[i].hi, c.all[i].hour);
    }
    const FirstCrossings first = FirstUpAndDown(c);
    ASSERT_TRUE(first.up && first.down);
    EXPECT_EQ(first.up->hour, c.all[0].hour);
    EXPECT_EQ(first.down->hour, c.all[1].hour);

    double flat[kDaySampleCount];
    for (double& v : flat) v = 0.5;
    EXPECT_TRUE(FindDayCrossings(flat).all.empty());
    EXPECT_TRUE(FindDayCrossings(flat).positiveAtMidnight);
}

// 28 July 2026 in London at its clock (+01:00): the Sun gets below -18 degrees just after
// midnight (the evening before's dusk), climbs back above it at 02:13 and sinks below it
// again at 23:56. Both dusks are the day's; the day before has none of its own after 00:07.
TEST(DayCrossings, TheAlmanacKeepsBothDusksOfADay) {
    const PlaceClock london = ResolvePlaceClock("Europe/London", 0.0);
    const auto texts = [&](int day) {
        return FormatAlmanacTexts(ComputeAlmanac(2026, 7, day, kLondonLat, kLondonLon,
                                                 DaySearchOffset(2026, 7, day, london.offsetAt), london.offsetAt));
    };
    const AlmanacTexts t = texts(28);
    EXPECT_EQ(t.astronomicalDusk, "00:01");
    EXPECT_EQ(t.astronomicalDuskSecond, "23:56");
    EXPECT_EQ(EventRowText(t, kAlmanacEventRows[8]), "00:01, 23:56");
    EXPECT_EQ(t.astronomicalDawn, "02:13");
    EXPECT_EQ(t.nauticalDusk, "22:33");  // one event: one time
    EXPECT_EQ(t.nauticalDuskSecond, "");
    EXPECT_EQ(texts(27).astronomicalDusk, "00:07");
    EXPECT_EQ(texts(29).astronomicalDusk, "23:52");
}

// 5 January 2002 in London (+00:00): the Moon rises in the day's last half minute. The main
// window's field reads "24:00", and so does the almanac's row: the event stays on its day.
// Both take the instant from one search on the same samples, to the last bit.
TEST(DayCrossings, TheDaysLastHalfMinuteIs2400InTheWindowAndTheAlmanac) {
    const RiseSetResult window = ComputeRiseSet(2002, 1, 5, kLondonLon, kLondonLat, 0.0);
    EXPECT_EQ(FormatRiseSetTexts(window).moonrise, "24:00");
    const Almanac a = ComputeAlmanac(2002, 1, 5, kLondonLat, kLondonLon, 0.0, FixedUtcOffset(0.0));
    EXPECT_EQ(FormatAlmanacTexts(a).moonrise, "24:00");
    ASSERT_TRUE(a.moonrise.at && a.moonrise.at->clockHours && window.moon.rise);
    EXPECT_EQ(*a.moonrise.at->clockHours, *window.moon.rise);
    // The next day does not list it again: the Moon rises next on the 7th.
    const Almanac next = ComputeAlmanac(2002, 1, 6, kLondonLat, kLondonLon, 0.0, FixedUtcOffset(0.0));
    EXPECT_EQ(FormatAlmanacTexts(next).moonrise, "none");
}

}  // namespace
}  // namespace chronel
