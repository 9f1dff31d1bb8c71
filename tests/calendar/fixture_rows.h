#pragma once
// A fixture of dates made offline by an independent converter: each row a day number and the
// date the converter gives for it. Checked both ways: the day's date, and the date's day.

#include <cstdint>
#include <span>

#include <gtest/gtest.h>

#include "calendar/calendar_system.h"

namespace chronel {

struct FixtureRow {
    DayNumber day;
    std::int64_t year;
    int month;
    int dayOfMonth;
};

inline void ExpectFixtureRows(const CalendarSystem& calendar, std::span<const FixtureRow> rows) {
    for (const FixtureRow& r : rows) {
        const CalendarDay expected{r.year, r.month, r.dayOfMonth, false};
        EXPECT_EQ(calendar.FromDayNumber(r.day), expected) << calendar.Key() << " day " << r.day;
        EXPECT_EQ(calendar.ToDayNumber(expected).day, r.day)
            << calendar.Key() << " " << r.year << "-" << r.month << "-" << r.dayOfMonth;
    }
}

}  // namespace chronel
