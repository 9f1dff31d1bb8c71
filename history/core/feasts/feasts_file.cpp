/*
 * Reads feast definitions from text, one per line, and appends them to a FeastCatalogue. Each bad
 * line is reported on the error stream and reading goes on. Reader::Run checks the whole text for
 * NUL bytes and each line for length and text problems. ReadLine then splits a line into rule,
 * validity and names, fills a Feast pattern through ReadRule and ReadValidity, and turns a series
 * rule into one feast per member, with names built by MemberName. NameHashes indexes by hash every
 * name already in the catalogue, including names present before loading, so EarlierFeastNamed can
 * drop a name an earlier feast has by comparing keys, not hashes.
 */
#include "history/core/feasts/feasts_file.h"

#include <array>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "calendar/day_numbers.h"
#include "history/core/regions/local_date.h"
#include "platform/core/data_text_check.h"
#include "platform/core/safe_read.h"
#include "platform/core/text_lines.h"
#include "platform/core/trim_space.h"
#include "platform/core/whole_number.h"

namespace chronel {
namespace {

// Bounds both a single +N or -N offset and the offset of the last member of a series, which is
// checked in ReadRule.
constexpr int kMaxOffset = 400;      // days from Easter or from the weekday found
constexpr int kMaxSeriesLength = 60;

// A whole field of decimal digits as a number up to `limit`; none otherwise.
std::optional<int> ReadNumber(std::string_view text, int limit) {
    // More than nine characters are refused before conversion; the callers' limits (12, 31, 60,
    // 400, 9999) then cap the value, so the cast to int keeps it whole.
    if (text.size() > 9) return std::nullopt;
    const std::optional<std::int64_t> value = ReadWholeNumber(text, NumberSign::None, 0, limit);
    if (!value) return std::nullopt;
    return static_cast<int>(*value);
}

// "+N" or "-N"; none otherwise.
std::optional<int> ReadSignedOffset(std::string_view text) {
    // A sign and at least one digit are required: "-63" gives -63, while "+", "63" and "+401" give
    // none, the last because ReadNumber caps it at kMaxOffset.
    if (text.size() < 2 || (text.front() != '+' && text.front() != '-')) return std::nullopt;
    const std::optional<int> magnitude = ReadNumber(text.substr(1), kMaxOffset);
    if (!magnitude) return std::nullopt;
    return text.front() == '-' ? -*magnitude : *magnitude;
}

// What ReadRule returns; when fault is not empty the rule and seriesLength may be only partly
// filled and ReadLine uses neither.
struct ParsedRule {
    FeastRule rule;
    int seriesLength = 1;  // members of a numbered series
    std::string fault;     // why the rule was not read
};

// "MM-DD" into the rule's month and day; a day every year of the month can have (29 February
// included) or a fault.
bool ReadMonthDay(std::string_view text, FeastRule& rule, std::string& fault) {
    // Only an exact five-character "MM-DD" is read; otherwise month stays none, the day is not
    // read, and the fault below names the whole text.
    const std::optional<int> month = text.size() == 5 && text[2] == '-' ? ReadNumber(text.substr(0, 2), 12) : std::nullopt;
    const std::optional<int> day = month ? ReadNumber(text.substr(3, 2), 31) : std::nullopt;
    if (!month || !day || *month < 1 || *day < 1) {
        fault = "\"" + std::string(text) + "\" is no month and day (MM-DD)";
        return false;
    }
    // Year 4 is a Julian leap year, so February allows 29; "02-30" and "04-31" fail here.
    if (*day > JulianMonthLength(*month, 4)) {
        fault = "month " + std::to_string(*month) + " has no day " + std::to_string(*day);
        return false;
    }
    rule.month = *month;
    rule.day = *day;
    return true;
}

ParsedRule ReadRule(std::string_view text) {
    ParsedRule parsed;
    FeastRule& rule = parsed.rule;
    const std::string_view whole = text;
    // The series suffix is cut off first so the anchor parses without it: "easter+63*7x27" gives
    // seriesLength 27 and text "easter+63".
    if (const std::size_t star = text.find('*'); star != std::string_view::npos) {
        const std::string_view series = text.substr(star);
        const std::optional<int> count = series.starts_with("*7x") ? ReadNumber(series.substr(3), kMaxSeriesLength)
                                                                   : std::nullopt;
        if (!count || *count < 1) {
            parsed.fault = "series \"" + std::string(series) + "\" is not *7xK with K from 1 to " +
                           std::to_string(kMaxSeriesLength);
            return parsed;
        }
        parsed.seriesLength = *count;
        text = text.substr(0, star);
    }
    if (text.starts_with("easter")) {
        // The offset is everything after "easter", so "easter" alone or "easter63" is a fault.
        const std::optional<int> offset = ReadSignedOffset(text.substr(6));
        if (!offset) {
            parsed.fault = "rule \"" + std::string(whole) + "\": easter needs +N or -N (N up to " +
                           std::to_string(kMaxOffset) + ")";
            return parsed;
        }
        rule.anchor = FeastAnchor::Easter;
        rule.offset = *offset;
    } else if (text.size() >= 4 && text[3] == '>') {
        static constexpr std::array<std::string_view, 7> kWeekdays = {"sun", "mon", "tue", "wed", "thu", "fri", "sat"};
        int weekday = 0;
        while (weekday < 7 && kWeekdays[static_cast<std::size_t>(weekday)] != text.substr(0, 3)) ++weekday;
        if (weekday == 7) {
            parsed.fault = "rule \"" + std::string(whole) + "\": no weekday \"" + std::string(text.substr(0, 3)) +
                           "\" (sun mon tue wed thu fri sat)";
            return parsed;
        }
        rule.anchor = FeastAnchor::WeekdayAfter;
        rule.weekday = weekday;
        // On a short line this substring has fewer than five characters, and ReadMonthDay reports
        // it.
        if (!ReadMonthDay(text.substr(4, 5), rule, parsed.fault)) return parsed;
        // Anything past the date must be a signed offset; "sun>11-26x" is a fault.
        if (text.size() > 9) {
            const std::optional<int> offset = ReadSignedOffset(text.substr(9));
            if (!offset) {
                parsed.fault = "rule \"" + std::string(whole) + "\": after the day only +N or -N (N up to " +
                               std::to_string(kMaxOffset) + ")";
                return parsed;
            }
            rule.offset = *offset;
        }
    } else if (text.size() >= 5 && text[2] == '-') {
        if (!ReadMonthDay(text.substr(0, 5), rule, parsed.fault)) return parsed;
        const std::string_view rest = text.substr(5);
        if (rest == "+leap") {
            // Only 24 to 28 February can take +leap; "02-29+leap" and "03-01+leap" fail.
            if (rule.month != 2 || rule.day < 24 || rule.day > 28) {
                parsed.fault = "+leap only moves a day from 24 to 28 February";
                return parsed;
            }
            rule.leapDayLater = true;
        } else if (!rest.empty()) {
            parsed.fault = "rule \"" + std::string(whole) + "\": after MM-DD only +leap";
            return parsed;
        }
        // Checked after the day itself is read, so a bad date is reported before the series fault.
        if (parsed.seriesLength > 1) {
            parsed.fault = "a fixed day makes no series (use wd>MM-DD)";
            return parsed;
        }
    } else {
        parsed.fault = "unknown rule \"" + std::string(whole) + "\" (MM-DD, easter+N, wd>MM-DD)";
        return parsed;
    }
    if (parsed.seriesLength > 1) {
        // The anchor picks where the series stops: an Easter series ends before Advent Sunday, a
        // weekday series before Septuagesima.
        rule.seriesEnd = rule.anchor == FeastAnchor::Easter ? FeastSeriesEnd::AdventSunday : FeastSeriesEnd::Septuagesima;
        // The last member's offset must stay within kMaxOffset: "easter+63*7x27" ends at 63 + 182
        // = 245 and passes; "easter+300*7x20" ends at 433 and fails.
        if (rule.offset + 7 * (parsed.seriesLength - 1) > kMaxOffset) {
            parsed.fault = "the series runs beyond " + std::to_string(kMaxOffset) + " days";
            return parsed;
        }
    }
    return parsed;
}

// "*", "A..", "..B", "A..B" into the feast's years; false for anything else.
bool ReadValidity(std::string_view text, Feast& feast) {
    if (text == "*") return true;
    const std::size_t dots = text.find("..");
    // ".." alone is refused; an empty side keeps the Feast's own value for that bound.
    if (dots == std::string_view::npos || (dots == 0 && text.size() == 2)) return false;
    const std::string_view from = text.substr(0, dots);
    const std::string_view until = text.substr(dots + 2);
    constexpr int kLatestYear = 9999;
    if (!from.empty()) {
        const std::optional<int> year = ReadNumber(from, kLatestYear);
        if (!year || *year < 1) return false;
        feast.firstYear = *year;
    }
    if (!until.empty()) {
        const std::optional<int> year = ReadNumber(until, kLatestYear);
        if (!year || *year < 1) return false;
        feast.lastYear = *year;
    }
    // Years out of order, as in "1969..1264", are refused here.
    return feast.firstYear <= feast.lastYear;
}

std::string Ordinal(int n) {
    // Endings 11 to 13 take "th" whatever the last digit: 21 gives "21st", 12 gives "12th", 112
    // gives "112th".
    const int lastTwo = n % 100;
    const char* suffix = "th";
    if (lastTwo < 11 || lastTwo > 13) {
        if (n % 10 == 1) suffix = "st";
        if (n % 10 == 2) suffix = "nd";
        if (n % 10 == 3) suffix = "rd";
    }
    return std::to_string(n) + suffix;
}

// The name of member n of a series: %o, %d, %r replaced.
std::string MemberName(std::string_view pattern, int n) {
    // Copied run by run between the '%'s, not byte by byte: the three series make some 240
    // names at every start-up.
    std::string name;
    name.reserve(pattern.size() + 8);
    // "%o Sunday after Trinity" with n 3 gives "3rd Sunday after Trinity"; an unknown "%x" keeps
    // '%' and copies x with the next run, and a trailing '%' stays as it is.
    for (std::size_t i = 0; i < pattern.size();) {
        const std::size_t percent = pattern.find('%', i);
        if (percent == std::string_view::npos) {
            name += pattern.substr(i);
            break;
        }
        name += pattern.substr(i, percent - i);
        i = percent + 1;
        const char c = i < pattern.size() ? pattern[i] : '\0';
        if (c == 'o' || c == 'd' || c == 'r') {
            name += c == 'o' ? Ordinal(n) : c == 'd' ? std::to_string(n) : RomanNumeral(n);
            ++i;
        } else {
            name += '%';
        }
    }
    return name;
}

// The feasts each name hash was seen in: open addressing with linear probing in a table twice
// the size of its entries or more, every entry kept (two keys may share a hash). No node is
// allocated per name, which a hash map did for each of the thousand names of the file.
class NameHashes {
public:
    void Add(std::uint64_t hash, std::size_t feast) {
        // Grows before the table would be more than half full, so every probe run meets an empty
        // slot and ForEach ends; sizes stay powers of two so the mask works.
        if (2 * (count_ + 1) > slots_.size()) Grow();
        Place(hash, feast);
        ++count_;
    }
    // Calls visit(feast) for each feast added with the hash.
    template <class Visit>
    void ForEach(std::uint64_t hash, Visit&& visit) const {
        if (slots_.empty()) return;
        const std::size_t mask = slots_.size() - 1;
        // Walks the probe run from the start slot to the first empty slot. Nothing is ever
        // removed, so every entry with this hash lies in that run.
        for (std::size_t i = Start(hash) & mask; slots_[i].used; i = (i + 1) & mask)
            if (slots_[i].hash == hash) visit(slots_[i].feast);
    }

private:
    struct Slot {
        std::uint64_t hash = 0;
        std::size_t feast = 0;
        bool used = false;
    };
    // Folds high bits into low ones, since the mask keeps only the low bits to pick the slot.
    static std::size_t Start(std::uint64_t hash) { return static_cast<std::size_t>(hash ^ (hash >> 29)); }
    void Place(std::uint64_t hash, std::size_t feast) {
        const std::size_t mask = slots_.size() - 1;
        std::size_t i = Start(hash) & mask;
        while (slots_[i].used) i = (i + 1) & mask;
        slots_[i] = {hash, feast, true};
    }
    void Grow() {
        // Every used entry is placed again in a table twice the size, or 2048 slots at first.
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(old.empty() ? 2048 : 2 * old.size(), Slot{});
        for (const Slot& slot : old)
            if (slot.used) Place(slot.hash, slot.feast);
    }
    std::vector<Slot> slots_;
    std::size_t count_ = 0;
};

class Reader {
public:
    // The byte order mark is removed before lines are split; names already in the catalogue are
    // indexed, so a loaded file cannot reuse them.
    Reader(std::string_view text, std::string_view source, FeastCatalogue& catalogue, std::ostream& errors)
        : m_text(WithoutByteOrderMark(text)), m_lines(m_text, kMaxFeastLineLength), m_source(source),
          m_catalogue(catalogue), m_errors(errors) {
        // Names of feasts already in the catalogue count as earlier names too.
        for (std::size_t f = 0; f < catalogue.size(); ++f)
            for (const std::string& name : catalogue[f].names) m_byHash.Add(HashFeastName(name, m_scratch).value, f);
    }

