// Several clues of one dating: the days on which all hold, and the clue that fails.
//
// Reference values: weekdays and Julian Day Numbers from python3-convertdate
// (`julian.to_jd(1517, 3, 20)` = 2275220.5, a Friday; 28 December 1400 Julian = 2232769.5, a
// Tuesday; 28 December 1401 = 2233134.5, a Wednesday). Indictions: the cycle counted from
// 1 September 312 (indiction I for the January year 313), the rule of Grotefend's
// Taschenbuch der Zeitrechnung (year + 3) mod 15; AD 1517 is indiction V, AD 2000 VIII.

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "history/core/clues/dating_clue_readers.h"
#include "history/core/clues/dating_clues.h"
#include "history/core/feasts/feasts_file.h"
#include "history/core/regions/local_date.h"
#include "history/core/regions/transitions_file.h"
#include "history/core/regnal_years/reigns_file.h"
#include "history_test_util.h"

using namespace chronel;
using namespace chronel::testing_history;

namespace {

class DatingCluesTest : public ::testing::Test {
protected:

    const CRegion& Named(std::string_view name) const {
        const auto i = FindRegionByName(ShippedRegions(), name);
        EXPECT_TRUE(i.has_value()) << name;
        return (ShippedRegions())[i.value_or(0)];
    }

    ClueLookup Resolve(const CRegion& region, const std::vector<std::string>& texts) const {
        const ClueContext context{region, c.eras, c.styles, kMonthNames};
        std::vector<std::unique_ptr<DatingClue>> clues;
        for (const std::string& t : texts) {
            ClueParse p = ParseClue(t, context);
            if (!p.clue) {
                ADD_FAILURE() << t << ": " << p.error;
                return {};
            }
            clues.push_back(std::move(p.clue));
        }
        return ResolveClues(clues, context);
    }

    static std::vector<DayNumber> Days(const std::vector<ClueMatch>& matches) {
        std::vector<DayNumber> days;
        for (const ClueMatch& m : matches) days.push_back(m.day);
        return days;
    }

