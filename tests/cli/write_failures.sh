#!/bin/bash
# A write to standard output that fails is never a success: chronel names it on standard error
# and exits with status 1; a reader that has gone away (EPIPE, with SIGPIPE ignored as some
# shells and services leave it) ends the program at once instead of computing on.
# Usage: write_failures.sh CHRONEL (run from the repository root)
set -u
chronel=$1
status=0
err=$(mktemp)
trap 'rm -f "$err"' EXIT
check() {  # expected-program args...
  local who=$1; shift
  env -u DISPLAY -u WAYLAND_DISPLAY "$chronel" "$@" >/dev/full 2>"$err"
  local got=$?
  if [ "$got" -ne 1 ] || [ "$(cat "$err")" != "$who: cannot write standard output: No space left on device" ]; then
    echo "$* > /dev/full: status $got, message: $(cat "$err")"; status=1
  fi
}
check chronel --help
check chronel --version
check "chronel day" day --help
check "chronel day" day --greg 2026-01-01
check "chronel easter" easter 2026 --to 2100
check "chronel almanac" almanac --year 2026 --format ics
check "chronel convert" convert --region Italy "1 1 1600"
check "chronel convert" convert --batch tests/cli/convert_batch.csv

# A million days into a pipe whose reader stops after one line, SIGPIPE ignored: done in well
# under the 17 s the whole run takes.
start=$(date +%s%N)
codes=$( (trap '' PIPE; "$chronel" day --days 1000000 2>"$err" | head -n 1 >/dev/null; echo "${PIPESTATUS[0]}") )
ms=$(( ($(date +%s%N) - start) / 1000000 ))
if [ "$codes" != 1 ] || [ "$(cat "$err")" != "chronel day: cannot write standard output: Broken pipe" ] || [ "$ms" -gt 3000 ]; then
  echo "closed pipe: status $codes after $ms ms, message: $(cat "$err")"; status=1
fi
exit $status
