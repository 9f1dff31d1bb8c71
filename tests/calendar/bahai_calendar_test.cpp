#include "calendar_astro/bahai_calendar.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include "calendar/day_numbers.h"

namespace chronel {
namespace {

DayNumber Gregorian(int year, int month, int day) { return static_cast<DayNumber>(GregorianToJD(day, month, year) + 0.5); }

const BahaiCalendar kBahai;

// The Universal House of Justice's table of Naw-Rúz, 172-221 BE (2015-2064): the day in March.
constexpr int kPublishedMarchDay[50] = {21, 20, 20, 21, 21, 20, 20, 21, 21, 20, 20, 21, 21, 20, 20, 20, 21,
                                        20, 20, 20, 21, 20, 20, 20, 21, 20, 20, 20, 21, 20, 20, 20, 21, 20,
                                        20, 20, 21, 20, 20, 20, 21, 20, 20, 20, 20, 20, 20, 20, 20, 20};

TEST(BahaiCalendar, NawRuzOfThePublishedTable) {
    for (int i = 0; i < 50; ++i) {
        const DayNumber nawRuz = Gregorian(2015 + i, 3, kPublishedMarchDay[i]);
        EXPECT_EQ(BahaiCalendar::NawRuz(172 + i), nawRuz) << 2015 + i;
        EXPECT_EQ(kBahai.FromDayNumber(nawRuz), (CalendarDay{172 + i, 1, 1, false})) << 2015 + i;
    }
}

// The rule as computed here, against the same table: it agrees in all 50 years. The closest
// call is 2026 (183 BE): the equinox, 20 March 14:45:55.6 UT, comes 5.9 s after our Tehran
// sunset (14:45:49.7 UT at 35°42' N 51°25' E), so Naw-Rúz is 21 March as published. (With
// ΔT extrapolated by Espenak & Meeus's polynomial, 6 s more than the 69.1 s measured, the
// equinox came 0.2 s before sunset and the rule said 20 March.) 5.9 s is still below what the
// Sun's place (about 1", 24 s of time) or Tehran's coordinates (4 s of time per minute of
// longitude) can decide, so the calendar keeps the table for these years. The next closest
// call, 2059, is 1 min 37 s (equinox 14:44:13 UT before sunset): 20 March, as published.
TEST(BahaiCalendar, TheEquinoxRuleMeetsTheTable) {
    for (int i = 0; i < 50; ++i) {
        const DayNumber published = Gregorian(2015 + i, 3, kPublishedMarchDay[i]);
        EXPECT_EQ(BahaiCalendar::NawRuzByEquinox(172 + i), published) << 2015 + i;
    }
}

// Until 171 BE the year began on 21 March, and Ayyám-i-Há had 5 days before a Gregorian leap
// day (52 BE, before February 1896; not 56 BE, before 1900): 1 BE began on 21 March 1844.
TEST(BahaiCalendar, TwentyFirstOfMarchBefore172) {
    EXPECT_EQ(kBahai.FromDayNumber(Gregorian(1844, 3, 21)), (CalendarDay{1, 1, 1, false}));
    EXPECT_EQ(kBahai.FromDayNumber(Gregorian(1844, 3, 20)), (CalendarDay{0, 19, 19, false}));
    EXPECT_EQ(BahaiCalendar::NawRuz(171), Gregorian(2014, 3, 21));
    EXPECT_EQ(BahaiCalendar::NawRuz(-6000), Gregorian(-4157, 3, 21));
    for (const auto& [year, days] : {std::pair{1, 4}, std::pair{52, 5}, std::pair{56, 4}, std::pair{168, 5}, std::pair{171, 4}}) {
        const std::vector<CalendarMonth> months = kBahai.MonthsOf(year);
        ASSERT_EQ(months.size(), 20u);
        EXPECT_EQ(months[18].month, 0);
        EXPECT_EQ(months[18].days, days) << year;
    }
}

// The months run 1..18, Ayyám-i-Há (0), ʻAláʼ (19); ʻAláʼ ends the day before Naw-Rúz, so
// Ayyám-i-Há takes what the equinox leaves: 4 days in 181 BE (2024-25), 5 in 182 (to the
// 21 March 2026 of the table), 4 in 183.
TEST(BahaiCalendar, AyyamIHaFillsTheYear) {
    const std::vector<CalendarMonth> months = kBahai.MonthsOf(182);
    ASSERT_EQ(months.size(), 20u);
    std::vector<int> order;
    for (const CalendarMonth& m : months) order.push_back(m.month);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 0, 19}));
    EXPECT_EQ(months[18].name, "Ayyám-i-Há");
    EXPECT_EQ(months[18].days, 5);
    EXPECT_EQ(kBahai.MonthsOf(181)[18].days, 4);
    EXPECT_EQ(kBahai.MonthsOf(183)[18].days, 4);
    // 1 ʻAláʼ 182 is 2 March 2026; 1 Ayyám-i-Há 182 is 25 February 2026.
    EXPECT_EQ(kBahai.ToDayNumber({182, 19, 1, false}).day, Gregorian(2026, 3, 2));
    EXPECT_EQ(kBahai.ToDayNumber({182, 0, 1, false}).day, Gregorian(2026, 2, 25));
    EXPECT_EQ(kBahai.Format({182, 19, 1, false}), "1 ʻAláʼ 182 BE");
    EXPECT_FALSE(kBahai.ToDayNumber({183, 0, 5, false}).day);
    EXPECT_TRUE(kBahai.DayBeginsAtSunset());
    EXPECT_EQ(kBahai.DayName(Gregorian(2026, 3, 21)), "Jalál");  // a Saturday
}

