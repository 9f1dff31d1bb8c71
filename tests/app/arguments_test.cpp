#include "app/cli/arguments.h"

#include <gtest/gtest.h>

namespace chronel {
namespace {

// A number beyond a double's range: below its smallest normal magnitude it is 0 (to every digit
// an answer shows), above its largest it is refused as too large, not as "not a number".
TEST(Arguments, NumbersOutOfADoublesRange) {
    EXPECT_EQ(ParseNumber("1e-400", "--jd"), 0.0);
    EXPECT_EQ(ParseNumber("-1e-400", "--jd"), 0.0);
    EXPECT_EQ(ParseNumber("2451545.25", "--jd"), 2451545.25);
    const auto message = [](const std::string& text) {
        try {
            ParseNumber(text, "--jd");
        } catch (const UsageError& e) {
            return std::string(e.what());
        }
        return std::string("accepted");
    };
    EXPECT_EQ(message("1e400"), "--jd is too large a number: '1e400'");
    EXPECT_EQ(message("-1e400"), "--jd is too large a number: '-1e400'");
    EXPECT_EQ(message("24x"), "--jd is not a number: '24x'");
    EXPECT_EQ(message("nan"), "--jd is not a number: 'nan'");
}

}  // namespace
}  // namespace chronel
