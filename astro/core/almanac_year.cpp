/*
 * Builds a year of daily almanacs for one place and writes it as CSV, as an aligned text table, or
 * as an iCalendar file of the year's lunar phases, equinoxes and solstices. ComputeAlmanacYear
 * computes one Almanac per Gregorian day; CSV and table both flatten each day through RowFields,
 * whose field order must match kColumns. The iCalendar path does not use the daily almanacs: it
 * gathers UT instants from the phase and season functions, sorts them, writes each as a UTC minute
 * through IcsUtc and folds every line through FoldIcsLine.
 */
#include "astro/core/almanac_year.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "astro/core/almanac_texts.h"
#include "calendar/day_numbers.h"
#include "locations/core/place_clock.h"
#include "platform/core/csv_field.h"

namespace chronel {
namespace {

// Header names in RowFields' order; the two must change together or values land under the wrong
// heading.
constexpr const char* kColumns[] = {
    "date",          "astronomicalDawn", "nauticalDawn", "civilDawn",        "sunrise",
    "solarNoon",     "sunset",           "civilDusk",    "nauticalDusk",     "astronomicalDusk",
    "moonrise",      "moonTransit",      "moonset",      "solarNoonAltitude", "dayLength",
    "moonIllumination", "moonAge",       "moonWaxing",   "deltaT",           "phases",
    // The second event of a kind on a day that has two; appended, so the columns before keep
    // their places.
    "astronomicalDawnSecond", "nauticalDawnSecond", "civilDawnSecond", "sunriseSecond", "sunsetSecond",
    "civilDuskSecond", "nauticalDuskSecond", "astronomicalDuskSecond", "moonriseSecond", "moonsetSecond",
};

std::string OneDecimal(double x) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", x);
    return buf;
}

// Phases whose clock date is the day itself, "Full Moon 10:03".
std::string PhasesOfTheDay(const Almanac& a, const AlmanacTexts& t) {
    std::string out;
    for (std::size_t i = 0; i < a.phases.size() && i < t.phases.size(); ++i) {
        const std::string& local = t.phases[i].local;  // "YYYY-MM-DD HH:MM"
        // A phase is listed when the date before the blank in its clock text equals the day's date
        // text, so it shows on the clock's day even where its UT date differs.
        const std::size_t blank = local.rfind(' ');
        if (blank == std::string::npos || local.substr(0, blank) != t.date) continue;
        if (!out.empty()) out += "; ";
        out += t.phases[i].phase + " " + local.substr(blank + 1);
    }
    return out;
}

std::vector<std::string> RowFields(const Almanac& a) {
    const AlmanacTexts t = FormatAlmanacTexts(a);
    return {t.date,
            t.astronomicalDawn,
            t.nauticalDawn,
            t.civilDawn,
            t.sunrise,
            t.solarNoon,
            t.sunset,
            t.civilDusk,
            t.nauticalDusk,
            t.astronomicalDusk,
            t.moonrise,
            t.moonTransit,
            t.moonset,
            t.solarNoonAltitude ? OneDecimal(*t.solarNoonAltitude) : std::string(),
            t.dayLength,
            OneDecimal(t.moonIllumination),
            OneDecimal(t.moonAge),
            t.moonWaxing ? "true" : "false",
            OneDecimal(t.deltaT),
            PhasesOfTheDay(a, t),
            t.astronomicalDawnSecond,
            t.nauticalDawnSecond,
            t.civilDawnSecond,
            t.sunriseSecond,
            t.sunsetSecond,
            t.civilDuskSecond,
            t.nauticalDuskSecond,
            t.astronomicalDuskSecond,
            t.moonriseSecond,
            t.moonsetSecond};
}

// "20260103T100300Z" of a UT Julian Day rounded to the minute.
// "YYYYMMDDTHHMM00Z", or nothing when the instant's minute lies outside the years
// iCalendar holds (a sign or a fifth digit would be lost or misread).
std::optional<std::string> IcsUtc(double jdUt) {
    // Only the 17-character form has a four-digit non-negative year: "-0005-..." starts with a
    // minus, "10000-..." is 18 long, and year 0000 is refused too. Dropping '-', ':' and the final
    // 'Z' and adding "00Z" turns "2026-01-03T10:03Z" into "20260103T100300Z".
    const std::string iso = FormatUtInstant(jdUt);  // "YYYY-MM-DDTHH:MMZ", "-0005-...", "10000-..."
    if (iso.size() != 17 || iso[0] == '-' || iso.compare(0, 4, "0000") == 0) return std::nullopt;
    std::string out;
    for (char c : iso.substr(0, iso.size() - 1)) {
        if (c != '-' && c != ':') out += c;
    }
    return out + "00Z";
}

struct YearEvent {
    double jdUt;
    std::string summary;
    std::string uidKind;
};

}  // namespace

// One almanac for each day from 1 January up to the next 1 January, 365 or 366; each day gets its
// own search offset from DaySearchOffset and clockOffset rather than one for the whole year.
std::vector<Almanac> ComputeAlmanacYear(int year, double latitude, double longitude,
                                        const UtcOffsetAt& clockOffset) {
    std::vector<Almanac> days;
    const double first = GregorianToJD(1, 1, year);
    const double end = GregorianToJD(1, 1, year + 1);
    days.reserve(366);
    for (double jd = first; jd < end; jd += 1.0) {
        const CalendarDate d = JDToGregorian(jd);
        days.push_back(ComputeAlmanac(d.year, d.month, d.day, latitude, longitude,
                                      DaySearchOffset(d.year, d.month, d.day, clockOffset),
                                      clockOffset));
    }
    return days;
}

