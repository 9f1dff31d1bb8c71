// The ISO 8601 week date: weeks of the year's turn, 53-week years, the written form, and 3000
// days as Python's datetime.isocalendar gives them.
#include "calendar/iso_week_calendar.h"

#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "calendar/day_numbers.h"

using namespace chronel;

namespace {

DayNumber Gregorian(int day, int month, int year) { return static_cast<DayNumber>(GregorianToJD(day, month, year) + 0.5); }

// Days of the fixture made by iso_week_fixture.py (Python's datetime.date.isocalendar): 28
// December to 4 January of every 37th year from AD 1 to 9999, and random days. Each also goes
// through the written form and back.
TEST(IsoWeekCalendar, AgreesWithPythonIsocalendarOnEveryFixtureDay) {
    std::ifstream file(std::string(CHRONEL_SOURCE_DIR) + "/tests/calendar/iso_week_dates.txt");
    ASSERT_TRUE(file) << "fixture missing";
    const IsoWeekCalendar iso;
    std::string line;
    int checked = 0;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream in(line);
        DayNumber n = 0;
        CalendarDay expected;
        ASSERT_TRUE(in >> n >> expected.year >> expected.month >> expected.day) << line;
        EXPECT_EQ(iso.FromDayNumber(n), expected) << line;
        EXPECT_EQ(iso.ToDayNumber(expected).day, n) << line;
        EXPECT_EQ(iso.ParseNumeric(iso.Format(expected)), expected) << line;
        ++checked;
    }
    EXPECT_EQ(checked, 3000);
}

TEST(IsoWeekCalendar, WeeksAtTheTurnOfTheYear) {
    struct Case {
        int day, month, year;
        CalendarDay week;
        const char* text;
    };
    const Case cases[] = {
        {29, 12, 2008, {2009, 1, 1}, "2009-W01-1"},  // week 1 begins in December
        {3, 1, 2010, {2009, 53, 7}, "2009-W53-7"},   // January days in the last week of the year before
        {31, 12, 2020, {2020, 53, 4}, "2020-W53-4"},
        {1, 1, 2021, {2020, 53, 5}, "2020-W53-5"},
        {29, 12, 2025, {2026, 1, 1}, "2026-W01-1"},
        {13, 12, 2026, {2026, 50, 7}, "2026-W50-7"},
        {1, 1, 0, {-1, 52, 6}, "-0001-W52-6"},  // 1 January 1 BC (astronomical 0): as 1 January 2000
        {1, 3, -4800, {-4800, 9, 3}, "-4800-W09-3"},  // the range's first day; as 1 March 2000 (400-year cycle)
        {31, 12, 1000000, {1000000, 52, 7}, "1000000-W52-7"},  // the range's last day; as 31 December 2000
    };
    const IsoWeekCalendar iso;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const DayNumber n = Gregorian(c.day, c.month, c.year);
        EXPECT_EQ(iso.FromDayNumber(n), c.week);
        EXPECT_EQ(iso.ToDayNumber(c.week).day, n);
        EXPECT_EQ(iso.Format(c.week), c.text);
        EXPECT_EQ(iso.ParseNumeric(c.text), c.week);
    }
}

TEST(IsoWeekCalendar, SeventyOneYearsOfEveryFourHundredHaveFiftyThreeWeeks) {
    // A year has 53 weeks when it begins on a Thursday, or on a Wednesday in a leap year; 71 of
    // the 400 years of the Gregorian cycle do.
    const IsoWeekCalendar iso;
    int long_years = 0;
    for (int y = 2000; y < 2400; ++y) {
        const std::size_t weeks = iso.MonthsOf(y).size();
        const int jan1 = DayOfWeek(1, 1, y);  // 0 = Sunday
        EXPECT_EQ(weeks, (jan1 == 4 || (jan1 == 3 && IsGregorianLeap(y))) ? 53u : 52u) << y;
        long_years += weeks == 53 ? 1 : 0;
    }
    EXPECT_EQ(long_years, 71);
    EXPECT_EQ(iso.MonthsOf(2020).back().name, "W53");
    EXPECT_FALSE(iso.ToDayNumber({2021, 53, 1}).day);  // 2021 has 52 weeks
    EXPECT_FALSE(iso.ToDayNumber({2021, 10, 8}).day);
    EXPECT_FALSE(iso.ToDayNumber({2021, 10, 0}).day);
}

TEST(IsoWeekCalendar, ReadsOnlyTheWeekForm) {
    const IsoWeekCalendar iso;
    EXPECT_EQ(iso.ParseNumeric("+2020-w53-4"), (CalendarDay{2020, 53, 4}));
    EXPECT_EQ(iso.ParseNumeric("-0044-W11-3"), (CalendarDay{-44, 11, 3}));
    for (const char* bad : {"2020-53-4", "2020W534", "2020-W053-4", "2020-W53-45", "2020-W53-", "-W53-4", "2020-W-4",
                            "2020-Wx3-4", "20 20-W53-4", "2020-W53-4x", "--2020-W53-4"})
        EXPECT_FALSE(iso.ParseNumeric(bad)) << bad;
    EXPECT_EQ(iso.NumericForm(), "YYYY-Www-D");
}

TEST(IsoWeekCalendar, FieldsAreYearWeekAndWeekday) {
    const IsoWeekCalendar iso;
    const std::vector<CalendarField> fields = iso.Fields({2026, 50, 7});
    ASSERT_EQ(fields.size(), 4u);
    EXPECT_EQ(fields[0].key, "year");
    EXPECT_EQ(std::get<std::int64_t>(fields[0].value), 2026);
    EXPECT_EQ(fields[1].key, "week");
    EXPECT_EQ(std::get<std::int64_t>(fields[1].value), 50);
    EXPECT_EQ(fields[2].key, "weekday");
    EXPECT_EQ(std::get<std::int64_t>(fields[2].value), 7);
    EXPECT_EQ(fields[3].key, "text");
    EXPECT_EQ(std::get<std::string>(fields[3].value), "2026-W50-7");
    EXPECT_EQ(iso.DayName(Gregorian(13, 12, 2026)), "Sunday");
}

}  // namespace
