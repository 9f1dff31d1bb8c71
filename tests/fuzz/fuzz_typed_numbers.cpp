// Any text typed into a number field: a whole number or a finite decimal, inside the limits
// when clamped, never a negative zero. Any text read as a whole number: read only when it is one
// (a sign and digits that write the value back), the leading reader agreeing.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/edit_number.h"
#include "platform/core/whole_number.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace chronel;
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const int free = ReadEditInt(text, 0, 0, false);
    const int day = ReadEditInt(text, 1, 31, true);
    FUZZ_CHECK(day >= 1 && day <= 31);
    FUZZ_CHECK(day == (free < 1 ? 1 : free > 31 ? 31 : free));

    const double jd = ReadEditDouble(text, 0, 0, false);
    FUZZ_CHECK(std::isfinite(jd));
    FUZZ_CHECK(!(jd == 0.0 && std::signbit(jd)));
    const double zone = ReadEditDouble(text, -12.0, 12.0, true);
    FUZZ_CHECK(zone >= -12.0 && zone <= 12.0);
    FUZZ_CHECK(!(zone == 0.0 && std::signbit(zone)));
    FUZZ_CHECK(zone == (jd < -12.0 ? -12.0 : jd > 12.0 ? 12.0 : jd));
    // The two readings agree on the sign (a decimal may underflow to 0: "1e-400").
    if (free != 0 && jd != 0.0) FUZZ_CHECK((free > 0) == (jd > 0.0));

    const std::optional<std::int64_t> whole = ReadWholeNumber(text, NumberSign::PlusOrMinus);
    const LeadingNumber leading = ReadLeadingNumber(text, NumberSign::PlusOrMinus);
    FUZZ_CHECK(whole.has_value() == (leading.state == LeadingNumber::State::Number && leading.length == text.size()));
    if (whole) {
        FUZZ_CHECK(*whole == leading.value);
        std::string_view digits = text;
        if (digits.front() == '+' || digits.front() == '-') digits.remove_prefix(1);
        while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
        const std::string written = std::to_string(*whole);
        FUZZ_CHECK(written == (*whole < 0 ? "-" : "") + std::string(digits));
        if (*whole >= INT32_MIN && *whole <= INT32_MAX) FUZZ_CHECK(free == *whole);
        FUZZ_CHECK(ReadWholeNumber(text, NumberSign::None).has_value() == (text.front() != '+' && text.front() != '-'));
    }
    return 0;
}
