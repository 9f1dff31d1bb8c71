#!/bin/bash
# Without Data/Feasts.txt and Data/Reigns.txt, what needs them says so: a feast phrase and a
# regnal date name the missing file instead of failing as a written date, and the line under
# each local-date row (as in the window) says that the feasts and regnal years are not loaded.
# Usage: missing_feasts_reigns.sh CHRONEL (run from the repository root)
set -u
chronel=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
cp -r Data "$work/Data" && rm -f "$work/Data/Feasts.txt" "$work/Data/Reigns.txt"
run() { (cd "$work" && env -u DISPLAY "$chronel" "$@" 2>&1); }

got=$(run convert --region Bavaria "Martinmas 1619")
[[ "$got" == *'"Martinmas 1619" is read as a feast phrase, but the feasts are not loaded: Data/Feasts.txt is missing'* ]] ||
  fail "feast phrase: $got"
got=$(run convert --region "United Kingdom" "3 June 9 Charles I")
[[ "$got" == *'"3 June 9 Charles I" is read as a regnal date, but the reigns are not loaded: Data/Reigns.txt is missing'* ]] ||
  fail "regnal date: $got"
got=$(run day --greg 1619-11-11 --region-a "United Kingdom" --region-b Bavaria)
[ "$(grep -c 'Feasts and Roman date: .*feasts not loaded (Data/Feasts.txt is missing or holds no feast); regnal years not loaded (Data/Reigns.txt is missing' <<<"$got")" -eq 2 ] ||
  fail "day: $got"
echo "missing Feasts.txt and Reigns.txt: all checks passed"
