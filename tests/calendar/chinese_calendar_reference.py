"""Month starts of the Chinese calendar by the modern rules, computed with PyEphem.

Rules (those of the Hong Kong Observatory's and Purple Mountain Observatory's tables): days are
civil days at UTC+8 (the 120 degree E meridian); a month begins on the day of a new moon; month 11
holds the winter solstice; a sui (solstice to solstice) with 13 months makes the first month
without a major solar term (the Sun's apparent longitude a multiple of 30 degrees) its leap month,
numbered after the month it follows. Prints "day_number chinese_year month leap" for the months from month 11 of the year before FIRST
to month 10 of LAST, the year counted as 60 * (cycle - 1) + year of the cycle (2637 BC is year 1);
with --every K, only every K-th of them (the fixture chinese_calendar_fixture.txt).
Independent of ICU and of Chronel: the reference for tests/calendar/chinese_calendar_test.cpp.
Needs Debian's python3-ephem. The fixture:
    /usr/bin/python3 tests/calendar/chinese_calendar_reference.py 1645 2100 --every 9 \
        > tests/calendar/chinese_calendar_fixture.txt
"""
import math
import sys

import ephem

HOURS8 = 8 * ephem.hour
DJD = 2415020  # ephem dates count days from noon 31 Dec 1899 (JD 2415020.0)


def day_number(d):
    """The day number (JDN) of the civil day at UTC+8 holding the instant d."""
    return int(math.floor(float(d) + HOURS8 + 0.5)) + DJD


def sun_longitude(d):
    s = ephem.Sun()
    s.compute(d, epoch=d)
    return math.degrees(ephem.Ecliptic(ephem.Equatorial(s.g_ra, s.g_dec, epoch=d), epoch=d).lon)


def longitude_reached(target, after):
    """First instant after `after` when the Sun's apparent longitude reaches target (degrees)."""
    d = float(after)
    step = 1.0
    while (sun_longitude(d + step) - target) % 360 > 180 or (sun_longitude(d) - target) % 360 < 180:
        d += step
    lo, hi = d, d + step
    for _ in range(40):
        mid = (lo + hi) / 2
        if (sun_longitude(mid) - target) % 360 < 180:
            hi = mid
        else:
            lo = mid
    return ephem.Date(hi)


def new_moon_days(first, last):
    days, d = [], ephem.Date(first - DJD - 35)
    while True:
        d = ephem.next_new_moon(d)
        n = day_number(d)
        if n > last + 35:
            return days
        days.append(n)
        d = ephem.Date(d + 1)


def solstice_day(gyear):
    return day_number(longitude_reached(270, ephem.Date('%d/12/10' % gyear)))


def month_eleven(moons, solstice):
    return max(i for i, m in enumerate(moons) if m <= solstice)


def main():
    g0, g1 = int(sys.argv[1]), int(sys.argv[2])
    every = int(sys.argv[4]) if len(sys.argv) > 4 and sys.argv[3] == '--every' else 1
    count = 0
    for g in range(g0, g1 + 1):
        s0, s1 = solstice_day(g - 1), solstice_day(g)
        moons = new_moon_days(s0, s1)
        i0, i1 = month_eleven(moons, s0), month_eleven(moons, s1)
        span = moons[i0:i1 + 1]
        leap_index = None
        if i1 - i0 == 13:
            # Major solar terms (longitude a multiple of 30 degrees) of the sui, as day numbers.
            terms, lon, d = [], 270, ephem.Date('%d/12/10' % (g - 1))
            for _ in range(13):
                d = longitude_reached(lon % 360, d)
                terms.append(day_number(d))
                d = ephem.Date(d + 20)
                lon += 30
            for k in range(len(span) - 1):
                if not any(span[k] <= t < span[k + 1] for t in terms):
                    leap_index = k
                    break
        number, year = 11, g + 2637 - 1
        for k, start in enumerate(span[:-1]):
            leap = k == leap_index
            if k > 0 and not leap:
                number += 1
                if number == 13:
                    number = 1
                    year += 1
            if count % every == 0:
                print(start, year, number, 1 if leap else 0)
            count += 1

if __name__ == '__main__':
    main()
