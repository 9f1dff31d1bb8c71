#pragma once
// The instant of sunset on one local civil day, for calendars whose day begins at sunset.
//
// Sunset is the moment the Sun's centre sinks through -50' (34' of refraction at the horizon
// and 16' of semi-diameter), as the almanac reckons it (almanac.h); the Sun is the apparent
// Sun of apparent_sun_day.h, and the crossing is found by a bracketed root search to about a
// tenth of a second.

#include <cstdint>
#include <optional>

namespace chronel {

// The sunset (Julian Day, UT) of the civil day of day number `day` kept at a clock `zoneHours`
// east of Greenwich, seen from latitude and east longitude in degrees; none where the Sun does
// not set that afternoon (polar day or night).
std::optional<double> SunsetUt(std::int64_t day, double zoneHours, double latitude, double longitude);

}  // namespace chronel
