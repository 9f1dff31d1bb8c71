/*
 * Turns a computed LocalDate into the five row texts, with the placeholder in every field when any
 * part is missing. LocalDateRowFor chains name lookup, computation and formatting for one region.
 */
#include "history/core/regions/local_date_row.h"

namespace chronel {
namespace {

LocalDateRowTexts PlaceholderRow() {
    const std::string p(kLocalDatePlaceholder);
    return {p, p, p, p, p};
}

}  // namespace

LocalDateRowTexts FormatLocalDateRow(const LocalDate& date, std::span<const std::string, 12> monthNames) {
    if (!date.HasDate()) return PlaceholderRow();
    std::string month = LocalMonthText(date, monthNames);
    // A month outside 1..12, or a named calendar date without a month name, gives the full
    // placeholder, never a partly filled row.
    if (month.empty()) return PlaceholderRow();
    return {std::to_string(date.day), std::move(month), LocalYearText(date), date.eraName, date.styleName};
}

LocalDateRowTexts LocalDateRowFor(std::span<const CRegion> regions, std::string_view regionName,
                                  const CurrentDay& day, std::span<const CEra> eras,
                                  std::span<const CYearStyle> styles,
                                  std::span<const std::string, 12> monthNames) {
    const auto index = FindRegionByName(regions, regionName);
    if (!index) return PlaceholderRow();
    return FormatLocalDateRow(ComputeLocalDate(regions[*index], day, eras, styles), monthNames);
}

}  // namespace chronel
