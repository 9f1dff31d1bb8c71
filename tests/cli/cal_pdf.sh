#!/bin/bash
# chronel cal --format pdf as a user runs it: the same bytes to a file (-o) and through a
# redirect, a PDF file by its first line, a terminal refused (status 2, standard output left
# alone) and, where poppler-utils and qpdf are installed, the texts a PDF reader extracts from
# the page, every font embedded, the file's structure sound; and with no font at all (a
# fontconfig configuration of no folder) the page still written, its characters named once on
# standard error.
# Usage: cal_pdf.sh CHRONEL (run from the repository root)
set -u
chronel=$1
status=0
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
run() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$chronel" "$@"; }
fail() { echo "$*"; status=1; }

run cal --region "United Kingdom" 9 1752 --format pdf -o "$dir/file.pdf" || fail "-o FILE: status $?"
run cal --region "United Kingdom" 9 1752 --format pdf >"$dir/redirect.pdf" || fail "redirect: status $?"
cmp -s "$dir/file.pdf" "$dir/redirect.pdf" || fail "-o FILE and the redirect differ"
[ "$(head -n 1 "$dir/file.pdf")" = "%PDF-1.4" ] || fail "no %PDF-1.4 header"
[ "$(tail -c 6 "$dir/file.pdf")" = "%%EOF" ] || fail "no %%EOF at the end"

# A terminal: script(1) gives the command one. The message and the usage line, no PDF.
if command -v script >/dev/null; then
  script -qec "env -u DISPLAY $chronel cal 1752 --format pdf" /dev/null </dev/null >"$dir/tty.txt" 2>&1
  got=$?
  [ "$got" -eq 2 ] || fail "terminal: status $got"
  grep -q "^chronel cal: refusing to write PDF to a terminal; use -o FILE or redirect" "$dir/tty.txt" ||
    fail "terminal: $(head -n 1 "$dir/tty.txt")"
  grep -q "%PDF" "$dir/tty.txt" && fail "terminal: PDF written"
fi

if command -v pdftotext >/dev/null; then
  pdftotext "$dir/file.pdf" "$dir/month.txt" || fail "pdftotext cannot read the month"
  for text in "September 1752, United Kingdom" "The day after 2 September 1752 was 14 September 1752." \
              "Wednesday" "First Quarter"; do
    grep -qF "$text" "$dir/month.txt" || fail "the month's page misses: $text"
  done
  run cal --region "United Kingdom" 1752 --format pdf -o "$dir/year.pdf"
  [ "$(pdfinfo "$dir/year.pdf" | sed -n 's/^Pages: *//p')" = 1 ] || fail "the year is not one page"
  pdftotext "$dir/year.pdf" "$dir/year.txt"
  for text in "1752, United Kingdom" January December "Easter Sunday"; do
    grep -qF "$text" "$dir/year.txt" || fail "the year's page misses: $text"
  done
  # pdffonts: a head of two lines, then a font a line whose emb, sub and uni columns say yes.
  for pdf in "$dir/file.pdf" "$dir/year.pdf"; do
    fonts=$(pdffonts "$pdf" | tail -n +3)
    [ -n "$fonts" ] || fail "no font in $pdf"
    echo "$fonts" | grep -v " yes yes yes " && fail "a font not embedded as a subset with its Unicode map"
  done
fi
cat >"$dir/fonts.conf" <<EOF
<?xml version="1.0"?>
<fontconfig><cachedir>$dir/font-cache</cachedir></fontconfig>
EOF
FONTCONFIG_FILE="$dir/fonts.conf" run cal --region "United Kingdom" 9 1752 --format pdf -o "$dir/nofont.pdf" \
  2>"$dir/nofont.err" || fail "no font: status $?"
[ "$(head -n 1 "$dir/nofont.pdf")" = "%PDF-1.4" ] || fail "no font: no PDF written"
[ "$(wc -l <"$dir/nofont.err")" -eq 1 ] || fail "no font: not one line on standard error: $(cat "$dir/nofont.err")"
grep -q "^chronel cal: no installed font has U+0053 (S), U+0065 (e), " "$dir/nofont.err" ||
  fail "no font: $(head -c 200 "$dir/nofont.err")"
[ "$(grep -o "U+0031 (1)" "$dir/nofont.err" | wc -l)" -eq 1 ] || fail "no font: a character named more than once"

if command -v qpdf >/dev/null; then
  for pdf in "$dir/file.pdf" "$dir/year.pdf" "$dir/nofont.pdf"; do
    qpdf --check "$pdf" >"$dir/check.txt" 2>&1 || fail "qpdf --check: $(cat "$dir/check.txt")"
  done
fi
exit $status
