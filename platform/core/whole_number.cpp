#include "platform/core/whole_number.h"

#include <charconv>
#include <system_error>

namespace chronel {

LeadingNumber ReadLeadingNumber(std::string_view text, NumberSign sign, std::int64_t lowest, std::int64_t highest) {
    LeadingNumber read;
    std::size_t digits = 0;
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        if (sign == NumberSign::None || (sign == NumberSign::MinusOnly && !negative)) return read;
        digits = 1;
    }
    if (digits >= text.size() || text[digits] < '0' || text[digits] > '9') return read;
    // The magnitude as unsigned, so that the lowest int64 (whose magnitude is one more than the
    // highest) is read too; from_chars takes no sign for an unsigned type.
    std::uint64_t magnitude = 0;
    const char* first = text.data() + digits;
    const auto [end, ec] = std::from_chars(first, text.data() + text.size(), magnitude);
    read.length = static_cast<std::size_t>(end - text.data());
    read.state = LeadingNumber::State::OutOfRange;
    constexpr std::uint64_t kHighest = static_cast<std::uint64_t>(kHighestWholeNumber);
    // On overflow from_chars still steps over every digit, so length covers the whole number.
    if (ec != std::errc() || magnitude > kHighest + (negative ? 1 : 0)) return read;
    const std::int64_t value = negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude);
    if (value < lowest || value > highest) return read;
    read.state = LeadingNumber::State::Number;
    read.value = value;
    return read;
}

std::optional<std::int64_t> ReadWholeNumber(std::string_view text, NumberSign sign, std::int64_t lowest,
                                            std::int64_t highest) {
    const LeadingNumber read = ReadLeadingNumber(text, sign, lowest, highest);
    if (read.state != LeadingNumber::State::Number || read.length != text.size()) return std::nullopt;
    return read.value;
}

std::optional<int> ReadWholeInt(std::string_view text, NumberSign sign) {
    const std::optional<std::int64_t> value =
        ReadWholeNumber(text, sign, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    if (!value) return std::nullopt;
    return static_cast<int>(*value);
}

}  // namespace chronel
