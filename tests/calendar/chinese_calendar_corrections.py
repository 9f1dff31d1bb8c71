"""Prints the rows of kCorrections in calendar/chinese_calendar.cpp: the months where ICU's
Chinese calendar departs from the rules as two independent computations agree on them.

Inputs, each "day_number chinese_year month leap" per month start:
  icu.txt   ICU 72's month starts, one line per day whose day of the month is 1, made with
            icu::Calendar::createInstance(GMT, "@calendar=chinese"), setTime((n - 2440588) *
            86400000.0) for each day n from 2321500 to 2488900, and the fields EXTENDED_YEAR,
            MONTH + 1, IS_LEAP_MONTH where DAY_OF_MONTH is 1;
  eph.txt   /usr/bin/python3 tests/calendar/chinese_calendar_reference.py 1644 2102
  lj.txt    node tests/calendar/chinese_calendar_lunar_javascript.js 1644 2102
Usage: python3 chinese_calendar_corrections.py icu.txt eph.txt lj.txt
A month is corrected where ICU differs from PyEphem and lunar-javascript gives what PyEphem
gives; where the two references differ (a new moon within a minute or so of midnight, or before
1929 Beijing's meridian, which lunar-javascript keeps), ICU's month stays.
"""
import sys

FIRST, LAST = 2321912 - 400, 2488462 + 60  # around Chinese New Year 1645 .. early 2101


def load(path):
    months = {}
    for line in open(path):
        n, year, month, leap = map(int, line.split())
        months[n] = (year, month, leap)
    return months


def gregorian(n):
    a = n + 32044
    b = (4 * a + 3) // 146097
    c = a - 146097 * b // 4
    d = (4 * c + 3) // 1461
    e = c - 1461 * d // 4
    m = (5 * e + 2) // 153
    return '%d-%02d-%02d' % (100 * b + d - 4800 + m // 10, m + 3 - 12 * (m // 10), e - (153 * m + 2) // 5 + 1)


def main():
    icu, eph, lj = (load(p) for p in sys.argv[1:4])
    starts_icu = sorted(n for n in icu if FIRST <= n <= LAST)
    starts_eph = sorted(n for n in eph if FIRST <= n <= LAST)
    assert len(starts_icu) == len(starts_eph)
    for a, b in zip(starts_icu, starts_eph):
        if (a, icu[a]) != (b, eph[b]) and lj.get(b) == eph[b] and b <= 2488462:
            year, month, leap = eph[b]
            moved = '' if a == b else ' (ICU: %s)' % gregorian(a)
            print('    {%d, %d, %d, %d, %s},  // %s%s' % (a, b, year, month, 'true' if leap else 'false', gregorian(b), moved))


if __name__ == '__main__':
    main()
