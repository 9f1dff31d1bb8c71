#pragma once
// Two more kinds of clue for history/core/dating_clues.h: a feast phrase ("Friday before
// mid-Lent", "St Cuthbert's day", with or without a year) and a regnal year ("7 Henry VIII",
// "20 March 7 Henry VIII").
//
// A feast phrase with a year holds on the days FindFeastDate gives; without one, on a day whose
// year as the region wrote it has the phrase on that day. A regnal year fixes the time: its
// spans in the region (RegnalDateSpans); with a day and month, the days FindRegnalDate gives.

#include <vector>

#include "history/core/dating_clues.h"
#include "history/core/feasts.h"
#include "history/core/regnal_date.h"

namespace chronel {

// The readers, in the order to try them; either source may be absent (nullptr feasts, an
// empty reigns source), and then its kind is not read. Both must outlive the clues read.
std::vector<ClueReader> FeastAndRegnalClueReaders(const FeastCatalogue* feasts, const ReignTableSource& reigns);

}  // namespace chronel
