#pragma once
// A text without the white space (std::isspace) at either end.

#include <cctype>
#include <string_view>

namespace chronel {

inline std::string_view TrimSpace(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

}  // namespace chronel
