#include "platform/core/text_encoding.h"

#include <gtest/gtest.h>

#include <string>

namespace chronel {
namespace {

// RFC 3629's well-formed sequences and its faults (overlong forms, surrogates, beyond U+10FFFF,
// a stray continuation byte, a sequence cut short), each also behind runs of ASCII long enough
// that the fault sits in, or just after, the part read eight bytes at a time.
TEST(IsValidUtf8, WellFormedAndFaultySequencesAnywhereInTheText) {
    const struct {
        std::string text;
        bool valid;
    } cases[] = {
        {"", true},
        {"M\xC3\xBCnster", true},
        {"\xE2\x80\x99", true},
        {"\xF0\x9F\x98\x80", true},
        {"\xF4\x8F\xBF\xBF", true},   // U+10FFFF
        {"\xC0\xAF", false},          // overlong "/"
        {"\xE0\x9F\xBF", false},      // overlong below U+0800
        {"\xED\xA0\x80", false},      // a surrogate
        {"\xF4\x90\x80\x80", false},  // above U+10FFFF
        {"\x80", false},
        {"\xC3", false},
        {"\xE2\x80", false},
        {"\xFF", false},
    };
    for (const auto& c : cases) {
        for (const std::size_t before : {0u, 7u, 8u, 9u, 16u, 23u}) {
            const std::string text = std::string(before, 'a') + c.text;
            EXPECT_EQ(IsValidUtf8(text), c.valid) << "after " << before << " ASCII bytes";
            EXPECT_EQ(IsValidUtf8(text + std::string(13, 'z')), c.valid) << "followed by ASCII";
        }
    }
}

}  // namespace
}  // namespace chronel
