#pragma once
// The instants of the equinoxes and solstices from our own apparent Sun: the moment its
// apparent geocentric longitude (apparent_sun.h: VSOP87 Earth, FK5, nutation, aberration)
// reaches 0° (March equinox), 90°, 180° (September equinox) or 270°.
//
// Method: J. Meeus, Astronomical Algorithms (2nd ed., 1998), ch. 27, last section: the mean
// instant of seasons.h is only a first guess (its error grows beyond a minute away from
// 1951-2050); the longitude is then brought to its target by a bracketed root search
// (bracketed_root.h) to 0.01 s. The Sun's longitude from the truncated VSOP87 is good to
// about 1" near today (24 s of time, as the Sun moves 1" in 24.4 s); ΔT (delta_t.h) turns the
// dynamical instant into Universal Time, and far from today its uncertainty (about a minute
// in AD 1000 and 1900 years either side of 1820 by Morrison & Stephenson's 0.8 t² s) is the
// larger error.

#include "astro/core/seasons.h"

namespace chronel {

struct SolarSeasonInstant {
    double jde = 0.0;   // Julian Ephemeris Day (dynamical time, TT)
    double jdUt = 0.0;  // the same instant in Universal Time: jde less ΔT
};

// The equinox or solstice `kind` of the Gregorian year (astronomical numbering). Meant for the
// few thousand years around today that the solar series serve.
SolarSeasonInstant ApparentSeasonInstant(int year, SeasonKind kind);

inline SolarSeasonInstant MarchEquinox(int year) { return ApparentSeasonInstant(year, SeasonKind::kMarchEquinox); }
inline SolarSeasonInstant SeptemberEquinox(int year) {
    return ApparentSeasonInstant(year, SeasonKind::kSeptemberEquinox);
}

}  // namespace chronel