std::string AlmanacYearCsv(const std::vector<Almanac>& days) {
    std::string out;
    // Only the first header name has no comma before it, since out is still empty then.
    for (const char* c : kColumns) out += std::string(out.empty() ? "" : ",") + c;
    out += "\n";
    for (const Almanac& a : days) {
        const std::vector<std::string> fields = RowFields(a);
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (i) out += ',';
            AppendCsvValue(out, fields[i]);
        }
        out += "\n";
    }
    return out;
}

std::string AlmanacYearText(const std::vector<Almanac>& days) {
    std::vector<std::vector<std::string>> rows;
    rows.emplace_back(std::begin(kColumns), std::end(kColumns));
    for (const Almanac& a : days) rows.push_back(RowFields(a));
    // Each column's width is its widest cell over the header and all days; every cell but a row's
    // last is padded to it, two blanks separate columns, and trailing blanks are trimmed, since
    // empty second-event columns at the end would leave runs of spaces.
    std::vector<std::size_t> width(rows[0].size(), 0);
    for (const auto& r : rows) {
        for (std::size_t i = 0; i < r.size(); ++i) width[i] = std::max(width[i], r[i].size());
    }
    std::string out;
    for (const auto& r : rows) {
        std::string line;
        for (std::size_t i = 0; i < r.size(); ++i) {
            if (i) line += "  ";
            line += r[i];
            if (i + 1 < r.size()) line += std::string(width[i] - r[i].size(), ' ');
        }
        while (!line.empty() && line.back() == ' ') line.pop_back();
        out += line + "\n";
    }
    return out;
}

std::string FoldIcsLine(const std::string& line) {
    std::string out;
    std::size_t start = 0;
    // Lines over 75 octets fold with CRLF and a leading blank: the first piece holds 75 octets,
    // each later one 74 plus the blank, so 160 octets become 75, 74 and 11; every line ends in
    // CRLF.
    std::size_t limit = 75;  // octets of the first line; continuation lines lose one to the blank
    while (line.size() - start > limit) {
        std::size_t cut = start + limit;
        // Never split a UTF-8 sequence: back up over continuation bytes 10xxxxxx.
        while (cut > start && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;
        out += line.substr(start, cut - start) + "\r\n ";
        start = cut;
        limit = 74;
    }
    return out + line.substr(start) + "\r\n";
}

std::string AlmanacYearIcs(int year, double stampJdUt) {
    // A year that IcsHoldsYear refuses gives an empty text, not a calendar.
    if (!IcsHoldsYear(year)) return {};
    const double begin = GregorianToJD(1, 1, year);
    const double end = GregorianToJD(1, 1, year + 1);
    std::vector<YearEvent> events;

    static constexpr const char* kPhaseUid[] = {"new-moon", "first-quarter", "full-moon",
                                                "last-quarter"};
    // One quarter after the last phase before 1 January is the first phase at or after it; the
    // loop stops at the first phase at or past the next 1 January.
    for (long long q = LastPhaseBefore(begin) + 1;; ++q) {
        const PhaseInstant p = PhaseOfQuarter(q);
        if (p.jdUt >= end) break;
        events.push_back({p.jdUt, std::string(PhaseName(p.kind)), kPhaseUid[p.kind]});
    }
    static constexpr const char* kSeasonUid[] = {"march-equinox", "june-solstice",
                                                 "september-equinox", "december-solstice"};
    // Each of the four seasons of the year is kept only if its UT instant falls within the year's
    // UT bounds.
    for (int kind = 0; kind < 4; ++kind) {
        const auto k = static_cast<SeasonKind>(kind);
        const double ut = SeasonInstantUt(year, k);
        if (ut >= begin && ut < end) events.push_back({ut, std::string(SeasonName(k)), kSeasonUid[kind]});
    }
    // Phases and seasons are gathered separately; sorting by UT interleaves them into calendar
    // order.
    std::sort(events.begin(), events.end(),
              [](const YearEvent& a, const YearEvent& b) { return a.jdUt < b.jdUt; });

    std::string out;
    auto line = [&out](const std::string& l) { out += FoldIcsLine(l); };
    line("BEGIN:VCALENDAR");
    line("VERSION:2.0");
    line("PRODID:-//Chronel//Almanac//EN");
    line("CALSCALE:GREGORIAN");
    line("METHOD:PUBLISH");
    // A clock set outside the years iCalendar holds stamps the file with the year's start.
    const std::string stamp = IcsUtc(stampJdUt).value_or(*IcsUtc(begin));
    for (const YearEvent& e : events) {
        // An event in the last half minute of 9999 rounds into 10000: left out.
        const std::optional<std::string> maybeStart = IcsUtc(e.jdUt);
        if (!maybeStart) continue;
        const std::string& start = *maybeStart;
        line("BEGIN:VEVENT");
        // The UID depends only on the event's kind and start minute, so exporting the same year
        // again gives the same UIDs.
        line("UID:" + e.uidKind + "-" + start + "@almanac.chronel");
        line("DTSTAMP:" + stamp);
        line("DTSTART:" + start);
        line("SUMMARY:" + e.summary);
        // The comma is written "\\," because iCalendar text values escape commas.
        line("DESCRIPTION:" + e.summary + " at " + FormatUtInstant(e.jdUt) +
             " Universal Time (geocentric instant\\, the same everywhere on Earth).");
        line("TRANSP:TRANSPARENT");
        line("END:VEVENT");
    }
    line("END:VCALENDAR");
    return out;
}

}  // namespace chronel
