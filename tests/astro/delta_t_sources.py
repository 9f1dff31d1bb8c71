#!/usr/bin/env python3
"""Checks astro/core/delta_t_observed.cpp against series it was not taken from, and prints the
reference figures of tests/astro/delta_t_test.cpp.

Recipe (Debian 12; nothing is installed, the packages are only unpacked):
    mkdir -p /tmp/dt && cd /tmp/dt && apt-get download python3-astropy python3-skyfield
    for f in *.deb; do dpkg -x "$f" x; done
    python3 tests/astro/delta_t_sources.py /tmp/dt/x/usr/lib/python3/dist-packages

The series, as the two packages ship them:
  astropy/utils/iers/data/eopc04_IAU2000.62-now  IERS EOP 14 C04, daily UT1 - UTC to Nov 2022
  astropy/utils/iers/data/Leap_Second.dat         TAI - UTC (IERS Bulletin C)
  skyfield/data/historic_deltat.npy               USNO historic_deltat.data, 1657-1984
  skyfield/data/delta_t.npz                       Stephenson, Morrison & Hohenkerk (2016),
                                                  Table S15 as updated in 2020 (a spline)
The table's 1620-2018 values were also compared by hand with two independent transcriptions
of the Astronomical Almanac's table (in Moshier's deltat.c, centiseconds, and in the Swiss
Ephemeris' table): equal to 0.005 s. Its 2017-2026 values were compared with two copies of
USNO deltat.data retrieved in 2026 (all equal to 0.0001 s).
"""
import ast
import re
import struct
import sys
import zipfile
from pathlib import Path


def load_npy(raw):
    """The array of a .npy file as (shape, flat values); float64 only."""
    assert raw[:6] == b"\x93NUMPY"
    size, start = (struct.unpack("<H", raw[8:10])[0], 10) if raw[6] == 1 else \
        (struct.unpack("<I", raw[8:12])[0], 12)
    header = ast.literal_eval(raw[start:start + size].decode())
    assert header["descr"] == "<f8" and not header["fortran_order"]
    count = 1
    for n in header["shape"]:
        count *= n
    body = raw[start + size:]
    return header["shape"], struct.unpack("<%dd" % count, body[:8 * count])


def decimal_year(jd):  # as DecimalYearOfJD
    return 2000 + (jd - 2451544.5) / 365.2425


def our_table(repo):
    text = (repo / "astro/core/delta_t_observed.cpp").read_text()
    body = text.split("kObservedDeltaTNewYears] = {")[1].split("};")[0]
    body = "\n".join(line.split("//")[0] for line in body.splitlines())
    values = [float(v) for v in re.findall(r"-?\d+\.\d+", body)]
    return {1620 + i: v for i, v in enumerate(values)}


def main():
    packages = Path(sys.argv[1])
    repo = Path(__file__).resolve().parents[2]
    table = our_table(repo)
    print("table: %d new years, %d-%d" % (len(table), min(table), max(table)))

    iers = packages / "astropy/utils/iers/data"
    leaps = []
    for line in (iers / "Leap_Second.dat").read_text().splitlines():
        if line.strip() and not line.lstrip().startswith("#"):
            p = line.split()
            leaps.append((float(p[0]), int(p[4])))
    c04 = {}
    for line in (iers / "eopc04_IAU2000.62-now").read_text().splitlines():
        p = line.split()
        if len(p) > 6 and p[0].isdigit() and int(p[0]) >= 1973:
            mjd = int(p[3])
            tai_utc = [o for m, o in leaps if m <= mjd][-1]
            c04[(int(p[0]), int(p[1]), int(p[2]))] = (mjd, 32.184 + tai_utc - float(p[6]))
    worst = max((abs(table[y] - c04[(y, 1, 1)][1]), y) for y in range(1974, 2023))
    print("C04 1 January 1974-2022: largest difference %.4f s (%d)" % worst)
    print("C04 reference values (decimal year, seconds):")
    for date in [(1976, 1, 1), (2000, 1, 1), (2010, 1, 1), (2020, 1, 1), (2022, 1, 1),
                 (1998, 7, 1), (2000, 7, 1), (2020, 7, 1)]:
        mjd, dt = c04[date]
        print("  %04d-%02d-%02d  %.5f  %.4f" % (*date, decimal_year(mjd + 2400000.5), dt))

    sky = packages / "skyfield/data"
    shape, flat = load_npy((sky / "historic_deltat.npy").read_bytes())
    n = shape[1]
    historic = {round(decimal_year(jd), 1): dt for jd, dt in zip(flat[:n], flat[n:])}
    print("historic_deltat.data:")
    for a, b in [(1657, 1699), (1700, 1799), (1800, 1859), (1860, 1899), (1900, 1954),
                 (1955, 1973)]:
        d = [(abs(table[y] - historic[float(y)]), y) for y in range(a, b + 1)]
        print("  %d-%d largest difference %.2f s (%d)" % (a, b, *max(d)))
    print("  reference values: " + ", ".join(
        "%d %.3f" % (y, historic[float(y)]) for y in (1900, 1920, 1950, 1970)))

    shape, flat = load_npy(zipfile.ZipFile(sky / "delta_t.npz").read("Table-S15.2020.txt.npy"))
    n = shape[1]
    pieces = list(zip(*[flat[i * n:(i + 1) * n] for i in range(6)]))

    def spline(y):
        for x0, x1, a3, a2, a1, a0 in pieces:
            if x0 <= y < x1:
                t = (y - x0) / (x1 - x0)
                return ((a3 * t + a2) * t + a1) * t + a0
        raise ValueError(y)

    print("Stephenson, Morrison & Hohenkerk spline:")
    for a, b in [(1620, 1659), (1660, 1699), (1700, 1859), (1860, 1899), (1900, 1954),
                 (1955, 2018)]:
        d = [(abs(table[y] - spline(y)), y) for y in range(a, b + 1)]
        print("  %d-%d largest difference %.2f s (%d)" % (a, b, *max(d)))


if __name__ == "__main__":
    main()
