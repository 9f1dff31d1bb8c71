#include "astro/core/delta_t.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "astro/core/delta_t_observed.h"

namespace chronel {
namespace {

constexpr double kDay = 1 / 365.2425;  // one day in decimal years

// Published values, each from a series other than the one the table was taken from where
// there is one: the IERS EOP 14 C04 series through ΔT = 32.184 s + (TAI - UTC) - (UT1 - UTC)
// at 0h UTC (1974 on; mid-year values test the interpolation within a year, which departs
// from the measured months by up to 0.07 s), USNO's historic_deltat.data of McCarthy &
// Babcock (1900-1973, which agrees with the Astronomical Almanac's series within 0.25 s),
// the Almanac's own table (1620-1800), the latest USNO deltat.data (2026), and the NASA table
// that Espenak & Meeus fitted before 1600 (Morrison & Stephenson 2004). The figures and the
// script that derives the C04 ones: tests/astro/delta_t_sources.py.
TEST(DeltaT, FollowsPublishedValues) {
    struct Row {
        double year, seconds, tolerance;
    };
    const Row rows[] = {
        // Morrison & Stephenson (2004) as tabulated by NASA, through Espenak & Meeus.
        {-500, 17190, 20}, {0, 10580, 10}, {500, 5710, 5}, {1000, 1570, 5}, {1500, 200, 2},
        {1600, 120, 1},
        // The Astronomical Almanac (Stephenson & Morrison 1984).
        {1620, 124, 0.01}, {1650, 48, 0.01}, {1700, 9, 0.01}, {1750, 13, 0.01},
        {1800, 13.7, 0.01}, {1850, 7.1, 0.01},
        // historic_deltat.data.
        {1900, -2.70, 0.05}, {1920, 21.41, 0.3}, {1950, 29.15, 0.01}, {1970, 40.182, 0.01},
        // IERS C04 at 1 January 0h UTC (decimal years from the Julian Day of the date).
        {1975.99951, 46.4582, 0.003}, {2000.0, 63.8286, 0.003}, {2010.00157, 66.0700, 0.003},
        {2020.00041, 69.3611, 0.003}, {2022.00182, 69.2945, 0.003},
        // ... and at 1 July: between the new years.
        {1998.49689, 63.2844, 0.1}, {2000.49830, 63.9799, 0.1}, {2020.49871, 69.4242, 0.1},
        // USNO deltat.data: 1 January and 1 October 2026.
        {2026.00188, 69.1099, 0.001}, {2026.74940, 69.2065, 0.001},
    };
    for (const Row& r : rows) {
        EXPECT_NEAR(DeltaTSeconds(r.year), r.seconds, r.tolerance) << "year " << r.year;
    }
}

// Between two tabulated new years ΔT stays within their two values: the cubic neither
// overshoots a plateau of the whole-second years nor turns back inside a year.
TEST(DeltaT, StaysBetweenNeighbouringObservations) {
    for (int i = 0; i + 1 < kObservedDeltaTNewYears; ++i) {
        const double a = kObservedDeltaTAtNewYear[i];
        const double b = kObservedDeltaTAtNewYear[i + 1];
        for (int k = 1; k < 12; ++k) {
            const double y = kObservedDeltaTFirstYear + i + k / 12.0;
            const double v = DeltaTSeconds(y);
            EXPECT_GE(v, std::min(a, b) - 1e-9) << y;
            EXPECT_LE(v, std::max(a, b) + 1e-9) << y;
        }
    }
}

// Where the Earth's rotation lagged steadily, ΔT never falls from one month to the next; it
// never rises through the 17th century (its whole seconds fall or stay), and it rises
// without end in the long-term extrapolation.
TEST(DeltaT, RisesAndFallsWhereTheObservationsDo) {
    struct Span {
        double from, to;
        int sign;
    };
    const Span spans[] = {{1620, 1690, -1}, {1955, 2020, +1}, {2027, 3000, +1}};
    for (const Span& s : spans) {
        double previous = DeltaTSeconds(s.from);
        for (double y = s.from + 1.0 / 12; y <= s.to; y += 1.0 / 12) {
            const double v = DeltaTSeconds(y);
            EXPECT_GE((v - previous) * s.sign, -1e-9) << "at " << y;
            previous = v;
        }
    }
}

// No jump where one source hands over to the next: 1600 (Espenak & Meeus, then the blend
// into the table), 1620 (the table), the latest measurement (the extrapolation) and 2150 (the
// long-term parabola). Across each join ΔT moves no more over a day than ΔT's own rate
// there allows (at most 5 s a year, 14 ms a day, at 1620; under 1 ms at the present), and
// where the join is smooth the rate itself does not jump.
TEST(DeltaT, JoinsWithoutAJump) {
    struct Join {
        double year, maxSecondsPerDay;
        bool smooth;
    };
    const Join joins[] = {{1600, 0.014, true},
                          {1620, 0.014, false},
                          {kLatestObservedDeltaT.decimalYear, 0.001, true},
                          {2150, 0.006, true}};
    for (const Join& j : joins) {
        EXPECT_NEAR(DeltaTSeconds(j.year - 1e-9), DeltaTSeconds(j.year), 1e-6) << j.year;
        const double before = DeltaTSeconds(j.year) - DeltaTSeconds(j.year - kDay);
        const double after = DeltaTSeconds(j.year + kDay) - DeltaTSeconds(j.year);
        EXPECT_LE(std::abs(before), j.maxSecondsPerDay) << j.year;
        EXPECT_LE(std::abs(after), j.maxSecondsPerDay) << j.year;
        if (j.smooth) {
            EXPECT_NEAR(before, after, 1e-5) << j.year;
        }
    }
    // Espenak & Meeus's own pieces meet within a second.
    for (double b : {-500.0, 500.0}) {
        EXPECT_NEAR(DeltaTSeconds(b - 1e-9), DeltaTSeconds(b), 1.0) << "at " << b;
    }
    // Past 2150 and before -500: -20 + 32 u^2 with u = (y - 1820) / 100.
    EXPECT_NEAR(DeltaTSeconds(-3000), -20 + 32 * 48.2 * 48.2, 1e-6);
    EXPECT_NEAR(DeltaTSeconds(3500), -20 + 32 * 16.8 * 16.8, 1e-6);
}

TEST(DeltaT, DecimalYearOfJulianDay) {
    EXPECT_DOUBLE_EQ(DecimalYearOfJD(2451544.5), 2000.0);
    EXPECT_NEAR(DecimalYearOfJD(2451544.5 + 365.2425 * 26.5), 2026.5, 1e-12);
    EXPECT_NEAR(DeltaTDays(2451544.5) * 86400, DeltaTSeconds(2000.0), 1e-9);
}

}  // namespace
}  // namespace chronel
