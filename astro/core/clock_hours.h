#pragma once
// The clock time of day of an event that a day's search found: the one reckoning that the main
// window's rise and set fields and the almanac's rows share, so both show the same minute.

#include "locations/core/utc_offset.h"

namespace chronel {

// hours: the event's hours after the searched midnight (midnightJdUt, a Julian Day in UT,
// taken searchOffset hours east of Greenwich). The result is the time of day the place's
// clocks showed then, 0 to 24: the same hours, to the last bit, when the offset in force at
// the event is the search's; otherwise moved by the difference and taken into 0..24 (on a day
// the clocks change, an event in the hour the change adds or removes reads as the clocks
// then showed).
double ClockHoursOfDay(double hours, double midnightJdUt, double searchOffset, const UtcOffsetAt& offsetAt);

}  // namespace chronel
