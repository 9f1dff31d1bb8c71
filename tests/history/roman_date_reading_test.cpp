// Roman dates read back to a day and month, and looked up in a region.
//
// Reference values: the equivalences of the Roman calendar as Allen and Greenough, New Latin
// Grammar (1903) § 631 tabulate them and Ginzel, Handbuch der mathematischen und technischen
// Chronologie II (1911) § 176 explains them (a.d. XII Kal. Iul. = 20 June; a.d. XI Kal. Mai.
// = 21 April, the Parilia; a.d. III Non. Ian. = 3 January; prid. Id. Mart. = 14 March); the
// leap-year rule (bis VI Kal. Mart. = 24 February, VI Kal. Mart. = 25 February, the feast of
// St Matthias) from Grotefend, Taschenbuch der Zeitrechnung, "Schalttag". Julian Days of the
// region answers from python3-convertdate:
//   /usr/bin/python3 -c "from convertdate import julian, gregorian;
//     print(gregorian.to_jd(1776,7,4), gregorian.to_jd(1600,2,24), gregorian.to_jd(1600,2,25),
//           julian.to_jd(1700,2,24))"
//   -> 2369915.5 2305501.5 2305502.5 2342036.5

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "history/core/feasts/roman_date.h"
#include "history/core/feasts/roman_date_reading.h"
#include "history/core/regions/transitions_file.h"
#include "history/core/written_dates/written_date.h"
#include "history_test_util.h"

using namespace chronel;
using namespace chronel::testing_history;

