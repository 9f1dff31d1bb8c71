/*
 * Builds the read-only date tables: eras and year styles come from code, while regions, feasts and
 * reigns come from files of the data folder. Each loader reports faulty lines to the caller's
 * stream rather than failing.
 */
#include "history/core/regions/history_catalogue.h"

#include "history/core/feasts/feasts_file.h"
#include "history/core/regions/transitions_file.h"
#include "platform/core/data_dir.h"

namespace chronel {

HistoryCatalogue LoadHistoryCatalogue(std::ostream& errors, FeastNeed feasts) {
    HistoryCatalogue c;
    FillEraList(c.eras);
    FillStyleList(c.styles);
    LoadTransitions(DataFile("Transitions.txt"), c.regions, errors);
    // Without feasts the pointer stays null.
    if (feasts == FeastNeed::Feasts) c.feasts = LoadFeastCatalogue(errors);
    return c;
}

std::shared_ptr<const FeastCatalogue> LoadFeastCatalogue(std::ostream& errors) {
    auto catalogue = std::make_shared<FeastCatalogue>();
    LoadFeasts(DataFile("Feasts.txt"), *catalogue, errors);
    return catalogue;
}

ReignTable LoadReignTable(std::ostream& errors) {
    ReignTable table;
    LoadReigns(DataFile("Reigns.txt"), table, errors);
    return table;
}

}  // namespace chronel
