#pragma once
// Every crossing of zero by a quantity sampled at the whole hours 0..24 of a local day: the
// hourly-sampled parabola of Montenbruck & Pfleger (Astronomy on the Personal Computer, program
// SUNSET). A parabola through each three consecutive samples (windows centred on hours
// 1, 3, ..., 23) gives the roots that lie within its window; a window holds at most two.
// Rise and set (rise_set.h), the twilights, the transits and the almanac's rows (almanac.h)
// all search with it: an altitude less the event's altitude, or the sine of an hour angle.

#include <optional>
#include <vector>

namespace chronel {

inline constexpr int kDaySampleCount = 25;  // whole hours 0..24 of the local day

struct DayCrossing {
    bool up = false;      // the quantity turns positive (a rise, a dawn, a transit)
    double hour = 0.0;    // the parabola's root, hours after the day's midnight
    double lo = 0.0;      // hours between which the samples bracket the root (for refining)
    double hi = 0.0;
    int window = 0;       // the centre hour of the parabola that found it
};

struct DayCrossings {
    std::vector<DayCrossing> all;  // every crossing of the day, in the order of time
    bool positiveAtMidnight = false;
};

// y: the quantity at hours 0..24.
DayCrossings FindDayCrossings(const double (&y)[kDaySampleCount]);

// The first upward and the first downward crossing of the day, as the main window's rise
// and set search reads them: windows in order until it has one of each (the search stops
// there; within those windows a later crossing of a kind would replace an earlier one).
struct FirstCrossings {
    std::optional<DayCrossing> up;
    std::optional<DayCrossing> down;
};
FirstCrossings FirstUpAndDown(const DayCrossings& crossings);

}  // namespace chronel
