#!/bin/bash
# chronel convert --batch FIFO waits for the pipe's writer and answers every row it writes,
# as it answers the same rows from a regular file; --batch "" names what is missing.
# Usage: convert_batch_fifo.sh CHRONEL (run from the repository root)
set -u
chronel=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
run() { env -u DISPLAY -u WAYLAND_DISPLAY "$chronel" "$@"; }

run convert --batch tests/cli/convert_batch.csv >"$dir/file.csv" || fail "from the file: status $?"
mkfifo "$dir/rows"
run convert --batch "$dir/rows" >"$dir/fifo.csv" &
reader=$!
sleep 0.5  # the reader is there before the writer
cat tests/cli/convert_batch.csv >"$dir/rows"
wait "$reader" || fail "from the FIFO: status $?"
[ "$(wc -l <"$dir/fifo.csv")" -gt 1 ] || fail "from the FIFO: only $(wc -l <"$dir/fifo.csv") line(s)"
cmp -s "$dir/file.csv" "$dir/fifo.csv" || fail "the FIFO's answers differ from the file's"

run convert --batch "" >/dev/null 2>"$dir/err"
[ $? -eq 2 ] || fail "--batch '': status not 2"
grep -q '^chronel convert: --batch needs a file name' "$dir/err" || fail "--batch '': $(cat "$dir/err")"
echo "convert --batch FIFO: all checks passed"
