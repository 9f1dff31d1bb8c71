/*
 * Checks that data text is text: the line of a first NUL byte, the sentence refusing such a file,
 * one line's control bytes or invalid UTF-8, and removal of a leading byte-order mark.
 */
#include "platform/core/data_text_check.h"

#include <algorithm>
#include <cstdio>

#include "platform/core/text_encoding.h"

namespace chronel {

std::optional<int> FirstNulByteLine(std::string_view text) {
    const std::size_t nul = text.find('\0');
    if (nul == std::string_view::npos) return std::nullopt;
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(nul), '\n'));
}

std::string NotATextFile(int line) {
    return "not a text file (a NUL byte at line " + std::to_string(line) + "); nothing read";
}

std::string LineTextProblem(std::string_view line) {
    for (const char c : line) {
        const auto byte = static_cast<unsigned char>(c);
        // A line holding both a control byte and bad UTF-8 reports the control byte, since this
        // runs first.
        if ((byte < 0x20 && byte != '\t') || byte == 0x7F) {
            char text[48];
            std::snprintf(text, sizeof text, "a control character (byte 0x%02X)", byte);
            return text;
        }
    }
    if (!IsValidUtf8(line)) return "not valid UTF-8";
    return {};
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    if (text.starts_with(kUtf8ByteOrderMark)) text.remove_prefix(kUtf8ByteOrderMark.size());
    return text;
}

}  // namespace chronel
