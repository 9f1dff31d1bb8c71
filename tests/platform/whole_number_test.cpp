#include "platform/core/whole_number.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace chronel {
namespace {

using Sign = NumberSign;
constexpr std::optional<std::int64_t> kNone = std::nullopt;

// The contract, case by case: one sign at most and only as allowed, digits only, the whole text,
// and no value past the range asked for or past std::int64_t.
TEST(WholeNumber, ReadsTheWholeTextAsOneNumber) {
    const struct {
        std::string text;
        Sign sign;
        std::optional<std::int64_t> value;
    } cases[] = {
        {"0", Sign::None, 0},
        {"42", Sign::None, 42},
        {"007", Sign::None, 7},
        {"-5", Sign::None, kNone},
        {"+5", Sign::None, kNone},
        {"-5", Sign::MinusOnly, -5},
        {"-0", Sign::MinusOnly, 0},
        {"+5", Sign::MinusOnly, kNone},
        {"+5", Sign::PlusOrMinus, 5},
        {"-5", Sign::PlusOrMinus, -5},
        {"+-5", Sign::PlusOrMinus, kNone},  // one sign only
        {"-+5", Sign::PlusOrMinus, kNone},
        {"--5", Sign::PlusOrMinus, kNone},
        {"-", Sign::PlusOrMinus, kNone},
        {"+", Sign::PlusOrMinus, kNone},
        {"", Sign::PlusOrMinus, kNone},
        {" 5", Sign::PlusOrMinus, kNone},  // blanks are the caller's to trim
        {"5 ", Sign::PlusOrMinus, kNone},
        {"5x", Sign::PlusOrMinus, kNone},
        {"1.0", Sign::PlusOrMinus, kNone},
        {"0x10", Sign::PlusOrMinus, kNone},
        {"1e3", Sign::PlusOrMinus, kNone},
        {"\xd9\xa5", Sign::PlusOrMinus, kNone},  // an Arabic-Indic five is no digit here
        {"9223372036854775807", Sign::None, INT64_MAX},
        {"9223372036854775808", Sign::None, kNone},
        {"-9223372036854775808", Sign::MinusOnly, INT64_MIN},
        {"-9223372036854775809", Sign::MinusOnly, kNone},
        {"99999999999999999999999", Sign::None, kNone},
        {"00000000000000000000000000012", Sign::None, 12},
    };
    for (const auto& c : cases) EXPECT_EQ(ReadWholeNumber(c.text, c.sign), c.value) << '"' << c.text << '"';
}

TEST(WholeNumber, RefusesValuesOutsideTheRangeAsked) {
    EXPECT_EQ(ReadWholeNumber("12", Sign::None, 1, 12), 12);
    EXPECT_EQ(ReadWholeNumber("13", Sign::None, 1, 12), kNone);
    EXPECT_EQ(ReadWholeNumber("0", Sign::None, 1, 12), kNone);
    EXPECT_EQ(ReadWholeInt("2147483647", Sign::None), 2147483647);
    EXPECT_EQ(ReadWholeInt("2147483648", Sign::None), std::nullopt);
    EXPECT_EQ(ReadWholeInt("-2147483648", Sign::MinusOnly), -2147483647 - 1);
    EXPECT_EQ(ReadWholeInt("-2147483649", Sign::MinusOnly), std::nullopt);
}

// A number at the start of a line ("1582 10 4 Julian"): what follows is the caller's; a number
// too large still spans all its digits, so that a caller can say where it ends.
TEST(WholeNumber, ReadsALeadingNumberAndSaysWhereItEnds) {
    using State = LeadingNumber::State;
    const struct {
        std::string text;
        State state;
        std::int64_t value;
        std::size_t length;
    } cases[] = {
        {"1582 10 4", State::Number, 1582, 4},
        {"+5;", State::Number, 5, 2},
        {"-12abc", State::Number, -12, 3},
        {"x12", State::None, 0, 0},
        {" 12", State::None, 0, 0},
        {"+-5", State::None, 0, 0},
        {"99999999999999999999 rest", State::OutOfRange, 0, 20},
        {"2147483648", State::OutOfRange, 0, 10},  // past the int range asked below
    };
    for (const auto& c : cases) {
        const LeadingNumber read = ReadLeadingNumber(c.text, Sign::PlusOrMinus, INT32_MIN, INT32_MAX);
        EXPECT_EQ(read.state, c.state) << c.text;
        EXPECT_EQ(read.length, c.length) << c.text;
        if (c.state == State::Number) {
            EXPECT_EQ(read.value, c.value) << c.text;
        }
    }
}

}  // namespace
}  // namespace chronel
