#pragma once
// A value from the command line as a message on standard error shows it: within single
// quotes, with every control character escaped, so that no argument can move the cursor,
// change colours or clear a terminal ("\x1b[2J" is shown as '\x1b[2J'); a long value is cut.

#include <cstddef>
#include <string>
#include <string_view>

namespace chronel {

// Bytes of a value shown before it is cut with "..." (never inside a UTF-8 sequence).
constexpr std::size_t kQuotedArgumentBytes = 120;

// 'value': \n, \r, \t, \\, \' and \xNN for the other C0 controls, DEL and the C1 controls
// (U+0080 to U+009F, written \xc2\xNN); other bytes as they are.
std::string QuotedArgument(std::string_view value);

// A whole message with its control characters escaped as above (quotes and backslashes kept):
// the last guard before standard error, for messages that hold typed text.
std::string EscapedControls(std::string_view message);

}  // namespace chronel
