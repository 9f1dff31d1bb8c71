/*
 * Escapes command-line values for standard error. One loop, shared by both public functions,
 * writes \n, \r and \t as themselves, writes the other C0 controls, DEL and two-byte C1 sequences
 * as \xNN, and copies every other byte. QuotedArgument first cuts a long value at a character
 * boundary, then quotes it with backslash and quote escaped. EscapedControls leaves backslash and
 * quote as they are.
 */
#include "platform/core/quoted_argument.h"

#include <cstdio>

namespace chronel {
namespace {

void AppendHex(std::string& out, unsigned char byte) {
    char buffer[8];
    // "%02x" of an unsigned char gives two lowercase hex digits (0x1b becomes \x1b); the five
    // characters and the NUL fit in eight.
    std::snprintf(buffer, sizeof buffer, "\\x%02x", byte);
    out += buffer;
}

// Escapes the control characters of text into out; with quoting, also \\ and \'.
void AppendEscaped(std::string& out, std::string_view value, bool quoting) {
    for (std::size_t i = 0; i < value.size(); ++i) {
        const auto byte = static_cast<unsigned char>(value[i]);
        switch (byte) {
        case '\n': out += "\\n"; continue;
        case '\r': out += "\\r"; continue;
        case '\t': out += "\\t"; continue;
        case '\\': out += quoting ? "\\\\" : "\\"; continue;
        case '\'': out += quoting ? "\\'" : "'"; continue;
        default: break;
        }
        if (byte < 0x20 || byte == 0x7F) {
            AppendHex(out, byte);
        } else if (byte == 0xC2 && i + 1 < value.size() && static_cast<unsigned char>(value[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(value[i + 1]) <= 0x9F) {
            // 0xC2 followed by 0x80..0x9F is the UTF-8 form of a C1 control, so both bytes are
            // written in hex and i steps over the second.
            AppendHex(out, byte);
            AppendHex(out, static_cast<unsigned char>(value[++i]));
        } else {
            out += static_cast<char>(byte);
        }
    }
}

}  // namespace

std::string EscapedControls(std::string_view message) {
    std::string out;
    AppendEscaped(out, message, false);
    return out;
}

std::string QuotedArgument(std::string_view value) {
    bool cut = false;
    // A value of exactly kQuotedArgumentBytes bytes is shown whole, with no "...".
    if (value.size() > kQuotedArgumentBytes) {
        // If the byte at 120 continues a character that starts at 119, end backs up to 119,
        // keeping that character out.
        std::size_t end = kQuotedArgumentBytes;
        // Back up over UTF-8 continuation bytes 10xxxxxx to the start of a character.
        while (end > 0 && (static_cast<unsigned char>(value[end]) & 0xC0) == 0x80) --end;
        value = value.substr(0, end);
        cut = true;
    }
    std::string out = "'";
    AppendEscaped(out, value, true);
    return out + (cut ? "...'" : "'");
}

}  // namespace chronel
