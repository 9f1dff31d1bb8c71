// Feast phrases read and resolved to days: "Wednesday after Martinmas 1619" and its Latin and
// German forms, vigils, octaves, named Sundays, in a Catholic and a Protestant region.
//
// Reference values: the Easter dates of the Julian computus from Grotefend, Taschenbuch der
// Zeitrechnung, Table of Easter dates (1500: 19 April; 1540: 28 March), the Protestant Easter
// of 1724 (9 April, against the Catholic 16 April) from the same (and F. Bach, Die
// Osterfestberechnung, 1907); weekdays and Julian Days from python3-convertdate:
//   /usr/bin/python3 -c "from convertdate import julian, gregorian; g=gregorian.to_jd; j=julian.to_jd;
//     print(g(1619,11,13), j(1619,11,17), g(1620,11,18), j(1500,6,18), j(1540,3,7), j(1400,9,28),
//           j(1400,10,6), j(1621,2,24), g(1600,2,25), g(1601,2,24), g(1724,3,19), g(1724,3,26),
//           g(1619,11,10), g(1619,11,18), g(1619,11,12))"
//   -> 2312703.5 2312717.5 2313074.5 2269101.5 2283608.5 2232678.5 2232686.5 2313182.5
//      2305502.5 2305867.5 2350815.5 2350822.5 2312700.5 2312708.5 2312702.5
// (11 November 1619 Gregorian was a Monday, 11 November 1620 a Wednesday, 11 November 1619
// Julian a Thursday, 29 September 1400 Julian a Wednesday.)
// The catalogue is a small fixture in the feasts file's own format, so that the tests say
// which names they rely on.

#include <algorithm>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "history/core/feasts/feast_date.h"
#include "history/core/feasts/feast_phrase.h"
#include "history/core/feasts/feasts_file.h"
#include "history/core/regions/transitions_file.h"
#include "history/core/written_dates/date_text_reader.h"
#include "history/core/written_dates/written_date_batch.h"
#include "history_test_util.h"

using namespace chronel;
using namespace chronel::testing_history;

namespace {

constexpr const char* kFixture =
    "11-11 * St Martin's day | Martinmas | festum Martini | Martini | Martinstag\n"
    "09-29 * Michaelmas | St Michael's day | festum Michaelis | Michaelis\n"
    "01-06 * Epiphany | Epiphania Domini | Dreikönigstag\n"
    "02-24+leap * St Matthias | festum Matthiae | Matthiae\n"
    "easter+60 1264.. Corpus Christi | Festum Corporis Christi | Fronleichnam\n"
    "easter+63*7x27 * %o Sunday after Trinity | Dominica %r post Trinitatis\n"
    "easter-21 * Laetare | Dominica Laetare\n"
    "easter-42 * Invocavit | Dominica Invocavit\n";

class FeastPhraseTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_feasts = new FeastCatalogue;
        std::ostringstream errors;
        LoadFeasts(kFixture, "fixture", *s_feasts, errors);
        ASSERT_EQ(errors.str(), "");
    }
    static void TearDownTestSuite() {
        delete s_feasts;
        s_feasts = nullptr;
    }
    DateTextLookup Read(std::string_view region, std::string_view text) const {
        return LookUpDateText(ShippedRegions(), region, text, "", s_feasts, c.eras, c.styles, kMonthNames);
    }
    std::vector<double> Days(std::string_view region, std::string_view text) const {
        const DateTextLookup r = Read(region, text);
        EXPECT_TRUE(r.lookup) << text << ": " << r.error;
        std::vector<double> days;
        if (!r.lookup) return days;
        EXPECT_EQ(r.lookup->readings.empty(), !r.lookup->explanation.empty()) << text;
        for (const Reading& reading : r.lookup->readings) days.push_back(reading.jd);
        return days;
    }
    static FeastCatalogue* s_feasts;
    Catalogues c;
};
FeastCatalogue* FeastPhraseTest::s_feasts = nullptr;

constexpr const char* kBavaria = "Bavaria (Bayern)";
constexpr const char* kProtestant = "Germany Protestant part";

