/*
 * Reads the text of a reigns table and appends its region and reign lines to a ReignTable that may
 * already hold entries. Reader views the text, refuses it outright if it contains a NUL byte, and
 * then hands each non-blank, non-comment line to ReadRegion or ReadReign. A faulty line produces a
 * Fault, which counts it, remembers the first one and writes "<source>:<line>: <problem>" to the
 * error stream; the remaining lines are still read. Once every line is read, ReportUnknownRealms
 * checks the realms of the newly added reigns against every region line. The two LoadReigns
 * functions are the entry points.
 */
#include "history/core/regnal_years/reigns_file.h"

#include <algorithm>
#include <cmath>
#include <ostream>

#include "calendar/day_numbers.h"
#include "history/core/regions/region_names.h"
#include "history/core/regnal_years/regnal_date.h"
#include "history/core/regnal_years/regnal_years.h"
#include "platform/core/data_text_check.h"
#include "platform/core/safe_read.h"
#include "platform/core/text_lines.h"
#include "platform/core/trim_space.h"
#include "platform/core/whole_number.h"

namespace chronel {
namespace {

// The Calendar (New Style) Act 1750: Wednesday 2 September 1752 (Julian) was followed by
// Thursday 14 September 1752 (Gregorian).
constexpr ReignDate kLastJulianDay{1752, 9, 2, false};
// ReadDate compares both switch-over days by the key year*10000+month*100+day, so 2 September 1752
// becomes 17520902; the order is correct because month and day each stay below 100.
constexpr ReignDate kFirstGregorianDay{1752, 9, 14, true};

// Splits at every separator and trims each part, so "a|b|" yields three parts with an empty last
// one. ReadReign's field count and empty-field check therefore catch a trailing separator, and an
// empty input yields one empty part.
std::vector<std::string_view> Split(std::string_view s, char separator) {
    std::vector<std::string_view> parts;
    parts.reserve(8);  // a reign line's seven fields without growing
    while (true) {
        const std::size_t at = s.find(separator);
        parts.push_back(TrimSpace(s.substr(0, at)));
        if (at == std::string_view::npos) return parts;
        s.remove_prefix(at + 1);
    }
}

bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// Text longer than four characters is refused before it is parsed, which caps a year at 9999. A
// minus sign can get through here; ReadDate rejects the value later through its year, month or day
// checks.
std::optional<int> Number(std::string_view digits) {
    if (digits.size() > 4) return std::nullopt;
    return ReadWholeInt(digits, NumberSign::MinusOnly);
}

// "1625-03-27 Julian", "1952-02-06 Gregorian"; the problem in why otherwise.
std::optional<ReignDate> ReadDate(std::string_view text, std::string& why) {
    // Traced on "1625-03-27 Julian": iso is "1625-03-27" and calendar is "Julian". Without a blank
    // the calendar is empty, and the format message is given.
    text = TrimSpace(text);
    const std::size_t blank = text.find(' ');
    const std::string_view iso = text.substr(0, blank);
    const std::string_view calendar = blank == std::string_view::npos ? std::string_view() : TrimSpace(text.substr(blank));
    ReignDate d;
    if (calendar == "Julian") {
        d.gregorian = false;
    } else if (calendar == "Gregorian") {
        d.gregorian = true;
    } else {
        why = "date \"" + std::string(text) + "\" needs YYYY-MM-DD and \"Julian\" or \"Gregorian\"";
        return std::nullopt;
    }
    std::optional<int> y, m, day;
    const std::size_t dash1 = iso.find('-');
    // Exactly two dashes are needed. With one dash or with three, y, m and day remain unset and
    // the YYYY-MM-DD message is reported.
    const std::size_t dash2 = dash1 == std::string_view::npos ? dash1 : iso.find('-', dash1 + 1);
    if (dash2 != std::string_view::npos && iso.find('-', dash2 + 1) == std::string_view::npos) {
        y = Number(TrimSpace(iso.substr(0, dash1)));
        m = Number(TrimSpace(iso.substr(dash1 + 1, dash2 - dash1 - 1)));
        day = Number(TrimSpace(iso.substr(dash2 + 1)));
    }
    if (!y || !m || !day || *y < 1) {
        why = "date \"" + std::string(text) + "\" needs YYYY-MM-DD, years 1 to 9999";
        return std::nullopt;
    }
    d.year = *y;
    d.month = *m;
    d.day = *day;
    // A month outside 1..12 gives a length of 0, so every day fails the check. For example,
    // 1700-02-29 is accepted as Julian but refused as Gregorian.
    const int length = d.month >= 1 && d.month <= 12
                           ? (d.gregorian ? GregorianMonthLength(d.month, d.year) : JulianMonthLength(d.month, d.year))
                           : 0;
    if (d.day < 1 || d.day > length) {
        why = "no such " + std::string(calendar) + " date: " + std::string(iso);
        return std::nullopt;
    }
    const auto key = [](const ReignDate& r) { return r.year * 10000 + r.month * 100 + r.day; };
    if (!d.gregorian && key(d) > key(kLastJulianDay)) {
        why = "a Julian date after 2 September 1752: " + std::string(iso) + " (write the Gregorian date)";
        return std::nullopt;
    }
    if (d.gregorian && key(d) < key(kFirstGregorianDay)) {
        why = "a Gregorian date before 14 September 1752: " + std::string(iso) + " (write the Julian date)";
        return std::nullopt;
    }
    return d;
}

// "-" stands for no names. Empty parts are dropped, so "a,,b" gives two names.
std::vector<std::string> Names(std::string_view field) {
    std::vector<std::string> names;
    if (field == "-") return names;
    // The parts between commas, read in place (no list of parts made first).
    while (true) {
        const std::size_t comma = field.find(',');
        const std::string_view part = TrimSpace(field.substr(0, comma));
        if (!part.empty()) names.emplace_back(part);
        if (comma == std::string_view::npos) return names;
        field.remove_prefix(comma + 1);
    }
}

class Reader {
public:
    // m_text views the caller's text, and m_lines reads from it; that text must stay alive until
    // Run returns.
    Reader(std::string_view text, std::string_view source, ReignTable& table, std::ostream& errors)
        : m_text(WithoutByteOrderMark(text)), m_lines(m_text, kMaxDataLineLength), m_source(source), m_table(table),
          m_errors(errors) {}

