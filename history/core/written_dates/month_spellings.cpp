/*
 * Builds and searches a catalogue of month spellings: ReadMonthSpellings parses the
 * block-structured text and calls Add for each month name and its spellings, and Find and Closest
 * answer lookups. Every spelling is compared in its FoldSpelling form, which is the key of
 * m_byFolded; m_written keeps, for each folded key, the first written form, so Closest can suggest
 * text as the file wrote it. SharedMonthSpellings builds one process-wide catalogue once, from the
 * data file followed by every registered calendar's own month names, so those names are found even
 * when the file is missing.
 */
#include "history/core/written_dates/month_spellings.h"

#include <algorithm>
#include <iostream>
#include <mutex>
#include <optional>
#include <sstream>

#include "calendar_astro/calendar_registry.h"
#include "history/core/regions/region_lookup.h"
#include "platform/core/data_dir.h"
#include "platform/core/edit_distance.h"
#include "platform/core/safe_read.h"
#include "platform/core/trim_space.h"

namespace chronel {
namespace {

// Marks left out when folding, as UTF-8: modifier letters for ʻayn and hamza (U+02BB, U+02BC,
// U+02BE, U+02BF), the acute accent (U+00B4), the curly quotes (U+2018, U+2019) and the
// hyphens and en dash (U+2010, U+2011, U+2013).
constexpr std::string_view kMarks[] = {"\xCA\xBB",     "\xCA\xBC",     "\xCA\xBE",     "\xCA\xBF",     "\xC2\xB4",
                                       "\xE2\x80\x98", "\xE2\x80\x99", "\xE2\x80\x90", "\xE2\x80\x91", "\xE2\x80\x93"};

// Bounds on the data file read at once and on one spelling; longer typed text is never folded or
// looked up.
constexpr std::size_t kMaxFileBytes = 1 << 20;
constexpr std::size_t kMaxSpellingBytes = 80;

const std::array<std::string_view, 12> kJulianMonths = {"January", "February", "March",     "April",   "May",      "June",
                                                        "July",    "August",   "September", "October", "November", "December"};

// The month a block's calendar calls name: its number and whether it is a leap month.
std::optional<std::pair<int, bool>> MonthOfName(std::string_view key, std::string_view name) {
    // Julian names must match exactly ("January", not "january"); the file's MONTH side uses the
    // calendar's own spelling.
    if (key == "julian") {
        for (std::size_t i = 0; i < kJulianMonths.size(); ++i)
            if (kJulianMonths[i] == name) return std::pair{static_cast<int>(i) + 1, false};
        return std::nullopt;
    }
    // Other calendars come from the registry; an unregistered key has no months, and the leap flag
    // tells a leap month apart from a same-numbered ordinary one.
    const CalendarSystem* calendar = FindCalendar(key);
    if (calendar == nullptr) return std::nullopt;
    for (const CalendarSystem::MonthName& m : calendar->MonthNames())
        if (m.name == name) return std::pair{m.month, m.leapMonth};
    return std::nullopt;
}

}  // namespace

std::string FoldSpelling(std::string_view text) {
    // FoldRegionName folds first; this loop then drops ASCII punctuation and the multibyte marks
    // byte by byte, e.g. "rabi' al-awwal" becomes "rabialawwal".
    const std::string folded = FoldRegionName(text);
    std::string out;
    out.reserve(folded.size());
    for (std::size_t i = 0; i < folded.size();) {
        const char c = folded[i];
        if (c == ' ' || c == '-' || c == '.' || c == '\'' || c == '`') {
            ++i;
            continue;
        }
        bool mark = false;
        // Each mark is matched as a whole UTF-8 sequence at i, so its lead byte is never kept on
        // its own.
        for (std::string_view m : kMarks) {
            if (std::string_view(folded).substr(i, m.size()) == m) {
                i += m.size();
                mark = true;
                break;
            }
        }
        if (mark) continue;
        out += c;
        ++i;
    }
    return out;
}

std::span<const MonthSpelling> MonthSpellings::Find(std::string_view typed) const {
    // An empty catalogue or an over-long text gives an empty span without folding; a found span
    // points into the catalogue's own vectors.
    if (m_byFolded.empty() || typed.size() > kMaxSpellingBytes) return {};
    const auto found = m_byFolded.find(FoldSpelling(typed));
    if (found == m_byFolded.end()) return {};
    return found->second;
}

std::vector<std::string> MonthSpellings::Closest(std::string_view typed, std::size_t count) const {
    if (typed.size() > kMaxSpellingBytes) return {};
    const std::string folded = FoldSpelling(typed);
    // At most a third of the folded length may differ, at least 1: "teveth" (6 bytes) allows
    // distance 2, "ab" allows 1.
    const std::size_t limit = std::max<std::size_t>(1, folded.size() / 3);
    std::vector<std::pair<std::size_t, std::size_t>> scored;  // distance, index in m_written
    for (std::size_t i = 0; i < m_written.size(); ++i) {
        // The distance is at least the difference of the lengths: most spellings are passed by.
        const std::size_t length = m_written[i].first.size();
        if ((length > folded.size() ? length - folded.size() : folded.size() - length) > limit) continue;
        const std::size_t d = EditDistance(folded, m_written[i].first);
        if (d <= limit) scored.emplace_back(d, i);
    }
    // A stable sort keeps spellings of equal distance in the order they were first added, which is
    // file order before calendar names.
    std::stable_sort(scored.begin(), scored.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> close;
    for (const auto& [d, i] : scored) {
        // Deduplicated by written form and capped at count; a count of 0 gives an empty list.
        if (close.size() == count) break;
        if (std::find(close.begin(), close.end(), m_written[i].second) == close.end()) close.push_back(m_written[i].second);
    }
    return close;
}

void MonthSpellings::Add(std::string_view spelling, const MonthSpelling& meaning) {
    std::string folded = FoldSpelling(spelling);
    // A spelling made only of dropped marks folds to nothing and would match any all-punctuation
    // input, so it is not stored.
    if (folded.empty()) return;
    std::vector<MonthSpelling>& meanings = m_byFolded[folded];
    // Only the first spelling to reach a folded key is recorded for suggestions; later spellings
    // that fold the same add meanings but no suggestion.
    if (meanings.empty()) m_written.emplace_back(folded, std::string(spelling));  // a new spelling
    // A meaning is identified by calendar key, month and leap flag; repeats from several blocks or
    // languages keep only the first meaning's name and language.
    const bool known = std::any_of(meanings.begin(), meanings.end(), [&](const MonthSpelling& m) {
        return m.calendarKey == meaning.calendarKey && m.month == meaning.month && m.leapMonth == meaning.leapMonth;
    });
    if (!known) meanings.push_back(meaning);
}

std::size_t ReadMonthSpellings(std::string_view text, std::string_view fileName, MonthSpellings& into,
                               std::ostream& errors) {
    std::size_t faults = 0;
    std::size_t lineNumber = 0;
    std::string key;        // the current block's calendar; empty before the first block
    std::string language;
    // True before any block, so endBlock reports nothing when the text opens with stray lines.
    bool blockSourced = true;
    std::size_t blockLine = 0;
    const auto fault = [&](std::size_t line, const std::string& why) {
        errors << fileName << ':' << line << ": " << why << '\n';
        ++faults;
    };
    const auto endBlock = [&] {
        // An unsourced block is reported at its header line and counted as one more fault.
        if (!key.empty() && !blockSourced) fault(blockLine, "the block [" + key + "] names no source (a \"source:\" line)");
    };
    while (!text.empty()) {
        const std::size_t newline = text.find('\n');
        std::string_view line = text.substr(0, newline);
        // A last line with no newline is consumed whole, so the loop always ends.
        text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);
        ++lineNumber;
        line = TrimSpace(line);
        if (line.empty() || line.front() == '#') continue;
        if (line.front() == '[') {
            endBlock();
            // Cleared before validation: after a bad header, the following spelling lines are
            // reported as outside a block rather than filed under the previous block.
            key.clear();
            const std::size_t close = line.find(']');
            const std::size_t colon = line.find(':');
            // Requires "]" as the last character and a colon inside the brackets, e.g. "[hebrew:
            // English]" gives key "hebrew", language "English".
            if (close != line.size() - 1 || colon == std::string_view::npos || colon > close) {
                fault(lineNumber, "a block begins \"[KEY: LANGUAGE]\"");
                continue;
            }
            const std::string_view k = TrimSpace(line.substr(1, colon - 1));
            language = std::string(TrimSpace(line.substr(colon + 1, close - colon - 1)));
            if (k != "julian" && FindCalendar(k) == nullptr) {
                fault(lineNumber, "\"" + std::string(k) + "\" is no calendar key (`chronel calendars` lists them) nor julian");
                continue;
            }
            if (language.empty()) {
                fault(lineNumber, "the block names no language");
                continue;
            }
            key = std::string(k);
            // A new block starts unsourced; its header line is kept for the report made when the
            // block ends.
            blockSourced = false;
            blockLine = lineNumber;
            continue;
        }
        // Checked before looking for '=', so a source text holding '=' is never read as a spelling
        // line.
        if (line.substr(0, 7) == "source:") {
            if (key.empty()) {
                fault(lineNumber, "a source outside a block");
                continue;
            }
            if (TrimSpace(line.substr(7)).empty()) {
                fault(lineNumber, "the source is empty");
                continue;
            }
            blockSourced = true;
            continue;
        }
        if (key.empty()) {
            fault(lineNumber, "a spelling outside a block (begin one with \"[KEY: LANGUAGE]\")");
            continue;
        }
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            fault(lineNumber, "expected \"MONTH = SPELLING, SPELLING\"");
            continue;
        }
        const std::string_view name = TrimSpace(line.substr(0, equals));
        const auto month = MonthOfName(key, name);
        if (!month) {
            fault(lineNumber, "\"" + std::string(name) + "\" is no month name of the " + key + " calendar");
            continue;
        }
        const MonthSpelling meaning{key, month->first, month->second, std::string(name), language};
        std::vector<std::string_view> spellings;
        std::string_view rest = line.substr(equals + 1);
        bool bad = false;
        // Splits on commas; any empty, over-long or fully dropped spelling rejects the whole line,
        // and none of its spellings is added.
        while (true) {
            const std::size_t comma = rest.find(',');
            const std::string_view s = TrimSpace(rest.substr(0, comma));
            if (s.empty() || s.size() > kMaxSpellingBytes || FoldSpelling(s).empty()) {
                fault(lineNumber, s.empty() ? "an empty spelling" : "\"" + std::string(s) + "\" is no spelling");
                bad = true;
                break;
            }
            spellings.push_back(s);
            if (comma == std::string_view::npos) break;
            rest.remove_prefix(comma + 1);
        }
        if (bad) continue;
        // The month's own name is added as a spelling too, so the calendar name is matched in any
        // folded form.
        into.Add(name, meaning);
        for (std::string_view s : spellings) into.Add(s, meaning);
    }
    endBlock();
    return faults;
}

