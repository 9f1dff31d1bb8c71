#!/usr/bin/env bash
# Runs every benchmark of a build folder and prints the figures: make bench.
#   run_benchmarks.sh [BUILD] [BASELINE_BUILD]
# With a second build folder (another checkout's, e.g. the main branch's: make bench
# BASELINE=../main/build), the command line is timed beside that build's, in the same rounds.
set -euo pipefail
build=${1:-build}
baseline=${2:-}
for b in "$build"/bench/*_bench; do
  [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  "$b" --benchmark_min_time=0.2
done
if [ -x "$build/bench/command-line-timing" ]; then
  echo "== command-line timing"
  if [ -n "$baseline" ]; then
    "$build/bench/command-line-timing" "$build/app/chronel" 51 "$(realpath "$baseline")/app/chronel"
  else
    "$build/bench/command-line-timing" "$build/app/chronel"
  fi
fi
if [ -x "$build/bench/window-timing" ]; then
  echo "== window timing"
  "$build/bench/window-timing" "$build/tools/chronel-driver" "$build/bench/bare-dialog"
fi
if [ -x "$build/bench/side-window-click-timing" ]; then
  echo "== click timing with the Almanac open"
  "$build/bench/side-window-click-timing" 5000 20 both almanac
  echo "== click timing with the Calendars window open"
  "$build/bench/side-window-click-timing" 5000 20 both calendars
  echo "== click timing with the Month window open; its opening and a month step"
  "$build/bench/side-window-click-timing" 5000 20 both month
fi
