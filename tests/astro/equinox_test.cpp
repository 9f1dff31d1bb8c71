#include "astro/core/equinox.h"

#include <gtest/gtest.h>

#include <cmath>

#include "astro/core/apparent_solar_time.h"
#include "astro/core/apparent_sun.h"
#include "astro/core/rise_set.h"
#include "astro/core/sunset_instant.h"
#include "calendar/day_numbers.h"

namespace chronel {
namespace {

double Ut(int year, int month, int day, int hour, int minute) {
    return GregorianToJD(day, month, year) + (hour + minute / 60.0) / 24;
}

// U.S. Naval Observatory, "Earth's Seasons, Equinoxes, Solstices, Perihelion, and Aphelion",
// Universal Time to the minute: the root search on our apparent Sun must land within the
// rounding (half a minute) and a few seconds of the Sun's own error.
TEST(Equinox, UsnoEquinoxesInUniversalTime) {
    struct Row {
        int year;
        SeasonKind kind;
        double ut;
    };
    const Row rows[] = {
        {2000, SeasonKind::kMarchEquinox, Ut(2000, 3, 20, 7, 35)},
        {2000, SeasonKind::kSeptemberEquinox, Ut(2000, 9, 22, 17, 28)},
        {2024, SeasonKind::kMarchEquinox, Ut(2024, 3, 20, 3, 6)},
        {2024, SeasonKind::kSeptemberEquinox, Ut(2024, 9, 22, 12, 44)},
        {2025, SeasonKind::kMarchEquinox, Ut(2025, 3, 20, 9, 1)},
        {2026, SeasonKind::kMarchEquinox, Ut(2026, 3, 20, 14, 46)},
        {2024, SeasonKind::kJuneSolstice, Ut(2024, 6, 20, 20, 51)},
        {2024, SeasonKind::kDecemberSolstice, Ut(2024, 12, 21, 9, 20)},
    };
    for (const Row& r : rows) {
        const SolarSeasonInstant instant = ApparentSeasonInstant(r.year, r.kind);
        EXPECT_NEAR((instant.jdUt - r.ut) * 1440, 0.0, 0.6) << r.year << " " << SeasonName(r.kind);
        // The instant really is where the longitude reaches its target, to well under 0.01".
        const double longitude = ApparentSunAt(instant.jde).longitude;
        EXPECT_NEAR(std::remainder(longitude - 90.0 * static_cast<int>(r.kind), 360.0) * 3600, 0.0, 0.01);
    }
}

// The mean instant of seasons.h (Meeus ch. 27) is the search's first guess; across the
// calendars' years it stays within a minute of the root (up to 36 s: September 622), and the
// root is where the longitude really reaches its target.
TEST(Equinox, FoundFromTheMeanInstantAcrossTheCalendarsYears) {
    for (int year : {600, 622, 1000, 1792, 2500, 3000}) {
        for (SeasonKind kind : {SeasonKind::kMarchEquinox, SeasonKind::kSeptemberEquinox}) {
            const SolarSeasonInstant instant = ApparentSeasonInstant(year, kind);
            EXPECT_NEAR(std::remainder(ApparentSunAt(instant.jde).longitude - 90.0 * static_cast<int>(kind), 360.0) * 3600,
                        0.0, 0.01)
                << year;
            EXPECT_NEAR((instant.jde - SeasonJDE(year, kind)) * 1440, 0.0, 1.0) << year;
            EXPECT_GT(instant.jde - instant.jdUt, 0.0) << year;  // ΔT is positive in all these years
        }
    }
}

// Meeus, Astronomical Algorithms, examples 28.a and 28.b: on 1992 October 13.0 TD the equation
// of time is +13m42.6s (the Sun ahead of the clock). UT is a minute earlier, which moves it by
// 0.01 s.
TEST(ApparentSolarTime, EquationOfTimeMeeusExample28) {
    EXPECT_NEAR(EquationOfTimeDays(2448908.5) * 86400, 13 * 60 + 42.6, 0.5);
    // Mid-February the Sun is about 14 minutes behind the clock.
    EXPECT_NEAR(EquationOfTimeDays(Ut(2024, 2, 11, 12, 0)) * 1440, -14.2, 0.2);
}

// The local apparent Julian Day turns over at apparent noon: at the moment it equals a whole
// number the Sun stands on the meridian, highest in the sky.
TEST(ApparentSolarTime, WholeNumbersAreApparentNoons) {
    const double longitude = 52.5;
    const double day = 2460390;  // 20 March 2024
    double t = day - longitude / 360;
    for (int i = 0; i < 3; ++i) t += day - LocalApparentJD(t, longitude);
    // Tehran's meridian: true noon at 12:07:21 IRST, 08:37:21 UT, as the equation of time is
    // -7.4 minutes.
    EXPECT_NEAR((t - Ut(2024, 3, 20, 8, 37)) * 86400, 21.0, 2.0);
}

// The sunset agrees with the almanac's own search (a different method: hourly samples and
// parabolas, Montenbruck & Pfleger) to a few seconds: Tehran, 20 March 2026.
TEST(SunsetInstant, AgreesWithTheAlmanacSearch) {
    const double latitude = 35.7, longitude = 51.0 + 25.0 / 60;
    const std::optional<double> sunset = SunsetUt(2461120, 3.5, latitude, longitude);
    ASSERT_TRUE(sunset);
    const RiseSetResult almanac = ComputeRiseSet(2026, 3, 20, longitude, latitude, 3.5);
    ASSERT_TRUE(almanac.sun.set);
    const double almanacUt = GregorianToJD(20, 3, 2026) + (*almanac.sun.set - 3.5) / 24;
    EXPECT_NEAR((*sunset - almanacUt) * 86400, 0.0, 30.0);
    // About 18:16 at Tehran's clock.
    EXPECT_NEAR((*sunset - GregorianToJD(20, 3, 2026)) * 24 + 3.5, 18.26, 0.05);
}

}  // namespace
}  // namespace chronel