const MonthSpellings& SharedMonthSpellings() {
    static MonthSpellings catalogue;
    static std::once_flag loaded;
    // call_once builds the catalogue exactly once even with concurrent callers; later calls return
    // it unchanged.
    std::call_once(loaded, [] {
        const std::filesystem::path path = DataFile("Spellings.txt");
        const std::optional<std::string> text = ReadDataFileText(path, kMaxFileBytes, std::cerr, "month spellings");
        // A missing or unreadable file is reported by ReadDataFileText and leaves only the
        // calendar names below.
        if (text) ReadMonthSpellings(*text, "Spellings.txt", catalogue, std::cerr);
        // The calendars' own names, folded as the spellings are ("Tevet", "TEVET", "Vendemiaire").
        for (std::size_t i = 0; i < kJulianMonths.size(); ++i)
            catalogue.Add(kJulianMonths[i], {"julian", static_cast<int>(i) + 1, false, std::string(kJulianMonths[i]), "English"});
        for (const CalendarSystem* calendar : RegisteredCalendars()) {
            const std::vector<CalendarSystem::MonthName> names = calendar->MonthNames();
            // Calendars whose first month is "January" share the julian entries added above, so
            // their names are not added a second time under their own keys.
            if (names.empty() || names.front().name == kJulianMonths.front()) continue;
            for (const CalendarSystem::MonthName& m : names)
                catalogue.Add(m.name, {std::string(calendar->Key()), m.month, m.leapMonth, m.name, "English"});
        }
    });
    return catalogue;
}

}  // namespace chronel
