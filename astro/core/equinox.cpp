#include "astro/core/equinox.h"

#include <cmath>

#include "astro/core/apparent_sun.h"
#include "astro/core/bracketed_root.h"
#include "astro/core/delta_t.h"

namespace chronel {
namespace {

// The angle in degrees brought into (-180, 180].
double Signed(double degrees) {
    const double d = std::remainder(degrees, 360.0);
    return d == -180 ? 180 : d;
}

SolarSeasonInstant SearchSeasonInstant(int year, SeasonKind kind) {
    const double target = 90.0 * static_cast<int>(kind);
    // The longitude less its target, continuous within a few days of the instant (the Sun
    // moves about 1° a day, so it is near zero there and far from the jump at 180°).
    auto offset = [target](double jde) { return Signed(ApparentSunAt(jde).longitude - target); };
    const double guess = SeasonJDE(year, kind);
    // First Newton's steps with the Sun's mean motion as the slope (360° in a tropical year;
    // the true motion differs by at most 3.4 %, so each step leaves at most 3.4 % of the error):
    // from the guess's minutes to 0.01 s in three or four evaluations of the series, where the
    // bracketed search below takes seven or more.
    constexpr double kMeanMotion = 360.0 / 365.242189;  // degrees a day
    constexpr double kTolerance = 1e-7;                   // days
    double x = guess;
    for (int i = 0; i < 8; ++i) {
        const double step = offset(x) / kMeanMotion;
        x -= step;
        if (std::fabs(step) < kTolerance) return {x, x - DeltaTDays(x)};
        if (std::fabs(x - guess) > 16) break;  // far off: the bracketed search decides
    }
    // Table 27.C keeps the guess within minutes for years -1000..3000; the bracket widens for
    // years beyond, where the mean polynomials drift further.
    double jde = guess;
    for (double halfWidth = 0.5; halfWidth <= 16; halfWidth *= 2) {
        if (const auto root = RootInBracket(offset, guess - halfWidth, guess + halfWidth, guess, 1e-7)) {
            jde = *root;
            break;
        }
    }
    return {jde, jde - DeltaTDays(jde)};
}

}  // namespace

SolarSeasonInstant ApparentSeasonInstant(int year, SeasonKind kind) {
    // A search costs about 50 µs, and one day asks for the same few instants from several
    // places (its almanac: up to 12 seasons of three years; the Persian and Bahá'í years: the
    // March equinox; the French Republican year: the September one), a year's table for them
    // again and again: a small per-thread memo, one slot per (year, kind) of 4 consecutive
    // years, keeps it to one search each.
    struct Slot {
        long long key = -1;
        SolarSeasonInstant instant;
    };
    thread_local Slot memo[16];
    const long long key = static_cast<long long>(year) * 4 + static_cast<int>(kind);
    Slot& slot = memo[((key % 16) + 16) % 16];
    if (slot.key != key) slot = {key, SearchSeasonInstant(year, kind)};
    return slot.instant;
}

}  // namespace chronel
