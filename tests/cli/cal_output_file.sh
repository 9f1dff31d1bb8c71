#!/bin/bash
# chronel cal -o: "-" is standard output, an empty name is refused, and the file is replaced
# whole or not at all: a write that fails (here the file-size limit, EFBIG, standing in for a
# full disk) leaves the old file as it was and no temporary file beside it.
# Usage: cal_output_file.sh CHRONEL (run from the repository root)
set -u
chronel=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
run() { env -u DISPLAY -u WAYLAND_DISPLAY "$chronel" "$@"; }

run cal 2026 >"$dir/plain.txt" || fail "cal: status $?"
run cal 2026 -o - >"$dir/dash.txt" || fail "-o -: status $?"
cmp -s "$dir/plain.txt" "$dir/dash.txt" || fail "-o - differs from standard output"
[ -e ./- ] && fail "-o - wrote a file named -"

run cal 2026 -o "" >"$dir/out" 2>"$dir/err"
[ $? -eq 2 ] || fail "-o '': status not 2"
grep -q '^chronel cal: -o needs a file name' "$dir/err" || fail "-o '': $(cat "$dir/err")"

run cal 2026 -o "$dir/sheet.txt" || fail "-o FILE: status $?"
cmp -s "$dir/plain.txt" "$dir/sheet.txt" || fail "-o FILE differs from standard output"

printf 'the old sheet\n' >"$dir/old.pdf"
(trap '' XFSZ; ulimit -f 1; run cal --region "United Kingdom" 1752 --format pdf -o "$dir/old.pdf") 2>"$dir/err"
[ $? -eq 1 ] || fail "a failed write: status not 1"
grep -q "^chronel cal: cannot write .*old.pdf.*: File too large" "$dir/err" || fail "failed write: $(cat "$dir/err")"
[ "$(cat "$dir/old.pdf")" = "the old sheet" ] || fail "the old file was changed"
[ -z "$(ls -A "$dir" | grep '\.tmp$')" ] || fail "a temporary file was left: $(ls -A "$dir")"
echo "cal -o: all checks passed"
