// The Indian national (Saka) calendar: its year start and Chaitra that follow the Gregorian leap
// year, its month lengths, and 600 days converted by python3-convertdate.
#include "calendar/indian_calendar.h"

#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "calendar/day_numbers.h"

using namespace chronel;

namespace {

DayNumber Gregorian(int day, int month, int year) { return static_cast<DayNumber>(GregorianToJD(day, month, year) + 0.5); }

// Days of the fixture made by indian_calendar_fixture.py (python3-convertdate indian_civil):
// turns of the year and of the month lengths in leap, common and century years from 4800 BC to
// AD 9996, and random days.
TEST(IndianCalendar, AgreesWithConvertdateOnEveryFixtureDay) {
    std::ifstream file(std::string(CHRONEL_SOURCE_DIR) + "/tests/calendar/indian_calendar_dates.txt");
    ASSERT_TRUE(file) << "fixture missing";
    const IndianCalendar saka;
    std::string line;
    int checked = 0;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream in(line);
        DayNumber n = 0;
        CalendarDay expected;
        ASSERT_TRUE(in >> n >> expected.year >> expected.month >> expected.day) << line;
        EXPECT_EQ(saka.FromDayNumber(n), expected) << line;
        EXPECT_EQ(saka.ToDayNumber(expected).day, n) << line;
        ++checked;
    }
    EXPECT_EQ(checked, 600);
}

TEST(IndianCalendar, YearBeginsOnTwentySecondMarchOrTwentyFirstInALeapYear) {
    struct Case {
        std::int64_t saka;
        int gregorianDay, gregorianYear;  // 1 Chaitra falls on this day of March
        int chaitraDays;
    };
    const Case cases[] = {
        {1879, 22, 1957, 30},  // the adoption
        {1945, 22, 2023, 30},
        {1946, 21, 2024, 31},  // leap
        {1822, 22, 1900, 30},  // 1900 is no leap year
        {1922, 21, 2000, 31},  // 2000 is
        {0, 22, 78, 30},       // the era's year 0
        {-78, 21, 0, 31},      // 1 BC, a leap year
        {-4878, 21, -4800, 31},
    };
    const IndianCalendar saka;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saka);
        const DayNumber start = Gregorian(c.gregorianDay, 3, c.gregorianYear);
        EXPECT_EQ(saka.FromDayNumber(start), (CalendarDay{c.saka, 1, 1}));
        EXPECT_EQ(saka.FromDayNumber(start - 1), (CalendarDay{c.saka - 1, 12, 30}));
        EXPECT_EQ(saka.MonthsOf(c.saka).front().days, c.chaitraDays);
        // Vaishakha begins on 21 April whatever the year.
        EXPECT_EQ(saka.ToDayNumber({c.saka, 2, 1}).day, Gregorian(21, 4, c.gregorianYear));
    }
}

TEST(IndianCalendar, MonthLengthsFollowTheReformCommittee) {
    const IndianCalendar saka;
    const int common[] = {30, 31, 31, 31, 31, 31, 30, 30, 30, 30, 30, 30};
    const int leap[] = {31, 31, 31, 31, 31, 31, 30, 30, 30, 30, 30, 30};
    const std::vector<CalendarMonth> y1947 = saka.MonthsOf(1947), y1946 = saka.MonthsOf(1946);
    ASSERT_EQ(y1947.size(), 12u);
    ASSERT_EQ(y1946.size(), 12u);
    for (std::size_t i = 0; i < 12; ++i) {
        EXPECT_EQ(y1947[i].days, common[i]) << y1947[i].name;
        EXPECT_EQ(y1946[i].days, leap[i]) << y1946[i].name;
    }
    EXPECT_EQ(y1947[6].name, "Ashvin");
    // Bhadrapada has a 31st day, Ashvin none; Chaitra has one only in a leap year.
    EXPECT_TRUE(saka.ToDayNumber({1947, 6, 31}).day);
    EXPECT_FALSE(saka.ToDayNumber({1947, 7, 31}).day);
    EXPECT_FALSE(saka.ToDayNumber({1947, 1, 31}).day);
    EXPECT_EQ(saka.ToDayNumber({1946, 1, 31}).day, Gregorian(20, 4, 2024));
}

TEST(IndianCalendar, TextsAndTypedMonthNames) {
    const IndianCalendar saka;
    EXPECT_EQ(saka.Format(saka.FromDayNumber(Gregorian(13, 12, 2026))), "22 Agrahayana 1948");
    EXPECT_EQ(saka.Format({-79, 12, 30}), "30 Phalguna -79");
    int vaishakha = 0;
    for (const auto& n : saka.MonthNames())
        if (n.name == "Vaishakha" || n.name == "Vaisakha" || n.name == "Vaiśākha") vaishakha += n.month == 2 ? 1 : 100;
    EXPECT_EQ(vaishakha, 3);
    EXPECT_EQ(saka.ParseNumeric("1879-1-1"), (CalendarDay{1879, 1, 1}));
}

}  // namespace
