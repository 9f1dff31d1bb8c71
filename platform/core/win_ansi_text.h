#pragma once
// UTF-8 text as the bytes of Windows-1252 ("WinAnsiEncoding" of PDF's standard fonts): ASCII,
// Latin-1's letters and signs, and the 27 characters 1252 puts at 0x80..0x9F (the euro sign,
// typographic quotes, dashes, Œ, Š, Ž ...).

#include <string>
#include <string_view>

namespace chronel {

// The code points of UTF-8 text; each byte of malformed UTF-8 (an overlong form, a surrogate,
// a cut sequence, anything above U+10FFFF) is U+FFFD.
std::u32string Utf8CodePoints(std::string_view utf8);

// Each character 1252 has becomes its byte; any other character, a control character, and
// each byte of malformed UTF-8 becomes '?'.
std::string Utf8ToWinAnsi(std::string_view utf8);

}  // namespace chronel
