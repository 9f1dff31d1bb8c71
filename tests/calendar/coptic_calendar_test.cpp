// The Coptic calendar against convertdate.coptic, and its rules at their edges: the sixth
// epagomenal day of years y mod 4 = 3, the new year on 29 or 30 August (Julian), the epoch.
#include <gtest/gtest.h>

#include "fixture_rows.h"

#include "calendar/coptic_calendar.h"
#include "calendar_astro/calendar_registry.h"

using namespace chronel;

namespace {

// Dates from convertdate.coptic: over the whole range, before year 1, year 1 .. AD 2199, and the
// epagomenal days of 1736 .. 1745 (recipe: coptic_calendar_fixture.py).
const FixtureRow kConvertdate[] = {
#include "coptic_calendar_fixture.inc"
};

TEST(CopticCalendar, AgreesWithConvertdate) {
    ExpectFixtureRows(CopticCalendar(), kConvertdate);
}

TEST(CopticCalendar, PiKogiEnavotHasSixDaysWhenTheYearModFourIsThree) {
    const CopticCalendar c;
    for (std::int64_t y : {-5, -4, -3, -2, -1, 0, 1, 2, 3, 4, 1739, 1740, 1741, 1742, 1743}) {
        const bool leap = ((y % 4) + 4) % 4 == 3;
        ASSERT_EQ(c.MonthsOf(y).size(), 13u);
        EXPECT_EQ(c.MonthsOf(y).back().days, leap ? 6 : 5) << y;
        EXPECT_EQ(c.ToDayNumber({y, 13, 6, false}).day.has_value(), leap) << y;
    }
    EXPECT_EQ(c.Format(c.FromDayNumber(2460199)), "6 Pi Kogi Enavot 1739");  // 11 September 2023 (convertdate)
    EXPECT_EQ(c.Format(c.FromDayNumber(2460200)), "1 Thout 1740");
}

TEST(CopticCalendar, TheYearBeginsOnTwentyNinthOrThirtiethAugustJulian) {
    // 1 Thout is 29 August (Julian), or 30 August in a Julian year before a Julian leap year:
    // the sixth epagomenal day stands in for the Julian leap day six months later.
    const CopticCalendar c;
    const CalendarSystem& julian = JulianCalendarSystem();
    for (std::int64_t y = -1000; y <= 2500; y += 7) {
        const CalendarDay d = julian.FromDayNumber(*c.ToDayNumber({y, 1, 1, false}).day);
        const std::int64_t julianYear = y + 283 > 0 ? y + 283 : y + 282;  // no Julian year 0
        EXPECT_EQ(d.year, julianYear) << y;
        EXPECT_EQ(d.month, 8) << y;
        const bool beforeLeap = (((julianYear > 0 ? julianYear : julianYear + 1) + 1) % 4 + 4) % 4 == 0;
        EXPECT_EQ(d.day, beforeLeap ? 30 : 29) << y;
    }
}

TEST(CopticCalendar, EpochAndTheYearBefore) {
    const CopticCalendar c;
    EXPECT_EQ(c.FromDayNumber(1825030), (CalendarDay{1, 1, 1, false}));   // 29 August 284 (Julian)
    EXPECT_EQ(c.FromDayNumber(1825029), (CalendarDay{0, 13, 5, false}));  // year 0 is common
    EXPECT_EQ(c.FromDayNumber(1825030 - 366), (CalendarDay{-1, 13, 6, false}));  // year -1 is a leap year
    EXPECT_FALSE(c.DayBeginsAtSunset());
}

}  // namespace
