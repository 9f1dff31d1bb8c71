// The Chinese calendar: published New Years and leap months, the range's ends, the forms it
// reads and writes, and the first day of every ninth month of 1645-2100 against an independent
// computation of the rules (chinese_calendar_reference.py, PyEphem).
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

#include "icu_table_checks.h"

#include "calendar/chinese_calendar.h"
#include "calendar/lunar_year_table.h"

using namespace chronel;

namespace {

const ChineseCalendar kChinese;

TEST(ChineseCalendar, NewYearsAndLeapMonthsAsPublished) {
    // Hong Kong Observatory, Gregorian-Lunar Calendar Conversion Tables. 2027 and 2030 are
    // two of the months ICU's astronomy puts a day off (new moons at 23:56 and 00:07 at 120 E).
    struct Row {
        DayNumber day;
        CalendarDay date;
    };
    const Row rows[] = {
        {2445733, {4621, 1, 1}},        // 2 February 1984, year 1 of cycle 78 (jiazi)
        {2458874, {4657, 1, 1}},        // 25 January 2020
        {2459258, {4658, 1, 1}},        // 12 February 2021
        {2459612, {4659, 1, 1}},        // 1 February 2022
        {2459967, {4660, 1, 1}},        // 22 January 2023
        {2460351, {4661, 1, 1}},        // 10 February 2024
        {2460705, {4662, 1, 1}},        // 29 January 2025
        {2461089, {4663, 1, 1}},        // 17 February 2026
        {2461443, {4664, 1, 1}},        // 6 February 2027
        {2462536, {4667, 1, 1}},        // 3 February 2030
        {2458993, {4657, 4, 1, true}},  // 23 May 2020, leap fourth month
        {2460026, {4660, 2, 1, true}},  // 22 March 2023, leap second month
        {2460882, {4662, 6, 1, true}},  // 25 July 2025, leap sixth month
        {2447003, {4624, 6, 1, true}},  // 26 July 1987, leap sixth month (ICU: a leap seventh)
    };
    for (const Row& r : rows) {
        EXPECT_EQ(kChinese.FromDayNumber(r.day), r.date) << r.day;
        EXPECT_EQ(kChinese.ToDayNumber(r.date).day, r.day) << r.day;
        const CalendarDay before = kChinese.FromDayNumber(r.day - 1);
        EXPECT_TRUE(before.day == 29 || before.day == 30) << r.day;
    }
    EXPECT_EQ(kChinese.FromDayNumber(2461442), (CalendarDay{4663, 12, 29}));  // 5 February 2027
}

TEST(ChineseCalendar, YearsHoldTwelveOrThirteenMonthsWithTheLeapMonthAfterItsNamesake) {
    const std::vector<CalendarMonth> leapYear = kChinese.MonthsOf(4657);  // 2020
    ASSERT_EQ(leapYear.size(), 13u);
    EXPECT_EQ(leapYear[3].month, 4);
    EXPECT_FALSE(leapYear[3].leapMonth);
    EXPECT_EQ(leapYear[4].month, 4);
    EXPECT_TRUE(leapYear[4].leapMonth);
    EXPECT_EQ(leapYear[4].name, "Leap month 4");
    EXPECT_EQ(leapYear[4].days, 29);
    EXPECT_EQ(leapYear[5].month, 5);
    const std::vector<CalendarMonth> common = kChinese.MonthsOf(4658);  // 2021
    ASSERT_EQ(common.size(), 12u);
    int days = 0;
    for (const CalendarMonth& m : common) {
        EXPECT_FALSE(m.leapMonth);
        EXPECT_TRUE(m.days == 29 || m.days == 30);
        days += m.days;
    }
    EXPECT_EQ(days, 2459612 - 2459258);
    // A month the year does not have is refused by name.
    const DayLookup none = kChinese.ToDayNumber({4658, 4, 1, true});
    EXPECT_FALSE(none.day);
    EXPECT_NE(none.problem.find("Leap month 4"), std::string::npos) << none.problem;
}

TEST(ChineseCalendar, RangeRunsFromNewYear1645ToTheYearBeginningIn2100) {
    const DayNumberRange range = kChinese.Range();
    EXPECT_EQ(range.first, 2321912);  // 28 January 1645
    EXPECT_EQ(range.last, 2488462);   // 28 January 2101, the eve of year 4738
    EXPECT_EQ(kChinese.FromDayNumber(range.first), (CalendarDay{4282, 1, 1}));
    EXPECT_EQ(kChinese.FromDayNumber(range.last).year, 4737);
    EXPECT_FALSE(kChinese.DateOf(range.first - 1));
    EXPECT_FALSE(kChinese.DateOf(range.last + 1));
    EXPECT_EQ(kChinese.OutsideRangeReason().rfind("the Chinese calendar before 1645 followed other rules", 0), 0u);
    EXPECT_TRUE(kChinese.MonthsOf(4281).empty());
    EXPECT_FALSE(kChinese.ToDayNumber({4281, 12, 1}).day);
    EXPECT_FALSE(kChinese.ToDayNumber({4738, 1, 1}).day);
}

TEST(ChineseCalendar, WritesAndReadsItsForms) {
    const CalendarDay d = kChinese.FromDayNumber(2461407);  // 1 January 2027
    EXPECT_EQ(d, (CalendarDay{4663, 11, 24}));
    EXPECT_EQ(kChinese.Format(d), "Day 24 of month 11, year 43 of cycle 78 (bingwu)");
    EXPECT_EQ(kChinese.Format({4657, 4, 3, true}), "Day 3 of leap month 4, year 37 of cycle 78 (gengzi)");
    EXPECT_EQ(ChineseCalendar::StemBranch(4621), "jiazi");
    EXPECT_EQ(ChineseCalendar::StemBranch(4680), "guihai");
    const std::vector<CalendarField> f = kChinese.Fields({4657, 4, 3, true});
    ASSERT_EQ(f.size(), 6u);
    EXPECT_EQ(f[0].key, "cycle");
    EXPECT_EQ(std::get<std::int64_t>(f[0].value), 78);
    EXPECT_EQ(f[1].key, "year");
    EXPECT_EQ(std::get<std::int64_t>(f[1].value), 37);
    EXPECT_EQ(std::get<bool>(f[3].value), true);
    EXPECT_EQ(f[5].key, "text");

    EXPECT_EQ(kChinese.ParseNumeric("4663-11-24"), d);
    EXPECT_EQ(kChinese.ParseNumeric("78:43-11-24"), d);
    EXPECT_EQ(kChinese.ParseNumeric("78:37-4L-3"), (CalendarDay{4657, 4, 3, true}));
    EXPECT_EQ(kChinese.ParseNumeric("4657-4l-3"), (CalendarDay{4657, 4, 3, true}));
    for (const char* bad : {"78:61-1-1", "78:0-1-1", "x:1-1-1", ":1-1-1", "-1:1-1-1", "78:1-1", "4663-11"})
        EXPECT_FALSE(kChinese.ParseNumeric(bad)) << bad;
}

TEST(ChineseCalendar, MonthStartsMatchAnIndependentComputation) {
    // Months where the two independent computations differ (a new moon within a minute or so
    // of midnight, or before 1929 the Beijing meridian): the calendar keeps ICU's day there.
    const std::set<DayNumber> disputed = {
        2420455,  // 18 November 1914 by PyEphem, 17 November by lunar-javascript and ICU
    };
    std::ifstream in(CHRONEL_SOURCE_DIR "/tests/calendar/chinese_calendar_fixture.txt");
    ASSERT_TRUE(in) << "fixture missing";
    int rows = 0;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        DayNumber n = 0;
        CalendarDay d;
        int leap = 0;
        fields >> n >> d.year >> d.month >> leap;
        d.leapMonth = leap != 0;
        if (!kChinese.Range().Contains(n) || disputed.count(n)) continue;
        ++rows;
        EXPECT_EQ(kChinese.FromDayNumber(n), d) << n;
        EXPECT_EQ(kChinese.ToDayNumber(d).day, n) << n;
    }
    EXPECT_GT(rows, 600);
}

