#include "astro/core/sunset_instant.h"

#include <cmath>

#include "astro/core/apparent_sun_day.h"
#include "astro/core/bracketed_root.h"
#include "astro/core/delta_t.h"
#include "calendar/day_numbers.h"

namespace chronel {

std::optional<double> SunsetUt(std::int64_t day, double zoneHours, double latitude, double longitude) {
    const double midnightUt = MidnightOf(day) - zoneHours / 24;
    const ApparentSunDay sun(midnightUt - kMjdOffset, DeltaTDays(midnightUt), latitude, longitude);
    const double threshold = std::sin(-50.0 / 60 * 0.017453292519943295);
    // From the clock's noon to its midnight; the clock's noon is within an hour or so of the
    // local apparent noon wherever the zone suits the place.
    const auto hour = RootInBracket([&](double h) { return sun.SinAltitude(h) - threshold; }, 12.0, 24.0, 18.0, 1e-5);
    if (!hour) return std::nullopt;
    return midnightUt + *hour / 24;
}

}  // namespace chronel
