/*
 * Picks the offset function a place's times are shown in, falling back to a fixed offset when no
 * zone id is given or the zone cannot be opened. It also finds the offset with which a civil day
 * is searched, by looking the offset up at local noon until two looks agree.
 */
#include "locations/core/place_clock.h"

#include <algorithm>
#include <utility>

#include "calendar/day_numbers.h"

#include "locations/core/time_zone_rules.h"

namespace chronel {

PlaceClock ResolvePlaceClock(const std::string& zoneId, double fixedHours) {
    PlaceClock clock;
    if (!zoneId.empty()) {
        ZoneRulesLookup found = TimeZoneRules::Open(zoneId);
        if (found.rules) {
            clock.offsetAt = ClockOf(std::move(*found.rules));
            clock.zoneId = zoneId;
            return clock;
        }
        clock.zoneUnknown = true;
        clock.zoneProblem = std::move(found.problem);
    }
    clock.offsetAt = FixedUtcOffset(fixedHours);
    return clock;
}

double DaySearchOffset(int year, int month, int day, const UtcOffsetAt& offsetAt) {
    constexpr double kPerHourDays = 1.0 / 24.0;
    const double noonJd = GregorianToJD(day, month, year) + 0.5;
    const double first = offsetAt(noonJd);
    const double second = offsetAt(noonJd - first * kPerHourDays);
    if (second == first) return first;
    const double third = offsetAt(noonJd - second * kPerHourDays);
    if (third == second) return second;
    // Neither look agreed, so noon lies in a skipped hour. Example with a step from 0 to +1 h at
    // 12:00 UT: noon UT reads +1, 11:00 UT reads 0, 12:00 UT reads +1 again, and max(0, +1)
    // returns +1.
    return std::max(second, third);
}

}  // namespace chronel
