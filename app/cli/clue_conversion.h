#pragma once
// `chronel convert --region NAME --clue ... --clue ...`: the days on which every clue of a
// dating holds, or the days on which all but one hold and the clue that fails.

#include <string>
#include <vector>

#include "app/cli/output.h"
#include "app/cli/output_format.h"
#include "history/core/regions/history_catalogue.h"

namespace chronel {

// region: a region's name as the lists give it (any case); clues as the user wrote them.
// Throws UsageError for an unknown region or a clue that cannot be read.
void WriteClueConversion(const std::string& region, const std::vector<std::string>& clues, OutputFormat format,
                         const HistoryCatalogue& catalogues, Output& out);

}  // namespace chronel
