/*
 * Finds a city in a CityTable by exact name and scores how close a typed name is to a candidate
 * one.
 */
#include "app/cli/city_lookup.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "platform/core/ascii_case.h"
#include "platform/core/edit_distance.h"

namespace chronel {

// Case-sensitive match over usable rows only; the first match wins.
std::optional<std::size_t> FindCityByName(const CityTable& table, std::string_view name) {
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table.Usable(i) && table.cityNames[i] == name) return i;
    return std::nullopt;
}

// Case-insensitive edit distance, also taken against the candidate cut before " (", keeping the
// smaller: "paris" against "Paris (France)" scores 0.
std::size_t NameDistance(std::string_view name, std::string_view candidate) {
    const std::string wanted = AsciiLowered(name);
    const std::string lower = AsciiLowered(candidate);
    std::size_t distance = EditDistance(wanted, lower);
    if (const auto bracket = lower.find(" ("); bracket != std::string::npos)
        distance = std::min(distance, EditDistance(wanted, std::string_view(lower).substr(0, bracket)));
    return distance;
}

}  // namespace chronel
