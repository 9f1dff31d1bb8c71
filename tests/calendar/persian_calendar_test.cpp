#include "calendar_astro/persian_calendar.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include "calendar/day_numbers.h"

namespace chronel {
namespace {

DayNumber Gregorian(int year, int month, int day) { return static_cast<DayNumber>(GregorianToJD(day, month, year) + 0.5); }

const PersianCalendar kPersian;

// The official Iranian new years (Nowruz), with their weekdays, and the figures behind them:
// equinox instant in UT, true noon at 52.5° E in UT.
//   1403: equinox 20 March 2024 03:06:27, noon 08:37:21: 5 h 31 min before noon, that day.
//   1404: equinox 20 March 2025 09:01:25, noon 08:37:24: 24 min after noon, the next day.
//   1405: equinox 20 March 2026 14:45:49, noon 08:37:29: 6 h 8 min after noon, the next day.
TEST(PersianCalendar, OfficialNewYears) {
    struct Row {
        std::int64_t year;
        DayNumber nowruz;
        const char* weekday;
    };
    for (const Row& r : {Row{1399, Gregorian(2020, 3, 20), "Jomeh"}, Row{1400, Gregorian(2021, 3, 21), "Yekshanbeh"},
                         Row{1403, Gregorian(2024, 3, 20), "Chaharshanbeh"}, Row{1404, Gregorian(2025, 3, 21), "Jomeh"},
                         Row{1405, Gregorian(2026, 3, 21), "Shanbeh"}}) {
        EXPECT_EQ(PersianCalendar::NewYear(r.year), r.nowruz) << r.year;
        EXPECT_EQ(kPersian.FromDayNumber(r.nowruz), (CalendarDay{r.year, 1, 1, false})) << r.year;
        EXPECT_EQ(kPersian.DayName(r.nowruz), r.weekday) << r.year;
        EXPECT_EQ(kPersian.FromDayNumber(r.nowruz - 1).year, r.year - 1);
    }
    EXPECT_EQ(kPersian.Format({1405, 1, 1, false}), "1 Farvardin 1405");
}

// Esfand has 30 days when the next year begins a day later: 1399 and 1403 are leap, 1402 and
// 1404 are not.
TEST(PersianCalendar, EsfandOfLeapYears) {
    for (const auto& [year, days] : {std::pair{1399, 30}, std::pair{1402, 29}, std::pair{1403, 30}, std::pair{1404, 29}}) {
        const std::vector<CalendarMonth> months = kPersian.MonthsOf(year);
        ASSERT_EQ(months.size(), 12u);
        EXPECT_EQ(months[0].days, 31);
        EXPECT_EQ(months[6].days, 30);
        EXPECT_EQ(months[11].name, "Esfand");
        EXPECT_EQ(months[11].days, days) << year;
    }
    EXPECT_FALSE(kPersian.ToDayNumber({1404, 12, 30, false}).day);
    EXPECT_EQ(kPersian.ToDayNumber({1403, 12, 30, false}).day, Gregorian(2025, 3, 20));
}

// The epoch: 1 Farvardin 1 AP is JDN 1948321, 19 March 622 (Julian), as Reingold & Dershowitz
// give it. The rule agrees: the equinox of 622 fell 21 minutes after true noon at 52.5° E,
// far more than ΔT's uncertainty then (about 2 minutes). Before it no date is given.
TEST(PersianCalendar, EpochAndRangeEnds) {
    EXPECT_EQ(PersianCalendar::NewYear(1), 1948321);
    EXPECT_EQ(JDToJulian(1948321 - 0.5), (CalendarDate{19, 3, 622}));
    EXPECT_EQ(kPersian.Range().first, 1948321);
    EXPECT_FALSE(kPersian.DateOf(1948320));
    EXPECT_FALSE(kPersian.ToDayNumber({0, 12, 29, false}).day);
    // The last day: the eve of Nowruz 2379 AP, in March AD 3000.
    const CalendarDay last = kPersian.FromDayNumber(kPersian.Range().last);
    EXPECT_EQ(last.year, 2378);
    EXPECT_EQ(last.month, 12);
    EXPECT_EQ(JDToGregorian(static_cast<double>(kPersian.Range().last) - 0.5).year, 3000);
    EXPECT_NE(kPersian.OutsideRangeReason().find("3000"), std::string::npos);
}

// The range is written out in the code; it must be the one the equinox rule gives.
TEST(PersianCalendar, TheWrittenRangeIsTheEquinoxRules) {
    EXPECT_EQ(kPersian.Range().first, kPersian.ComputedRange().first);
    EXPECT_EQ(kPersian.Range().last, kPersian.ComputedRange().last);
}

TEST(PersianCalendar, MonthNamesReadAsTyped) {
    std::set<std::string> names;
    for (const auto& n : kPersian.MonthNames()) names.insert(n.name);
    for (const char* n : {"Farvardin", "Ordibehesht", "Mordad", "Amordad", "Esfand"}) EXPECT_TRUE(names.count(n)) << n;
}

// python3-convertdate's dates, 1200-1500 AP (recipe: persian_fixture.py beside the fixture).
// It applies the same noon rule; it differs in six years, all in the nineteenth century,
// where pymeeus gives the equation of time as +352 minutes instead of -8 (the angle is left
// unreduced), which puts its equinox six hours late, past noon. Ours, equinox to noon:
//   1243 AP (1864) -27.5 min, 1255 (1876) -147.3, 1259 (1880) -203.8, 1267 (1888) -281.4,
//   1271 (1892) -315.4, 1276 (1897) -21.2: the year begins the day of the equinox, theirs a
//   day later. The closest calls elsewhere agree: 1309 (1930) -7.6 min, 1470 (2091) +4.1 min.
TEST(PersianCalendar, AgreesWithConvertdateButForItsEquationOfTimeSlips) {
    std::ifstream file(std::string(CHRONEL_SOURCE_DIR) + "/tests/calendar/persian_convertdate.txt");
    ASSERT_TRUE(file) << "persian_convertdate.txt";
    const std::set<std::int64_t> slips = {1243, 1255, 1259, 1267, 1271, 1276};
    std::int64_t year;
    int month, day, rows = 0;
    DayNumber theirs;
    while (file >> year >> month >> day >> theirs) {
        ++rows;
        const DayNumber expected = slips.count(year) ? theirs - 1 : theirs;
        const CalendarDay date{year, month, day, false};
        EXPECT_EQ(kPersian.ToDayNumber(date).day, expected) << year << "-" << month << "-" << day;
        EXPECT_EQ(kPersian.FromDayNumber(expected), date) << expected;
    }
    EXPECT_EQ(rows, 903);
}

}  // namespace
}  // namespace chronel
