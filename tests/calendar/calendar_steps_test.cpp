// The one rule of month and year steps, on the dates where calendars differ: month lengths,
// a missing year 0, a leap month. Expected dates from the calendars' rules: Inter gravissimas
// for Gregorian leap years, a leap day every fourth year for the Julian calendar (1 BC a leap
// year), and the Hebrew leap years of the 19-year cycle (5784 leap with Adar I and II, 5785
// common), whose Purim is 14 Adar II in a leap year and 14 Adar in a common one.
#include "calendar/calendar_steps.h"

#include <gtest/gtest.h>

#include "calendar_astro/calendar_registry.h"

using namespace chronel;

namespace {

struct StepCase {
    const char* key;
    CalendarDay from;
    std::int64_t months, years;
    BeyondMonth rule;
    CalendarDay to;
};

TEST(CalendarSteps, OneRuleForEveryCalendar) {
    const StepCase cases[] = {
        {"gregorian", {2000, 3, 31}, -1, 0, BeyondMonth::LastDay, {2000, 2, 29}},
        {"gregorian", {2001, 3, 31}, -1, 0, BeyondMonth::LastDay, {2001, 2, 28}},
        {"gregorian", {2000, 12, 15}, 1, 0, BeyondMonth::LastDay, {2001, 1, 15}},
        {"gregorian", {2001, 1, 31}, 1, 0, BeyondMonth::CountOn, {2001, 3, 3}},
        {"gregorian", {2000, 2, 29}, 0, 1, BeyondMonth::CountOn, {2001, 3, 1}},
        {"gregorian", {2000, 2, 29}, 0, 1, BeyondMonth::LastDay, {2001, 2, 28}},
        {"gregorian", {0, 6, 15}, 0, -1, BeyondMonth::CountOn, {-1, 6, 15}},
        {"gregorian", {1999, 5, 10}, 25, 0, BeyondMonth::LastDay, {2001, 6, 10}},
        {"gregorian", {2001, 6, 10}, -25, 0, BeyondMonth::LastDay, {1999, 5, 10}},
        {"julian", {-1, 12, 31}, 1, 0, BeyondMonth::LastDay, {1, 1, 31}},
        {"julian", {1, 1, 31}, -1, 0, BeyondMonth::LastDay, {-1, 12, 31}},
        {"julian", {-50, 6, 10}, 0, 100, BeyondMonth::CountOn, {51, 6, 10}},
        {"julian", {100, 6, 10}, 0, -100, BeyondMonth::CountOn, {-1, 6, 10}},
        {"julian", {-101, 6, 10}, 0, 100, BeyondMonth::CountOn, {-1, 6, 10}},
        {"julian", {4, 2, 29}, 0, -4, BeyondMonth::CountOn, {-1, 2, 29}},  // 1 BC is leap
        {"julian", {4, 2, 29}, 0, -7, BeyondMonth::CountOn, {-4, 3, 1}},   // 4 BC is not
        {"hebrew", {5784, 12, 30}, 1, 0, BeyondMonth::LastDay, {5784, 13, 29}},
        {"hebrew", {5784, 13, 14}, 0, 1, BeyondMonth::CountOn, {5785, 12, 14}},
        {"hebrew", {5784, 6, 29}, 1, 0, BeyondMonth::LastDay, {5785, 7, 29}},  // Elul to Tishrei
    };
    for (const StepCase& c : cases) {
        const CalendarSystem& calendar = *FindCalendar(c.key);
        SCOPED_TRACE(std::string(c.key) + " " + calendar.Format(c.from));
        const std::optional<CalendarDay> to =
            c.years ? StepYears(calendar, c.from, c.years, c.rule) : StepMonths(calendar, c.from, c.months, c.rule);
        ASSERT_TRUE(to);
        EXPECT_EQ(calendar.Format(*to), calendar.Format(c.to));
        EXPECT_EQ(*to, c.to);
    }
}

TEST(CalendarSteps, DayOfYearAndYearLength) {
    const CalendarSystem& g = GregorianCalendarSystem();
    const CalendarSystem& j = JulianCalendarSystem();
    EXPECT_EQ(DayOfYear(g, {2000, 12, 31}), 366);
    EXPECT_EQ(DayOfYear(j, {1999, 12, 19}), 353);
    EXPECT_EQ(DaysInYear(g, 1900), 365);
    EXPECT_EQ(DaysInYear(j, 1900), 366);
    EXPECT_EQ(DaysInYear(j, -1), 366);
    // The range's first year: its months are counted though its first days have no day number.
    EXPECT_EQ(DayOfYear(g, g.FromDayNumber(ChronelDayRange().first)), 61);  // 1 March -4800, a leap year
}

}  // namespace
