#pragma once
// The shipped tables the date harnesses look dates up in: Data/Transitions.txt, Data/Feasts.txt
// and Data/Reigns.txt of the source tree, the era and style catalogues, the English month names.

#include <array>
#include <sstream>
#include <string>
#include <vector>

#include "history/core/feasts/feasts_file.h"
#include "history/core/regions/eras.h"
#include "history/core/regions/transitions_file.h"
#include "history/core/regions/year_styles.h"
#include "history/core/regnal_years/reigns_file.h"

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
    Tables() {
        std::ostringstream errors;
        LoadTransitions(std::string(CHRONEL_SOURCE_DIR) + "/Data/Transitions.txt", regions, errors);
        LoadFeasts(std::string(CHRONEL_SOURCE_DIR) + "/Data/Feasts.txt", feasts, errors);
        LoadReigns(std::string(CHRONEL_SOURCE_DIR) + "/Data/Reigns.txt", reigns, errors);
        FillEraList(eras);
        FillStyleList(styles);
    }
};

}  // namespace chronel