TEST_F(FeastPhraseTest, WorkedExamples) {
    const struct {
        const char* region;
        const char* text;
        double jd;
    } table[] = {
        // The same phrase in both confessions: Gregorian since 1583 in Bavaria, Julian until
        // 1700 in the Protestant territories.
        {kBavaria, "Wednesday after Martinmas 1619", 2312703.5},
        {kProtestant, "Wednesday after Martinmas 1619", 2312717.5},
        {kBavaria, "Mittwoch nach Martini 1619", 2312703.5},
        {kBavaria, "feria quarta post festum Martini 1619", 2312703.5},
        {kBavaria, "feria quarta proxima post festum Martini 1619", 2312703.5},
        {kBavaria, "the Wednesday next after St Martin's day 1619", 2312703.5},
        {kBavaria, "Martinmas 1619", 2312701.5},
        {kBavaria, "on the feast of St Martin 1619", 2312701.5},
        {kBavaria, "Martini 1619", 2312701.5},
        {kBavaria, "vigil of Martinmas 1619", 2312700.5},
        {kBavaria, "in vigilia Martini 1619", 2312700.5},
        {kBavaria, "octave of Martinmas 1619", 2312708.5},
        {kBavaria, "in octava Martini 1619", 2312708.5},
        // Corpus Christi: Easter + 60, Easter 1500 on 19 April (Julian).
        {kBavaria, "on the feast of Corpus Christi 1500", 2269101.5},
        {kBavaria, "Fronleichnam 1500", 2269101.5},
        {kBavaria, "in festo Corporis Christi 1500", 2269101.5},
        // Named Sundays: Laetare, Easter - 21, Easter 1540 on 28 March (Julian).
        {kBavaria, "Laetare 1540", 2283608.5},
        {kBavaria, "Sunday Laetare 1540", 2283608.5},
        {kBavaria, "Dominica Laetare 1540", 2283608.5},
        // A numbered series: the 1st Sunday after Trinity is Easter + 63 (Easter 1600 on
        // 2 April Gregorian, so 4 June).
        {"Italy", "1st Sunday after Trinity 1600", 2305602.5},
        {"Italy", "Dominica I post Trinitatis 1600", 2305602.5},
        // Michaelmas 1400 was a Wednesday: "before" is the day before for a Tuesday.
        {kBavaria, "the Tuesday before Michaelmas 1400", 2232678.5},
        {kBavaria, "Dienstag vor Michaelis 1400", 2232678.5},
        // St Matthias, 24 February, 25 February in a leap year (Gregorian 1600), as written
        // in a Gregorian Italy.
        {"Italy", "St Matthias 1600", 2305502.5},
        {"Italy", "St Matthias 1601", 2305867.5},
        // The region's year: in England 1620 ran from 25 March 1620 to 24 March 1621, so its
        // St Matthias is 24 February 1621 (Julian, a common year), also written 1620/21.
        {"United Kingdom", "St Matthias 1620", 2313182.5},
        {"United Kingdom", "St Matthias 1620/21", 2313182.5},
        // The Protestant Easter of 1724 came a week before the Catholic one.
        {kProtestant, "Laetare 1724", 2350815.5},
        {kBavaria, "Laetare 1724", 2350822.5},
    };
    for (const auto& e : table) {
        const std::vector<double> days = Days(e.region, e.text);
        ASSERT_EQ(days.size(), 1u) << e.region << ": " << e.text;
        EXPECT_EQ(days[0], e.jd) << e.region << ": " << e.text;
    }
}

