// The Ethiopic calendar against convertdate.coptic moved by 276 years (convertdate has no
// Ethiopic calendar), and its rules at their edges: Pagume, the new year, the epoch.
#include <gtest/gtest.h>

#include "fixture_rows.h"

#include "calendar/coptic_calendar.h"
#include "calendar/ethiopic_calendar.h"

using namespace chronel;

namespace {

// The days of coptic_calendar_fixture.inc with 276 added to convertdate.coptic's year (recipe:
// ethiopic_calendar_fixture.py).
const FixtureRow kConvertdate[] = {
#include "ethiopic_calendar_fixture.inc"
};

TEST(EthiopicCalendar, AgreesWithConvertdateMovedBy276Years) {
    ExpectFixtureRows(EthiopicCalendar(), kConvertdate);
}

TEST(EthiopicCalendar, RunsWithTheCopticCalendar276YearsAhead) {
    const EthiopicCalendar ethiopic;
    const CopticCalendar coptic;
    for (DayNumber n = -32044; n < 3000000; n += 997) {
        CalendarDay d = coptic.FromDayNumber(n);
        d.year += 276;
        ASSERT_EQ(ethiopic.FromDayNumber(n), d) << n;
    }
}

TEST(EthiopicCalendar, NewYearOnEleventhOrTwelfthSeptember) {
    // Enkutatash, 1 Meskerem: 12 September (Gregorian) after a year with a sixth day of Pagume,
    // 11 September otherwise (from 1900 to 2099).
    const EthiopicCalendar c;
    EXPECT_EQ(c.Format(c.FromDayNumber(2460199)), "6 Pagume 2015");     // 11 September 2023
    EXPECT_EQ(c.Format(c.FromDayNumber(2460200)), "1 Meskerem 2016");   // 12 September 2023
    EXPECT_EQ(c.Format(c.FromDayNumber(2460565)), "1 Meskerem 2017");   // 11 September 2024
    EXPECT_EQ(c.MonthsOf(2015).back().days, 6);
    EXPECT_EQ(c.MonthsOf(2016).back().days, 5);
    EXPECT_FALSE(c.ToDayNumber({2016, 13, 6, false}).day);
}

TEST(EthiopicCalendar, EpochAndTheYearBefore) {
    const EthiopicCalendar c;
    EXPECT_EQ(c.FromDayNumber(1724221), (CalendarDay{1, 1, 1, false}));   // 29 August 8 (Julian)
    EXPECT_EQ(c.FromDayNumber(1724220), (CalendarDay{0, 13, 5, false}));  // year 0 is common
    EXPECT_EQ(c.FromDayNumber(1724221 - 366), (CalendarDay{-1, 13, 6, false}));
}

}  // namespace
