#pragma once
// The history tables the date benchmarks look dates up in, read once from Data/ (run from the
// repository root, or wherever Data/ is found): regions, eras, styles, feasts and reigns.

#include <array>
#include <sstream>
#include <string>
#include <vector>

#include "history/core/feasts/feasts_file.h"
#include "history/core/regions/eras.h"
#include "history/core/regions/transitions_file.h"
#include "history/core/regions/year_styles.h"
#include "history/core/regnal_years/reigns_file.h"
#include "platform/core/data_dir.h"

namespace chronel {

inline const std::array<std::string, 12> kMonths = {"January", "February", "March",     "April",
                                                    "May",     "June",     "July",      "August",
                                                    "September", "October", "November", "December"};

struct Tables {
    std::vector<CRegion> regions;
    std::vector<CEra> eras;
    std::vector<CYearStyle> styles;
    FeastCatalogue feasts;
    ReignTable reigns;
    bool loaded = false;  // every file read whole, without a fault
    Tables() {
        std::ostringstream errors;
        const bool regionsWhole = LoadTransitions(DataFile("Transitions.txt"), regions, errors).regionsLoaded >= 76;
        LoadFeasts(DataFile("Feasts.txt"), feasts, errors);
        LoadReigns(DataFile("Reigns.txt"), reigns, errors);
        FillEraList(eras);
        FillStyleList(styles);
        loaded = regionsWhole && !reigns.Empty() && errors.str().empty();
    }
};

inline const Tables& SharedTables() {
    static const Tables tables;
    return tables;
}

inline const char kTablesNotLoaded[] = "Data/ did not load whole (Transitions.txt, Feasts.txt, Reigns.txt)";

}  // namespace chronel