TEST_F(FeastPhraseTest, AfterAFeastOnThatWeekdayMeansTheNextWeek) {
    // St Martin's day 1620 was itself a Wednesday.
    const DateTextLookup r = Read(kBavaria, "Wednesday after Martinmas 1620");
    ASSERT_TRUE(r.lookup);
    ASSERT_EQ(r.lookup->readings.size(), 1u);
    EXPECT_EQ(r.lookup->readings[0].jd, 2313074.5);
    EXPECT_EQ(r.lookup->remark,
              "St Martin's day 1620 was itself a Wednesday in this region; 'after' means the next Wednesday, "
              "18 November.");
    // Michaelmas 1400 too: Wednesday after is 6 October, Wednesday before 22 September.
    const DateTextLookup before = Read(kBavaria, "Wednesday before Michaelmas 1400");
    ASSERT_TRUE(before.lookup);
    ASSERT_EQ(before.lookup->readings.size(), 1u);
    EXPECT_EQ(before.lookup->readings[0].jd, 2232679.5 - 7);
    EXPECT_NE(before.lookup->remark.find("'before' means the previous Wednesday, 22 September"), std::string::npos);
    EXPECT_EQ(Days(kBavaria, "Wednesday after Michaelmas 1400"), std::vector<double>{2232686.5});
    // No remark when the feast is another day.
    EXPECT_EQ(Read(kBavaria, "Wednesday after Martinmas 1619").lookup->remark, "");
}

TEST_F(FeastPhraseTest, WithinTheOctaveGivesEveryDayBetween) {
    const std::vector<double> days = Days(kBavaria, "infra octavam Martini 1619");
    ASSERT_EQ(days.size(), 6u);
    EXPECT_EQ(days.front(), 2312702.5);  // 12 November
    EXPECT_EQ(days.back(), 2312707.5);   // 17 November
    EXPECT_EQ(Days(kBavaria, "within the octave of Martinmas 1619"), days);
}

TEST_F(FeastPhraseTest, RefusalsNameTheWord) {
    const struct {
        const char* text;
        const char* error;
    } table[] = {
        {"Wednesday after Martinmass 1619", "\"Martinmass\" is no feast or word the reader knows (did you mean Martinmas?)."},
        {"Wednsday after Martinmas 1619", "\"Wednsday\" is no weekday the reader knows (did you mean Wednesday?)."},
        {"Wednesday aftr Martinmas 1619", "\"aftr\" is no word the reader knows (did you mean after?)."},
        {"Mittwoh nach Martini 1619", "\"Mittwoh\" is no weekday the reader knows (did you mean Mittwoch?)."},
        {"feria septima post festum Martini 1619",
         "\"feria\" is followed by secunda, tertia, quarta, quinta or sexta (Monday to Friday)."},
        {"Martinmas", "\"Martinmas\" needs a year, as the region wrote it: Martinmas 1619."},
        {"Quasimodogeniti 1600", "\"Quasimodogeniti\" is no feast or word the reader knows."},
    };
    for (const auto& e : table) {
        const DateTextLookup r = Read(kBavaria, e.text);
        EXPECT_FALSE(r.lookup) << e.text;
        EXPECT_EQ(r.error, e.error) << e.text;
    }
    // A text that begins with a number, or words with no year and nothing only a phrase has,
    // keep the written date's sentence.
    EXPECT_EQ(Read(kBavaria, "banana").error,
              "\"banana\" is not a date written as day, month and year, such as 10 February 1750.");
    EXPECT_EQ(Read(kBavaria, "10 Smarch 1750").error,
              "\"Smarch\" is not a month: give its name, an abbreviation such as Feb, or 1 to 12. Did you mean \"March\"?");
}

TEST_F(FeastPhraseTest, NoDayWithTheSentenceWhy) {
    const struct {
        const char* region;
        const char* text;
        WrittenDateProblem problem;
        const char* explanation;
    } table[] = {
        {kBavaria, "Corpus Christi 1200", WrittenDateProblem::FeastNotKept,
         "Corpus Christi was first kept in 1264, so there was none in 1200."},
        {kBavaria, "Sunday Martinmas 1619", WrittenDateProblem::WrongWeekday,
         "In Bavaria (Bayern) St Martin's day 1619 was a Monday, not a Sunday."},
    };
    for (const auto& e : table) {
        const DateTextLookup r = Read(e.region, e.text);
        ASSERT_TRUE(r.lookup) << e.text << ": " << r.error;
        EXPECT_TRUE(r.lookup->readings.empty()) << e.text;
        EXPECT_EQ(r.lookup->problem, e.problem) << e.text;
        EXPECT_EQ(r.lookup->explanation, e.explanation) << e.text;
    }
}

