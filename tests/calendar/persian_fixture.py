#!/usr/bin/env python3
"""Writes persian_convertdate.txt beside this script: dates of the Persian (Solar Hijri)
calendar and their Julian Day Numbers from python3-convertdate (Debian package, version 2.4),
an implementation independent of ours.

convertdate.persian applies the same rule: the year begins on the day whose true noon at
52.5 E is the first after the March equinox. It takes the equinox from pymeeus (Meeus ch. 27
with corrections), ΔT from pymeeus, and adds the whole minutes of pymeeus's equation of time.
For some years pymeeus returns the equation of time as 352 minutes instead of -8 (the angle
is not brought back into -180..180 degrees), which moves the instant six hours later; the C++
test lists those years.

Usage: /usr/bin/python3 tests/calendar/persian_fixture.py
Each line: year month day jdn. Years 1200-1500 AP (1821-2122): 1 Farvardin, 1 Mehr and
29 Esfand of each year.
"""

import os

from convertdate import persian

lines = []
for year in range(1200, 1501):
    for month, day in ((1, 1), (7, 1), (12, 29)):
        lines.append("%d %d %d %d" % (year, month, day, int(persian.to_jd(year, month, day) + 0.5)))
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "persian_convertdate.txt"), "w") as out:
    out.write("\n".join(lines) + "\n")
