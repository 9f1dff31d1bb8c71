// The feasts of a day in a region and the days of a feast in a year, with the shipped
// Data/Feasts.txt and Data/Transitions.txt.
//
// Reference values: Easter by python3-dateutil (an independent implementation of both
// computus), the other movable days as Easter plus the feast's offset:
//   /usr/bin/python3 -c "from dateutil import easter as e; from datetime import timedelta as t;
//     E=e.easter(1619, e.EASTER_JULIAN); print([str(E+t(o)) for o in (-63,-46,0,49,60)])"
//   (EASTER_JULIAN gives the Julian date in Julian numbers; EASTER_WESTERN the Gregorian)
//   1619 Julian:    Septuagesima 24 Jan, Ash Wednesday 10 Feb, Easter 28 Mar, Pentecost 16 May,
//                   Corpus Christi 27 May
//   1619 Gregorian: 27 Jan, 13 Feb, 31 Mar, 19 May, 30 May
// Advent Sunday and the September Ember Wednesday of 1619 were counted with convertdate's
// julian/gregorian to_jd and the weekday of the day number: Julian 28 Nov and 15 Sep,
// Gregorian 1 Dec and 18 Sep.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calendar/day_numbers.h"
#include "history/core/feasts/feasts.h"
#include "history/core/feasts/feasts_file.h"
#include "history/core/regions/local_date.h"
#include "history/core/regions/transitions_file.h"
#include "history_test_util.h"

using namespace chronel;
using namespace chronel::testing_history;

namespace {

DayNumber JulianDay(int d, int m, int y) { return JulianDayNumber(d, m, y); }
DayNumber GregorianDay(int d, int m, int y) { return GregorianDayNumber(d, m, y); }

class FeastsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_feasts = new FeastCatalogue;
        std::ostringstream errors;
        s_load = LoadFeasts(std::string(CHRONEL_SOURCE_DIR) + "/Data/Feasts.txt", *s_feasts, errors);
        s_errors = new std::string(errors.str());
    }
    static void TearDownTestSuite() {
        delete s_feasts;
        delete s_errors;
    }

    static const CRegion& R(std::string_view name) {
        const auto i = FindRegionByName(ShippedRegions(), name);
        EXPECT_TRUE(i) << name;
        return ShippedRegions()[i.value_or(0)];
    }
    static std::size_t F(std::string_view name) {
        const auto i = FindFeast(*s_feasts, name);
        EXPECT_TRUE(i) << name;
        return i.value_or(0);
    }
    // The English names of the feasts of a day.
    static std::vector<std::string> Names(const CRegion& region, DayNumber day) {
        std::vector<std::string> names;
        for (const std::size_t i : FeastsOfDay(*s_feasts, region, day)) names.push_back((*s_feasts)[i].names.front());
        return names;
    }
    static bool Has(const std::vector<std::string>& names, std::string_view name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    }

    static FeastCatalogue* s_feasts;
    static FeastsLoadResult s_load;
    static std::string* s_errors;
};
FeastCatalogue* FeastsTest::s_feasts = nullptr;
FeastsLoadResult FeastsTest::s_load;
std::string* FeastsTest::s_errors = nullptr;

TEST_F(FeastsTest, ShippedFileLoadsWithoutFault) {
    EXPECT_TRUE(s_load.opened);
    EXPECT_EQ(s_load.faults, 0) << *s_errors;
    EXPECT_EQ(*s_errors, "");
    EXPECT_GE(s_load.feastsLoaded, 200);  // 130 fixed days, the movable ones and three series
}