std::vector<IcuMonth> IcuChineseYear(std::int64_t year) { return IcuMonthsOfYear(IcuCalendarKind::kChinese, year); }

TEST(ChineseCalendar, YearTableGivesEveryThreadTheSameDates) {
    // A table of its own, cold: four threads ask for the same years at once.
    const LunarYearTable table(IcuChineseYear, 4650, 4660, 365.2422);
    const DayNumber first = 2456400, last = 2459800;  // 2013 to 2022
    std::vector<std::vector<CalendarDay>> seen(4);
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < seen.size(); ++t)
        threads.emplace_back([&, t] {
            for (DayNumber n = first; n <= last; n += 7) {
                const std::optional<IcuDate> d = table.DateOf(n);
                seen[t].push_back(d ? CalendarDay{d->extendedYear, d->month, d->day, d->leapMonth} : CalendarDay{0, 0, 0});
            }
        });
    for (std::thread& t : threads) t.join();
    for (std::size_t t = 1; t < seen.size(); ++t) EXPECT_EQ(seen[t], seen[0]);
    EXPECT_EQ(seen[0].front(), kChinese.FromDayNumber(first));
    EXPECT_FALSE(table.DateOf(2000000));  // before the table's years
}

TEST(ChineseCalendar, IcuOutsideItsReachGivesNoAnswer) {
    EXPECT_TRUE(IcuMonthsOfYear(IcuCalendarKind::kChinese, 50000000).empty());
    EXPECT_FALSE(IcuDateOf(IcuCalendarKind::kChinese, 4000000000000LL));
    const std::optional<IcuDate> d = IcuDateOf(IcuCalendarKind::kChinese, 2445733);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->extendedYear, 4621);
}