    Catalogues c;
};

constexpr DayNumber k20March1517 = 2275221;  // Julian 20 March 1517, a Friday

TEST_F(DatingCluesTest, AgreeingCluesGiveTheDay) {
    const CRegion& england = Named("United Kingdom");
    // The written date with its dual year, or its parts: the same single day.
    for (const std::vector<std::string>& clues :
         {std::vector<std::string>{"Friday", "20 March", "1517", "ind. V"},
          std::vector<std::string>{"20 March 1516/17", "Fri"}, std::vector<std::string>{"AD 1517", "March 20", "friday"}}) {
        const ClueLookup r = Resolve(england, clues);
        EXPECT_EQ(Days(r.readings), std::vector<DayNumber>{k20March1517}) << clues.front() << ": " << r.problem;
        EXPECT_TRUE(r.nearMisses.empty());
        EXPECT_TRUE(r.problem.empty());
    }
}

TEST_F(DatingCluesTest, OneFailingClueIsNamed) {
    const ClueLookup r = Resolve(Named("United Kingdom"), {"20 March 1516/17", "Thursday", "ind. V"});
    EXPECT_TRUE(r.readings.empty());
    ASSERT_EQ(r.nearMisses.size(), 1u);
    EXPECT_EQ(r.nearMisses[0].day, k20March1517);
    EXPECT_EQ(r.nearMisses[0].failingClue, 1u);
    EXPECT_EQ(r.problem, "No day fits every clue. 20 March 1516/17 (a Friday) fits all but \"Thursday\": it was a Friday.");

    // Where one clue fails on few days and another on most, the few come first.
    const ClueLookup wrongIndiction = Resolve(Named("United Kingdom"), {"Friday", "20 March", "1517", "ind. VI"});
    ASSERT_FALSE(wrongIndiction.nearMisses.empty());
    EXPECT_EQ(wrongIndiction.nearMisses[0].day, k20March1517);
    EXPECT_EQ(wrongIndiction.nearMisses[0].failingClue, 3u);
    EXPECT_NE(wrongIndiction.problem.find("it lay in indiction V (Greek, from 1 September)"), std::string::npos)
        << wrongIndiction.problem;
}

TEST_F(DatingCluesTest, WeekdayChoosesBetweenChristmasAndJanuaryYears) {
    // Under the Christmas style 28 December 1400 (January year) was written 1401, so "28
    // December 1401" is two days apart by a year; the weekday picks one.
    const CRegion christmas = Region({Jul(kAnnoDomini, kChristmasStyle, 1, 1, 1000)});
    EXPECT_EQ(Days(Resolve(christmas, {"28 December", "1401"}).readings),
              (std::vector<DayNumber>{2232770, 2233135}));
    EXPECT_EQ(Days(Resolve(christmas, {"28 December", "1401", "Tuesday"}).readings), std::vector<DayNumber>{2232770});
    EXPECT_EQ(Days(Resolve(christmas, {"28 December", "1401", "Wednesday"}).readings), std::vector<DayNumber>{2233135});
}

TEST_F(DatingCluesTest, IndictionYears) {
    struct Case {
        CalendarDate date;  // January year
        int month, day;     // where the indiction year begins
        int expected;
    };
    const Case cases[] = {
        {{1, 1, 313}, 9, 1, 1},     {{31, 8, 313}, 9, 1, 1},   {{1, 9, 313}, 9, 1, 2},
        {{1, 1, 1517}, 9, 1, 5},    {{1, 1, 2000}, 1, 1, 8},   {{10, 9, 1516}, 9, 1, 5},
        {{10, 9, 1516}, 9, 24, 4},  {{24, 9, 1516}, 9, 24, 5}, {{24, 12, 1516}, 12, 25, 4},
        {{25, 12, 1516}, 12, 25, 5}, {{1, 1, 298}, 1, 1, 1},   {{1, 1, -17}, 1, 1, 1},
    };
    for (const Case& k : cases)
        EXPECT_EQ(IndictionOf(k.date, k.month, k.day), k.expected)
            << k.date.day << "." << k.date.month << "." << k.date.year << " from " << k.day << "." << k.month;
}

TEST_F(DatingCluesTest, RefusalsSaySo) {
    const CRegion& england = Named("United Kingdom");
    const ClueContext context{england, c.eras, c.styles, kMonthNames};
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"", "An empty clue says nothing; leave it out."},
        {"Fryday", "\"Fryday\" is no clue the reader knows"},
        {"ind. XVI", "\"XVI\" is no indiction: indictions run from I to XV."},
        {"ind. V Venetian", "\"Venetian\" is no kind of indiction"},
        {"31 April", "April"},
        {"1516/18", "1516/18"},
        {"3 September 1752", "3 September 1752"},
    };
    for (const Case& k : cases) {
        const ClueParse p = ParseClue(k.text, context);
        EXPECT_EQ(p.clue, nullptr) << k.text;
        EXPECT_NE(p.error.find(k.error), std::string::npos) << k.text << ": " << p.error;
    }
    EXPECT_EQ(Resolve(england, {"Friday", "20 March"}).problem,
              "No clue fixes the time: add a year, a written date with its year, a regnal year or a feast with its "
              "year.");
    EXPECT_EQ(Resolve(england, {"20 March 1516/17", "21 March 1516/17", "Tuesday"}).problem,
              "No day fits every clue, nor every clue but one.");
}

TEST_F(DatingCluesTest, ExtraReadersAddKinds) {
    // A reader of another kind of clue (here a stand-in for a regnal year: a fixed span).
    class SpanClue final : public DatingClue {
    public:
        SpanClue() : DatingClue("7 Test") {}
        std::optional<std::vector<DayNumberRange>> Spans() const override {
            return std::vector<DayNumberRange>{{k20March1517 - 400, k20March1517 - 1}};
        }
        bool Holds(const ClueDay& d) const override { return d.day < k20March1517; }
        std::string WhatTheDayWas(const ClueDay&) const override { return "it lay in 8 Test"; }
    };
    const ClueReader reader = [](std::string_view text, const ClueContext&) {
        ClueParse p;
        if (text == "7 Test") {
            p.clue = std::make_unique<SpanClue>();
            p.recognised = true;
        }
        return p;
    };
    const CRegion& england = Named("United Kingdom");
    const ClueContext context{england, c.eras, c.styles, kMonthNames};
    std::vector<std::unique_ptr<DatingClue>> clues;
    for (const char* t : {"Friday", "20 March", "1517", "7 Test"}) {
        ClueParse p = ParseClue(t, context, std::span<const ClueReader>(&reader, 1));
        ASSERT_TRUE(p.clue) << p.error;
        clues.push_back(std::move(p.clue));
    }
    const ClueLookup r = ResolveClues(clues, context);
    EXPECT_TRUE(r.readings.empty());
    ASSERT_FALSE(r.nearMisses.empty());
    EXPECT_EQ(r.nearMisses[0].day, k20March1517);
    EXPECT_EQ(r.problem.rfind("No day fits every clue. 20 March 1516/17 (a Friday) fits all but \"7 Test\": it lay in 8 Test.", 0),
              0u)
        << r.problem;
}

