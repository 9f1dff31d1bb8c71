#include "astro/core/delta_t_observed.h"

// ΔT = TT - UT1 in seconds, measured: public-domain figures of the U.S. Naval Observatory and
// the IERS (and, before 1955, the observations they tabulate). Checked against two further
// series for each span: USNO's historic_deltat.data (1657-1984, McCarthy & Babcock) and the
// IERS EOP 14 C04 daily UT1 - UTC through the identity ΔT = 32.184 s + (TAI - UTC) -
// (UT1 - UTC), with the recipe in tests/astro/delta_t_sources.py; two independent
// transcriptions of the Astronomical Almanac's table agree with this one to 0.005 s in
// 1620-2018. Against the spline of Stephenson, Morrison & Hohenkerk (2016, updated 2020),
// a separate analysis of the same kind of observations, the table differs by up to 45 s at
// 1620, 8 s in 1660-1699, 5 s in 1700-1859, 2.5 s in 1860-1899, 1.4 s in 1900-1954 and
// 0.7 s after 1955.

namespace chronel {

const double kObservedDeltaTAtNewYear[kObservedDeltaTNewYears] = {
    // 1620-1799: whole seconds, from the telescopic timings of lunar occultations and
    // eclipses analysed by Stephenson & Morrison (Phil. Trans. R. Soc. A 313, 1984), as
    // tabulated in The Astronomical Almanac (USNO / HM Nautical Almanac Office), table of
    // ΔT, pp. K8-K9. Uncertain by several seconds (about 15 s before 1650): McCarthy &
    // Babcock's series in USNO's historic_deltat.data reads up to 12 s higher around 1700.
    124.0, 119.0, 115.0, 110.0, 106.0, 102.0, 98.0, 95.0, 91.0, 88.0,
    85.0, 82.0, 79.0, 77.0, 74.0, 72.0, 70.0, 67.0, 65.0, 63.0,
    62.0, 60.0, 58.0, 57.0, 55.0, 54.0, 53.0, 51.0, 50.0, 49.0,
    48.0, 47.0, 46.0, 45.0, 44.0, 43.0, 42.0, 41.0, 40.0, 38.0,
    37.0, 36.0, 35.0, 34.0, 33.0, 32.0, 31.0, 30.0, 28.0, 27.0,
    26.0, 25.0, 24.0, 23.0, 22.0, 21.0, 20.0, 19.0, 18.0, 17.0,
    16.0, 15.0, 14.0, 14.0, 13.0, 12.0, 12.0, 11.0, 11.0, 10.0,
    10.0, 10.0, 9.0, 9.0, 9.0, 9.0, 9.0, 9.0, 9.0, 9.0,
    9.0, 9.0, 9.0, 9.0, 9.0, 9.0, 9.0, 9.0, 10.0, 10.0,
    10.0, 10.0, 10.0, 10.0, 10.0, 10.0, 10.0, 11.0, 11.0, 11.0,
    11.0, 11.0, 11.0, 11.0, 11.0, 11.0, 11.0, 11.0, 11.0, 11.0,
    11.0, 11.0, 11.0, 11.0, 12.0, 12.0, 12.0, 12.0, 12.0, 12.0,
    12.0, 12.0, 12.0, 12.0, 13.0, 13.0, 13.0, 13.0, 13.0, 13.0,
    13.0, 14.0, 14.0, 14.0, 14.0, 14.0, 14.0, 14.0, 15.0, 15.0,
    15.0, 15.0, 15.0, 15.0, 15.0, 16.0, 16.0, 16.0, 16.0, 16.0,
    16.0, 16.0, 16.0, 16.0, 16.0, 17.0, 17.0, 17.0, 17.0, 17.0,
    17.0, 17.0, 17.0, 17.0, 17.0, 17.0, 17.0, 17.0, 17.0, 17.0,
    17.0, 17.0, 16.0, 16.0, 16.0, 16.0, 15.0, 15.0, 14.0, 14.0,
    // 1800-1859: tenths of a second, the same table.
    13.7, 13.4, 13.1, 12.9, 12.7, 12.6, 12.5, 12.5, 12.5, 12.5,
    12.5, 12.5, 12.5, 12.5, 12.5, 12.5, 12.5, 12.4, 12.3, 12.2,
    12.0, 11.7, 11.4, 11.1, 10.6, 10.2, 9.6, 9.1, 8.6, 8.0,
    7.5, 7.0, 6.6, 6.3, 6.0, 5.8, 5.7, 5.6, 5.6, 5.6,
    5.7, 5.8, 5.9, 6.1, 6.2, 6.3, 6.5, 6.6, 6.8, 6.9,
    7.1, 7.2, 7.3, 7.4, 7.5, 7.6, 7.7, 7.7, 7.8, 7.8,
    // 1860-1954: hundredths, the same table; here USNO's historic_deltat.data (McCarthy &
    // Babcock, 1986) agrees within 0.6 s (1860-1899) and 0.25 s (1900-1954).
    7.88, 7.82, 7.54, 6.97, 6.4, 6.02, 5.41, 4.1, 2.92, 1.82,
    1.61, 0.1, -1.02, -1.28, -2.69, -3.24, -3.64, -4.54, -4.71, -5.11,
    -5.4, -5.42, -5.2, -5.46, -5.46, -5.79, -5.63, -5.64, -5.8, -5.66,
    -5.87, -6.01, -6.19, -6.64, -6.44, -6.47, -6.09, -5.76, -4.66, -3.74,
    -2.72, -1.54, -0.02, 1.24, 2.64, 3.86, 5.37, 6.14, 7.75, 9.13,
    10.46, 11.53, 13.36, 14.65, 16.01, 17.2, 18.24, 19.06, 20.25, 20.95,
    21.16, 22.25, 22.41, 23.03, 23.49, 23.62, 23.86, 24.49, 24.34, 24.08,
    24.02, 24.0, 23.87, 23.95, 23.86, 23.93, 23.73, 23.92, 23.96, 24.02,
    24.33, 24.83, 25.3, 25.7, 26.24, 26.77, 27.28, 27.78, 28.25, 28.71,
    29.15, 29.57, 29.97, 30.36, 30.72,
    // 1955-1973: from atomic time, the same table; historic_deltat.data agrees within
    // 0.01 s.
    31.07, 31.35, 31.68, 32.18, 32.68, 33.15, 33.59, 34.0, 34.47, 35.03,
    35.73, 36.54, 37.43, 38.29, 39.2, 40.18, 41.17, 42.23, 43.37,
    // 1974-2026: measured, USNO deltat.data (IERS Rapid Service / Prediction Centre at the
    // U.S. Naval Observatory), the value of 1 January of each year. They equal
    // 32.184 s + (TAI - UTC) - (UT1 - UTC) from the IERS EOP 14 C04 series within 2 ms.
    44.4841, 45.4761, 46.4567, 47.5214, 48.5344, 49.5861, 50.5387, 51.3808, 52.1668, 52.9565,
    53.7882, 54.3427, 54.8713, 55.3222, 55.8197, 56.3, 56.8553, 57.5653, 58.3092, 59.1218,
    59.9845, 60.7853, 61.6287, 62.295, 62.9659, 63.4673, 63.8285, 64.0908, 64.2998, 64.4734,
    64.5736, 64.6876, 64.8452, 65.1464, 65.4573, 65.7768, 66.0699, 66.3246, 66.603, 66.9069,
    67.281, 67.6439, 68.1024, 68.5927, 68.9676, 69.2202, 69.3612, 69.3594, 69.2945, 69.2039,
    69.1752, 69.1377, 69.1099,
};

// USNO deltat.data, 1 October 2026 (JD 2461314.5), the latest month measured.
const ObservedDeltaT kLatestObservedDeltaT = {2026.75, 69.2065};

}  // namespace chronel
