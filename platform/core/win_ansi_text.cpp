/*
 * Converts UTF-8 to Windows-1252 bytes in two steps. Utf8CodePoints decodes the text, putting
 * U+FFFD for each byte it cannot accept. ToByte then maps each code point to one byte: itself
 * where 1252 matches Latin-1, its index in kHigh for 0x80..0x9F, and '?' otherwise.
 */
#include "platform/core/win_ansi_text.h"

#include <array>
#include <cstdint>

namespace chronel {

namespace {

// The code points of Windows-1252's bytes 0x80..0x9F; 0 where the byte is unassigned
// (the Unicode consortium's mapping table CP1252.TXT).
constexpr std::array<std::uint16_t, 32> kHigh = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0};

// Printable ASCII and 0xA0..0xFF are the same in 1252 and Latin-1; controls and U+FFFD find no
// match and become '?'.
char ToByte(char32_t c) {
    if ((c >= 0x20 && c < 0x7F) || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (std::size_t i = 0; i < kHigh.size(); ++i)
        if (kHigh[i] != 0 && kHigh[i] == c) return static_cast<char>(0x80 + i);
    return '?';
}

}  // namespace

std::u32string Utf8CodePoints(std::string_view s) {
    std::u32string out;
    // There are never more code points than bytes.
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        // Length comes from the lead byte's high bits: 110xxxxx gives 2 (0xC3 >> 5 is 6), 1110xxxx
        // gives 3, 11110xxx gives 4; a continuation byte or 0xF8 and up gives 0, which is invalid.
        const std::size_t length = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
        char32_t c = length == 1 ? b : length == 2 ? (b & 0x1F) : length == 3 ? (b & 0x0F) : (b & 0x07);
        bool ok = length != 0 && i + length <= s.size();
        for (std::size_t k = 1; ok && k < length; ++k) {
            const auto t = static_cast<unsigned char>(s[i + k]);
            ok = (t & 0xC0) == 0x80;
            c = (c << 6) | (t & 0x3F);
        }
        // No overlong form, no surrogate, nothing above U+10FFFF (RFC 3629).
        static constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
        // kLeast is indexed by length, so C0 80 decodes to 0 and is refused as overlong.
        ok = ok && c >= kLeast[length] && c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF);
        out.push_back(ok ? c : U'\uFFFD');
        // On failure only one byte is consumed, so C0 80 gives two U+FFFD.
        i += ok ? length : 1;
    }
    return out;
}

std::string Utf8ToWinAnsi(std::string_view s) {
    std::string out;
    for (const char32_t c : Utf8CodePoints(s)) out.push_back(ToByte(c));
    return out;
}

}  // namespace chronel
