#pragma once
// Several clues of one dating, typed as one text ("Friday before mid-Lent; St Cuthbert's day;
// 20 March; 7 Henry VIII; 1517"), answered for a region: what the Clues window shows.

#include <string>
#include <string_view>
#include <vector>

#include "app/core/catalogues.h"
#include "calendar/calendar_system.h"

namespace chronel {

struct ClueSearchLine {
    DayNumber day = 0;
    std::string text;  // "20 March 1516/17: Friday, Gregorian 30 March 1517, Julian 20 March 1517"
    std::string failingClue;  // a near miss: the clue that fails; empty for a reading
};

struct ClueSearchResult {
    std::vector<ClueSearchLine> lines;  // the readings, or else the near misses
    std::string problem;                // why no day fits every clue, or why the clues cannot be read
};

// The clues are separated by ';' (history/core/clues/dating_clues.h reads each, with the feasts
// and the reigns of the catalogues); region is a region's name as the lists give it.
ClueSearchResult SearchClues(const Catalogues& catalogues, std::string_view region, std::string_view clues);

}  // namespace chronel