    FeastsLoadResult Run() {
        m_result.opened = true;
        // A NUL byte anywhere rejects the whole text with one fault at its line, and nothing is
        // loaded.
        if (const std::optional<int> nul = FirstNulByteLine(m_text)) {
            m_lineNumber = *nul;
            Fault(NotATextFile(*nul));
            return m_result;
        }
        TextLine line;
        while (m_lines.Next(line)) {
            ++m_lineNumber;
            // The count is checked before the line is read, so line kMaxFeastLines + 1 is reported
            // and reading stops.
            if (m_lineNumber > kMaxFeastLines) {
                Fault("more than " + std::to_string(kMaxFeastLines) + " lines; the rest is not read");
                break;
            }
            if (line.tooLong) {
                Fault("line longer than " + std::to_string(kMaxFeastLineLength) + " bytes");
                continue;
            }
            if (const std::string problem = LineTextProblem(line.text); !problem.empty()) {
                Fault(problem + "; the line is left out");
                continue;
            }
            ReadLine(line.text);
        }
        return m_result;
    }

private:
    void Fault(const std::string& problem) {
        // faults counts every report, including several from one line when names are dropped;
        // firstFaultLine keeps only the line of the first.
        if (m_result.faults++ == 0) m_result.firstFaultLine = m_lineNumber;
        m_errors << m_source << ':' << m_lineNumber << ": " << problem << '\n';
    }

