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

}  // namespace

SolarSeasonInstant ApparentSeasonInstant(int year, SeasonKind kind) {
    const double target = 90.0 * static_cast<int>(kind);
    // The longitude less its target, continuous within a few days of the instant (the Sun
    // moves about 1° a day, so it is near zero there and far from the jump at 180°).
    auto offset = [target](double jde) { return Signed(ApparentSunAt(jde).longitude - target); };
    const double guess = SeasonJDE(year, kind);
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

}  // namespace chronel
