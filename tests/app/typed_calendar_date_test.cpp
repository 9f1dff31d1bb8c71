// Dates typed into the Calendars window's rows: every registered calendar's date as the row
// shows it reads back as the same day, and a date that does not exist gets one sentence.
#include <gtest/gtest.h>

#include "app/core/typed_calendar_date.h"
#include "calendar_astro/calendar_registry.h"

namespace chronel {
namespace {

// Days spread over every calendar's range: both ends, around the epochs people use, and a
// stride through the rest.
std::vector<DayNumber> SampleDays(const DayNumberRange& range) {
    std::vector<DayNumber> days = {range.first, range.first + 1, range.last - 1, range.last};
    for (DayNumber n : {DayNumber{2299160}, DayNumber{2451545}, DayNumber{2456282}, DayNumber{2459215}, DayNumber{2461387}})
        if (range.Contains(n)) days.push_back(n);
    const DayNumber stride = std::max<DayNumber>(1, (range.last - range.first) / 97);
    for (DayNumber n = range.first; n <= range.last; n += stride) days.push_back(n);
    return days;
}

// A row shows the date as fields or as one text; typed back unchanged, Enter finds the same day.
TEST(TypedCalendarDate, WhatARowShowsReadsBackAsTheSameDay) {
    for (const CalendarSystem* calendar : RegisteredCalendars()) {
        for (DayNumber n : SampleDays(calendar->Range())) {
            const CalendarDay date = calendar->FromDayNumber(n);
            DayLookup found;
            if (TypedAsDayMonthYear(*calendar))
                found = LookUpTypedDate(*calendar, std::to_string(date.day), date.month, date.leapMonth, std::to_string(date.year));
            else
                found = LookUpNumericText(*calendar, calendar->FormatNumeric(date));
            ASSERT_EQ(found.day, std::optional<DayNumber>(n)) << calendar->Key() << " day " << n << ": " << found.problem;
        }
    }
}

// The one text of a calendar of another form is its numeric form, not only its written one.
TEST(TypedCalendarDate, NumericTextIsTheNumericForm) {
    for (const CalendarSystem* calendar : RegisteredCalendars()) {
        const CalendarDay date = calendar->FromDayNumber(calendar->Range().Contains(2461387) ? 2461387 : calendar->Range().first);
        EXPECT_EQ(calendar->ParseNumeric(calendar->FormatNumeric(date)), std::optional<CalendarDay>(date)) << calendar->Key();
    }
    if (const CalendarSystem* iso = FindCalendar("isoWeek")) {  // Python: date(2021, 1, 1).isocalendar()
        EXPECT_EQ(iso->FormatNumeric(iso->FromDayNumber(2459216)), "2020-W53-5");
    }
    if (const CalendarSystem* mayan = FindCalendar("mayan")) {  // 21 December 2012
        EXPECT_EQ(mayan->FormatNumeric(mayan->FromDayNumber(2456283)), "13.0.0.0.0");
        // The written form reads too, and only as the calendar writes it.
        EXPECT_EQ(LookUpNumericText(*mayan, "13.0.0.0.0 4 Ajaw 3 K'ank'in").day, std::optional<DayNumber>(2456283));
        EXPECT_FALSE(LookUpNumericText(*mayan, "13.0.0.0.0 5 Ajaw 3 K'ank'in").day);
    }
}

TEST(TypedCalendarDate, ADateThatDoesNotExistIsOneSentence) {
    const CalendarSystem& gregorian = GregorianCalendarSystem();
    const struct {
        const char* day;
        int month;
        const char* year;
        const char* sentence;
    } cases[] = {
        {"29", 2, "1900", "February 1900 (Gregorian) has days 1 to 28, so there is no day 29."},
        {"x", 2, "1900", "'x' is not a day number."},
        {"1", 2, "MCM", "'MCM' is not a year number."},
        {"1", 2, "99999999999999999999", "'99999999999999999999' is not a year number."},
        {"1", 1, "1000001", "Year 1000001 of the Gregorian calendar lies outside the days it is given for"},
    };
    for (const auto& c : cases) {
        const DayLookup found = LookUpTypedDate(gregorian, c.day, c.month, false, c.year);
        EXPECT_FALSE(found.day) << c.sentence;
        EXPECT_EQ(found.problem.rfind(c.sentence, 0), 0u) << found.problem;
    }
    EXPECT_EQ(LookUpTypedDate(gregorian, " 29 ", 2, false, "+2000").day, std::optional<DayNumber>(2451604));
    EXPECT_FALSE(LookUpNumericText(gregorian, "yesterday").day);
    EXPECT_FALSE(LookUpNumericText(gregorian, "yesterday").problem.empty());
}

}  // namespace
}  // namespace chronel
