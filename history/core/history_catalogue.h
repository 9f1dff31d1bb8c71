#pragma once
// The tables a date is written from and read back with: the era and year-style catalogues and
// the regions of the transitions file. Loaded once by whoever shows or reads local dates (a
// window, `chronel day`, `chronel convert`); nothing changes them afterwards.

#include <iosfwd>
#include <vector>

#include "history/core/eras.h"
#include "history/core/feasts.h"
#include "history/core/transition.h"
#include "history/core/year_styles.h"

namespace chronel {

struct HistoryCatalogue {
    std::vector<CEra> eras;          // entry i has m_number i
    std::vector<CYearStyle> styles;  // entry i has m_number i
    std::vector<CRegion> regions;    // one per block of the transitions file
    // The feasts of Data/Feasts.txt, for reading feast phrases; empty until LoadFeastCatalogue
    // (only the readers of typed dates need them).
    FeastCatalogue feasts;
};

// The built-in eras and styles, and Transitions.txt of this process's data folder; a faulty
// transitions line is reported on errors.
HistoryCatalogue LoadHistoryCatalogue(std::ostream& errors);

// Reads Feasts.txt of this process's data folder into c.feasts; faulty lines are reported on
// errors, a missing file leaves the catalogue empty (no feast phrase is then read).
void LoadFeastCatalogue(HistoryCatalogue& c, std::ostream& errors);

}  // namespace chronel
