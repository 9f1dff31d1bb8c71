/*
 * Reads the whole transitions text once and walks it line by line with a Reader. Each header line
 * opens a block; its announced transition lines are parsed and checked, and the block becomes one
 * CRegion appended to the caller's list. A block with a parent starts from that earlier region's
 * list, with its own lines merged in by MergeOwnLines, or takes the list unchanged when it has
 * none. Comment lines are gathered as they pass, and those just above a header become the region's
 * notes. The first fault records its line and message in the result and ends the run; softer
 * problems are only written to the error stream.
 */
#include "history/core/regions/transitions_file.h"

#include <array>
#include <istream>
#include <iterator>
#include <limits>
#include <ostream>
#include <span>

#include "calendar/calendar_names.h"
#include "calendar/calendar_system.h"
#include "calendar/day_numbers.h"
#include "history/core/regions/calendar_codes.h"
#include "history/core/regions/eras.h"
#include "history/core/regions/region_names.h"
#include "history/core/regions/transition_merge.h"
#include "history/core/regions/year_styles.h"
#include "platform/core/safe_read.h"
#include "platform/core/text_lines.h"
#include "platform/core/whole_number.h"

namespace chronel {
namespace {

// The six white-space characters of the C locale, tested directly on a char.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// Result of ReadLeadingIntegers: callers compare count with the numbers they need, and use
// outOfRange only to word the fault.
struct ParsedNumbers {
    std::size_t count = 0;    // numbers read, from the start of the line
    bool outOfRange = false;  // the next number did not fit an int
};

// Reads up to out.size() leading integers the way "%d %d ..." would: white space, an optional
// sign, decimal digits. Stops at the first text that is not a number; the rest of the line is
// a note and ignored.
ParsedNumbers ReadLeadingIntegers(std::string_view line, std::span<int> out) {
    ParsedNumbers parsed;
    std::size_t pos = 0;
    while (parsed.count < out.size()) {
        while (pos < line.size() && IsBlank(line[pos])) ++pos;
        const LeadingNumber read = ReadLeadingNumber(line.substr(pos), NumberSign::PlusOrMinus,
                                                     std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        // A missing number ends the read without setting outOfRange, so "4 x" read into three
        // slots gives count 1; the caller decides whether that is too few.
        if (read.state == LeadingNumber::State::None) break;
        if (read.state == LeadingNumber::State::OutOfRange) {
            // A number too large for an int also ends the read; count leaves it out, and the flag
            // lets the message name the cause.
            parsed.outOfRange = true;
            break;
        }
        out[parsed.count++] = static_cast<int>(read.value);
        // Moves past the digits just consumed, so the next round starts at the white space before
        // the next number.
        pos += read.length;
    }
    return parsed;
}

bool IsJulianCalendarDate(int day, int month, int year) {
    // Year 0 is refused, the month must be 1..12, and the day must fit that month's length as
    // JulianMonthLength gives it for the year, so 29 February passes only where that length is 29.
    return year != 0 && month >= 1 && month <= 12 && day >= 1 && day <= JulianMonthLength(month, year);
}

// Holds the state of one run: the line cursor and count, the pending comments, and m_base, so
// block and parent numbers count from this file's first region even when regions was not empty.
class Reader {
public:
    Reader(std::string_view text, std::string_view source, std::vector<CRegion>& regions, std::ostream& errors)
        : m_lines(text, kMaxDataLineLength), m_source(source), m_regions(regions), m_errors(errors),
          m_base(regions.size()) {}

    TransitionsLoadResult Run() {
        // Set before reading, so a result that carries a fault still shows that the text was read.
        m_result.opened = true;
        std::string_view line;
        while (NextLine(line)) {
            if (!ReadBlock(line)) break;
        }
        return m_result;
    }

private:
    // The next line; false at the end of the text or at a line too long to be one of ours
    // (then after reporting it).
    // Comment lines (the first text a '#') are skipped.
    bool NextLine(std::string_view& line) {
        TextLine next;
        do {
            if (!m_lines.Next(next)) return false;
            // Counts every physical line, comment lines included, so the numbers in messages match
            // the file.
            ++m_lineNumber;
            if (next.tooLong) {
                Fail(m_lineNumber, "line longer than " + std::to_string(kMaxDataLineLength) + " bytes");
                // Lets ReadBlock tell this stop, which is already reported, from a plain end of
                // text.
                m_tooLong = true;
                return false;
            }
            if (IsComment(next.text)) {
                // Only the paragraph just above a header is its notes: a blank comment starts anew.
                std::string text = CommentText(next.text);
                if (text.empty()) {
                    m_comments.clear();
                } else {
                    m_comments.push_back(std::move(text));
                }
            }
        } while (IsComment(next.text));
        line = next.text;
        return true;
    }

    // A comment's text without its '#' and the blank after it.
    static std::string CommentText(std::string_view line) {
        // find never returns npos here: only lines that IsComment accepted reach this, and
        // everything before their '#' is white space.
        line.remove_prefix(line.find('#') + 1);
        // Only one blank after the '#' is dropped, so any further indentation stays in the note.
        if (!line.empty() && line.front() == ' ') line.remove_prefix(1);
        while (!line.empty() && IsBlank(line.back())) line.remove_suffix(1);
        return std::string(line);
    }

    // The text after the leading numbers of a line, trimmed (the note).
    static std::string_view NoteAfterNumbers(std::string_view line, std::size_t count) {
        // Skips count white-space-separated words instead of reparsing numbers, taking each number
        // to be one word: "12 3 2  see notes " with count 3 gives "see notes".
        std::size_t pos = 0;
        for (std::size_t i = 0; i < count; ++i) {
            while (pos < line.size() && IsBlank(line[pos])) ++pos;
            while (pos < line.size() && !IsBlank(line[pos])) ++pos;
        }
        while (pos < line.size() && IsBlank(line[pos])) ++pos;
        std::string_view note = line.substr(pos);
        while (!note.empty() && IsBlank(note.back())) note.remove_suffix(1);
        return note;
    }

    static bool IsComment(std::string_view line) {
        std::size_t i = 0;
        while (i < line.size() && IsBlank(line[i])) ++i;
        // A '#' after leading white space still marks a comment; a '#' later in the line does not.
        return i < line.size() && line[i] == '#';
    }

    // Counts only the regions appended by this run; this is the block number of the block being
    // read.
    std::size_t BlocksLoaded() const { return m_regions.size() - m_base; }

    // Records the fault in the result, writes the one-line message and returns false, so callers
    // can write return Fail(...).
    bool Fail(int line, const std::string& problem) {
        m_result.faultFound = true;
        m_result.faultLine = line;
        m_result.fault = problem;
        m_errors << m_source << ':' << line << ": " << problem << '\n';
        return false;
    }

    // A line that is read but is probably not what was meant: said, and the reading goes on.
    void Report(int line, const std::string& problem) { m_errors << m_source << ':' << line << ": " << problem << '\n'; }

    static std::string JulianText(std::int64_t day) {
        // Names a day number as a Julian date for messages; month names are indexed from 0, hence
        // month - 1.
        const CalendarDate d = JDToJulian(static_cast<double>(day) - 0.5);
        return std::to_string(d.day) + " " + std::string(g_monthNames[static_cast<std::size_t>(d.month) - 1]) + " " +
               std::to_string(d.year) + " Julian";
    }

    static std::string DateText(const CTransition& t) {
        // Indexes g_monthNames with month - 1, so it is called only on transitions whose date
        // already passed IsJulianCalendarDate.
        return std::to_string(t.m_day) + " " + std::string(g_monthNames[static_cast<std::size_t>(t.m_month) - 1]) + " " +
               std::to_string(t.m_year) + " Julian";
    }

    std::string RegionLabel(std::size_t block) const {
        // ReadBlock refuses a block at kRegionCount or beyond before any call, so block indexes
        // g_regionNames within that count.
        return "block " + std::to_string(block) + " (" + std::string(g_regionNames[block]) + ")";
    }

    // Reads the block whose header is line; false after a fault.
    bool ReadBlock(std::string_view header) {
        // The pending comments become this block's notes; the clear that follows leaves the
        // moved-from vector empty for the next comments.
        std::vector<std::string> notes = std::move(m_comments);  // the comments above the header
        m_comments.clear();
        const std::size_t block = BlocksLoaded();
        // Block numbers index g_regionNames below, so the file holds at most kRegionCount blocks.
        if (block >= kRegionCount) {
            return Fail(m_lineNumber, "text after the last of the " + std::to_string(kRegionCount) +
                                          " region blocks");
        }
        std::array<int, 3> numbers{};
        const ParsedNumbers parsed = ReadLeadingIntegers(header, numbers);
        // Fewer than three leading numbers is a fault, and the message says how many were found:
        // "12 x" gives 1.
        if (parsed.count < numbers.size()) {
            return Fail(m_lineNumber, std::string(parsed.outOfRange ? "number out of range in " : "") +
                                          "header line of " + RegionLabel(block) +
                                          ": needs 3 numbers (region, parent, count of lines), found " +
                                          std::to_string(parsed.count));
        }
        // Kept because NextLine moves m_lineNumber on while the block's lines are read, and later
        // messages about the header must name this line.
        const int headerLine = m_lineNumber;
        const auto [number, parent, announced] = numbers;
        // A block names itself as parent to have none: header "5 5 3" is a root with three lines.
        const bool hasParent = parent != number;
        // parent counts this file's blocks from 0, so block 7 may name 0..6; the number field
        // itself is not compared with the block's position.
        if (hasParent && (parent < 0 || static_cast<std::size_t>(parent) >= block)) {
            return Fail(headerLine, "parent " + std::to_string(parent) + " of " + RegionLabel(block) +
                                        " does not name an earlier block");
        }
        // A root's list comes only from its own lines, so it needs at least one; a child with N
        // below 1 takes its parent's list as it is.
        if (!hasParent && announced < 1) {
            return Fail(headerLine, RegionLabel(block) + " has no parent and no transition lines");
        }

        std::vector<CTransition> own;
        // A negative N reads no lines, the same as 0.
        for (int i = 0; i < announced; ++i) {
            std::string_view line;
            if (!NextLine(line)) {
                // A line that was too long was already reported by NextLine; calling Fail again
                // would overwrite the recorded fault.
                if (m_tooLong) return false;
                return Fail(headerLine, RegionLabel(block) + " announces " + std::to_string(announced) +
                                            " transition lines, the file ends after " + std::to_string(i));
            }
            CTransition t;
            if (!ReadTransition(line, t)) return false;
            // Lines out of order are kept as read: a root's list then stays unsorted, and a
            // child's lines still go through MergeOwnLines in file order.
            if (!own.empty() && TransitionDayNumber(t) < TransitionDayNumber(own.back()))
                Report(m_lineNumber, RegionLabel(block) + ": this transition (" + DateText(t) +
                                         ") is dated before the line above it (" + DateText(own.back()) +
                                         "); lines stand in date order, and a later line rules from its date on");
            own.push_back(t);
        }

        // Comments between the header and its lines were gathered by NextLine; they are cleared so
        // they do not become the next block's notes.
        m_comments.clear();  // comments among the block's lines belong to no block
        // The header's own trailing text becomes the last note, after the comment paragraph.
        if (const std::string_view note = NoteAfterNumbers(header, 3); !note.empty()) notes.emplace_back(note);

        CRegion region;
        region.m_number = number;
        region.m_name = std::string(g_regionNames[block]);
        region.m_parent = hasParent ? parent : -1;
        region.m_notes = std::move(notes);
        if (hasParent && own.empty()) {
            // Parents are found at m_base + parent, among the regions appended by this run.
            region.m_transitions = m_regions[m_base + static_cast<std::size_t>(parent)].m_transitions;  // shared
        } else if (hasParent) {
            std::vector<CTransition> list = m_regions[m_base + static_cast<std::size_t>(parent)].m_transitions;
            MergeOwnLines(list, own);  // linear-time in the lengths, roughly
            region.m_transitions = std::move(list);
        } else {
            region.m_transitions = std::move(own);
        }
        m_regions.push_back(std::move(region));
        ++m_result.regionsLoaded;
        return true;
    }

    // Fills t from the six numbers and checks, in order, the calendar code, era, style and Julian
    // date; the first failing check is the fault, while a date outside a named calendar's range is
    // only reported.
    bool ReadTransition(std::string_view line, CTransition& t) {
        std::array<int, 6> n{};
        const ParsedNumbers parsed = ReadLeadingIntegers(line, n);
        if (parsed.count < n.size()) {
            return Fail(m_lineNumber, std::string(parsed.outOfRange ? "number out of range in " : "") +
                                          "transition line: needs 6 numbers (calendar, era, style, day, "
                                          "month, year), found " +
                                          std::to_string(parsed.count));
        }
        t = {n[0], n[1], n[2], n[3], n[4], n[5]};
        // A named code must both appear in the code table and resolve to a registered calendar;
        // other codes are not looked up here.
        if (IsNamedCalendarCode(t.m_calendar)) {
            const NamedCalendarCode* entry = FindNamedCalendarCode(t.m_calendar);
            if (entry == nullptr) {
                return Fail(m_lineNumber, "calendar code " + std::to_string(t.m_calendar) +
                                              " names no calendar (codes from " +
                                              std::to_string(kFirstNamedCalendarCode) + " name calendars)");
            }
            if (CalendarOfCode(t.m_calendar) == nullptr) {
                return Fail(m_lineNumber, "calendar code " + std::to_string(t.m_calendar) + " names the calendar \"" +
                                              std::string(entry->key) + "\", which is not registered");
            }
        }
        // Era and style are indexes into their catalogues, so each must lie in 0..count-1: with
        // kStyleCount 9, a style of 9 fails.
        if (t.m_era < 0 || static_cast<std::size_t>(t.m_era) >= kEraCount) {
            return Fail(m_lineNumber, "era index " + std::to_string(t.m_era) + " outside 0.." +
                                          std::to_string(kEraCount - 1));
        }
        if (t.m_style < 0 || static_cast<std::size_t>(t.m_style) >= kStyleCount) {
            return Fail(m_lineNumber, "style index " + std::to_string(t.m_style) + " outside 0.." +
                                          std::to_string(kStyleCount - 1));
        }
        if (!IsJulianCalendarDate(t.m_day, t.m_month, t.m_year)) {
            return Fail(m_lineNumber, "no such Julian calendar date: day " + std::to_string(t.m_day) +
                                          ", month " + std::to_string(t.m_month) + ", year " +
                                          std::to_string(t.m_year));
        }
        if (IsNamedCalendarCode(t.m_calendar)) {
            // The calendar's days begin (or end) elsewhere: the days it would rule outside them
            // have no local date.
            const CalendarSystem& calendar = *CalendarOfCode(t.m_calendar);
            const DayNumberRange range = calendar.Range();
            // The transition's date is a Julian date, so its day number is compared with the
            // calendar's first and last days, both inclusive.
            const std::int64_t day = JulianDayNumber(t.m_day, t.m_month, t.m_year);
            if (day < range.first || day > range.last)
                Report(m_lineNumber, "the " + std::string(calendar.Name()) + " calendar has no date on " + DateText(t) +
                                         " (its days run from " + JulianText(range.first) + " to " +
                                         JulianText(range.last) + "); the days it rules outside them have no local date");
        }
        return true;
    }

    TextLines m_lines;
    std::string_view m_source;
    std::vector<CRegion>& m_regions;
    std::ostream& m_errors;
    // regions.size() when the run began; block k is m_regions[m_base + k].
    const std::size_t m_base;
    // 1-based once NextLine has read a line, 0 before that.
    int m_lineNumber = 0;
    bool m_tooLong = false;
    std::vector<std::string> m_comments;  // comment lines read since the last block
    TransitionsLoadResult m_result;
};

}  // namespace

TransitionsLoadResult LoadTransitions(std::istream& in, std::string_view sourceName,
                                      std::vector<CRegion>& regions, std::ostream& errors) {
    // The whole stream is read into one string first; Reader keeps string_views into it, so text
    // lives as long as the run.
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return Reader(text, sourceName, regions, errors).Run();
}

TransitionsLoadResult LoadTransitions(const std::filesystem::path& path, std::vector<CRegion>& regions,
                                      std::ostream& errors) {
    const std::optional<std::string> text =
        ReadDataFileText(path, kMaxTransitionsFileBytes, errors, "regional calendars");
    // Without text the default result is returned, with opened false and nothing appended; any
    // message comes from ReadDataFileText.
    if (!text) return {};
    // path.string() is a temporary held by Reader as a string_view; it lives to the end of this
    // full expression, so the view stays valid through Run.
    return Reader(*text, path.string(), regions, errors).Run();
}

}  // namespace chronel