TEST_F(FeastPhraseTest, EveryReadingShowsTheYearWritten) {
    // Around the turn of a year style (England's 25 March) and in both confessions, every
    // feast day found for a year is a day whose row shows that year. A year that begins on
    // 25 March may hold two Laetares (one after its first day, one before its last) and none.
    for (const char* region : {"United Kingdom", kBavaria, kProtestant}) {
        for (int year = 1600; year <= 1760; year += 7) {
            for (const char* feast : {"Laetare", "St Matthias", "Epiphany", "Martinmas"}) {
                const std::string text = std::string(feast) + " " + std::to_string(year);
                const DateTextLookup r = Read(region, text);
                ASSERT_TRUE(r.lookup) << text;
                for (const Reading& reading : r.lookup->readings) EXPECT_EQ(reading.local.year, year) << region << " " << text;
                EXPECT_LE(r.lookup->readings.size(), std::string(region) == "United Kingdom" ? 2u : 1u) << region << " " << text;
            }
        }
    }
}

TEST_F(FeastPhraseTest, TwoLaetaresInOneEnglishYear) {
    // England's 1614 (Old Style) ran from 25 March 1614 to 24 March 1615 (Julian). Easter fell
    // on 24 April 1614 and 9 April 1615 (Julian computus; python3-convertdate
    // holidays.easter(y, 'orthodox')), so Laetare on 3 April 1614 and on 19 March 1615, both
    // written 1614: julian.to_jd(1614,4,3), julian.to_jd(1615,3,19) -> 2310663.5 2311013.5.
    EXPECT_EQ(Days("United Kingdom", "Laetare 1614"), (std::vector<double>{2310663.5, 2311013.5}));
}

// A region that counted from the Creation (Russia: Anno Mundi, Byzantine) or from the founding
// of Rome takes a phrase's year as it wrote it, as it takes a written date's: St Martin 6945 in
// Russia is 11 November 6945 Anno Mundi, 11 November 1437 Julian (and, as "11 November 6945"
// reads, 6945 AD under today's reckoning); Martinmas 2000 in the Roman Empire is 2000 AUC,
// 11 November 1247 Julian. JDs from python3-convertdate:
//   julian.to_jd(1437,11,11), julian.to_jd(1247,11,11) -> 2246236.5 2176838.5
// Feasts asked for but none loaded (Data/Feasts.txt missing): a phrase says so; a text meant
// as a written date keeps the written-date reader's sentence.
TEST_F(FeastPhraseTest, WithoutTheFeastsAPhraseSaysSo) {
    const FeastCatalogue none;
    const auto error = [&](const char* text) {
        const DateTextLookup r = LookUpDateText(ShippedRegions(), kBavaria, text, "", &none, c.eras, c.styles, kMonthNames);
        EXPECT_FALSE(r.lookup.has_value()) << text;
        return r.error;
    };
    EXPECT_EQ(error("Martinmas 1619"), "\"Martinmas 1619\" is read as a feast phrase, but the feasts are not loaded: "
                                       "Data/Feasts.txt is missing or holds no feast.");
    EXPECT_EQ(error("Wednesday after Martinmas 1619"),
              "\"Wednesday after Martinmas 1619\" is read as a feast phrase, but the feasts are not loaded: "
              "Data/Feasts.txt is missing or holds no feast.");
    EXPECT_EQ(error("10 Smarch 1750"), "\"Smarch\" is not a month: give its name, an abbreviation such as Feb, or 1 to 12. "
                                       "Did you mean \"March\"?");
}

TEST_F(FeastPhraseTest, AYearOfTheRegionsEraIsReadAsWritten) {
    const struct {
        const char* region;
        const char* text;
        double jd;
    } table[] = {
        {"Russia", "St Martin 6945", 2246236.5},
        {"Russia", "Martini 6945", 2246236.5},
        {"Rome Empire", "Martinmas 2000", 2176838.5},
    };
    for (const auto& e : table) {
        const std::vector<double> days = Days(e.region, e.text);
        EXPECT_NE(std::find(days.begin(), days.end(), e.jd), days.end()) << e.region << ": " << e.text;
        // The phrase finds what the written date of the feast's day finds.
        const std::vector<double> written = Days(e.region, "11 November " + std::string(strchr(e.text, ' ') ? strrchr(e.text, ' ') + 1 : ""));
        EXPECT_EQ(days, written) << e.region << ": " << e.text;
    }
    // A batch row reads it alike.
    std::istringstream in("region,date\nRussia,St Martin 6945\n");
    std::ostringstream out;
    ConvertBatch(in, out, ShippedRegions(), c.eras, c.styles, kMonthNames, s_feasts);
    EXPECT_NE(out.str().find("Russia,St Martin 6945,2,2246236.5,1437-11-20,1437-11-11,"), std::string::npos) << out.str();
}

