#!/bin/sh
# Renders chronel.1 as man does and checks it: groff reports no problem, and every option that
# `chronel --help` and each subcommand's --help name is in the rendered page.
#
# Usage: check_man_page.sh MAN_PAGE CHRONEL
set -u
page=$1 chronel=$2
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

command -v groff >/dev/null 2>&1 || { echo "groff not found: install the Debian package groff-base" >&2; exit 1; }
[ -s "$page" ] || { echo "FAIL: no manual page at $page" >&2; exit 1; }

# -ww: every warning; -z: no output, only the diagnostics.
problems=$(groff -man -Tutf8 -ww -z "$page" 2>&1)
[ -z "$problems" ] || fail "groff warns: $problems"
# -P-cbou: plain text, without bold or underline by overstriking or escape sequences.
text=$(groff -man -Tutf8 -P-cbou "$page" 2>/dev/null)
if command -v man >/dev/null 2>&1; then
  man_text=$(MANWIDTH=80 man -l "$page" 2>&1 | sed 's/.\x08//g') || fail "man -l failed: $man_text"
  echo "$man_text" | grep -q "chronel day" || fail "man -l shows no 'chronel day'"
fi

for sub in "" day almanac convert easter calendars; do
  # shellcheck disable=SC2086
  help=$(cd / && "$chronel" $sub --help) || fail "chronel $sub --help failed"
  for option in $(echo "$help" | grep -o -- '--[a-z][a-z-]*' | sort -u); do
    echo "$text" | grep -q -- "$option" || fail "'$option' of chronel $sub --help is not in the page"
  done
  [ -z "$sub" ] || echo "$text" | grep -q "^   chronel $sub" || fail "no subsection chronel $sub"
done

if [ "$failures" -ne 0 ]; then
  echo "$failures manual page check(s) failed" >&2
  exit 1
fi
echo "chronel.1 renders and names every option"
