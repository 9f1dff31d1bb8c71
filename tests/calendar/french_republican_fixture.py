#!/usr/bin/env python3
"""Writes french_republican_convertdate.txt beside this script: dates of the French Republican
calendar and their Julian Day Numbers from python3-convertdate (Debian package, version 2.4),
method "equinox", an implementation independent of ours.

convertdate's "equinox" method begins the year on the civil day, reckoned at Greenwich in
dynamical time (TT), that holds the September equinox of pymeeus (Meeus ch. 27 with
corrections). Ours reckons the day at the Paris Observatory in apparent solar time, as the
decree asks: 9 min 21 s of longitude plus the equation of time (about +7 to +8 min in late
September) later, and UT instead of TT. So the two differ when the equinox falls just before
Greenwich midnight; the C++ test lists those years with their figures.

Usage: /usr/bin/python3 tests/calendar/french_republican_fixture.py
Each line: year month day jdn. Years I-400 (1792-2192): 1 Vendémiaire and the first
complementary day (month 13) of each year.
"""

import os

from convertdate import french_republican

lines = []
for year in range(1, 401):
    for month, day in ((1, 1), (13, 1)):
        jdn = int(french_republican.to_jd(year, month, day, method="equinox") + 0.5)
        lines.append("%d %d %d %d" % (year, month, day, jdn))
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "french_republican_convertdate.txt"), "w") as out:
    out.write("\n".join(lines) + "\n")
