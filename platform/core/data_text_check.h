#pragma once
// Checks of a data file's text before its lines are read: a file that is no text at all (a
// NUL byte: an image, a program, a compressed file) is refused in one sentence instead of a
// fault on every line; a line that is not UTF-8 or holds a control character is refused with
// its line number; a byte-order mark at the start is no part of the first line.

#include <optional>
#include <string>
#include <string_view>

namespace chronel {

// The line (1-based) of the first NUL byte; none in a text file.
std::optional<int> FirstNulByteLine(std::string_view text);

// "not a text file (a NUL byte at line 3); nothing read": the sentence for that.
std::string NotATextFile(int line);

// Why a line is not text a data file may hold, or empty: "not valid UTF-8", "a control
// character (byte 0x1B)". A tab is allowed; the line end is not part of the line.
std::string LineTextProblem(std::string_view line);

// text without a UTF-8 byte-order mark (EF BB BF) at its start.
std::string_view WithoutByteOrderMark(std::string_view text);

}  // namespace chronel
