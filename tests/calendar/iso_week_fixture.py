#!/usr/bin/env python3
"""Writes iso_week_dates.txt beside this script: ISO 8601 week dates as Python's standard
library gives them (datetime.date.isocalendar), for years 1 to 9999, the years it knows. The
C++ test compares the program's conversion with these dates.

Days: 28 December to 4 January of every 37th year from 1 (each turn of a year, where the
week-numbering year and the Gregorian year part: 53-week years, weeks that start in December),
then days drawn at random (fixed seed) from 1 January 1 to 31 December 9999.

Usage: /usr/bin/python3 tests/calendar/iso_week_fixture.py
Each line: Julian Day Number, ISO year, week, weekday (1 = Monday).
"""

import datetime
import os
import random

ORDINAL_TO_JDN = 1721425  # date.toordinal() of 1 January 1 is 1; its JDN is 1721426


def days():
    out = set()
    for y in range(1, 10000, 37):
        first = datetime.date(y, 12, 28).toordinal()
        for o in range(first, first + 8):
            if o <= datetime.date.max.toordinal():
                out.add(o)
    rng = random.Random(8601)
    while len(out) < 3000:
        out.add(rng.randint(1, datetime.date.max.toordinal()))
    return sorted(out)


def main():
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "iso_week_dates.txt")
    with open(path, "w", encoding="utf-8") as f:
        f.write("# Made by iso_week_fixture.py (Python datetime.date.isocalendar).\n")
        f.write("# JDN ISO-year week weekday\n")
        for o in days():
            y, w, d = datetime.date.fromordinal(o).isocalendar()
            f.write(f"{o + ORDINAL_TO_JDN} {y} {w} {d}\n")


if __name__ == "__main__":
    main()