    ReignsLoadResult Run() {
        m_result.opened = true;
        // A NUL byte gives one fault at its line and nothing is appended, so the file is handled
        // as a whole rather than line by line.
        if (const std::optional<int> nul = FirstNulByteLine(m_text)) {
            m_lineNumber = *nul;
            Fault(NotATextFile(*nul));
            return m_result;
        }
        // This is the index of the first reign this read appends. ReportUnknownRealms uses it to
        // check only this file's reigns, though against every region in the table.
        const std::size_t firstReign = m_table.reigns.size();
        TextLine line;
        while (m_lines.Next(line)) {
            ++m_lineNumber;
            if (line.tooLong) {
                Fault("line longer than " + std::to_string(kMaxDataLineLength) + " bytes");
                continue;
            }
            if (const std::string problem = LineTextProblem(line.text); !problem.empty()) {
                Fault(problem + "; the line is left out");
                continue;
            }
            const std::string_view text = TrimSpace(line.text);
            if (text.empty() || text.front() == '#') continue;
            // The prefix is seven characters long, so substr(7) keeps "NAME = REALM, ...". A line
            // that does not start this way is read as a reign line.
            if (StartsWith(text, "region ")) {
                ReadRegion(text.substr(7));
            } else {
                ReadReign(text);
            }
        }
        ReportUnknownRealms(firstReign);
        return m_result;
    }

private:
    // Every fault is counted and written out, but only the first one's line and text are kept in
    // the result.
    void Fault(const std::string& problem) {
        if (m_result.faults++ == 0) {
            m_result.firstFaultLine = m_lineNumber;
            m_result.firstFault = problem;
        }
        m_errors << m_source << ':' << m_lineNumber << ": " << problem << '\n';
    }

    void ReadRegion(std::string_view text) {
        const std::size_t equals = text.find('=');
        if (equals == std::string_view::npos) return Fault("region line needs \"region NAME = REALM, ...\"");
        const std::string_view name = TrimSpace(text.substr(0, equals));
        bool known = false;
        // The name has to match one of g_regionNames exactly.
        for (std::string_view region : g_regionNames) known = known || region == name;
        if (!known) return Fault("\"" + std::string(name) + "\" is none of the regions");
        std::vector<std::string> realms = Names(TrimSpace(text.substr(equals + 1)));
        if (realms.empty()) return Fault("region " + std::string(name) + " names no realm");
        // When a region appears twice, the first line is kept, including a region loaded earlier
        // into the same table.
        for (const RegionRealms& earlier : m_table.regions)
            if (earlier.region == name) return Fault("region " + std::string(name) + " has a region line already; left out");
        m_table.regions.push_back({std::string(name), std::move(realms)});
        ++m_result.regionsLoaded;
    }