TEST(BahaiCalendar, MonthNamesReadAsTyped) {
    std::set<std::string> names;
    for (const auto& n : kBahai.MonthNames()) names.insert(n.name);
    for (const char* n : {"Bahá", "Baha", "ʻAẓamat", "Azamat", "Ayyám-i-Há", "Ayyam-i-Ha", "ʻAláʼ", "Ala", "Mulk"})
        EXPECT_TRUE(names.count(n)) << n;
}

TEST(BahaiCalendar, RangeEndsInAD3000) {
    const DayNumberRange range = kBahai.Range();
    EXPECT_EQ(range.first, ChronelDayRange().first);
    EXPECT_EQ(kBahai.FromDayNumber(range.last).year, 1156);
    EXPECT_EQ(kBahai.FromDayNumber(range.last).month, 19);
    EXPECT_EQ(JDToGregorian(static_cast<double>(range.last) - 0.5).year, 3000);
    EXPECT_NE(kBahai.OutsideRangeReason().find("3000"), std::string::npos);
}

// The range's end is written out in the code; it must be the one the equinox rule gives.
TEST(BahaiCalendar, TheWrittenRangeIsTheEquinoxRules) {
    EXPECT_EQ(kBahai.Range().first, kBahai.ComputedRange().first);
    EXPECT_EQ(kBahai.Range().last, kBahai.ComputedRange().last);
}

// python3-convertdate, 172-400 BE (recipe: bahai_fixture.py beside the fixture): its
// Naw-Rúz is the same rule with pymeeus's Sun and sunsets (and 2059 set by hand); every date
// agrees, 2026 included. (Before 172 BE it applies the equinox rule too, not the 21 March of
// those years, so it is not compared there.)
TEST(BahaiCalendar, AgreesWithConvertdateFrom172) {
    std::ifstream file(std::string(CHRONEL_SOURCE_DIR) + "/tests/calendar/bahai_convertdate.txt");
    ASSERT_TRUE(file) << "bahai_convertdate.txt";
    std::int64_t year;
    int month, day, rows = 0;
    DayNumber theirs;
    while (file >> year >> month >> day >> theirs) {
        ++rows;
        const CalendarDay date{year, month, day, false};
        EXPECT_EQ(kBahai.ToDayNumber(date).day, theirs) << year << "-" << month << "-" << day;
        EXPECT_EQ(kBahai.FromDayNumber(theirs), date) << theirs;
    }
    EXPECT_EQ(rows, 687);
}

}  // namespace
}  // namespace chronel
