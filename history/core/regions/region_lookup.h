#pragma once
// Finding a region of the fixed table by a name as people type it: without regard to case or
// accents ("united kingdom", "Osnabrück", "osnabruck" and the table's "Osnabru\"ck" are one).

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace chronel {

// The name reduced for comparison: ASCII letters in lower case; Latin letters with a
// diacritic (UTF-8, Latin-1 Supplement and Latin Extended-A) as their base letter, "ß" as
// "ss"; the table's umlaut mark (a double quote after a vowel) left out; runs of blanks as one
// space, none at the ends.
std::string FoldRegionName(std::string_view name);

// The number of the region of g_regionNames named name: the exact name first, else the first
// whose folded name equals the folded name, else the only one whose folded name holds the
// folded name as whole words ("osnabruck").
std::optional<std::size_t> FindRegionNumber(std::string_view name);

// Up to count names of g_regionNames closest to name (edit distance of the folded names, to
// the whole name or to one of its words), nearest first, ties in table order.
std::vector<std::string> CloseRegionNames(std::string_view name, std::size_t count);

// message, then "; close names: " and up to five of the region names closest to name (the
// form of the command line's unknown city or region).
std::string WithCloseRegionNames(std::string message, std::string_view name);

}  // namespace chronel
