#include "astro/core/clock_rise_set.h"

#include <optional>

#include "astro/core/clock_hours.h"
#include "calendar/day_numbers.h"
#include "locations/core/place_clock.h"
#include "locations/core/utc_offset_text.h"

namespace chronel {
namespace {

constexpr double kPerHourDays = 0.041666666666666664;  // 1 / 24, as the search takes it

// An event found hours after the searched midnight, moved to the clock of its instant.
std::optional<double> AtClock(const std::optional<double>& hours, double midnightJd,
                              double searchOffset, const UtcOffsetAt& offsetAt) {
    if (!hours) return hours;
    return ClockHoursOfDay(*hours, midnightJd, searchOffset, offsetAt);
}

RiseSetSearch AtClock(const RiseSetSearch& s, double midnightJd, double searchOffset,
                      const UtcOffsetAt& offsetAt) {
    RiseSetSearch c = s;
    c.rise = AtClock(s.rise, midnightJd, searchOffset, offsetAt);
    c.set = AtClock(s.set, midnightJd, searchOffset, offsetAt);
    return c;
}

}  // namespace

ClockRiseSet ComputeClockRiseSet(int year, int month, int day, double longitude,
                                 double latitude, const UtcOffsetAt& offsetAt,
                                 const std::string& zoneName) {
    ClockRiseSet r;
    const double mjdDay = GregorianToMJD(day, month, year);
    r.searchOffsetHours = DaySearchOffset(year, month, day, offsetAt);
    r.instants = ComputeRiseSet(year, month, day, longitude, latitude, r.searchOffsetHours);

    // The searched midnight as the search takes it (rise_set.cpp), as a Julian Day in UT.
    const double midnightJd = mjdDay - r.searchOffsetHours * kPerHourDays + kMjdOffset;
    r.startOffsetHours = offsetAt(midnightJd);
    r.endOffsetHours = offsetAt(midnightJd + 1.0);

    r.clock.moon = AtClock(r.instants.moon, midnightJd, r.searchOffsetHours, offsetAt);
    r.clock.sun = AtClock(r.instants.sun, midnightJd, r.searchOffsetHours, offsetAt);
    r.clock.twilight = AtClock(r.instants.twilight, midnightJd, r.searchOffsetHours, offsetAt);

    r.texts = FormatRiseSetTexts(r.clock);
    // The day length runs between the instants, whatever the clocks did in between.
    if (r.clock.sun.rise != r.instants.sun.rise || r.clock.sun.set != r.instants.sun.set) {
        r.texts.dayLength = FormatRiseSetTexts(r.instants).dayLength;
    }

    std::string offsets = r.startOffsetHours == r.endOffsetHours
                              ? FormatUtcOffset(r.searchOffsetHours)
                              : FormatUtcOffset(r.startOffsetHours) + " / " +
                                    FormatUtcOffset(r.endOffsetHours);
    r.offsetText = zoneName.empty() ? offsets : zoneName + ", " + offsets;
    return r;
}

}  // namespace chronel