// The hash is made as the name's characters come, apart from the key: it must be FNV-1a of
// the key itself, for every name of the shipped file and for the forms of "saint" in each
// place and length (a word of eight letters or more is never one).
TEST_F(FeastsTest, NameHashIsTheHashOfTheKey) {
    const auto fnv = [](const std::string& key) {
        std::uint64_t h = 0xcbf29ce484222325ull;
        for (const char c : key) h = (h ^ static_cast<unsigned char>(c)) * 0x100000001b3ull;
        return h;
    };
    std::vector<std::string> names = {"Sanctae Luciae",  "S. Martin",       "dies sanctus",      "Sanctaex",
                                      "sanctorum omnium", "San  Giovanni",  "Sankt-Martin",      "Œcuménique st",
                                      "ste’s day",        "santa\xE9 x",    "s",                 "STE. Anne",
                                      "  ",               "é",              "Mariä Lichtmeß Sanct"};
    for (const Feast& feast : s_feasts->Feasts())
        for (const std::string& name : feast.names) names.push_back(name);
    std::string scratch;
    for (const std::string& name : names) {
        const std::string key = FeastNameKey(name);
        const FeastNameHash hash = HashFeastName(name, scratch);
        EXPECT_EQ(hash.empty, key.empty()) << name;
        if (!key.empty()) {
            EXPECT_EQ(hash.value, fnv(key)) << name << " -> " << key;
        }
    }
}

TEST_F(FeastsTest, MovableFeastsOf1619InBothReckonings) {
    // England kept the Julian calendar in 1619, France the Gregorian.
    const CRegion& england = R("United Kingdom");
    const CRegion& france = R("France");
    struct Case {
        const char* feast;
        DayNumber julian;
        DayNumber gregorian;
    };
    const Case cases[] = {
        {"Septuagesima", JulianDay(24, 1, 1619), GregorianDay(27, 1, 1619)},
        {"Ash Wednesday", JulianDay(10, 2, 1619), GregorianDay(13, 2, 1619)},
        {"Easter Sunday", JulianDay(28, 3, 1619), GregorianDay(31, 3, 1619)},
        {"Pentecost", JulianDay(16, 5, 1619), GregorianDay(19, 5, 1619)},
        {"Corpus Christi", JulianDay(27, 5, 1619), GregorianDay(30, 5, 1619)},
        {"Advent Sunday", JulianDay(28, 11, 1619), GregorianDay(1, 12, 1619)},
        {"Ember Wednesday in September", JulianDay(15, 9, 1619), GregorianDay(18, 9, 1619)},
    };
    for (const Case& c : cases) {
        const std::size_t feast = F(c.feast);
        EXPECT_EQ(FeastDaysInYear(*s_feasts, feast, england, 1619), std::vector<DayNumber>{c.julian}) << c.feast;
        EXPECT_EQ(FeastDaysInYear(*s_feasts, feast, france, 1619), std::vector<DayNumber>{c.gregorian}) << c.feast;
        EXPECT_TRUE(Has(Names(england, c.julian), c.feast)) << c.feast;
        EXPECT_TRUE(Has(Names(france, c.gregorian), c.feast)) << c.feast;
        EXPECT_FALSE(Has(Names(england, c.gregorian), c.feast)) << c.feast;
    }
}

TEST_F(FeastsTest, FixedFeastsFallOnTheDateOfTheCalendarKept) {
    const std::vector<std::string> england = Names(R("United Kingdom"), JulianDay(11, 11, 1619));
    EXPECT_TRUE(Has(england, "St Martin"));
    EXPECT_TRUE(Has(Names(R("France"), GregorianDay(11, 11, 1619)), "St Martin"));
    // The same day in France is Gregorian 21 November.
    EXPECT_TRUE(Has(Names(R("France"), JulianDay(11, 11, 1619)), "Presentation of the Virgin Mary"));
    // Two feasts on one day, in file order.
    EXPECT_EQ(Names(R("United Kingdom"), JulianDay(13, 12, 1619)), (std::vector<std::string>{"St Lucy", "St Odile"}));
}

