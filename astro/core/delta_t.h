#pragma once
// ΔT = TT - UT, the difference between Terrestrial (dynamical) Time and Universal Time.
//
// 1620 to the latest measurement (October 2026): the observed values of
// delta_t_observed.h (the Astronomical Almanac's table before 1974, USNO's measurements of
// 1 January of each year since), joined by a monotone piecewise cubic (Hermite, with the
// harmonic mean of the neighbouring yearly slopes, zero at a turning value), so ΔT passes
// through every tabulated value with a continuous rate and never overshoots between them.
//
// Before 1600: F. Espenak and J. Meeus, "Polynomial Expressions for Delta T" (Five Millennium
// Canon of Solar Eclipses, NASA/TP-2006-214141, 2006), fitted to Morrison & Stephenson
// (2004): their pieces for -500..500 and 500..1600, and before -500 the long-term parabola
// -20 + 32 u^2 s with u = (y - 1820) / 100. In 1600-1620 their 500..1600 piece goes on and
// the difference between it and the table at 1620 (124 s against 113 s) is blended in by a
// smoothstep over the 20 years, so ΔT has no jump at 1600 or 1620 (nor a change of rate at
// 1600); it rises by under 4 s there, within the era's uncertainty of about 20 s.
//
// After the latest measurement: a cubic from its value and rate (the last few months) to
// the long-term parabola at 2150, matching that parabola's value and rate there (the year at
// which Espenak & Meeus's own expressions reach it); the parabola after. Any prediction is
// a guess: ΔT's rate has wandered between -0.1 and +1.1 s a year since 1960.
//
// The uncertainty grows from milliseconds since 1974 and tenths of a second in the early 20th
// century to about 20 s in 1600, a minute in AD 1000 and several minutes in AD 1 (Morrison &
// Stephenson). Pure table lookups: no file is read at run time.

namespace chronel {

// ΔT in seconds at the decimal year y (2000.5 is the middle of the year 2000; astronomical
// numbering, so 0.5 is the middle of 1 BC).
double DeltaTSeconds(double decimalYear);

// The decimal year of a Julian Day: 2000.0 at JD 2451544.5 (1 January 2000, 0h), advancing
// one mean Gregorian year (365.2425 days) a year.
double DecimalYearOfJD(double jd);

// ΔT in days at the instant jd (UT or TT alike: ΔT changes too slowly for the difference to
// matter).
double DeltaTDays(double jd);

}  // namespace chronel
