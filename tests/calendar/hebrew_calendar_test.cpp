// The fixed Hebrew calendar against @hebcal/core and convertdate.hebrew, and its rules at their
// edges: the leap years of the cycle, the four postponements, the year lengths, AM 5806.
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "calendar/hebrew_calendar.h"

using namespace chronel;

namespace {

struct Row {
    DayNumber day;
    std::int64_t year;
    int month;
    int day_of_month;
};

// Dates from @hebcal/core: 200 over AM 1..6000, 200 over 5700..5900, every Rosh Hashanah of
// 5700..5900 (recipe: hebrew_calendar_fixture.mjs).
const Row kHebcal[] = {
#include "hebrew_calendar_fixture.inc"
};

// Dates before AM 1, back to day number 1000, from convertdate.hebrew (recipe:
// hebrew_proleptic_fixture.py).
const Row kProleptic[] = {
#include "hebrew_proleptic_fixture.inc"
};

void CheckRows(const CalendarSystem& c, const Row* rows, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        const Row& r = rows[i];
        const CalendarDay expected{r.year, r.month, r.day_of_month, false};
        EXPECT_EQ(c.FromDayNumber(r.day), expected) << "day " << r.day;
        EXPECT_EQ(c.ToDayNumber(expected).day, r.day) << r.year << "-" << r.month << "-" << r.day_of_month;
    }
}

TEST(HebrewCalendar, AgreesWithIndependentConverters) {
    const HebrewCalendar c;
    CheckRows(c, kHebcal, std::size(kHebcal));
    CheckRows(c, kProleptic, std::size(kProleptic));
}

TEST(HebrewCalendar, AM5806HasTheLengthHebcalGives) {
    // ICU 72 makes this year one day too long. @hebcal/core 6.9.3: 1 Tishrei 5806 is
    // 12 September 2045, 1 Tishrei 5807 is 1 October 2046, a regular leap year of 384 days.
    const HebrewCalendar c;
    EXPECT_EQ(HebrewCalendar::NewYearDay(5806), 2468236);
    EXPECT_EQ(HebrewCalendar::NewYearDay(5807), 2468620);
    EXPECT_EQ(HebrewCalendar::DaysInYear(5806), 384);
    EXPECT_EQ(c.FromDayNumber(2468619), (CalendarDay{5806, 6, 29, false}));  // 29 Elul 5806
}

TEST(HebrewCalendar, LeapYearsAreThoseOfTheNineteenYearCycle) {
    const std::set<int> leap = {3, 6, 8, 11, 14, 17, 19};
    const HebrewCalendar c;
    for (std::int64_t cycleStart : {-1044, -18, 1, 5701, 998983}) {  // cycles begin at 19k + 1
        for (int i = 1; i <= 19; ++i) {
            const std::int64_t y = cycleStart + i - 1;
            const bool isLeap = leap.count(i) > 0;
            EXPECT_EQ(HebrewCalendar::IsLeapYear(y), isLeap) << y;
            EXPECT_EQ(c.MonthsOf(y).size(), isLeap ? 13u : 12u) << y;
        }
    }
}

TEST(HebrewCalendar, YearsHaveTheSixLengthsAndNeverBeginOnSundayWednesdayOrFriday) {
    const std::set<int> lengths = {353, 354, 355, 383, 384, 385};
    for (std::int64_t y = -1040; y <= 7000; ++y) {
        const int length = HebrewCalendar::DaysInYear(y);
        ASSERT_TRUE(lengths.count(length)) << "AM " << y << " has " << length << " days";
        ASSERT_EQ(length > 355, HebrewCalendar::IsLeapYear(y)) << y;
        const int weekday = static_cast<int>(((HebrewCalendar::NewYearDay(y) + 1) % 7 + 7) % 7);  // 0 = Sunday
        ASSERT_TRUE(weekday != 0 && weekday != 3 && weekday != 5) << "AM " << y << " begins on weekday " << weekday;
    }
    // Far out, near the range's end.
    for (std::int64_t y = 1003000; y <= 1003700; ++y) ASSERT_TRUE(lengths.count(HebrewCalendar::DaysInYear(y))) << y;
}

