#!/usr/bin/env python3
"""Writes mayan_calendar_dates.txt beside this script: Long Count, Tzolk'in and Haab' dates as
python3-convertdate (Debian's package, module convertdate.mayan, correlation 584283) gives
them. The C++ test compares the program's conversion with these dates.

convertdate gives no Long Count before its zero (JDN 584283), so days before it carry only
the Tzolk'in and the Haab' (the Long Count columns are "-"). Names are given as their place in
convertdate's lists (Tzolk'in: Imix = 0 .. Ajaw = 19; Haab': Pop = 0 .. Wayeb' = 18), so that
spelling differences between orthographies do not matter.

Days: the zero and the days around it, the turns of baktuns 1 to 20 (13.0.0.0.0 is 21 December
2012), the days around the Wayeb' of a few years, then days drawn at random (fixed seed) from
the program's first day (1 March 4801 BC) to 31 December 9999.

Usage: /usr/bin/python3 tests/calendar/mayan_calendar_fixture.py
Each line: Julian Day Number, baktun, katun, tun, uinal, kin, Tzolk'in number, Tzolk'in name
place, Haab' day, Haab' month place.
"""

import os
import random

from convertdate import mayan

ZERO = 584283
CALENDAR_ROUND = 18980  # 52 Haab' years of 365 days, 73 Tzolk'in cycles of 260
FIRST_JDN = -32044  # 1 March 4801 BC, the program's first day
LAST_JDN = 5373484  # 31 December 9999


def days():
    out = set(range(ZERO - 30, ZERO + 30))
    for b in range(1, 21):
        n = ZERO + 144000 * b
        out.update(range(n - 2, n + 2))
    for n in [2456283, 2461388]:  # 21 December 2012, 13 December 2026: a Haab' year around each
        out.update(range(n, n + 366, 7))
    rng = random.Random(584283)
    while len(out) < 700:
        out.add(rng.randint(FIRST_JDN, LAST_JDN))
    return sorted(out)


def main():
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "mayan_calendar_dates.txt")
    with open(path, "w", encoding="utf-8") as f:
        f.write("# Made by mayan_calendar_fixture.py (python3-convertdate mayan).\n")
        f.write("# JDN baktun katun tun uinal kin tzolkin-number tzolkin-name haab-day haab-month\n")
        for n in days():
            jd = n - 0.5
            lc = " ".join(str(p) for p in mayan.from_jd(jd)) if n >= ZERO else "- - - - -"
            # to_tzolkin and to_haab truncate a negative JD towards zero, one day late before
            # JD 0; there they are asked the same day a whole number of Calendar Rounds later
            # (18 980 days, after which both counts repeat).
            rounds = 0 if n > 0 else (-n) // CALENDAR_ROUND + 1
            tn, tname = mayan.to_tzolkin(jd + rounds * CALENDAR_ROUND)
            hd, hmonth = mayan.to_haab(jd + rounds * CALENDAR_ROUND)
            f.write(f"{n} {lc} {tn} {mayan.TZOLKIN.index(tname)} {hd} {mayan.HAAB.index(hmonth)}\n")


if __name__ == "__main__":
    main()
