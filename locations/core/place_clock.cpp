#include "locations/core/place_clock.h"

#include <utility>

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

}  // namespace chronel