    // "accession", "from DATE", "Ascension Day", "from DATE & DATE", each optionally followed
    // by "; or from DATE".
    bool ReadYears(std::string_view text, Reign& reign, std::string& why) {
        // Only the first ';' divides the field: the part before it is the main count, and the part
        // after must be "or from DATE", whose eight-character prefix is skipped. The other reading
        // is always counted by anniversary.
        const std::size_t semicolon = text.find(';');
        const std::string_view main = TrimSpace(text.substr(0, semicolon));
        if (semicolon != std::string_view::npos) {
            const std::string_view other = TrimSpace(text.substr(semicolon + 1));
            if (!StartsWith(other, "or from ")) {
                why = "a second reading needs \"; or from DATE\", found \"" + std::string(other) + "\"";
                return false;
            }
            const auto date = ReadDate(other.substr(8), why);
            if (!date) return false;
            reign.otherReading = RegnalCount{RegnalCount::Start::Anniversary, *date};
        }
        // For "accession", year 1 starts on the reign's own first day.
        if (main == "accession") {
            reign.years = {RegnalCount::Start::Anniversary, reign.firstDate};
        } else if (main == "Ascension Day") {
            // Year 1 begins on the first day, so that must be an Ascension Day (John was crowned
            // on Ascension Day 1199, 27 May).
            const DayNumber ascension = AscensionDay(reign.firstDate.year);
            // AscensionDay uses the Julian computus, so a Gregorian first day is refused. The
            // Julian first day's day number has to equal that year's Ascension Day.
            if (reign.firstDate.gregorian || ascension != reign.first) {
                why = "years from Ascension Day need a Julian first day that is Ascension Day (in " +
                      std::to_string(reign.firstDate.year) + ": " + FormatRealmDay(ascension) + ")";
                return false;
            }
            reign.years = {RegnalCount::Start::AscensionDay, reign.firstDate};
        } else if (StartsWith(main, "from ")) {
            // "from A & B" produces a joint reign, where A is the main count and B is the second
            // number.
            const std::vector<std::string_view> dates = Split(main.substr(5), '&');
            if (dates.size() > 2) {
                why = "at most two counts: \"" + std::string(main) + "\"";
                return false;
            }
            const auto first = ReadDate(dates[0], why);
            if (!first) return false;
            reign.years = {RegnalCount::Start::Anniversary, *first};
            if (dates.size() == 2) {
                const auto second = ReadDate(dates[1], why);
                if (!second) return false;
                reign.jointYears = RegnalCount{RegnalCount::Start::Anniversary, *second};
            }
        } else {
            why = "years \"" + std::string(main) + "\": not \"accession\", \"Ascension Day\" or \"from DATE\"";
            return false;
        }
        // (A second reading may begin before the first day: it extends the period for itself.)
        for (const RegnalCount* count : {&reign.years, reign.jointYears ? &*reign.jointYears : nullptr}) {
            if (count && DayNumberOf(count->epoch) > reign.first) {
                why = "a count of years that begins after the first day of the reign";
                return false;
            }
        }
        return true;
    }

