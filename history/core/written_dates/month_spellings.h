#pragma once
// The spelling catalogue: other ways documents wrote the months of a calendar ("Teveth" for
// Tevet, "Ramazan" for Ramadan, "Xbris" for December), read from Data/Spellings.txt.
//
// The file is blocks of lines. '#' begins a comment line; blank lines are ignored.
//   [KEY: LANGUAGE]             a block: a registry key ("hebrew", "islamic",
//                               "frenchRepublican") or "julian" for the twelve months of the
//                               Julian and Gregorian calendars, and the language or usage
//   source: TEXT                where the block's spellings come from; at least one a block
//   MONTH = SPELLING, SPELLING  a month as the calendar names it ("Tevet", "January") and
//                               the spellings that mean it, separated by commas
// Spellings are compared folded (FoldSpelling): without regard to case, the accents of the
// Latin letters, apostrophes and the ʻayn and hamza marks, hyphens, dots and spacing.

#include <cstddef>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace chronel {

// One meaning of a spelling: a month of one calendar.
struct MonthSpelling {
    std::string calendarKey;  // registry key, or "julian" for the Julian and Gregorian twelve
    int month = 0;            // in the calendar's own numbering (January = 1)
    bool leapMonth = false;
    std::string name;         // the calendar's own name of the month ("Tevet", "January")
    std::string language;     // the block's language ("Latin")
};

class MonthSpellings {
public:
    // The meanings of a typed month (any spelling of the catalogue, or the calendar's own name
    // written otherwise), folded first; empty when the catalogue does not know it.
    std::span<const MonthSpelling> Find(std::string_view typed) const;
    // Up to count spellings of the catalogue closest to typed (edit distance of the folded
    // texts, at most a third of its length), best first, as the file writes them.
    std::vector<std::string> Closest(std::string_view typed, std::size_t count) const;
    std::size_t size() const { return m_byFolded.size(); }

    // Adds spelling for meaning; the reader uses it.
    void Add(std::string_view spelling, const MonthSpelling& meaning);

private:
    std::unordered_map<std::string, std::vector<MonthSpelling>> m_byFolded;
    std::vector<std::pair<std::string, std::string>> m_written;  // folded, as written
};

// Reads the catalogue's text; each faulty line is reported on errors as "FILE:LINE: why" and
// skipped. Returns the number of faulty lines.
std::size_t ReadMonthSpellings(std::string_view text, std::string_view fileName, MonthSpellings& into,
                               std::ostream& errors);

// The catalogue of Data/Spellings.txt, read the first time it is asked for (faulty lines are
// reported on standard error then); empty when the file is missing.
const MonthSpellings& SharedMonthSpellings();

// text folded for comparison: ASCII letters lowered, the accented Latin letters of Latin-1 and
// Latin Extended-A as their base letters (ß as "ss", ı as "i"), and apostrophes, ʻayn and hamza
// marks (' ` ´ ʻ ʼ ʾ ʿ ‘ ’), hyphens (also U+2010, U+2011 and the en dash), dots and white
// space left out.
std::string FoldSpelling(std::string_view text);

}  // namespace chronel
