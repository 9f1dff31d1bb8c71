/*
 * Fills the catalogue of nine year styles, each with its number, name, start day and month, and a
 * shift of 1 for the Christmas and Pisan styles.
 */
#include "history/core/regions/year_styles.h"

namespace chronel {

void FillStyleList(std::vector<CYearStyle>& styles) {
    styles.push_back({0, "Old Style", 25, 3});
    styles.push_back({1, "New Style", 1, 1});
    styles.push_back({2, "March Style", 1, 3});
    styles.push_back({3, "September Style", 1, 9});
    styles.push_back({4, "Christmas Style", 25, 12, 1});
    // Same start as Old Style; only the shift of 1 sets it apart, numbering its year one ahead.
    styles.push_back({5, "Pisan Style", 25, 3, 1});
    styles.push_back({6, "Republican Year", 1, 1});
    styles.push_back({7, "Hijri Year", 1, 1});
    styles.push_back({8, "Rumi Style", 1, 3});
}

}  // namespace chronel