TEST_F(FeastsTest, StMatthiasMovesToThe25thInALeapYearOfTheCalendarKept) {
    const std::size_t matthias = F("St Matthias");
    const CRegion& england = R("United Kingdom");
    EXPECT_EQ(FeastDaysInYear(*s_feasts, matthias, england, 1619), std::vector<DayNumber>{JulianDay(24, 2, 1619)});
    EXPECT_EQ(FeastDaysInYear(*s_feasts, matthias, england, 1620), std::vector<DayNumber>{JulianDay(25, 2, 1620)});
    EXPECT_FALSE(Has(Names(england, JulianDay(24, 2, 1620)), "St Matthias"));
    EXPECT_TRUE(Has(Names(england, JulianDay(25, 2, 1620)), "St Matthias"));
    // 1700: a Julian leap year, a Gregorian common year.
    EXPECT_EQ(FeastDaysInYear(*s_feasts, matthias, england, 1700), std::vector<DayNumber>{JulianDay(25, 2, 1700)});
    EXPECT_EQ(FeastDaysInYear(*s_feasts, matthias, R("France"), 1700),
              std::vector<DayNumber>{GregorianDay(24, 2, 1700)});
}

TEST_F(FeastsTest, ValidityYearsAreKept) {
    const std::size_t corpus = F("Corpus Christi");
    const CRegion& england = R("United Kingdom");
    EXPECT_TRUE(FeastDaysInYear(*s_feasts, corpus, england, 1263).empty());
    EXPECT_EQ(FeastDaysInYear(*s_feasts, corpus, england, 1264).size(), 1u);
    const std::size_t christTheKing = F("Christ the King");
    EXPECT_EQ(FeastDaysInYear(*s_feasts, christTheKing, R("France"), 1926),
              std::vector<DayNumber>{GregorianDay(31, 10, 1926)});
    EXPECT_TRUE(FeastDaysInYear(*s_feasts, christTheKing, R("France"), 1970).empty());
    // Corpus Christi 1250 (Easter 27 March, Julian): the day shows no feast of that name.
    EXPECT_FALSE(Has(Names(england, JulianDay(26, 5, 1250)), "Corpus Christi"));
}

TEST_F(FeastsTest, NumberedSundaysStopAtTheNextSeason) {
    const std::size_t trinity27 = F("27th Sunday after Trinity");
    const CRegion& france = R("France");
    // 1818: Easter 22 March (Gregorian), Advent Sunday 29 November: 27 Sundays after Trinity
    // fit (the 27th on 22 November); 1819 (Easter 11 April) has 24.
    EXPECT_EQ(FeastDaysInYear(*s_feasts, trinity27, france, 1818), std::vector<DayNumber>{GregorianDay(22, 11, 1818)});
    EXPECT_TRUE(FeastDaysInYear(*s_feasts, trinity27, france, 1819).empty());
    EXPECT_EQ(Names(france, GregorianDay(21, 11, 1819)),
              (std::vector<std::string>{"24th Sunday after Trinity", "25th Sunday after Pentecost",
                                        "Presentation of the Virgin Mary"}));
    EXPECT_EQ(Names(france, GregorianDay(28, 11, 1819)), std::vector<std::string>{"Advent Sunday"});
    // Sundays after Epiphany end before Septuagesima (1818: 18 January, the 2nd Sunday
    // after Epiphany's day).
    EXPECT_EQ(FeastDaysInYear(*s_feasts, F("1st Sunday after Epiphany"), france, 1818),
              std::vector<DayNumber>{GregorianDay(11, 1, 1818)});
    EXPECT_TRUE(FeastDaysInYear(*s_feasts, F("2nd Sunday after Epiphany"), france, 1818).empty());
}

TEST_F(FeastsTest, AReformYearCanSkipAFeastOrKeepItTwice) {
    // France: 9 December 1582 (Julian) was followed by 20 December: St Lucy fell in the gap.
    EXPECT_TRUE(FeastDaysInYear(*s_feasts, F("St Lucy"), R("France"), 1582).empty());
    EXPECT_EQ(FeastDaysInYear(*s_feasts, F("St Nicholas"), R("France"), 1582),
              std::vector<DayNumber>{JulianDay(6, 12, 1582)});
    // A region back on the Julian calendar from Julian 5 November 1600 kept St Martin on
    // Gregorian 11 November (Julian 1 November) and again on Julian 11 November.
    const CRegion back = Region({Jul(kAnnoDomini, kNewStyle, 1, 1, 1000), Switch(1, 1, 1600),
                                 Jul(kAnnoDomini, kNewStyle, 5, 11, 1600)});
    EXPECT_EQ(FeastDaysInYear(*s_feasts, F("St Martin"), back, 1600),
              (std::vector<DayNumber>{GregorianDay(11, 11, 1600), JulianDay(11, 11, 1600)}));
    // Before a region's first transition it kept nothing.
    EXPECT_TRUE(Names(R("United States"), JulianDay(11, 11, 1500)).empty());
}

