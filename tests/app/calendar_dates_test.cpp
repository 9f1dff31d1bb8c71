// The day in the registered calendars as the engine reports it: the evening rule of the
// calendars whose day begins at sunset, the settings of local practice, and a choice of keys.
#include <gtest/gtest.h>

#include "app/core/calendar_dates.h"
#include "app/core/catalogues.h"
#include "app/core/day_engine.h"
#include "calendar_astro/calendar_registry.h"

using namespace chronel;

namespace {

constexpr DayNumber k13December2026 = 2461388;

const CalendarDateReport& Find(const std::vector<CalendarDateReport>& all, std::string_view key) {
    for (const CalendarDateReport& r : all)
        if (r.calendar->Key() == key) return r;
    throw std::runtime_error("no calendar " + std::string(key));
}

TEST(CalendarDates, TheDateOfTheDaytimeAndTheOneThatBeginsAtSunset) {
    const RiseSetSearch sun{7.9, 15.85, false};
    const auto all = ComputeCalendarDates(k13December2026, sun, "15:51", {});
    const CalendarDateReport& hebrew = Find(all, "hebrew");
    // 13 December 2026 is 3 Tevet 5787 in its daytime; 4 Tevet begins at that evening's
    // sunset (@hebcal/core: 2026-12-13 -> 3 Tevet 5787).
    EXPECT_EQ(hebrew.text, "3 Tevet 5787");
    ASSERT_TRUE(hebrew.afterSunset);
    EXPECT_EQ(hebrew.afterSunsetText, "4 Tevet 5787");
    EXPECT_EQ(hebrew.sunset, "15:51");
    EXPECT_EQ(hebrew.note, "from sunset 15:51: 4 Tevet 5787");
    // A calendar whose day begins at midnight has no evening date.
    const CalendarDateReport& coptic = Find(all, "coptic");
    EXPECT_FALSE(coptic.beginsAtSunset);
    EXPECT_FALSE(coptic.afterSunset);
    EXPECT_TRUE(coptic.note.empty());
}

TEST(CalendarDates, NoSunsetNoEveningDateAndTheReasonSaid) {
    const struct {
        RiseSetSearch sun;
        const char* note;
    } cases[] = {
        {{std::nullopt, std::nullopt, true}, "no sunset this day here: polar day"},
        {{std::nullopt, std::nullopt, false}, "no sunset this day here: polar night"},
        {{10.5, std::nullopt, false}, "no sunset this day here"},
    };
    for (const auto& c : cases) {
        const auto all = ComputeCalendarDates(k13December2026, c.sun, "", {});
        const CalendarDateReport& hebrew = Find(all, "hebrew");
        EXPECT_TRUE(hebrew.date);
        EXPECT_FALSE(hebrew.afterSunset);
        EXPECT_EQ(hebrew.note, c.note);
    }
}

TEST(CalendarDates, SettingsShiftOnlyTheirCalendarAndKeysChooseTheCalendars) {
    const RiseSetSearch sun{7.9, 15.85, false};
    CalendarSettings later;
    later.islamicShiftDays = 1;  // each Islamic date written a day later than the tabular one
    const auto plain = ComputeCalendarDates(k13December2026, sun, "15:51", {});
    const auto shifted = ComputeCalendarDates(k13December2026, sun, "15:51", later);
    const auto dayBefore = ComputeCalendarDates(k13December2026 - 1, sun, "15:51", {});
    EXPECT_EQ(Find(shifted, "islamic").text, Find(dayBefore, "islamic").text);
    EXPECT_EQ(Find(shifted, "hebrew").text, Find(plain, "hebrew").text);
    EXPECT_EQ(Find(shifted, "islamic").calendar->Key(), "islamic");

    const auto two = ComputeCalendarDates(k13December2026, sun, "15:51", {}, {"coptic", "hebrew"});
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0].calendar->Key(), "hebrew");  // the registry's order
    for (const CalendarDateReport& r : plain) {
        EXPECT_NE(r.calendar->Key(), "gregorian");  // the panels show these two
        EXPECT_NE(r.calendar->Key(), "julian");
    }
}

TEST(CalendarDates, TheEngineReportsThemOnlyWhenAsked) {
    const Catalogues catalogues;
    DayQuery q;
    q.jd = 2461387.5;  // 13 December 2026
    EXPECT_TRUE(ComputeDay(q, catalogues).calendars.empty());
    q.options.calendars = true;
    const DayReport r = ComputeDay(q, catalogues);
    EXPECT_EQ(r.calendars.size(), RegisteredCalendars().size() - 2);
    EXPECT_EQ(Find(r.calendars, "hebrew").text, "3 Tevet 5787");
}

}  // namespace
