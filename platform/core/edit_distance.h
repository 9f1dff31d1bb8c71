#pragma once
// How far apart two texts are, for suggesting close names after a typo.

#include <cstddef>
#include <string_view>

namespace chronel {

// Levenshtein distance: the fewest single-byte insertions, deletions and substitutions that
// turn a into b.
std::size_t EditDistance(std::string_view a, std::string_view b);

}  // namespace chronel
