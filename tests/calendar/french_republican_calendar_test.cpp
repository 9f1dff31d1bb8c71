#include "calendar_astro/french_republican_calendar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <set>
#include <string>

#include "astro/core/apparent_solar_time.h"
#include "astro/core/equinox.h"
#include "calendar/day_numbers.h"

namespace chronel {
namespace {

DayNumber Gregorian(int year, int month, int day) { return static_cast<DayNumber>(GregorianToJD(day, month, year) + 0.5); }

const FrenchRepublicanCalendar kRepublican;

// The years the Republic kept: I began on 22 September 1792; III, VII and XI were sextile
// (6 complementary days), so IV and VIII began on 23 September, and XII, after the equinox
// had moved past midnight, on 24 September 1803.
TEST(FrenchRepublicanCalendar, TheYearsTheRepublicKept) {
    struct Row {
        std::int64_t year;
        DayNumber first;
        int complementary;
    };
    for (const Row& r : {Row{1, Gregorian(1792, 9, 22), 5}, Row{2, Gregorian(1793, 9, 22), 5},
                         Row{3, Gregorian(1794, 9, 22), 6}, Row{4, Gregorian(1795, 9, 23), 5},
                         Row{7, Gregorian(1798, 9, 22), 6}, Row{8, Gregorian(1799, 9, 23), 5},
                         Row{11, Gregorian(1802, 9, 23), 6}, Row{12, Gregorian(1803, 9, 24), 5},
                         Row{13, Gregorian(1804, 9, 23), 5}, Row{14, Gregorian(1805, 9, 23), 5}}) {
        EXPECT_EQ(FrenchRepublicanCalendar::NewYear(r.year), r.first) << r.year;
        const std::vector<CalendarMonth> months = kRepublican.MonthsOf(r.year);
        ASSERT_EQ(months.size(), 13u);
        EXPECT_EQ(months.back().days, r.complementary) << r.year;
    }
    EXPECT_EQ(FrenchRepublicanCalendar::NewYear(1), 2375840);  // the epoch
}

// The decree of 4 Frimaire II (art. I) puts the equinox of 22 September 1792 at 9 h 18 min 30 s
// in the morning for the Paris Observatory. Ours: 09:00:32 UT, which is 09:17:30 in the
// Observatory's apparent time (and 09:09:53 in its mean time): the decree reckoned in
// apparent time, as this calendar does.
TEST(FrenchRepublicanCalendar, TheDecreesEquinoxInApparentTime) {
    const double equinox = SeptemberEquinox(1792).jdUt;
    const double apparent = LocalApparentJD(equinox, 2.0 + 20.0 / 60 + 14.0 / 3600) + 0.5;
    EXPECT_EQ(static_cast<DayNumber>(std::floor(apparent)), Gregorian(1792, 9, 22));
    EXPECT_NEAR((apparent - std::floor(apparent)) * 1440, 9 * 60 + 18.5, 2.0);
}

// Published equivalences: the fall of Robespierre (9 Thermidor II), Bonaparte's coup
// (18 Brumaire VIII) and the calendar's last day (10 Nivôse XIV, the decree of 22 Fructidor
// XIII restoring the Gregorian calendar from 1 January 1806).
TEST(FrenchRepublicanCalendar, PublishedDatesAndTheirTexts) {
    struct Row {
        DayNumber day;
        CalendarDay date;
        const char* text;
        const char* dayName;
    };
    for (const Row& r : {Row{Gregorian(1794, 7, 27), {2, 11, 9, false}, "9 Thermidor an II", "Nonidi"},
                         Row{Gregorian(1799, 11, 9), {8, 2, 18, false}, "18 Brumaire an VIII", "Octidi"},
                         Row{Gregorian(1805, 12, 31), {14, 4, 10, false}, "10 Nivôse an XIV", "Décadi"},
                         Row{Gregorian(1795, 9, 22), {3, 13, 6, false}, "Jour de la révolution an III", "Jour de la révolution"},
                         Row{Gregorian(1793, 9, 17), {1, 13, 1, false}, "Jour de la vertu an I", "Jour de la vertu"}}) {
        EXPECT_EQ(kRepublican.FromDayNumber(r.day), r.date) << r.text;
        EXPECT_EQ(kRepublican.ToDayNumber(r.date).day, r.day) << r.text;
        EXPECT_EQ(kRepublican.Format(r.date), r.text);
        EXPECT_EQ(kRepublican.DayName(r.day), r.dayName) << r.text;
    }
    EXPECT_FALSE(kRepublican.ToDayNumber({2, 13, 6, false}).day);  // year II had 5 complementary days
}

TEST(FrenchRepublicanCalendar, YearsInRomanNumeralsFromOne) {
    for (const auto& [year, text] : {std::pair<std::int64_t, const char*>{1, "I"}, {4, "IV"}, {9, "IX"}, {14, "XIV"},
                                     {40, "XL"}, {233, "CCXXXIII"}, {1208, "MCCVIII"}, {0, "0"}, {-5, "-5"}})
        EXPECT_EQ(RepublicanYearText(year), text);
    EXPECT_EQ(kRepublican.Format({0, 1, 1, false}), "1 Vendémiaire an 0");
    EXPECT_EQ(kRepublican.FromDayNumber(Gregorian(1792, 9, 21)), (CalendarDay{0, 13, 5, false}));
}

// The range is the years begun by the equinoxes of AD 600 to 2999.
TEST(FrenchRepublicanCalendar, RangeEnds) {
    const DayNumberRange range = kRepublican.Range();
    EXPECT_EQ(kRepublican.FromDayNumber(range.first), (CalendarDay{-1191, 1, 1, false}));
    EXPECT_EQ(JDToGregorian(static_cast<double>(range.first) - 0.5).year, 600);
    EXPECT_EQ(kRepublican.FromDayNumber(range.last).year, 1208);
    EXPECT_EQ(kRepublican.FromDayNumber(range.last).month, 13);
    EXPECT_EQ(JDToGregorian(static_cast<double>(range.last) - 0.5).year, 3000);
}

// The range is written out in the code; it must be the one the equinox rule gives.
TEST(FrenchRepublicanCalendar, TheWrittenRangeIsTheEquinoxRules) {
    EXPECT_EQ(kRepublican.Range().first, kRepublican.ComputedRange().first);
    EXPECT_EQ(kRepublican.Range().last, kRepublican.ComputedRange().last);
}

TEST(FrenchRepublicanCalendar, MonthNamesReadAsTyped) {
    std::set<std::string> names;
    for (const auto& n : kRepublican.MonthNames()) names.insert(n.name);
    for (const char* n : {"Vendémiaire", "Vendemiaire", "Nivôse", "Nivose", "Floreal", "jours complémentaires"})
        EXPECT_TRUE(names.count(n)) << n;
}

// python3-convertdate's "equinox" method, years I-400 (recipe: french_republican_fixture.py
// beside the fixture). It takes the civil day at Greenwich in dynamical time; we take the day
// at the Paris Observatory in apparent time, 9m21s of longitude and about +7.5 min of the
// equation of time later. Three years differ, where the equinox fell just before Greenwich
// midnight; ours, the equinox after the Observatory's apparent midnight:
//   year 49 (1840): equinox JDE 2393371.4951 (23:52:55 TT), 9.8 min after apparent midnight;
//   year 111 (1902): JDE 2416016.4968 (23:55:25 TT), 12.3 min after;
//   year 206 (1997): JDE 2450714.4978 (23:56:52 TT), 12.7 min after;
// so the year begins a day later than convertdate has it. Local mean time would agree with
// apparent time in every year of the fixture; over the whole range the two differ in eight
// years (an -1045, -880, -653, -587, -13, 793, 855 and 1037), where the equinox falls within
// the equation of time after apparent midnight.
TEST(FrenchRepublicanCalendar, AgreesWithConvertdateOutsideGreenwichMidnight) {
    std::ifstream file(std::string(CHRONEL_SOURCE_DIR) + "/tests/calendar/french_republican_convertdate.txt");
    ASSERT_TRUE(file) << "french_republican_convertdate.txt";
    const std::set<std::int64_t> paris = {49, 111, 206};
    std::int64_t year;
    int month, day, rows = 0;
    DayNumber theirs;
    while (file >> year >> month >> day >> theirs) {
        ++rows;
        const DayNumber expected = paris.count(year) ? theirs + 1 : theirs;
        const CalendarDay date{year, month, day, false};
        EXPECT_EQ(kRepublican.ToDayNumber(date).day, expected) << year << "-" << month << "-" << day;
        EXPECT_EQ(kRepublican.FromDayNumber(expected), date) << expected;
    }
    EXPECT_EQ(rows, 800);
}

}  // namespace
}  // namespace chronel