    void ReadReign(std::string_view text) {
        // An extra or missing '|' changes the field count, so the line is refused before any field
        // is read.
        const std::vector<std::string_view> fields = Split(text, '|');
        if (fields.size() != 7) {
            return Fault("a reign line needs 7 fields split by '|' (realms, name, first day, last day, years, "
                         "Latin, abbreviations), found " + std::to_string(fields.size()));
        }
        static constexpr const char* kFieldNames[] = {"realms", "name", "first day", "last day",
                                                      "years", "Latin genitive", "abbreviations"};
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (fields[i].empty()) return Fault(std::string("empty field: ") + kFieldNames[i]);
        }
        Reign reign;
        reign.line = m_lineNumber;
        reign.realms = Names(fields[0]);
        if (reign.realms.empty()) return Fault("no realm");
        reign.name = std::string(fields[1]);
        std::string why;
        const auto first = ReadDate(fields[2], why);
        if (!first) return Fault("first day: " + why);
        reign.firstDate = *first;
        reign.first = DayNumberOf(*first);
        // "-" marks an open reign: last is set to first, lastDate stays empty, and reigning
        // records that the period continues.
        if (fields[3] == "-") {
            reign.reigning = true;
            reign.last = reign.first;
        } else {
            const auto last = ReadDate(fields[3], why);
            if (!last) return Fault("last day: " + why);
            reign.lastDate = *last;
            reign.last = DayNumberOf(*last);
            if (reign.last < reign.first) return Fault("the last day comes before the first");
        }
        // The years are read after the first day because "accession" and "Ascension Day" both rely
        // on reign.first and reign.firstDate.
        if (!ReadYears(fields[4], reign, why)) return Fault("years: " + why);
        reign.latin = Names(fields[5]);
        reign.abbreviations = Names(fields[6]);
        // Each abbreviation is compared with those before it, so "Car., Chas., Car." faults at the
        // third one. The reign is still kept, because this Fault does not return.
        for (std::size_t a = 0; a < reign.abbreviations.size(); ++a)
            if (std::find(reign.abbreviations.begin(), reign.abbreviations.begin() + static_cast<std::ptrdiff_t>(a),
                          reign.abbreviations[a]) != reign.abbreviations.begin() + static_cast<std::ptrdiff_t>(a))
                Fault("the abbreviation \"" + reign.abbreviations[a] + "\" is given twice");
        // A reign with the same name, first day and realm list as any reign already in the table,
        // including one from an earlier load, is left out.
        for (const Reign& other : m_table.reigns) {
            if (other.name == reign.name && other.first == reign.first && other.realms == reign.realms)
                return Fault("the same reign as line " + std::to_string(other.line) + " (" + reign.name +
                             ", from the same day); left out");
        }
        // The forms are made only after every field is filled and before the reign is moved into
        // the table.
        reign.forms = ReadingFormsOf(reign);
        m_table.reigns.push_back(std::move(reign));
        ++m_result.reignsLoaded;
    }

    // A realm of a reign that no region line names is never read: its years are counted
    // nowhere (a misspelt realm). Said once per realm, at its first reign's line.
    void ReportUnknownRealms(std::size_t firstReign) {
        // When there are no region lines, no realm can be judged unknown, so nothing is reported.
        if (m_table.regions.empty()) return;  // no region line at all: nothing to tell a realm by
        std::vector<std::string> reported;
        // m_lineNumber is set to each offending reign's line so that Fault names that line;
        // afterwards it is restored to the last line read.
        const int lastLine = m_lineNumber;
        for (std::size_t r = firstReign; r < m_table.reigns.size(); ++r) {
            for (const std::string& realm : m_table.reigns[r].realms) {
                const bool named = std::any_of(m_table.regions.begin(), m_table.regions.end(), [&](const RegionRealms& g) {
                    return std::find(g.realms.begin(), g.realms.end(), realm) != g.realms.end();
                });
                if (named || std::find(reported.begin(), reported.end(), realm) != reported.end()) continue;
                reported.push_back(realm);
                m_lineNumber = m_table.reigns[r].line;
                Fault("realm \"" + realm + "\" is named by no region line; its years are counted nowhere");
            }
        }
        m_lineNumber = lastLine;
    }

    std::string_view m_text;
    TextLines m_lines;
    std::string_view m_source;
    ReignTable& m_table;
    std::ostream& m_errors;
    int m_lineNumber = 0;
    ReignsLoadResult m_result;
};

}  // namespace

// The date is converted in the calendar it names, so the same written date gives different day
// numbers as Julian and as Gregorian.
DayNumber DayNumberOf(const ReignDate& date) {
    return date.gregorian ? GregorianDayNumber(date.day, date.month, date.year)
                          : JulianDayNumber(date.day, date.month, date.year);
}

ReignsLoadResult LoadReigns(std::string_view text, std::string_view sourceName, ReignTable& table,
                            std::ostream& errors) {
    // The Reader is a temporary; text must outlive the call.
    return Reader(text, sourceName, table, errors).Run();
}

ReignsLoadResult LoadReigns(const std::filesystem::path& path, ReignTable& table, std::ostream& errors) {
    // When no text comes back, the default result is returned, with opened false and nothing
    // appended.
    const std::optional<std::string> text = ReadDataFileText(path, kMaxReignsFileBytes, errors, "regnal years");
    if (!text) return {};
    // *text stays alive until Run returns, and the path's string names the source in messages.
    return Reader(*text, path.string(), table, errors).Run();
}

}  // namespace chronel
