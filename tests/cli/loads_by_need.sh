#!/bin/bash
# Each command reads only the data files of what it shows: `chronel convert` no city table (the
# table of reigns only for a regnal date, the feasts only for a text that is no plain written
# date), `chronel almanac` no transitions file, no reigns and no feasts (nor does `chronel
# regions` read the feasts). Each runs in a data folder where the file it must not read is
# damaged (a reader names a damaged line on standard error), and must succeed without a word
# there; `chronel day`, which shows them all, is the control that names each.
# Usage: loads_by_need.sh CHRONEL (run from the repository root)
set -u
chronel=$(realpath "$1")
root=$(pwd)
status=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# run DAMAGED-FILE ARGUMENTS...: chronel in a folder whose Data/ holds the shipped files, but
# DAMAGED-FILE holds one line of no use.
run() {
  rm -rf "$work/Data" && cp -r "$root/Data" "$work/Data" && echo "no data here" >"$work/Data/$1"
  shift
  (cd "$work" && env -u DISPLAY "$chronel" "$@" >"$work/out" 2>"$work/err")
}
expect_quiet() {
  local got=$?
  if [ "$got" -ne 0 ] || [ -s "$work/err" ] || [ ! -s "$work/out" ]; then
    echo "$1: status $got, standard error: $(cat "$work/err")"; status=1
  fi
}

run CitiesDMS.txt convert --region Italy "1 1 1600"
expect_quiet "convert read the city table"
run CitiesDMS.txt convert --batch "$root/tests/cli/convert_batch.csv"
expect_quiet "convert --batch read the city table"
run Reigns.txt convert --region Italy "1 1 1600"
expect_quiet "convert of a plain date read the table of reigns"
run Reigns.txt almanac --year 2026
expect_quiet "almanac read the table of reigns"
run Transitions.txt almanac --year 2026 --city "London (United Kingdom)" --format csv
expect_quiet "almanac read the transitions file"
run Transitions.txt almanac --year 2026
expect_quiet "almanac at the default city read the transitions file"
run Feasts.txt convert --region Italy "1 1 1600"
expect_quiet "convert read the feasts file"
run Feasts.txt regions Italy
expect_quiet "regions read the feasts file"

# The control: a day shows local dates and a place, so both damaged files are named.
run Transitions.txt day --greg 2026-01-01
grep -q 'Transitions.txt:1:' "$work/err" || { echo "day did not name the damaged transitions file"; status=1; }
run CitiesDMS.txt day --greg 2026-01-01
grep -q 'CitiesDMS.txt:1:' "$work/err" || { echo "day did not name the damaged city table"; status=1; }
run Reigns.txt day --greg 2026-01-01
grep -q 'Reigns.txt:1:' "$work/err" || { echo "day did not name the damaged table of reigns"; status=1; }
run Reigns.txt convert --region "United Kingdom" "3 June 9 Charles I"
grep -q 'Reigns.txt:1:' "$work/err" || { echo "convert of a regnal date did not read the table of reigns"; status=1; }
run Feasts.txt day --greg 2026-01-01
grep -q 'Feasts.txt:1:' "$work/err" || { echo "day did not name the damaged feasts file"; status=1; }
# A feast phrase is read with the feasts: convert reads the file for it, and only then.
run Feasts.txt convert --region Italy "Martinmas 1600"
grep -q 'Feasts.txt:1:' "$work/err" || { echo "convert did not read the feasts file for a feast phrase"; status=1; }
# The spelling catalogue is read only for a month word no calendar names as it stands.
run Spellings.txt convert --region Italy "1 1 1600"
expect_quiet "convert of a plain date read the spelling catalogue"
run Spellings.txt convert --region Italy "10 February 1600 AD"
expect_quiet "convert of a date with its era read the spelling catalogue"
run Spellings.txt convert --calendar hebrew "4 Teveth 5787"
grep -q 'Spellings.txt:1:' "$work/err" || { echo "convert did not read the spelling catalogue for a spelling"; status=1; }
exit $status
