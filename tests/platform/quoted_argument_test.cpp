#include "platform/core/quoted_argument.h"

#include <gtest/gtest.h>

#include <string>

namespace chronel {
namespace {

// What reaches a terminal from a typed value: nothing that a terminal acts on (ECMA-48 C0 and
// C1 control functions, DEL), the rest of UTF-8 as it is.
TEST(QuotedArgument, EveryControlCharacterIsEscaped) {
    const struct {
        std::string value;
        std::string shown;
    } cases[] = {
        {"London", "'London'"},
        {"", "''"},
        {"M\xC3\xBCnster", "'M\xC3\xBCnster'"},                   // UTF-8 letters stay
        {"a\nb\rc\td", "'a\\nb\\rc\\td'"},
        {"\x1b[2J\x07", "'\\x1b[2J\\x07'"},                           // clear screen, bell
        {std::string("nul\0x", 5), "'nul\\x00x'"},
        {"del\x7f", "'del\\x7f'"},
        {"csi\xC2\x9B" "31m", "'csi\\xc2\\x9b31m'"},                  // C1 CSI in UTF-8
        {"it's a\\b", "'it\\'s a\\\\b'"},                              // the quote cannot be closed early
    };
    for (const auto& c : cases) EXPECT_EQ(QuotedArgument(c.value), c.shown) << c.shown;
}

TEST(QuotedArgument, LongValuesAreCutOnACharacterBoundary) {
    EXPECT_EQ(QuotedArgument(std::string(100000, 'a')), "'" + std::string(kQuotedArgumentBytes, 'a') + "...'");
    // A two-byte letter straddling the cut is left out whole.
    const std::string value = std::string(kQuotedArgumentBytes - 1, 'a') + "\xC3\xBC" + "zzz";
    EXPECT_EQ(QuotedArgument(value), "'" + std::string(kQuotedArgumentBytes - 1, 'a') + "...'");
}

TEST(QuotedArgument, MessagesKeepTheirQuotesButNotTheirControls) {
    EXPECT_EQ(EscapedControls("\"\x1b[31m\" is not a month"), "\"\\x1b[31m\" is not a month");
    EXPECT_EQ(EscapedControls("it's"), "it's");
}

}  // namespace
}  // namespace chronel
