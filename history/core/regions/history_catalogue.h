#pragma once
// The tables a date is written from and read back with: the era and year-style catalogues and
// the regions of the transitions file. Loaded once by whoever shows or reads local dates (a
// window, `chronel day`, `chronel convert`); nothing changes them afterwards.

#include <iosfwd>
#include <memory>
#include <vector>

#include "history/core/feasts/feasts.h"
#include "history/core/regions/eras.h"
#include "history/core/regions/transition.h"
#include "history/core/regions/year_styles.h"
#include "history/core/regnal_years/reigns_file.h"

namespace chronel {

struct HistoryCatalogue {
    std::vector<CEra> eras;          // entry i has m_number i
    std::vector<CYearStyle> styles;  // entry i has m_number i
    std::vector<CRegion> regions;    // one per block of the transitions file
    // The feasts of Feasts.txt; null unless asked for (shared: copies of the catalogue share it).
    std::shared_ptr<const FeastCatalogue> feasts;
};

// Whether a command shows or reads feasts, and so loads Feasts.txt.
enum class FeastNeed { None, Feasts };

// The built-in eras and styles, Transitions.txt of this process's data folder and, with
// FeastNeed::Feasts, Feasts.txt; a faulty line of either file is reported on errors.
HistoryCatalogue LoadHistoryCatalogue(std::ostream& errors, FeastNeed feasts = FeastNeed::None);

// Feasts.txt alone (a window that reads it after its first paint); faults reported on errors.
std::shared_ptr<const FeastCatalogue> LoadFeastCatalogue(std::ostream& errors);

// Reigns.txt of this process's data folder (regnal years); faulty lines are reported on errors.
// Loaded only by what shows or reads regnal years (`chronel day`, the window, a regnal date to
// `chronel convert`).
ReignTable LoadReignTable(std::ostream& errors);

}  // namespace chronel
