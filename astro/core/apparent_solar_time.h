#pragma once
// Apparent (sundial) solar time: the Sun's hour angle from the apparent Sun (apparent_sun.h)
// and the apparent sidereal time (sidereal_time.h), so that calendars can tell on which side
// of a local apparent noon or midnight an instant falls.
//
// Source: J. Meeus, Astronomical Algorithms (2nd ed., 1998), ch. 28 "Equation of Time": E is
// apparent less mean solar time, within about ±16.5 minutes (-14 min in mid-February, +16 min
// early in November).

namespace chronel {

// The equation of time at the instant jdUt (Universal Time), in days.
double EquationOfTimeDays(double jdUt);

// The instant jdUt on the sundial of east longitude `longitude` (degrees), written as a Julian
// Day of local apparent time: jdUt + longitude / 360 + E. Its whole numbers fall at that
// meridian's apparent noons and its halves at its apparent midnights, so floor(x + 0.5) is the
// day number of the apparent civil day that holds the instant, and floor(x) the day number
// whose apparent noon last passed.
double LocalApparentJD(double jdUt, double longitude);

}  // namespace chronel