TEST(ChineseCalendar, TheWrittenRangeIsTheOneTheTableComputes) { ExpectTheWrittenRangeIsTheComputedOne<ChineseCalendar>(); }

// The first days a process asks for skip the year's table; they must be the table's dates.
TEST(ChineseCalendar, ADayAskedOfICUAloneIsTheDateOfTheTable) { ExpectSingleDaysAreTheTablesDates<ChineseCalendar>(); }

}  // namespace

// A run of days keeps its year's months from one day to the next; a day before, after or far
// from the kept year, and a thread of its own, must still have the date of its own month.
TEST(ChineseCalendar, TheKeptYearGivesTheDateOfEveryDayAskedFor) {
    auto roundTrip = [](DayNumber n) {
        const CalendarDay d = kChinese.FromDayNumber(n);
        ASSERT_GE(d.day, 1) << n;
        ASSERT_LE(d.day, 30) << n;
        EXPECT_EQ(kChinese.ToDayNumber(d).day, n) << n;
    };
    // 2022-12-01 to 2024-02-29: across New Year 2023 and its leap second month.
    for (DayNumber n = 2459915; n <= 2460370; ++n) roundTrip(n);
    for (DayNumber n = 2460370; n >= 2459915; --n) roundTrip(n);
    for (const DayNumber n : {2321912LL, 2488462LL, 2451545LL, 2451544LL, 2460000LL, 2321913LL}) roundTrip(n);
    std::thread other([&] {
        for (DayNumber n = 2415021; n <= 2415021 + 800; n += 3) roundTrip(n);  // 1900-1902
    });
    for (DayNumber n = 2459915; n <= 2460370; n += 5) roundTrip(n);
    other.join();
    // 22 March 2023, leap month 2 day 1 (Hong Kong Observatory).
    EXPECT_EQ(kChinese.FromDayNumber(2460026), (CalendarDay{4660, 2, 1, true}));
}
