#!/bin/sh
# `chronel day --date KEY:DATE` for every calendar: the day each published date names.
# Usage: check_calendar_dates.sh CHRONEL
# Each row: the option value, then the Julian Day and Gregorian date the program must print.
set -u
chronel=$1
status=0
while read -r date jd gregorian; do
  case "$date" in ''|\#*) continue ;; esac
  got=$(env -u DISPLAY "$chronel" day --date "$date" --lat 0 --lon 0 --tz 0 --format csv |
        awk -F, 'NR == 1 { for (i = 1; i <= NF; ++i) col[$i] = i; next }
                 { print $col["julianDay"], $col["gregorian.year"] "-" $col["gregorian.month"] "-" $col["gregorian.day"] }')
  if [ "$got" != "$jd $gregorian" ]; then
    echo "--date $date: got '$got', expected '$jd $gregorian'" >&2
    status=1
  fi
done <<'TABLE'
# 4 Tevet 5787 and 4 Rajab 1448 (tabular): Monday 14 December 2026 (@hebcal/core; convertdate)
hebrew:5787-10-4           2461388.50 2026-December-14
islamic:1448-7-4           2461388.50 2026-December-14
# 1 Ramadan 1445 of the Umm al-Qura calendar: 11 March 2024 (Saudi official calendar)
ummAlQura:1445-9-1         2460380.50 2024-March-11
# 1 Farvardin 1405: Saturday 21 March 2026 (Iranian official calendar)
persian:1405-1-1           2461120.50 2026-March-21
# 9 Thermidor an II: 27 July 1794
frenchRepublican:2-11-9    2376512.50 1794-July-27
# 4 Koiak 1743 and 4 Tahsas 2019: 13 December 2026 (convertdate)
coptic:1743-4-4            2461387.50 2026-December-13
ethiopic:2019-4-4          2461387.50 2026-December-13
# 1 Chaitra 1879 Saka: 22 March 1957, the reform's first day
indian:1879-1-1            2435919.50 1957-March-22
# ISO 8601's example: 1985-W15-5 is 12 April 1985
isoWeek:1985-W15-5         2446167.50 1985-April-12
# 13.0.0.0.0 (correlation 584283): 21 December 2012
mayan:13.0.0.0.0           2456282.50 2012-December-21
# 1 Bahá 182 BE: 20 March 2025 (Bahá'í World Centre's table of Naw-Rúz dates)
bahai:182-1-1              2460754.50 2025-March-20
# New Year of year 1 of cycle 78 and the leap fourth month of 2020 (Hong Kong Observatory)
chinese:4621-1-1           2445732.50 1984-February-2
chinese:4657-4L-1          2458992.50 2020-May-23
# Revised Julian 1 March 2800 is Gregorian 29 February 2800, a leap day it does not have
# (Milanković's rule, Pan-Orthodox Congress of Constantinople, 1923)
revisedJulian:2800-03-01   2743797.50 2800-February-29
TABLE
exit $status
