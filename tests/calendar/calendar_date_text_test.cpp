// Reading a date typed in a registered calendar: names, numbers, abbreviations and refusals.
#include <gtest/gtest.h>

#include "calendar/calendar_date_text.h"
#include "calendar_astro/calendar_registry.h"

using namespace chronel;

namespace {

// Every case must give the same Julian date whether the month is a full name in any letter case,
// an abbreviation or a number, or the date is in year-month-day order. Extra spaces and a comma
// before the year are accepted, and a sign on the year is kept, so "-44" gives year -44 and "+44"
// gives year 44.
TEST(CalendarDateText, ReadsDayMonthYearByNameNumberOrAbbreviation) {
    const CalendarSystem& julian = JulianCalendarSystem();
    struct Case {
        const char* text;
        CalendarDay date;
    } cases[] = {
        {"4 October 1582", {1582, 10, 4}},  {"4 october 1582", {1582, 10, 4}}, {"  4   OCTOBER,1582 ", {1582, 10, 4}},
        {"4 Oct 1582", {1582, 10, 4}},      {"4 10 1582", {1582, 10, 4}},      {"1582-10-4", {1582, 10, 4}},
        {"15 March -44", {-44, 3, 15}},     {"15 Mar +44", {44, 3, 15}},
    };
    for (const Case& c : cases) {
        const CalendarDateParse p = ParseCalendarDate(julian, c.text);
        // ASSERT ends the test at the first unread case, so the dereference below never meets an
        // empty result; the parser's error is printed to show why.
        ASSERT_TRUE(p.date) << c.text << ": " << p.error;
        EXPECT_EQ(*p.date, c.date) << c.text;
    }
}

TEST(CalendarDateText, RefusesWhatIsNoDateWithASentence) {
    const CalendarSystem& gregorian = GregorianCalendarSystem();
    // Each text lacks something a date needs: a year, a month name that fits one month only, a
    // numeric day or year, a day that fits an integer, or a month up to 12.
    for (const char* text : {"", "   ", "4 October", "Ju 4 2000", "4 Ju 2000", "4 Octobre 2000", "x October 2000",
                             "4 October MMXX", "4 Ma 2000", "99999999999999999999 May 2000", "2000-13"}) {
        const CalendarDateParse p = ParseCalendarDate(gregorian, text);
        EXPECT_FALSE(p.date) << text;
        // A refusal must always carry a sentence, not just an empty date.
        EXPECT_FALSE(p.error.empty()) << text;
    }
    // Text one character past kMaxCalendarDateText is refused even though every character is a
    // digit.
    EXPECT_FALSE(ParseCalendarDate(gregorian, std::string(kMaxCalendarDateText + 1, '1')).date);
}

TEST(CalendarDateText, AReadDateIsCheckedOnlyByTheCalendar) {
    // "31 February" reads as a date; the calendar then says why no day has it.
    const CalendarSystem& gregorian = GregorianCalendarSystem();
    // Parsing checks only the shape of the text, so 31 February comes back as a date; month
    // lengths are checked only by ToDayNumber.
    const CalendarDateParse p = ParseCalendarDate(gregorian, "31 February 2000");
    ASSERT_TRUE(p.date);
    const DayLookup day = gregorian.ToDayNumber(*p.date);
    EXPECT_FALSE(day.day);
    EXPECT_EQ(day.problem, "February 2000 (Gregorian) has days 1 to 29, so there is no day 31.");
    EXPECT_EQ(JulianCalendarSystem().ToDayNumber({0, 1, 1}).problem, "The Julian calendar has no year 0.");
}

}  // namespace
