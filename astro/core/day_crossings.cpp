/*
 * Fits a parabola to each window of a day's hourly samples and lists every root in time order,
 * with its window and bracket; FirstUpAndDown then takes the first rise and set from that list.
 */
#include "astro/core/day_crossings.h"

#include "astro/core/rise_set_math.h"

namespace chronel {

DayCrossings FindDayCrossings(const double (&y)[kDaySampleCount]) {
    DayCrossings c;
    c.positiveAtMidnight = y[0] > 0;
    // Windows centred on odd hours share their end samples; the last window reads y[24].
    for (int hour = 1; hour < kDaySampleCount; hour += 2) {
        const double ym = y[hour - 1];
        const QuadRoots q = FindQuadRoots(ym, y[hour], y[hour + 1]);
        const double lo = hour - 1.0, hi = hour + 1.0, extremum = hour + q.xe;
        if (q.nz == 1) {
            // A single root is upward when the window starts below zero.
            c.all.push_back({ym < 0, hour + q.z1, lo, hi, hour});
        } else if (q.nz == 2) {  // one root each side of the extremum
            const bool dips = q.ye < 0;  // dips below between the roots: down first, then up
            c.all.push_back({!dips, hour + q.z1, lo, extremum, hour});
            c.all.push_back({dips, hour + q.z2, extremum, hi, hour});
        }
    }
    return c;
}

FirstCrossings FirstUpAndDown(const DayCrossings& crossings) {
    FirstCrossings f;
    for (std::size_t i = 0; i < crossings.all.size(); ++i) {
        const DayCrossing& c = crossings.all[i];
        (c.up ? f.up : f.down) = c;
        const bool windowEnds = i + 1 == crossings.all.size() || crossings.all[i + 1].window != c.window;
        // The loop stops only where a window ends, so a later crossing of the same kind in that
        // window overwrites an earlier one.
        if (windowEnds && f.up && f.down) break;
    }
    return f;
}

}  // namespace chronel