namespace {

struct Expected {
    const char* text;
    int day;
    int month;
    LeapRequirement leap = LeapRequirement::Any;
};

std::vector<RomanDayReading> Read(const char* text) {
    const Catalogues c;
    const RomanDateParse parsed = ParseRomanDate(text, c.eras, kMonthNames);
    EXPECT_TRUE(parsed.day) << text << ": " << parsed.error;
    if (!parsed.day) return {};
    return RomanDayReadings(*parsed.day);
}

TEST(RomanDateReading, PublishedEquivalencesAroundKalendsNonesAndIdes) {
    const Expected table[] = {
        {"Kal. Ian.", 1, 1},
        {"a.d. III Non. Ian.", 3, 1},
        {"prid. Non. Ian.", 4, 1},
        {"Non. Oct.", 7, 10},
        {"a.d. VIII Id. Mart.", 8, 3},
        {"Id. Mart.", 15, 3},
        {"pridie Idus Martias", 14, 3},
        {"IV Non. Iul.", 4, 7},
        {"a.d. IV Non. Jul.", 4, 7},
        {"ante diem quartum Nonas Iulias", 4, 7},
        {"a.d. XII Kal. Iul.", 20, 6},
        {"a.d. XI Kal. Mai.", 21, 4},
        {"a.d. XIX Kal. Feb.", 14, 1},
        {"a.d. XIX Kal. Ian.", 14, 12},
        {"ante diem undevicesimum Kalendas Ianuarias", 14, 12},
        {"a.d. tertium decimum Kal. Sept.", 20, 8},
        {"a.d. X Kal. Sextiles", 23, 7},
        {"prid. Kal. Ian.", 31, 12},
        {"a.d. VIII Id. Quint.", 8, 7},
        {"Idibus Septembribus", 13, 9},
        {"Kalendis Martiis", 1, 3},
        {"a.d. XVI Kal. Mart.", 14, 2},
        {"a.d. VII Kal. Mart.", 23, 2},
    };
    for (const Expected& e : table) {
        const std::vector<RomanDayReading> r = Read(e.text);
        ASSERT_EQ(r.size(), 1u) << e.text;
        EXPECT_EQ(r[0].day, e.day) << e.text;
        EXPECT_EQ(r[0].month, e.month) << e.text;
    }
}

// The writer (RomanDateText, written apart from this reader) and the reader agree on every day
// of a common and of a leap year.
TEST(RomanDateReading, ReadsBackEveryDayTheWriterWrites) {
    const Catalogues c;
    for (const bool leap : {false, true}) {
        for (int month = 1; month <= 12; ++month) {
            for (int day = 1; day <= 31; ++day) {
                const std::string text = RomanDateText(day, month, leap);
                if (text.empty()) continue;
                const RomanDateParse parsed = ParseRomanDate(text, c.eras, kMonthNames);
                ASSERT_TRUE(parsed.day) << text << ": " << parsed.error;
                int found = 0;
                for (const RomanDayReading& r : RomanDayReadings(*parsed.day)) {
                    const bool fits = r.leap == LeapRequirement::Any || (r.leap == LeapRequirement::LeapYear) == leap;
                    if (!fits) continue;
                    ++found;
                    EXPECT_EQ(r.day, day) << text << (leap ? " (leap year)" : "");
                    EXPECT_EQ(r.month, month) << text;
                }
                EXPECT_EQ(found, 1) << text;
            }
        }
    }
}

TEST(RomanDateReading, TheLastDaysOfFebruaryMoveInALeapYear) {
    const std::vector<RomanDayReading> sixth = Read("a.d. VI Kal. Mart.");
    ASSERT_EQ(sixth.size(), 2u);
    EXPECT_EQ(sixth[0].day, 24);
    EXPECT_EQ(sixth[0].leap, LeapRequirement::CommonYear);
    EXPECT_EQ(sixth[1].day, 25);
    EXPECT_EQ(sixth[1].leap, LeapRequirement::LeapYear);
    const std::vector<RomanDayReading> pridie = Read("prid. Kal. Mart.");
    ASSERT_EQ(pridie.size(), 2u);
    EXPECT_EQ(pridie[0].day, 28);
    EXPECT_EQ(pridie[1].day, 29);
    const std::vector<RomanDayReading> leapDay = Read("a.d. bis VI Kal. Mart.");
    ASSERT_EQ(leapDay.size(), 1u);
    EXPECT_EQ(leapDay[0].day, 24);
    EXPECT_EQ(leapDay[0].month, 2);
    EXPECT_EQ(leapDay[0].leap, LeapRequirement::LeapYear);
}

TEST(RomanDateReading, RefusesCountsTheMonthDoesNotHaveWithASentence) {
    const Catalogues c;
    const struct {
        const char* text;
        const char* sentence;
    } table[] = {
        {"a.d. XX Kal. Mart.", "The Kalends of March are counted back at most 16 days (a.d. XVI), so there is no a.d. XX."},
        {"a.d. VI Non. Apr.", "The Nones of April are counted back at most 4 days (a.d. IV), so there is no a.d. VI."},
        {"a.d. IX Id. Mai.", "The Ides of May are counted back at most 8 days (a.d. VIII), so there is no a.d. IX."},
        {"a.d. XIX Kal. Mart.", "The Kalends of March are counted back at most 16 days (a.d. XVI), so there is no a.d. XIX."},
        {"a.d. bis V Kal. Mart.", "Only the sixth day before the Kalends of March is doubled (a.d. bis VI Kal. Mart.)."},
        {"a.d. IIII Non. Iul.", "\"IIII\" is no Roman count of days (II to XIX, or quartum, quintum ...)."},
        {"a.d. IV Non. Smarch", "\"Smarch\" is no Latin month (Ian., Feb., Mart. ... Dec., or Ianuarias ...)."},
        {"a.d. IV Iul.", "A Roman date names the Kalends, Nones or Ides (Kal., Non., Id.) after its count of days."},
    };
    for (const auto& e : table) {
        const RomanDateParse parsed = ParseRomanDate(e.text, c.eras, kMonthNames);
        EXPECT_FALSE(parsed.day) << e.text;
        EXPECT_TRUE(parsed.looksRoman) << e.text;
        EXPECT_EQ(parsed.error, e.sentence) << e.text;
    }
    // Text with no Roman word is not taken for a Roman date at all.
    EXPECT_FALSE(ParseRomanDate("Wednesday after Martinmas 1619", c.eras, kMonthNames).looksRoman);
    EXPECT_FALSE(ParseRomanDate("10 February 1750", c.eras, kMonthNames).looksRoman);
}

TEST(RomanDateReading, YearsAsTheRegionWroteThem) {
    const Catalogues c;
    const RomanDateParse bc = ParseRomanDate("pridie Idus Martias 44 BC", c.eras, kMonthNames);
    ASSERT_TRUE(bc.year);
    EXPECT_EQ(bc.year->year, -43);  // the row's year before AD 1: 1 BC is 0
    const RomanDateParse dual = ParseRomanDate("Kal. Feb. 1516/17", c.eras, kMonthNames);
    ASSERT_TRUE(dual.year);
    EXPECT_EQ(dual.year->year, 1516);
    EXPECT_EQ(dual.year->dualYear, 1517);
    const RomanDateParse auc = ParseRomanDate("Id. Mart. 710 AUC", c.eras, kMonthNames);
    ASSERT_TRUE(auc.year);
    EXPECT_EQ(auc.year->era, kAbUrbeCondita);
    EXPECT_FALSE(ParseRomanDate("Kal. Ian.", c.eras, kMonthNames).year);
}

class RomanDateInRegion : public ::testing::Test {
protected:
    WrittenDateLookup Lookup(std::string_view regionName, const char* text) const {
        const RomanDateParse parsed = ParseRomanDate(text, c.eras, kMonthNames);
        EXPECT_TRUE(parsed.day && parsed.year) << text << ": " << parsed.error;
        const auto index = FindRegionIgnoringCase(ShippedRegions(), regionName);
        EXPECT_TRUE(index) << regionName;
        if (!parsed.day || !parsed.year || !index) return {};
        return FindRomanDate((ShippedRegions())[*index], *parsed.day, *parsed.year, c.eras, c.styles, kMonthNames);
    }
    Catalogues c;
};
TEST_F(RomanDateInRegion, DaysAsTheRegionWroteThem) {
    const struct {
        const char* region;
        const char* text;
        double jd;
    } table[] = {
        {"United States", "a.d. IV Non. Iul. 1776", 2369915.5},
        {"Italy", "a.d. bis VI Kal. Mart. 1600", 2305501.5},  // Gregorian 1600 is a leap year
        {"Italy", "a.d. VI Kal. Mart. 1600", 2305502.5},
        {"Russia", "a.d. bis VI Kal. Mart. 1700", 2342036.5},  // Julian 1700 is one too
    };
    for (const auto& e : table) {
        const WrittenDateLookup r = Lookup(e.region, e.text);
        ASSERT_EQ(r.readings.size(), 1u) << e.region << " " << e.text << ": " << r.explanation;
        EXPECT_EQ(r.readings[0].jd, e.jd) << e.region << " " << e.text;
    }
}

TEST_F(RomanDateInRegion, NoLeapDayInACommonYear) {
    // Gregorian 1700 had no 29 February in Italy.
    const WrittenDateLookup r = Lookup("Italy", "a.d. bis VI Kal. Mart. 1700");
    EXPECT_TRUE(r.readings.empty());
    EXPECT_EQ(r.explanation, "In Italy February 1700 had no leap day, so there was no a.d. bis VI Kal. Mart.");
    // a.d. VI Kal. Mart. of that common year is the 24th.
    const WrittenDateLookup common = Lookup("Italy", "a.d. VI Kal. Mart. 1700");
    ASSERT_EQ(common.readings.size(), 1u);
    EXPECT_EQ(common.readings[0].local.day, 24);
}

}  // namespace
