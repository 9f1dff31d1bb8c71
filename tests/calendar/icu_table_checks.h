#pragma once
// Checks shared by the calendars whose months come from ICU's year table: the range written in
// the code is the one the table computes, and a day asked of ICU alone (the first days a
// process asks for) is the table's date.

#include <optional>

#include <gtest/gtest.h>

#include "calendar/calendar_system.h"

namespace chronel {

template <class Calendar>
void ExpectTheWrittenRangeIsTheComputedOne() {
    const Calendar c;
    EXPECT_EQ(c.Range().first, c.ComputedRange().first);
    EXPECT_EQ(c.Range().last, c.ComputedRange().last);
}

template <class Calendar>
void ExpectSingleDaysAreTheTablesDates() {
    const Calendar c;
    int asked = 0;
    for (DayNumber n = c.Range().first; n <= c.Range().last; n += 37) {
        const std::optional<CalendarDay> single = Calendar::SingleDayDate(n);
        if (!single) continue;
        ++asked;
        ASSERT_EQ(*single, c.FromDayNumber(n)) << n;
    }
    EXPECT_GT(asked, 1000);
}

}  // namespace chronel
