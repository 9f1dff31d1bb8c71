#pragma once
// A year of the almanac: every day's rows as a text table or CSV, and the year's principal
// phases, equinoxes and solstices as an iCalendar file.

#include <string>
#include <vector>

#include "astro/core/almanac.h"

namespace chronel {

// The almanac of every day of the Gregorian year (astronomical numbering) at the place, each
// day searched with DaySearchOffset (locations/core/place_clock.h).
std::vector<Almanac> ComputeAlmanacYear(int year, double latitude, double longitude,
                                        const UtcOffsetAt& clockOffset);

// One header line, then one line per day: the date, the twelve event rows (clock time or
// state), the noon altitude, the day length, the Moon's illumination, age and waxing, ΔT and
// the principal phases of that clock day ("Full Moon 10:03", several joined by "; "); then the
// second event of each of the ten rise, set, dawn and dusk rows on a day with two of the kind
// ("astronomicalDuskSecond", empty on other days). Every event is in the row of the day whose
// date the clocks showed at it, "24:00" in the day's last half minute.
// CSV: comma-separated, fields quoted only when they need it (RFC 4180), lines end in "\n".
std::string AlmanacYearCsv(const std::vector<Almanac>& days);
// Text: the same columns aligned with blanks for reading or printing.
std::string AlmanacYearText(const std::vector<Almanac>& days);

// An iCalendar file (RFC 5545) with one event per principal phase and per equinox and
// solstice whose UT instant falls in the Gregorian year: DTSTART in UTC at the instant's
// minute, a UID made of the kind and the instant (the same event always gets the same UID),
// SUMMARY "Full Moon", "June solstice", ...; DTSTAMP is stampJdUt (the time of export).
// Lines end in CRLF and are folded at 75 octets. Only a year IcsHoldsYear accepts can be
// written: for any other the result is empty (CSV and JSON hold every year).
std::string AlmanacYearIcs(int year, double stampJdUt);

// Whether an iCalendar file can hold the year: its dates are four digits of a year AD
// (RFC 5545, 3.3.4: date-fullyear = 4DIGIT), and calendar programs refuse year 0; so 1 to
// 9999, no year before Christ and none from 10 000.
constexpr int kIcsFirstYear = 1;
constexpr int kIcsLastYear = 9999;
constexpr bool IcsHoldsYear(int year) { return year >= kIcsFirstYear && year <= kIcsLastYear; }

// A content line of iCalendar folded at 75 octets (never inside a UTF-8 sequence), each
// physical line ending in CRLF.
std::string FoldIcsLine(const std::string& line);

}  // namespace chronel
