// The Umm al-Qura calendar: published dates, the ends of ICU's table (and no arithmetic inside
// them), its names, and the first day of every month of 1420-1449 AH against an independent
// converter (umm_al_qura_calendar_fixture.js, @tabby_ai/hijri-converter).
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "icu_table_checks.h"

#include "calendar/umm_al_qura_calendar.h"

using namespace chronel;

namespace {

const UmmAlQuraCalendar kUmmAlQura;

TEST(UmmAlQuraCalendar, PublishedDates) {
    // The Umm al-Qura calendar as published by the Saudi authorities.
    struct Row {
        DayNumber day;
        CalendarDay date;
        const char* text;
    };
    const Row rows[] = {
        {2460381, {1445, 9, 1}, "1 Ramadan 1445"},    // 11 March 2024
        {2460499, {1446, 1, 1}, "1 Muharram 1446"},   // 7 July 2024
        {2460056, {1444, 10, 1}, "1 Shawwal 1444"},   // 21 April 2023
        {2460410, {1445, 9, 30}, "30 Ramadan 1445"},  // 9 April 2024: Ramadan 1445 had 30 days
    };
    for (const Row& r : rows) {
        EXPECT_EQ(kUmmAlQura.FromDayNumber(r.day), r.date) << r.text;
        EXPECT_EQ(kUmmAlQura.ToDayNumber(r.date).day, r.day) << r.text;
        EXPECT_EQ(kUmmAlQura.Format(r.date), r.text);
    }
    EXPECT_TRUE(kUmmAlQura.DayBeginsAtSunset());
}

TEST(UmmAlQuraCalendar, RangeIsTheTable) {
    const DayNumberRange range = kUmmAlQura.Range();
    EXPECT_EQ(range.first, 2408762);  // 1 Muharram 1300 = 12 November 1882
    EXPECT_EQ(range.last, 2515426);   // 30 Dhu al-Hijja 1600 = 25 November 2174
    EXPECT_EQ(kUmmAlQura.FromDayNumber(range.first), (CalendarDay{1300, 1, 1}));
    EXPECT_EQ(kUmmAlQura.FromDayNumber(range.last), (CalendarDay{1600, 12, 30}));
    EXPECT_FALSE(kUmmAlQura.DateOf(range.first - 1));
    EXPECT_FALSE(kUmmAlQura.DateOf(range.last + 1));
    EXPECT_EQ(kUmmAlQura.OutsideRangeReason(), "the Umm al-Qura table covers 1300 to 1600 AH");
    EXPECT_TRUE(kUmmAlQura.MonthsOf(1299).empty());
    EXPECT_TRUE(kUmmAlQura.MonthsOf(1601).empty());
    EXPECT_FALSE(kUmmAlQura.ToDayNumber({1601, 1, 1}).day);
    // The table's last year is not the arithmetical one (30, 29, 30, ... days): ICU reads its
    // table up to the range's end and does not fall back to arithmetic inside it.
    const std::vector<CalendarMonth> last = kUmmAlQura.MonthsOf(1600);
    ASSERT_EQ(last.size(), 12u);
    const int lengths[12] = {29, 29, 30, 29, 30, 29, 29, 30, 30, 30, 29, 30};
    for (std::size_t i = 0; i < 12; ++i) EXPECT_EQ(last[i].days, lengths[i]) << last[i].name;
}

TEST(UmmAlQuraCalendar, MonthNamesWithTypedVariants) {
    const std::vector<CalendarMonth> months = kUmmAlQura.MonthsOf(1445);
    ASSERT_EQ(months.size(), 12u);
    EXPECT_EQ(months[0].name, "Muharram");
    EXPECT_EQ(months[2].name, "Rabi' al-awwal");
    EXPECT_EQ(months[11].name, "Dhu al-Hijja");
    int shaban = 0;
    for (const CalendarSystem::MonthName& n : kUmmAlQura.MonthNames())
        if (n.month == 8 && (n.name == "Sha'ban" || n.name == "Shaban")) ++shaban;
    EXPECT_EQ(shaban, 2);
}

TEST(UmmAlQuraCalendar, MonthStartsMatchAnIndependentConverter) {
    // 1420-1449 AH: outside these years hijri-converter's table and ICU's differ by a day in
    // about a third of the months (ICU's is one day later after 1450); which is the kingdom's
    // is not settled here.
    std::ifstream in(CHRONEL_SOURCE_DIR "/tests/calendar/umm_al_qura_calendar_fixture.txt");
    ASSERT_TRUE(in) << "fixture missing";
    int rows = 0;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        DayNumber n = 0;
        CalendarDay d;
        fields >> n >> d.year >> d.month;
        ++rows;
        EXPECT_EQ(kUmmAlQura.FromDayNumber(n), d) << n;
        EXPECT_EQ(kUmmAlQura.ToDayNumber(d).day, n) << n;
        const CalendarDay before = kUmmAlQura.FromDayNumber(n - 1);
        EXPECT_TRUE(before.day == 29 || before.day == 30) << n;
    }
    EXPECT_EQ(rows, 360);
}

TEST(UmmAlQuraCalendar, TheWrittenRangeIsTheOneTheTableComputes) { ExpectTheWrittenRangeIsTheComputedOne<UmmAlQuraCalendar>(); }

// The first days a process asks for skip the year's table; they must be the table's dates.
TEST(UmmAlQuraCalendar, ADayAskedOfICUAloneIsTheDateOfTheTable) { ExpectSingleDaysAreTheTablesDates<UmmAlQuraCalendar>(); }

}  // namespace
