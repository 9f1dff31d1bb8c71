#include "astro/core/clock_hours.h"

namespace chronel {

double ClockHoursOfDay(double hours, double midnightJdUt, double searchOffset, const UtcOffsetAt& offsetAt) {
    constexpr double kPerHourDays = 0.041666666666666664;  // 1 / 24, as the search takes it
    const double offset = offsetAt(midnightJdUt + hours * kPerHourDays);
    if (offset == searchOffset) return hours;  // the common case, unchanged to the last bit
    double clock = hours + (offset - searchOffset);
    while (clock < 0.0) clock += 24.0;
    while (clock > 24.0) clock -= 24.0;
    return clock;
}

}  // namespace chronel
