#pragma once
// The observed ΔT = TT - UT1 from the first telescopic timings of the Moon to the latest Earth
// rotation measurement: one value at 0h UT on 1 January of each year 1620-2026, and the latest
// observed month. Sources, block by block, are cited in delta_t_observed.cpp; the model that
// interpolates them and continues them outside 1620-2026 is delta_t.cpp.

namespace chronel {

inline constexpr int kObservedDeltaTFirstYear = 1620;
inline constexpr int kObservedDeltaTLastNewYear = 2026;
inline constexpr int kObservedDeltaTNewYears =
    kObservedDeltaTLastNewYear - kObservedDeltaTFirstYear + 1;

// ΔT in seconds on 1 January (0h UT) of kObservedDeltaTFirstYear + i.
extern const double kObservedDeltaTAtNewYear[kObservedDeltaTNewYears];

// The latest observation after the last 1 January, at a decimal year (see DecimalYearOfJD).
struct ObservedDeltaT {
    double decimalYear;
    double seconds;
};
extern const ObservedDeltaT kLatestObservedDeltaT;

}  // namespace chronel
