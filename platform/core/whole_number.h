#pragma once
// The one reader of whole numbers written in decimal ("42", "-7", "+2025"). Every reader of a
// file, an option or a typed field that needs an integer comes here; what differs between them
// is only the sign a number may carry and the range it must lie in, and both are arguments.
//
// The number: at most one sign (as `sign` allows), then one or more digits 0-9. No blanks, no
// thousands separators, no base prefix; leading zeros are allowed ("007" is 7). A value outside
// [lowest, highest] is refused, and so is one outside the range of std::int64_t (no wrapping).

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace chronel {

enum class NumberSign {
    None,         // digits only: "5"
    MinusOnly,    // "5" and "-5"; "+5" is refused
    PlusOrMinus,  // "5", "-5" and "+5"
};

inline constexpr std::int64_t kLowestWholeNumber = std::numeric_limits<std::int64_t>::min();
inline constexpr std::int64_t kHighestWholeNumber = std::numeric_limits<std::int64_t>::max();

// The whole text as one number, nothing before or after it (a caller that allows blanks around
// it trims them first); none otherwise.
std::optional<std::int64_t> ReadWholeNumber(std::string_view text, NumberSign sign,
                                            std::int64_t lowest = kLowestWholeNumber,
                                            std::int64_t highest = kHighestWholeNumber);

// The same, for a number that must fit an int.
std::optional<int> ReadWholeInt(std::string_view text, NumberSign sign);

// The number at the start of text; reading stops at the first character after its digits, which
// may be anything. `length` is how many characters the sign and digits took (0 when no number
// starts the text).
struct LeadingNumber {
    enum class State { None, Number, OutOfRange } state = State::None;
    std::int64_t value = 0;  // when state is Number
    std::size_t length = 0;  // when state is Number or OutOfRange
};
LeadingNumber ReadLeadingNumber(std::string_view text, NumberSign sign,
                                std::int64_t lowest = kLowestWholeNumber,
                                std::int64_t highest = kHighestWholeNumber);

}  // namespace chronel
