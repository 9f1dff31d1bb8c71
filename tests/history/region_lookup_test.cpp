// Region names as people type them: any case, with or without accents, the table's umlaut
// mark, a word of one name; and the close names offered for a name that is none.
#include <string>

#include <gtest/gtest.h>

#include "history/core/regions/region_lookup.h"
#include "history/core/regions/region_names.h"

using namespace chronel;

namespace {

TEST(RegionLookup, FoldsCaseAccentsAndTheTablesUmlautMark) {
    EXPECT_EQ(FoldRegionName("United  Kingdom "), "united kingdom");
    EXPECT_EQ(FoldRegionName("Diocese of Osnabr\xC3\xBC" "ck"), "diocese of osnabruck");  // ü
    EXPECT_EQ(FoldRegionName("Diocese of Osnabru\"ck"), "diocese of osnabruck");
    EXPECT_EQ(FoldRegionName("\xC3\x8E" "le-de-France"), "ile-de-france");               // Î
    EXPECT_EQ(FoldRegionName("\xC3\x89" "PIRE"), "epire");                              // É
    EXPECT_EQ(FoldRegionName("Gie\xC3\x9F" "en"), "giessen");                           // ß
    EXPECT_EQ(FoldRegionName("\xC5\x81\xC3\xB3" "d\xC5\xBA"), "lodz");                   // Łódź
    EXPECT_EQ(FoldRegionName("\"quoted\""), "\"quoted\"");  // a quote after no vowel stays
}

TEST(RegionLookup, FindsANameInAnyCaseWithOrWithoutAccentsOrByOneOfItsWords) {
    struct Case {
        const char* typed;
        const char* region;  // nullptr: none
    };
    const Case cases[] = {
        {"United Kingdom", "United Kingdom"},
        {"united kingdom", "United Kingdom"},
        {"UKRAINE", "Ukraine"},
        {"Diocese of M\xC3\xBCnster", "Diocese of Mu\"nster"},
        {"diocese of munster", "Diocese of Mu\"nster"},
        {"osnabr\xC3\xBC" "ck", "Diocese of Osnabru\"ck"},  // one name holds the word
        {"cologne", "The city of Cologne"},
        {"Germany", "Germany"},                             // the exact name before any word match
        {"of", nullptr},                                    // a word of many names
        {"Atlantis", nullptr},
        {"", nullptr},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.typed);
        const auto number = FindRegionNumber(k.typed);
        if (k.region == nullptr) {
            EXPECT_FALSE(number);
        } else {
            ASSERT_TRUE(number);
            EXPECT_EQ(g_regionNames[*number], k.region);
        }
    }
}

TEST(RegionLookup, CloseNamesPutTheMisspelledRegionFirst) {
    EXPECT_EQ(CloseRegionNames("Ukrane", 5).front(), "Ukraine");
    EXPECT_EQ(CloseRegionNames("Swedn", 5).front(), "Sweden");
    EXPECT_EQ(CloseRegionNames("Colgne", 5).front(), "The city of Cologne");
    EXPECT_EQ(CloseRegionNames("x", 5).size(), 5u);
    EXPECT_EQ(WithCloseRegionNames("unknown region 'Ukrane'", "Ukrane").rfind("unknown region 'Ukrane'; close names: Ukraine, ", 0),
              0u);
}

}  // namespace