// The shipped feasts and reigns as clues. Henry VIII's years ran from 22 April 1509 (the
// regnal table of the statutes), so 20 March 1517 (Julian) lay in 8 Henry VIII; Easter 1517
// (Julian computus) was 12 April, Laetare (Mid-Lent Sunday) 22 March, and the Friday before it
// 20 March, St Cuthbert's day.
TEST_F(DatingCluesTest, FeastsAndRegnalYearsAsClues) {
    FeastCatalogue feasts;
    ReignTable reigns;
    std::ostringstream errors;
    LoadFeasts(std::string(CHRONEL_SOURCE_DIR) + "/Data/Feasts.txt", feasts, errors);
    LoadReigns(std::string(CHRONEL_SOURCE_DIR) + "/Data/Reigns.txt", reigns, errors);
    const ReignTableSource source = [&reigns]() -> const ReignTable& { return reigns; };
    const std::vector<ClueReader> readers = FeastAndRegnalClueReaders(&feasts, source);
    const CRegion& england = Named("United Kingdom");
    const ClueContext context{england, c.eras, c.styles, kMonthNames};
    const auto resolve = [&](const std::vector<std::string>& texts) {
        std::vector<std::unique_ptr<DatingClue>> clues;
        for (const std::string& t : texts) {
            ClueParse p = ParseClue(t, context, readers);
            EXPECT_TRUE(p.clue) << t << ": " << p.error;
            if (p.clue) clues.push_back(std::move(p.clue));
        }
        return ResolveClues(clues, context);
    };

    const ClueLookup agree = resolve({"Friday before mid-Lent", "St Cuthbert's day", "20 March", "8 Henry VIII", "1517"});
    EXPECT_EQ(Days(agree.readings), std::vector<DayNumber>{k20March1517}) << agree.problem;

    const ClueLookup slip = resolve({"Friday before mid-Lent", "St Cuthbert's day", "20 March", "7 Henry VIII", "1517"});
    EXPECT_TRUE(slip.readings.empty());
    ASSERT_FALSE(slip.nearMisses.empty());
    EXPECT_EQ(slip.nearMisses[0].day, k20March1517);
    EXPECT_EQ(slip.problem,
              "No day fits every clue. 20 March 1516/17 (a Friday) fits all but \"7 Henry VIII\": it lay in 8 Henry VIII.");

    // A feast with its year and a regnal date with its day fix the time by themselves.
    EXPECT_EQ(Days(resolve({"Laetare 1516", "Sunday"}).readings), std::vector<DayNumber>{k20March1517 + 2});
    EXPECT_EQ(Days(resolve({"20 March 8 Henry VIII", "Friday"}).readings), std::vector<DayNumber>{k20March1517});

    // A feast dated by a regnal year: 11 Henry VIII (22 April 1519 to 21 April 1520) held two
    // Easters, 24 April 1519 and 8 April 1520 (python3-dateutil, EASTER_JULIAN); Michaelmas 1335,
    // in 9 Edward III (from 25 January 1335), was a Friday, so the Tuesday before was 26 September.
    const auto days = [](const std::optional<WrittenDateLookup>& r) {
        std::vector<double> jds;
        if (r)
            for (const Reading& reading : r->readings) jds.push_back(reading.jd);
        return jds;
    };
    EXPECT_EQ(days(TryFeastInRegnalYear("Easter 11 Henry VIII", context, feasts, source)),
              (std::vector<double>{2275985.5, 2276335.5}));
    EXPECT_EQ(days(TryFeastInRegnalYear("Tuesday before Michaelmas, 9 Edward III", context, feasts, source)),
              std::vector<double>{2208934.5});
    EXPECT_FALSE(TryFeastInRegnalYear("Easter 1519", context, feasts, source).has_value());

    // Refusals name the kind the reader took the text for.
    for (const auto& [text, error] : {std::pair<std::string, std::string>{"Martinmass 1517", "Martinmass"},
                                      {"40 Henry VIII", "Henry VIII"}}) {
        const ClueParse p = ParseClue(text, context, readers);
        EXPECT_EQ(p.clue, nullptr) << text;
        EXPECT_NE(p.error.find(error), std::string::npos) << text << ": " << p.error;
    }
}

}  // namespace
