#pragma once
// One field of a CSV record as RFC 4180 writes it: as it is, unless it holds a comma, a double
// quote or a line break; then within double quotes, each quote inside doubled.

#include <string>
#include <string_view>

namespace chronel {

inline void AppendCsvValue(std::string& out, std::string_view value) {
    // One pass over the characters (find_first_of asks memchr of the set for each of them,
    // which was the larger part of writing a CSV row of a day): the four characters that need
    // quotes are all below 0x2D, so most characters are passed by one comparison.
    bool plain = true;
    for (const char c : value)
        if (static_cast<unsigned char>(c) <= ',' && (c == ',' || c == '"' || c == '\r' || c == '\n')) {
            plain = false;
            break;
        }
    if (plain) {
        out += value;
        return;
    }
    out += '"';
    for (const char c : value) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

}  // namespace chronel