    void ReadLine(std::string_view text) {
        text = TrimSpace(text);
        // After trimming, a leading '#' marks a comment line.
        if (text.empty() || text.front() == '#') return;
        const std::string_view ruleText = NextWord(text);
        const std::string_view validityText = NextWord(text);
        // The names are the rest of the line after two words, so a name may contain blanks.
        const std::string_view namesText = TrimSpace(text);

        const ParsedRule parsed = ReadRule(ruleText);
        // Each check returns at its first fault, so a line that fails here adds no feast.
        if (!parsed.fault.empty()) return Fault(parsed.fault);
        Feast pattern;
        pattern.rule = parsed.rule;
        pattern.line = m_lineNumber;
        if (validityText.empty()) return Fault("no validity (\"*\", \"1264..\", \"..1969\", \"1264..1969\")");
        if (!ReadValidity(validityText, pattern))
            return Fault("validity \"" + std::string(validityText) +
                         "\" is not *, FROM.., ..UNTIL or FROM..UNTIL (years 1 to 9999 in order)");
        if (namesText.empty()) return Fault("no name");

        // The lists below are the reader's own, cleared for each line: a line allocates only
        // its names' texts.
        std::vector<std::string_view>& names = m_names;
        names.clear();
        // Splits at every '|'; "a||b" yields an empty middle name, which rejects the whole line
        // below.
        for (std::string_view rest = namesText;;) {
            const std::size_t bar = rest.find('|');
            names.push_back(TrimSpace(rest.substr(0, bar)));
            if (bar == std::string_view::npos) break;
            rest.remove_prefix(bar + 1);
        }
        // Each name is hashed once (HashFeastName): its key is made only to tell a name that
        // names an earlier feast from one whose hash merely agrees.
        std::vector<FeastNameHash>& hashes = m_hashes;
        hashes.clear();
        for (const std::string_view name : names) {
            hashes.push_back(HashFeastName(name, m_scratch));
            // One empty name rejects the whole line before any member is added.
            if (hashes.back().empty) return Fault("an empty name (or one without letters) among the names");
        }

        // Each member copies the pattern and moves a week further: member 3 of "easter+63*7x27"
        // has offset 77.
        for (int member = 1; member <= parsed.seriesLength; ++member) {
            Feast feast = pattern;
            feast.rule.offset += 7 * (member - 1);
            feast.names.reserve(names.size());
            std::vector<std::uint64_t>& added = m_added;
            added.clear();
            for (std::size_t n = 0; n < names.size(); ++n) {
                std::string full = parsed.seriesLength > 1 ? MemberName(names[n], member) : std::string(names[n]);
                // Series names differ per member and are hashed again; a plain line reuses the
                // hash made above.
                const std::uint64_t hash = parsed.seriesLength > 1 ? HashFeastName(full, m_scratch).value : hashes[n].value;
                // Compared only with feasts already added, since this member's hashes are indexed
                // after AddFeast; names repeated within one line are not compared with each other.
                if (const std::optional<std::size_t> other = EarlierFeastNamed(full, hash)) {
                    Fault("\"" + full + "\" already names the feast of line " +
                          std::to_string(m_catalogue[*other].line) + " (\"" + m_catalogue[*other].names.front() +
                          "\"); the name is dropped");
                    continue;
                }
                feast.names.push_back(std::move(full));
                added.push_back(hash);
            }
            // A member whose names were all dropped adds no feast and is not counted.
            if (feast.names.empty()) continue;
            const std::size_t index = m_catalogue.AddFeast(std::move(feast));
            // The hashes can only be indexed once AddFeast has returned the feast's index.
            for (const std::uint64_t hash : added) m_byHash.Add(hash, index);
            ++m_result.feastsLoaded;
        }
    }

