#pragma once
// Reader of the feasts file (Data/Feasts.txt). One feast a line, '#' starting a comment line;
// blank lines are skipped. A line is three fields:
//   rule  validity  names
// rule:      MM-DD           a fixed day ("11-11")
//            MM-DD+leap      a fixed day, one day later in a leap year ("02-24+leap")
//            easter+N        N days after Easter Sunday; easter-N before it ("easter-63")
//            wd>MM-DD        the first weekday wd (sun mon tue wed thu fri sat) after the fixed
//                            day ("sun>11-26": from 27 November to 3 December)
//            wd>MM-DD+N      N days after that ("wed>09-14+2", the Friday)
//            any of these followed by "*7xK" makes a numbered series of K feasts a week
//            apart ("easter+63*7x27": the 1st to the 27th Sunday after Trinity); in the names
//            "%o" stands for the English ordinal ("1st"), "%d" for the number, "%r" for the
//            Roman numeral. A series from Easter ends before Advent Sunday, a series from a
//            fixed day before Septuagesima.
// validity:  "*" for always, "1264.." from a year, "..1969" until a year, "1264..1969" both
//            (years AD, counted from 1 January, inclusive).
// names:     separated by '|', blanks around them dropped: the English name first (shown),
//            then the Latin, German and other variants.
// Every fault is one line "<source>:<line>: <problem>" on the error stream; the faulty line is
// skipped and the rest of the file still read. Faults: an unknown rule, a day the month does
// not have, an offset outside -400..400, a series of more than 60 members, a validity that is
// not two years in order, a line without a name or with an empty name, a name that already
// names another feast (the name is dropped, the feast kept), a line longer than
// kMaxFeastLineLength, more than kMaxFeastLines lines (the rest is not read).
// Only a regular file is read, up to kMaxFeastsFileBytes.

#include <cstddef>
#include <filesystem>
#include <iosfwd>
#include <string>
#include <string_view>

#include "history/core/feasts/feasts.h"

namespace chronel {

inline constexpr std::size_t kMaxFeastsFileBytes = std::size_t{4} << 20;  // the shipped file is ~20 KB
inline constexpr std::size_t kMaxFeastLineLength = 4096;
inline constexpr int kMaxFeastLines = 20000;

struct FeastsLoadResult {
    bool opened = false;   // false when the file could not be read: nothing loaded
    int feastsLoaded = 0;  // feasts appended (each member of a series counts)
    int faults = 0;        // lines reported
    int firstFaultLine = 0;
};

// Appends the feasts of the file to catalogue. A missing file appends nothing and says
// nothing; a file that cannot be read says why in one line.
FeastsLoadResult LoadFeasts(const std::filesystem::path& path, FeastCatalogue& catalogue, std::ostream& errors);

// The same from text; sourceName is the file name used in the messages.
FeastsLoadResult LoadFeasts(std::string_view text, std::string_view sourceName, FeastCatalogue& catalogue,
                            std::ostream& errors);

}  // namespace chronel
