#include <gtest/gtest.h>

#include <string>

#include "app/cli/json_sink.h"
#include "platform/core/text_encoding.h"

namespace chronel {
namespace {

std::string Json(std::string_view value) {
    std::string out;
    AppendJsonString(out, value);
    return out;
}

// A JSON text is UTF-8 (RFC 8259): well-formed sequences pass as they are, a byte that begins
// none (a Latin-1 byte typed on the command line, a cut sequence, an overlong form) becomes
// U+FFFD, and control characters are escaped.
TEST(JsonString, AlwaysValidUtf8) {
    EXPECT_EQ(Json("Nivôse \xe2\x80\x94 Δ"), "\"Nivôse \xe2\x80\x94 Δ\"");
    EXPECT_EQ(Json("10 \xff 1600"), "\"10 \xEF\xBF\xBD 1600\"");
    EXPECT_EQ(Json("cut \xe2\x80"), "\"cut \xEF\xBF\xBD\xEF\xBF\xBD\"");
    EXPECT_EQ(Json("overlong \xc0\xaf"), "\"overlong \xEF\xBF\xBD\xEF\xBF\xBD\"");
    EXPECT_EQ(Json("tab\t\x1b"), "\"tab\\t\\u001b\"");
    for (const char* text : {"\xff\xfe", "\xed\xa0\x80", "a\xf4\x90\x80\x80z", "\xe2\x82"})
        EXPECT_TRUE(IsValidUtf8(Json(text))) << Json(text);
}

}  // namespace
}  // namespace chronel