TEST_F(FeastPhraseTest, BatchRowsTakePhrasesAndRomanDates) {
    std::istringstream in(
        "region,date,weekday\n"
        "Bavaria (Bayern),Wednesday after Martinmas 1619,Wednesday\n"
        "Germany Protestant part,Mittwoch nach Martini 1619,\n"
        "United States,a.d. IV Non. Iul. 1776,Thursday\n"
        "Bavaria (Bayern),Wednesday after Martinmass 1619,\n"
        "Bavaria (Bayern),10 November 1619,\n");
    std::ostringstream out;
    const BatchSummary summary = ConvertBatch(in, out, ShippedRegions(), c.eras, c.styles, kMonthNames, s_feasts);
    EXPECT_EQ(summary.rows, 5);
    EXPECT_EQ(summary.rowsWithReadings, 4);
    EXPECT_EQ(out.str(),
              "region,date,weekday,readings,julian_day,gregorian,julian,others,weekday_matches,problem\r\n"
              "Bavaria (Bayern),Wednesday after Martinmas 1619,Wednesday,1,2312703.5,1619-11-13,1619-11-03,,yes,\r\n"
              "Germany Protestant part,Mittwoch nach Martini 1619,,1,2312717.5,1619-11-27,1619-11-17,,,\r\n"
              "United States,a.d. IV Non. Iul. 1776,Thursday,1,2369915.5,1776-07-04,1776-06-23,,yes,\r\n"
              "Bavaria (Bayern),Wednesday after Martinmass 1619,,,,,,,,"
              "\"\"\"Martinmass\"\" is no feast or word the reader knows (did you mean Martinmas?).\"\r\n"
              "Bavaria (Bayern),10 November 1619,,1,2312700.5,1619-11-10,1619-10-31,,,\r\n");
}

TEST(FeastPhraseGrammar, ReadsTheRelationWeekdayFeastAndYear) {
    const struct {
        const char* text;
        FeastRelation relation;
        int weekday;  // -1: none
        const char* feast;
        int year;
    } table[] = {
        {"Wednesday after Martinmas 1619", FeastRelation::WeekdayAfter, 3, "Martinmas", 1619},
        {"Dienstag vor Michaelis", FeastRelation::WeekdayBefore, 2, "Michaelis", 0},
        {"feria sexta proximo ante festum Michaelis 1400", FeastRelation::WeekdayBefore, 5, "festum Michaelis", 1400},
        {"sabbato post Epiphaniam 1500", FeastRelation::WeekdayAfter, 6, "Epiphaniam", 1500},
        {"dominica post Martini 1500", FeastRelation::WeekdayAfter, 0, "Martini", 1500},
        {"the eve of Epiphany 1600", FeastRelation::Vigil, -1, "Epiphany", 1600},
        {"Dominica Invocavit", FeastRelation::On, 0, "Invocavit", 0},
        {"Samstag nach Fronleichnam anno 1530", FeastRelation::WeekdayAfter, 6, "Fronleichnam", 1530},
    };
    for (const auto& e : table) {
        const FeastPhraseParse p = ParseFeastPhrase(e.text);
        ASSERT_TRUE(p.phrase) << e.text << ": " << p.error;
        EXPECT_EQ(p.phrase->relation, e.relation) << e.text;
        EXPECT_EQ(p.phrase->weekday.value_or(-1), e.weekday) << e.text;
        EXPECT_EQ(p.phrase->feastText, e.feast) << e.text;
        EXPECT_EQ(p.phrase->year ? p.phrase->year->year : 0, e.year) << e.text;
    }
}

}  // namespace