TEST(HebrewCalendar, EachPostponementMovesTheNewYear) {
    // Rosh Hashanah from @hebcal/core; the molad of Tishrei (civil time, Jerusalem mean time)
    // from its calculateMolad.
    struct Case {
        std::int64_t year;
        DayNumber roshHashanah;
        const char* rule;
    };
    const Case cases[] = {
        {5787, 2461296, "none: molad Friday 20:59 1p, so Saturday (the day after 6 pm) 12 Sept 2026"},
        {5604, 2394469, "lo ADU: molad Sunday 03:21, to Monday 25 Sept 1843"},
        {5617, 2399223, "molad zaken: molad Monday 13:34, to Tuesday 30 Sept 1856"},
        {5601, 2393377, "molad zaken and lo ADU: molad Saturday 12:11, to Monday 28 Sept 1840"},
        {5789, 2462036, "GaTaRaD: common year, molad Tuesday 03:20 8p, to Thursday 21 Sept 2028"},
        {5745, 2445971, "GaTaRaD: common year, molad Tuesday 11:54, to Thursday 27 Sept 1984"},
        {5766, 2453648, "BeTUTaKPaT: after leap 5765, molad Monday 10:48 12p, to Tuesday 4 Oct 2005"},
        {5688, 2425151, "BeTUTaKPaT: after leap 5687, molad Monday 10:15 1p, to Tuesday 27 Sept 1927"},
    };
    const HebrewCalendar c;
    for (const Case& k : cases) {
        EXPECT_EQ(HebrewCalendar::NewYearDay(k.year), k.roshHashanah) << k.rule;
        EXPECT_EQ(c.FromDayNumber(k.roshHashanah), (CalendarDay{k.year, 7, 1, false})) << k.rule;
        EXPECT_EQ(c.FromDayNumber(k.roshHashanah - 1), (CalendarDay{k.year - 1, 6, 29, false})) << k.rule;
    }
}

TEST(HebrewCalendar, HeshvanAndKislevMakeTheYearDeficientRegularOrComplete) {
    const HebrewCalendar c;
    // Year lengths from @hebcal/core's HDate.daysInYear.
    struct Case {
        std::int64_t year;
        int heshvan, kislev;
    };
    for (const Case& k : {Case{5781, 29, 29} /* 353 */, Case{5786, 29, 30} /* 354 */, Case{5785, 30, 30} /* 355 */,
                          Case{5784, 29, 29} /* 383 */, Case{5782, 29, 30} /* 384 */, Case{5787, 30, 30} /* 385 */}) {
        int heshvan = 0, kislev = 0;
        for (const CalendarMonth& m : c.MonthsOf(k.year)) {
            if (m.month == 8) heshvan = m.days;
            if (m.month == 9) kislev = m.days;
        }
        EXPECT_EQ(heshvan, k.heshvan) << k.year;
        EXPECT_EQ(kislev, k.kislev) << k.year;
    }
}

TEST(HebrewCalendar, MonthsRunFromTishreiAndAdarIsNamedByTheYear) {
    const HebrewCalendar c;
    std::string leapOrder, commonOrder;
    for (const CalendarMonth& m : c.MonthsOf(5787)) leapOrder += m.name + ",";
    for (const CalendarMonth& m : c.MonthsOf(5786)) commonOrder += m.name + ",";
    EXPECT_EQ(leapOrder, "Tishrei,Heshvan,Kislev,Tevet,Shevat,Adar I,Adar II,Nisan,Iyyar,Sivan,Tammuz,Av,Elul,");
    EXPECT_EQ(commonOrder, "Tishrei,Heshvan,Kislev,Tevet,Shevat,Adar,Nisan,Iyyar,Sivan,Tammuz,Av,Elul,");
    // Days from @hebcal/core.
    EXPECT_EQ(c.Format(c.FromDayNumber(2461389)), "4 Tevet 5787");     // 14 December 2026
    EXPECT_EQ(c.Format(c.FromDayNumber(2461458)), "14 Adar I 5787");   // 21 February 2027
    EXPECT_EQ(c.Format(c.FromDayNumber(2461488)), "14 Adar II 5787");  // 23 March 2027
    EXPECT_EQ(c.Format(c.FromDayNumber(2461103)), "14 Adar 5786");     // 3 March 2026
    EXPECT_TRUE(c.DayBeginsAtSunset());
}

TEST(HebrewCalendar, MonthsAYearDoesNotHaveAreRefusedByName) {
    const HebrewCalendar c;
    const DayLookup adarII = c.ToDayNumber({5786, 13, 1, false});
    EXPECT_FALSE(adarII.day);
    EXPECT_NE(adarII.problem.find("Adar II"), std::string::npos) << adarII.problem;
    EXPECT_FALSE(c.ToDayNumber({5784, 8, 30, false}).day);  // Heshvan 5784 has 29 days
    EXPECT_EQ(c.ToDayNumber({5785, 8, 30, false}).day, 2460646);  // 30 Heshvan 5785, 1 December 2024
}

// The name of a month given directly is the one the year's list of months gives, and a month
// the year lacks (Adar II of a common year, a number beyond the thirteen, a leap flag) gets the
// same "month N" as the list's lookup: leap and common years, before AM 1 and at the edge of
// the years that have months.
TEST(HebrewCalendar, MonthNamesGivenDirectlyAreThoseOfTheYearsMonths) {
    const HebrewCalendar c;
    for (std::int64_t year : {5786LL, 5787LL, 1LL, 0LL, -3LL, 2147483647LL, 2147483648LL, -2147483648LL})
        for (int month = -1; month <= 14; ++month)
            for (bool leapMonth : {false, true})
                EXPECT_EQ(c.MonthNameIn(year, month, leapMonth), c.CalendarSystem::MonthNameIn(year, month, leapMonth))
                    << year << " " << month << " " << leapMonth;
}

}  // namespace
