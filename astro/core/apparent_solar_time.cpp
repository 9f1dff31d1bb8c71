#include "astro/core/apparent_solar_time.h"

#include <cmath>

#include "astro/core/apparent_sun.h"
#include "astro/core/delta_t.h"
#include "astro/core/sidereal_time.h"

namespace chronel {

double EquationOfTimeDays(double jdUt) {
    const ApparentSunPlace sun = ApparentSunAt(jdUt + DeltaTDays(jdUt));
    // The Sun's Greenwich hour angle, plus 180° from noon to midnight, is the apparent solar
    // time at Greenwich; the UT of the day is the mean solar time there. Both in degrees.
    const double apparent = GreenwichApparentSiderealDegrees(jdUt, sun.equationOfEquinoxes) - sun.rightAscension + 180;
    const double fromMidnight = jdUt + 0.5 - std::floor(jdUt + 0.5);
    return std::remainder(apparent - 360 * fromMidnight, 360.0) / 360;
}

double LocalApparentJD(double jdUt, double longitude) {
    return jdUt + longitude / 360 + EquationOfTimeDays(jdUt);
}

}  // namespace chronel
