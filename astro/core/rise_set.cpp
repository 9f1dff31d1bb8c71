#include "astro/core/rise_set.h"

#include "astro/core/day_crossings.h"
#include "astro/core/rise_set_math.h"
#include "calendar/day_numbers.h"

namespace chronel {
namespace {

constexpr double kPerHourDays = 0.041666666666666664;  // 1 / 24

struct Place {
    double mjd0;     // UT of the local midnight, MJD
    double lonWest;  // degrees, west positive
    double sinLat;
    double cosLat;
};

// Sine of a body's altitude at each whole hour of the local day.
void SampleAltitudes(int body, const Place& place, double (&sinAltitude)[kDaySampleCount]) {
    for (int hour = 0; hour < kDaySampleCount; ++hour)
        sinAltitude[hour] = SinAltitude(body, place.mjd0, hour, place.lonWest, place.cosLat, place.sinLat);
}

// One body's search through the local day; sinH0 is the sine of its event altitude. Every
// crossing is found (day_crossings.h); the rise and set fields take the first of each kind.
RiseSetSearch Search(const double (&sinAltitude)[kDaySampleCount], double sinH0) {
    double y[kDaySampleCount];
    for (int hour = 0; hour < kDaySampleCount; ++hour) y[hour] = sinAltitude[hour] - sinH0;
    const DayCrossings all = FindDayCrossings(y);
    const FirstCrossings first = FirstUpAndDown(all);
    RiseSetSearch s;
    s.above = all.positiveAtMidnight;
    if (first.up) s.rise = first.up->hour;
    if (first.down) s.set = first.down->hour;
    return s;
}

}  // namespace

RiseSetResult ComputeRiseSet(int year, int month, int day, double longitude, double latitude,
                             double timeZone) {
    const Place p{GregorianToMJD(day, month, year) - timeZone * kPerHourDays, -longitude,
                  SinDeg(latitude), CosDeg(latitude)};
    double moon[kDaySampleCount], sun[kDaySampleCount];  // the Sun's serve both Sun searches
    SampleAltitudes(kBodyMoon, p, moon);
    SampleAltitudes(kBodySun, p, sun);
    RiseSetResult r;
    r.moon = Search(moon, SinDeg(0.13333333333333333));
    r.sun = Search(sun, SinDeg(-0.8333333333333334));
    r.twilight = Search(sun, SinDeg(-12.0));
    return r;
}

}  // namespace chronel
