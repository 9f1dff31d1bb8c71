#!/usr/bin/env python3
"""Writes bahai_convertdate.txt beside this script: dates of the Bahá'í calendar and their
Julian Day Numbers from python3-convertdate (Debian package, version 2.4), an implementation
independent of ours.

convertdate.bahai applies the equinox rule of 2014 to every year (also before 172 BE, when
the year began on 21 March, so it is used here only from 172 BE): Naw-Rúz is the day of March
whose Tehran sunset (pymeeus, 35.6944 N 51.4215 E) is the first after the equinox of pymeeus
(Meeus ch. 27 with corrections), with 2059 set to 20 March by hand. It numbers Ayyám-i-Há 19
and ʻAláʼ 20; this script writes them as 0 and 19, as our calendar numbers them.

Usage: /usr/bin/python3 tests/calendar/bahai_fixture.py
Each line: year month day jdn. Years 172-400 BE (2015-2244): 1 Bahá, the first day of
Ayyám-i-Há and 1 ʻAláʼ of each year.
"""

import os

from convertdate import bahai

OURS = {1: 1, 19: 0, 20: 19}
lines = []
for year in range(172, 401):
    for month in (1, 19, 20):
        jdn = int(bahai.to_jd(year, month, 1) + 0.5)
        lines.append("%d %d %d %d" % (year, OURS[month], 1, jdn))
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "bahai_convertdate.txt"), "w") as out:
    out.write("\n".join(lines) + "\n")