TEST_F(FeastsTest, TheProtestantEasterMovesItsFeasts) {
    // 1724: Protestant Easter 9 April, Catholic 16 April (Gregorian both).
    const std::size_t pentecost = F("Pentecost");
    EXPECT_EQ(FeastDaysInYear(*s_feasts, pentecost, R("Germany Protestant part"), 1724),
              std::vector<DayNumber>{GregorianDay(28, 5, 1724)});
    EXPECT_EQ(FeastDaysInYear(*s_feasts, pentecost, R("France"), 1724), std::vector<DayNumber>{GregorianDay(4, 6, 1724)});
    EXPECT_TRUE(Has(Names(R("Denmark"), GregorianDay(23, 2, 1724)), "Ash Wednesday"));
}

TEST(FeastNames, AnyFormOfTheNameFindsTheFeast) {
    FeastCatalogue catalogue;
    Feast martin;
    martin.names = {"St Martin", "Martinmas", "Festum sancti Martini", "Martinstag"};
    Feast giles;
    giles.rule.month = 9;
    giles.names = {"St Giles", "Ägidius"};
    catalogue.AddFeast(martin);
    catalogue.AddFeast(giles);
    for (const char* text : {"st martin", "Saint Martin", "S. Martin", "Sankt Martin", "ST. MARTIN",
                             "festum  S. Martini", "Festum Sancti Martini", "martinstag", " Martinmas "})
        EXPECT_EQ(FindFeast(catalogue, text), std::optional<std::size_t>(0)) << text;
    for (const char* text : {"Saint-Giles", "st giles", "ÄGIDIUS", "agidius"})
        EXPECT_EQ(FindFeast(catalogue, text), std::optional<std::size_t>(1)) << text;
    for (const char* text : {"Martin", "St Martins", "", "st", "Giles"})
        EXPECT_FALSE(FindFeast(catalogue, text)) << text;
    EXPECT_EQ(FeastNameKey("Saint Martin's Day"), FeastNameKey("st. martins  day"));
    EXPECT_EQ(FeastNameKey("Mariä Lichtmeß"), "maria lichtmess");

    // The name index is made at the first lookup: a feast added after one is found too, and a
    // copy that gains a feast does not lend it to the catalogue it was copied from.
    FeastCatalogue copy = catalogue;
    Feast denis = giles;
    denis.rule.day = 9;
    denis.rule.month = 10;
    denis.names = {"St Denis"};
    copy.AddFeast(denis);
    EXPECT_EQ(FindFeast(copy, "saint denis"), std::optional<std::size_t>(2));
    EXPECT_FALSE(FindFeast(catalogue, "saint denis"));
    catalogue.AddFeast(denis);
    EXPECT_EQ(FindFeast(catalogue, "saint denis"), std::optional<std::size_t>(2));
}

// The reader finds a name that names an earlier feast by the hash of its key: names with the
// same key hash alike, and a name without letters is told apart.
TEST(FeastNameHash, FollowsTheKey) {
    std::string scratch;
    EXPECT_EQ(HashFeastName("Saint Martin's Day", scratch), HashFeastName("st. martins  day", scratch));
    EXPECT_EQ(HashFeastName("Mariä Lichtmeß", scratch), HashFeastName("MARIA LICHTMESS", scratch));
    EXPECT_NE(HashFeastName("St Martin", scratch), HashFeastName("St Martins", scratch));
    EXPECT_NE(HashFeastName("ab c", scratch), HashFeastName("a bc", scratch));
    EXPECT_TRUE(HashFeastName(" - '' ", scratch).empty);
    EXPECT_FALSE(HashFeastName("Ascension", scratch).empty);
}

}  // namespace