    // The first feast one of whose names has the key of name; none when no name has it.
    std::optional<std::size_t> EarlierFeastNamed(std::string_view name, std::uint64_t hash) {
        // The key is made only when some entry shares the hash, then compared with the key of each
        // name of that feast.
        std::optional<std::string> key;  // made at the first feast with the hash
        std::optional<std::size_t> earliest;
        m_byHash.ForEach(hash, [&](std::size_t feast) {
            // Skips feasts above a match already found, and a match lowers earliest, so the
            // smallest matching index wins in any visit order.
            if (earliest && *earliest < feast) return;
            if (!key) key = FeastNameKey(name);
            for (const std::string& other : m_catalogue[feast].names)
                if (FeastNameKey(other) == *key) earliest = feast;
        });
        return earliest;
    }

    std::string_view m_text;
    TextLines m_lines;
    std::string_view m_source;
    FeastCatalogue& m_catalogue;
    std::ostream& m_errors;
    int m_lineNumber = 0;
    FeastsLoadResult m_result;
    // The hash of each name of the catalogue's feasts, with its feast (a name's first feast).
    NameHashes m_byHash;
    // One buffer handed to every HashFeastName call.
    std::string m_scratch;
    std::vector<std::string_view> m_names;   // a line's names
    std::vector<FeastNameHash> m_hashes;     // their hashes
    std::vector<std::uint64_t> m_added;      // the hashes of the names a feast keeps
};

}  // namespace

// Each call builds its own Reader, so no state is kept between loads.
FeastsLoadResult LoadFeasts(std::string_view text, std::string_view sourceName, FeastCatalogue& catalogue,
                            std::ostream& errors) {
    return Reader(text, sourceName, catalogue, errors).Run();
}

FeastsLoadResult LoadFeasts(const std::filesystem::path& path, FeastCatalogue& catalogue, std::ostream& errors) {
    const std::optional<std::string> text = ReadDataFileText(path, kMaxFeastsFileBytes, errors, "feasts");
    // A file that could not be read gives a default result: opened false and nothing appended.
    if (!text) return {};
    return LoadFeasts(*text, path.string(), catalogue, errors);
}

}  // namespace chronel
