#!/usr/bin/env python3
"""Writes indian_calendar_dates.txt beside this script: days of the Indian national (Saka)
calendar as python3-convertdate (Debian's package, module convertdate.indian_civil) gives
them. The C++ test compares the program's conversion with these dates.

Days: the last days of Phalguna and the first of Chaitra (the year's start moves between
21 and 22 March with the Gregorian leap year), the last day of Chaitra and of Bhadrapada and
the first of Vaishakha and of Ashvin (where the month lengths change), in years around the
adoption (1957), century years (1900, 2000, 2100, -100, 0) and far ones; then days drawn at
random (fixed seed) from the program's range up to AD 9999.

Usage: /usr/bin/python3 tests/calendar/indian_calendar_fixture.py
Each line: Julian Day Number, Saka year, month (1 = Chaitra), day.
"""

import os
import random

from convertdate import gregorian, indian_civil

YEARS = [-4800, -4799, -1001, -100, -1, 0, 1, 4, 78, 79, 1582, 1899, 1900, 1956, 1957, 1999, 2000,
         2023, 2024, 2025, 2026, 2100, 2400, 9996]
FIRST_JDN = -32044  # 1 March 4801 BC, the program's first day
LAST_JDN = 5373484  # 31 December 9999


def jdn(y, m, d):
    return int(gregorian.to_jd(y, m, d) + 0.5)


def days():
    out = set()
    for y in YEARS:
        for m, d in [(1, 1), (3, 19), (3, 20), (3, 21), (3, 22), (3, 23), (4, 20), (4, 21), (4, 22),
                     (9, 21), (9, 22), (9, 23), (12, 31)]:
            n = jdn(y, m, d)
            if FIRST_JDN <= n <= LAST_JDN:
                out.add(n)
    rng = random.Random(1957)
    while len(out) < 600:
        out.add(rng.randint(FIRST_JDN, LAST_JDN))
    return sorted(out)


def main():
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "indian_calendar_dates.txt")
    with open(path, "w", encoding="utf-8") as f:
        f.write("# Made by indian_calendar_fixture.py (python3-convertdate indian_civil).\n")
        f.write("# JDN Saka-year month day\n")
        for n in days():
            y, m, d = indian_civil.from_jd(n - 0.5)
            f.write(f"{n} {y} {m} {d}\n")


if __name__ == "__main__":
    main()
