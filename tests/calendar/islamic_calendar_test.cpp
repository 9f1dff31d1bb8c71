// The tabular Islamic calendar against convertdate.islamic, and its rules at their edges: the
// eleven leap years of the thirty-year cycle, the epoch, the years before it.
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "fixture_rows.h"

#include "calendar/islamic_calendar.h"

using namespace chronel;

namespace {

// Dates from convertdate.islamic: over the whole range, before 1 AH, 1 AH .. AD 2199, and the
// turn of each year 1421 .. 1481 (recipe: islamic_calendar_fixture.py).
const FixtureRow kConvertdate[] = {
#include "islamic_calendar_fixture.inc"
};

TEST(IslamicCalendar, AgreesWithConvertdate) {
    ExpectFixtureRows(IslamicCalendar(), kConvertdate);
}

TEST(IslamicCalendar, ElevenLeapYearsInEachCycleOfThirty) {
    const std::set<int> leap = {2, 5, 7, 10, 13, 16, 18, 21, 24, 26, 29};
    const IslamicCalendar c;
    for (std::int64_t cycleStart : {-5579, -29, 1, 1441, 1000021}) {  // cycles begin at 30k + 1
        DayNumber start = *c.ToDayNumber({cycleStart, 1, 1, false}).day;
        for (int i = 1; i <= 30; ++i) {
            const std::int64_t y = cycleStart + i - 1;
            const bool isLeap = leap.count(i) > 0;
            EXPECT_EQ(IslamicCalendar::IsLeapYear(y), isLeap) << y;
            EXPECT_EQ(c.MonthsOf(y).back().days, isLeap ? 30 : 29) << y;
            const DayNumber next = *c.ToDayNumber({y + 1, 1, 1, false}).day;
            EXPECT_EQ(next - start, isLeap ? 355 : 354) << y;
            start = next;
        }
        // A cycle is 10631 days.
        EXPECT_EQ(*c.ToDayNumber({cycleStart + 30, 1, 1, false}).day - *c.ToDayNumber({cycleStart, 1, 1, false}).day, 10631);
    }
    EXPECT_TRUE(c.ToDayNumber({1447, 12, 30, false}).day);   // the 7th year of its cycle
    EXPECT_FALSE(c.ToDayNumber({1448, 12, 30, false}).day);  // the 8th
}

TEST(IslamicCalendar, MonthsAlternateThirtyAndTwentyNine) {
    const IslamicCalendar c;
    int sum = 0;
    for (const CalendarMonth& m : c.MonthsOf(1448)) {
        EXPECT_EQ(m.days, m.month % 2 == 1 ? 30 : 29) << m.name;
        sum += m.days;
    }
    EXPECT_EQ(sum, 354);
}

TEST(IslamicCalendar, EpochAndTheYearBefore) {
    const IslamicCalendar c;
    EXPECT_EQ(c.FromDayNumber(1948440), (CalendarDay{1, 1, 1, false}));   // Friday 16 July 622 (Julian)
    EXPECT_EQ(c.FromDayNumber(1948439), (CalendarDay{0, 12, 29, false}));  // year 0, common (convertdate)
    EXPECT_EQ(c.ToDayNumber({0, 1, 1, false}).day, 1948440 - 354);
    EXPECT_TRUE(c.DayBeginsAtSunset());
}

TEST(IslamicCalendar, WrittenWithTheUsualMonthNames) {
    const IslamicCalendar c;
    EXPECT_EQ(c.Format(c.FromDayNumber(2461378)), "22 Jumada al-thani 1448");  // 3 December 2026 (convertdate)
    std::string names;
    for (const CalendarMonth& m : c.MonthsOf(1448)) names += m.name + ",";
    EXPECT_EQ(names,
              "Muharram,Safar,Rabi' al-awwal,Rabi' al-thani,Jumada al-awwal,Jumada al-thani,Rajab,Sha'ban,Ramadan,Shawwal,"
              "Dhu al-Qa'da,Dhu al-Hijja,");
    // The ASCII spellings people type name the same months.
    std::set<int> typed;
    for (const CalendarSystem::MonthName& n : c.MonthNames())
        if (n.name == "Rabi I" || n.name == "Jumada II" || n.name == "Dhu al-Hijjah" || n.name == "Shaban") typed.insert(n.month);
    EXPECT_EQ(typed, (std::set<int>{3, 6, 8, 12}));
}

}  // namespace
