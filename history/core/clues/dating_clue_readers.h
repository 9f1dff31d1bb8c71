#pragma once
// Two more kinds of clue for history/core/clues/dating_clues.h: a feast phrase ("Friday before
// mid-Lent", "St Cuthbert's day", with or without a year) and a regnal year ("7 Henry VIII",
// "20 March 7 Henry VIII").
//
// A feast phrase with a year holds on the days FindFeastDate gives; without one, on a day whose
// year as the region wrote it has the phrase on that day. A regnal year fixes the time: its
// spans in the region (RegnalDateSpans); with a day and month, the days FindRegnalDate gives.

#include <optional>
#include <string_view>
#include <vector>

#include "history/core/clues/dating_clues.h"
#include "history/core/feasts/feasts.h"
#include "history/core/regnal_years/regnal_date.h"

namespace chronel {

// The readers, in the order to try them; either source may be absent (nullptr feasts, an
// empty reigns source), and then its kind is not read. Both must outlive the clues read.
std::vector<ClueReader> FeastAndRegnalClueReaders(const FeastCatalogue* feasts, const ReignTableSource& reigns);

// A feast dated by a regnal year ("Easter 11 Henry VIII", "Tuesday before Michaelmas, 9 Edward
// III"): the text split where its last words are a regnal year without a day and its first a
// feast phrase without a year, resolved as those two clues. Every day of that regnal year on
// which the region kept the feast (two where the regnal year held it twice); nothing when the
// text has no such split.
std::optional<WrittenDateLookup> TryFeastInRegnalYear(std::string_view text, const ClueContext& context,
                                                     const FeastCatalogue& feasts, const ReignTableSource& reigns);

// A text that no plain reader took, read as a regnal date ("3 June 9 Charles I",
// TryRegnalDate) or else as a feast dated by a regnal year (TryFeastInRegnalYear) in the region
// named regionName; nothing when it is neither. feasts may be null (then only the first).
// regnal receives the regnal year of each reading of a regnal date.
std::optional<WrittenDateLookup> TryRegnalText(const ReignTableSource& reigns, const FeastCatalogue* feasts,
                                               std::span<const CRegion> regions, std::string_view regionName,
                                               std::string_view text, std::span<const CEra> eras,
                                               std::span<const CYearStyle> styles,
                                               std::span<const std::string, 12> monthNames,
                                               std::vector<std::string>* regnal = nullptr);

}  // namespace chronel
