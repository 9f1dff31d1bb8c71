// The Revised Julian calendar against its published equivalences with the Gregorian calendar
// (M. Milanković's rule, adopted by the Pan-Orthodox Congress of Constantinople, 1923; the
// 900-year cycle of 328 718 days after M. Shields, "The Revised Julian Calendar").
#include "calendar/revised_julian_calendar.h"

#include <algorithm>
#include <array>

#include <gtest/gtest.h>

#include "calendar/day_numbers.h"
#include "calendar/gregorian_calendar.h"

using namespace chronel;

namespace {

DayNumber Gregorian(int day, int month, int year) { return GregorianDayNumber(day, month, year); }

// The two calendars agree on every day from 1 March 1600 to 28 February 2800, and on neither
// end's neighbour.
TEST(RevisedJulianCalendar, AgreesWithTheGregorianFrom1600To2800) {
    const RevisedJulianCalendar revised;
    const GregorianCalendar gregorian;
    const DayNumber first = Gregorian(1, 3, 1600);
    const DayNumber last = Gregorian(28, 2, 2800);
    for (DayNumber n = first; n <= last; ++n) {
        ASSERT_EQ(revised.FromDayNumber(n), gregorian.FromDayNumber(n)) << "day number " << n;
        ASSERT_EQ(revised.ToDayNumber(gregorian.FromDayNumber(n)).day, n) << "day number " << n;
    }
    EXPECT_NE(revised.FromDayNumber(first - 1), gregorian.FromDayNumber(first - 1));
    EXPECT_NE(revised.FromDayNumber(last + 1), gregorian.FromDayNumber(last + 1));
}

// Where the leap rules part: 1600 and 2800 are leap only in the Gregorian calendar (1600 mod
// 900 = 700, 2800 mod 900 = 100), 2900 only in the Revised Julian (2900 mod 900 = 200), which
// brings the two together again from 1 March 2900.
TEST(RevisedJulianCalendar, PublishedEquivalencesWithTheGregorian) {
    struct Case {
        CalendarDay revised;
        DayNumber day;
        const char* text;
    };
    const Case cases[] = {
        {{2000, 1, 1}, 2451545, "1 January 2000"},          // the epoch: JDN 2451545 in both
        {{1600, 2, 28}, Gregorian(29, 2, 1600), "28 February 1600"},
        {{1600, 3, 1}, Gregorian(1, 3, 1600), "1 March 1600"},
        {{2800, 2, 28}, Gregorian(28, 2, 2800), "28 February 2800"},
        {{2800, 3, 1}, Gregorian(29, 2, 2800), "1 March 2800"},
        {{2900, 2, 29}, Gregorian(28, 2, 2900), "29 February 2900"},
        {{2900, 3, 1}, Gregorian(1, 3, 2900), "1 March 2900"},
    };
    const RevisedJulianCalendar revised;
    for (const Case& c : cases) {
        EXPECT_EQ(revised.ToDayNumber(c.revised).day, c.day) << c.text;
        EXPECT_EQ(revised.FromDayNumber(c.day), c.revised) << c.text;
        EXPECT_EQ(revised.Format(c.revised), c.text);
    }
    EXPECT_EQ(revised.DayName(2451545), "Saturday");
    EXPECT_FALSE(revised.ToDayNumber({2800, 2, 29}).day.has_value());
    EXPECT_FALSE(revised.ToDayNumber({1600, 2, 29}).day.has_value());
}

// Every year 2000-4000 against the rule written out here, with the century years that are
// leap listed by hand (remainder 200 or 600 on division by 900).
TEST(RevisedJulianCalendar, LeapYears2000To4000) {
    constexpr std::array kLeapCenturies = {2000, 2400, 2900, 3300, 3800};
    const RevisedJulianCalendar revised;
    for (int year = 2000; year <= 4000; ++year) {
        const bool century = year % 100 == 0;
        const bool leap = year % 4 == 0 && (!century || std::ranges::find(kLeapCenturies, year) != kLeapCenturies.end());
        EXPECT_EQ(IsRevisedJulianLeap(year), leap) << year;
        EXPECT_EQ(revised.DaysInMonth(year, 2), leap ? 29 : 28) << year;
        const DayNumber yearLength = *revised.ToDayNumber({year + 1, 1, 1}).day - *revised.ToDayNumber({year, 1, 1}).day;
        EXPECT_EQ(yearLength, leap ? 366 : 365) << year;
    }
}

// A cycle of 900 years is 328 718 days (218 leap years) wherever it starts, before year 0 too.
TEST(RevisedJulianCalendar, NineHundredYearCycle) {
    const RevisedJulianCalendar revised;
    for (std::int64_t year : {-4700, -901, -1, 0, 1, 1923, 2000, 2801, 999000}) {
        const DayNumberRange range = revised.Range();
        const auto start = revised.ToDayNumber({year, 3, 1}).day;
        const auto end = revised.ToDayNumber({year + 900, 3, 1}).day;
        ASSERT_TRUE(start && end) << year;
        EXPECT_EQ(*end - *start, 328718) << year;
        EXPECT_TRUE(range.Contains(*start));
    }
}

}  // namespace
