#pragma once
// Which clock a place's times are shown in: its zone's rules, or a fixed offset.

#include <string>

#include "locations/core/utc_offset.h"

namespace chronel {

struct PlaceClock {
    UtcOffsetAt offsetAt;
    std::string zoneId;        // the zone whose rules offsetAt follows; empty for a fixed offset
    bool zoneUnknown = false;  // an id was given but the database does not know it, or its
                               // file cannot be read (the caller reports it, naming the place)
    std::string zoneProblem;   // with zoneUnknown: why, after "time zone 'ID' "
};

// The clock of zone zoneId; for an empty id, or one the database does not know or cannot read
// whole, the fixed
// offset fixedHours (hours east of Greenwich). An empty id never touches the database; any
// other reads it (the first time in a program, about 3 ms), so a program showing standard
// time passes no id. offsetAt is always set.
PlaceClock ResolvePlaceClock(const std::string& zoneId, double fixedHours);

// Hours east of Greenwich with which the civil day year-month-day (Gregorian, astronomical
// year numbering) is searched for its events: the offset in force at that day's local noon.
// Noon at the clock is noon UT less the offset, which itself depends on the instant, so the
// offset is looked up again until it holds. A noon that the clocks skip (a step forward
// across it: 0 to +1 h at 12:00 UT) has no such offset and takes the one after the step, the
// larger; a noon the clocks show twice (a step back across it) takes the first one found from
// noon UT. A fixed offset is returned as it is. Used by the main window's clock time, the
// almanac of a day and the almanac of a year, so all three search the same 24 hours.
double DaySearchOffset(int year, int month, int day, const UtcOffsetAt& offsetAt);

}  // namespace chronel
