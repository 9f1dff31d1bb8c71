// Every event of a day on its day, and the main window and the almanac to the minute, over
// whole years at the places the USNO's rise and set tables are often asked for: 29 N 81 W in
// Universal Time (2019), and London at its clocks (2026, summer time included).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "astro/core/almanac.h"
#include "astro/core/almanac_texts.h"
#include "astro/core/almanac_year.h"
#include "astro/core/clock_rise_set.h"
#include "calendar/day_numbers.h"
#include "locations/core/place_clock.h"

namespace chronel {
namespace {

struct YearPlace {
    const char* what;
    int year;
    double latitude, longitude;
    const char* zone;  // empty: the fixed offset
    double offset;
};

// London (United Kingdom) as the city table has it: 51 31 N, 0 8 W.
const YearPlace kPlaces[] = {
    {"29 N 81 W, UT, 2019", 2019, 29.0, -81.0, "", 0.0},
    {"29 N 81 W, UT, 2026", 2026, 29.0, -81.0, "", 0.0},
    {"London at its clocks, 2026", 2026, 51.0 + 31 / 60.0, -(8 / 60.0), "Europe/London", 0.0},
    {"London, UT, 2026", 2026, 51.0 + 31 / 60.0, -(8 / 60.0), "", 0.0},
};

UtcOffsetAt ClockOf(const YearPlace& p) {
    return *p.zone ? ResolvePlaceClock(p.zone, p.offset).offsetAt : FixedUtcOffset(p.offset);
}

// The window's field text as the almanac's row says it: " ----- " is "none", " above" and
// " below" (with " horizon") are "always above" and "always below".
std::string AsAlmanacText(const std::string& field, const std::string& other) {
    if (field == " ----- ") return "none";
    if (field == " above" || other == " above") return "always above";
    if (field == " below" || other == " below") return "always below";
    return field;
}

// The same event, the same minute: sunrise, sunset, moonrise and moonset of every day.
TEST(AlmanacMidnight, TheWindowAndTheAlmanacShowTheSameMinuteAllYear) {
    for (const YearPlace& p : kPlaces) {
        SCOPED_TRACE(p.what);
        const UtcOffsetAt clock = ClockOf(p);
        const std::vector<Almanac> days = ComputeAlmanacYear(p.year, p.latitude, p.longitude, clock);
        int compared = 0;
        for (const Almanac& a : days) {
            SCOPED_TRACE(FormatIsoDate(a.year, a.month, a.day));
            const RiseSetTexts w =
                ComputeClockRiseSet(a.year, a.month, a.day, p.longitude, p.latitude, clock, p.zone).texts;
            const AlmanacTexts t = FormatAlmanacTexts(a);
            EXPECT_EQ(AsAlmanacText(w.sunrise, w.sunset), t.sunrise);
            EXPECT_EQ(AsAlmanacText(w.sunset, w.sunrise), t.sunset);
            EXPECT_EQ(AsAlmanacText(w.moonrise, w.moonset), t.moonrise);
            EXPECT_EQ(AsAlmanacText(w.moonset, w.moonrise), t.moonset);
            compared += 4;
        }
        EXPECT_GE(compared, 4 * 365);
    }
}

// Across a year, the rises and sets of each row, taken day after day (first, then second),
// alternate: none is lost at a midnight and none is listed on two days. Each is on the day
// its clock time falls in, and its text is that time within the day, 00:00 to 24:00.
TEST(AlmanacMidnight, EveryCrossingOnceOnTheDayItsClocksShowed) {
    using Pair = std::pair<AlmanacEvent Almanac::*, AlmanacEvent Almanac::*>;
    const Pair rows[] = {
        {&Almanac::sunrise, &Almanac::sunset},
        {&Almanac::civilDawn, &Almanac::civilDusk},
        {&Almanac::nauticalDawn, &Almanac::nauticalDusk},
        {&Almanac::moonrise, &Almanac::moonset},
    };
    for (const YearPlace& p : kPlaces) {
        if (*p.zone) continue;  // a fixed offset: consecutive days' searches meet at midnight
        SCOPED_TRACE(p.what);
        const std::vector<Almanac> days = ComputeAlmanacYear(p.year, p.latitude, p.longitude, ClockOf(p));
        for (const Pair& row : rows) {
            struct Crossing {
                double jdUt;
                bool up;
            };
            std::vector<Crossing> all;
            for (const Almanac& a : days) {
                const double midnight = GregorianToJD(a.day, a.month, a.year);
                std::vector<Crossing> today;
                for (bool up : {true, false}) {
                    const AlmanacEvent& e = a.*(up ? row.first : row.second);
                    for (const std::optional<AlmanacInstant>& at : {e.at, e.second}) {
                        if (!at) continue;
                        EXPECT_GE(at->jdClock, midnight) << FormatIsoDate(a.year, a.month, a.day);
                        EXPECT_LT(at->jdClock, midnight + 1) << FormatIsoDate(a.year, a.month, a.day);
                        today.push_back({at->jdUt, up});
                    }
                }
                std::sort(today.begin(), today.end(), [](auto& x, auto& y) { return x.jdUt < y.jdUt; });
                all.insert(all.end(), today.begin(), today.end());
            }
            ASSERT_GT(all.size(), 600u);
            for (std::size_t i = 1; i < all.size(); ++i) {
                EXPECT_NE(all[i].up, all[i - 1].up) << "at JD " << all[i].jdUt;
                EXPECT_GT(all[i].jdUt, all[i - 1].jdUt);
            }
        }
    }
}

// The audit's reproducers at 29 N 81 W in UT: an event in a day's last half minute is written
// "24:00" in that day's row, never "00:00" there or on the next day, and a day with two dusks
// lists both.
TEST(AlmanacMidnight, EventsInTheLastHalfMinuteRead2400OnTheirDay) {
    const std::vector<Almanac> days2019 = ComputeAlmanacYear(2019, 29.0, -81.0, FixedUtcOffset(0));
    const auto day = [&](int month, int d) {
        const double jd = GregorianToJD(d, month, 2019) - GregorianToJD(1, 1, 2019);
        return FormatAlmanacTexts(days2019[static_cast<std::size_t>(jd)]);
    };
    // Sunset 1 May 2019 23:59:49 UT: on 1 May, and 2 May has none of its own.
    EXPECT_EQ(day(5, 1).sunset, "24:00");
    EXPECT_EQ(day(5, 2).sunset, "none");
    // Civil dusk 21 March 2019 23:59:31 UT: "24:00" on the 21st; the 22nd has none, the 23rd's
    // comes just after its midnight.
    EXPECT_EQ(day(3, 20).civilDusk, "23:59");
    EXPECT_EQ(day(3, 21).civilDusk, "24:00");
    EXPECT_EQ(day(3, 22).civilDusk, "none");
    EXPECT_EQ(day(3, 23).civilDusk, "00:00");
    // 2 October 2019 has two nautical dusks, the evening before's and its own in its last half
    // minute: both listed, the second in the column of its own.
    EXPECT_EQ(day(10, 2).nauticalDusk, "00:01");
    EXPECT_EQ(day(10, 2).nauticalDuskSecond, "24:00");
    EXPECT_EQ(day(10, 3).nauticalDusk, "23:59");
}

}  // namespace
}  // namespace chronel
