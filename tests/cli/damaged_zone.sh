#!/bin/sh
# A damaged zone file under /usr/share/zoneinfo (cut short, zeroed, a FIFO) must not abort or
# hang clock time: chronel reports it once and keeps the city's fixed offset. The date library
# reads only /usr/share/zoneinfo, so each run sees a copy of the folder with one file damaged,
# mounted in its place in a private mount namespace (skipped where namespaces are not allowed).
# Usage: damaged_zone.sh CHRONEL
set -u
chronel=$1
unshare --mount --map-root-user true 2>/dev/null || { echo "no user mount namespaces: skipped"; exit 77; }
zones=$(mktemp -d)
trap 'rm -rf "$zones"' EXIT
status=0
for damage in cut zeroed fifo; do
  rm -rf "$zones/z" && cp -a /usr/share/zoneinfo/. "$zones/z" 2>/dev/null || cp -a /usr/share/zoneinfo "$zones/z"
  london="$zones/z/Europe/London"
  rm -f "$london"
  case $damage in
    cut) head -c 300 /usr/share/zoneinfo/Europe/London > "$london" ;;
    zeroed) head -c 3664 /dev/zero > "$london" ;;
    fifo) mkfifo "$london" ;;
  esac
  out=$(timeout 20 unshare --mount --map-root-user sh -c \
    'mount --bind "$1" /usr/share/zoneinfo && exec "$2" day --greg 2025-07-01 --city "London (United Kingdom)" --clock local --format csv' \
    sh "$zones/z" "$chronel" 2>"$zones/err")
  got=$?
  err=$(cat "$zones/err")
  expected="chronel day: London (United Kingdom): time zone 'Europe/London' cannot be read: /usr/share/zoneinfo/Europe/London"
  if [ "$got" -ne 0 ]; then echo "$damage: exit status $got"; echo "$err"; status=1; continue; fi
  case "$err" in "$expected "*"; using its fixed offset") ;; *) echo "$damage: message: $err"; status=1 ;; esac
  [ "$(printf '%s\n' "$err" | wc -l)" -eq 1 ] || { echo "$damage: reported more than once"; status=1; }
  # Standard time, +00:00: sunrise in London on 1 July 2025 at 03:46 GMT (04:46 BST).
  printf '%s\n' "$out" | tail -n 1 | grep -q ',03:4[0-9],' || { echo "$damage: not the fixed offset: $out"; status=1; }
done
exit $status
