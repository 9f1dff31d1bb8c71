/*
 * Eras, styles and regions are loaded first; feasts are loaded by a separate call into the same
 * catalogue, so they stay empty until that call.
 */
#include "history/core/history_catalogue.h"

#include "history/core/feasts_file.h"
#include "history/core/transitions_file.h"
#include "platform/core/data_dir.h"

namespace chronel {

HistoryCatalogue LoadHistoryCatalogue(std::ostream& errors) {
    HistoryCatalogue c;
    FillEraList(c.eras);
    FillStyleList(c.styles);
    LoadTransitions(DataFile("Transitions.txt"), c.regions, errors);
    return c;
}

void LoadFeastCatalogue(HistoryCatalogue& c, std::ostream& errors) {
    LoadFeasts(DataFile("Feasts.txt"), c.feasts, errors);
}

}  // namespace chronel
