// Calendar sheets of regions: which days a region wrote in a month, against the published dates
// of each reform (the day before and the day after the gap, and their weekdays).
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/core/catalogues.h"
#include "app/core/region_month.h"
#include "calendar_astro/calendar_registry.h"
#include "history/core/written_dates/written_date.h"

namespace chronel {
namespace {

const Catalogues& Shipped() {
    static const Catalogues c = [] {
        std::ostringstream errors;
        Catalogues loaded = LoadCatalogues(errors, nullptr, CityNeed::DefaultCityOnly);
        EXPECT_EQ(errors.str(), "");
        return loaded;
    }();
    return c;
}

SheetMonth MonthOf(const char* regionName, int year, int month) {
    const Catalogues& c = Shipped();
    const auto i = FindRegionIgnoringCase(c.regions, regionName);
    EXPECT_TRUE(i.has_value()) << regionName;
    return RegionMonth(c.regions[*i], c.eras, c.styles, year, month, std::nullopt);
}

// The days as runs: "1-2,14-30".
std::string Runs(const SheetMonth& m) {
    std::string s;
    for (std::size_t i = 0; i < m.days.size();) {
        std::size_t j = i;
        while (j + 1 < m.days.size() && m.days[j + 1].day == m.days[j].day + 1) ++j;
        s += (i ? "," : "") + std::to_string(m.days[i].day);
        if (j > i) s += "-" + std::to_string(m.days[j].day);
        i = j + 1;
    }
    return s;
}

struct GridCase {
    const char* region;
    int year;
    int month;
    const char* days;  // the days of the month the region wrote
    int lastBefore;    // the last day before the gap (0: no gap) ...
    int weekdayBefore; // ... its weekday (0 Sunday)
    int firstAfter;    // the first day after it, possibly in the next month
    int weekdayAfter;
    int monthAfter;
    const char* source;
};

// Sources: the decree or act of each reform, with the weekdays as published.
const GridCase kGrids[] = {
    {"United Kingdom", 1752, 9, "1-2,14-30", 2, 3, 14, 4, 9, "Calendar (New Style) Act 1750: Wednesday 2, Thursday 14 September"},
    {"Italy", 1582, 10, "1-4,15-31", 4, 4, 15, 5, 10, "Inter gravissimas: Thursday 4, Friday 15 October"},
    {"France", 1582, 12, "1-9,20-31", 9, 0, 20, 1, 12, "edict of Henri III: Sunday 9, Monday 20 December"},
    {"Germany Protestant part", 1700, 2, "1-18", 18, 0, 1, 1, 3, "Reichstag of Regensburg 1699: Sunday 18 February, Monday 1 March"},
    {"Sweden", 1753, 2, "1-17", 17, 3, 1, 4, 3, "Swedish reform: Wednesday 17 February, Thursday 1 March 1753"},
    {"Russia", 1918, 2, "14-28", 0, 0, 14, 4, 2, "Sovnarkom decree of 24 January 1918: Thursday 14 February first"},
    {"Greece", 1923, 2, "1-15", 15, 3, 1, 4, 3, "Greek reform: Wednesday 15 February, Thursday 1 March 1923"},
    {"Russia", 1582, 10, "1-31", 0, 0, 0, 0, 0, "Julian throughout: no gap in October 1582"},
};

// The Swedish calendar of 1700-1712 (Data/Transitions.txt): 29 February 1700 left out, so
// February 1700 has 28 days and Swedish 1 March is Julian 29 February, a Thursday; 30 February
// 1712 restored the Julian calendar and was Julian 29 February 1712, a Friday (weekdays:
// python3-convertdate julian.to_gregorian(1700, 2, 29) = 11 March 1700, a Thursday;
// julian.to_gregorian(1712, 2, 29) = 11 March 1712, a Friday).
TEST(RegionMonth, SwedenLeftOutOneLeapDayAndAddedOne) {
    const SheetMonth february1700 = MonthOf("Sweden", 1700, 2);
    EXPECT_EQ(Runs(february1700), "1-28");
    const SheetMonth march1700 = MonthOf("Sweden", 1700, 3);
    ASSERT_FALSE(march1700.days.empty());
    EXPECT_EQ(march1700.days.front().weekday, 4);
    EXPECT_EQ(march1700.days.front().calendar, "swedish");
    EXPECT_EQ(march1700.days.front().dayNumber, february1700.days.back().dayNumber + 1);
    const SheetMonth february1712 = MonthOf("Sweden", 1712, 2);
    EXPECT_EQ(Runs(february1712), "1-30");
    EXPECT_EQ(february1712.days.back().weekday, 5);
    const SheetMonth march1712 = MonthOf("Sweden", 1712, 3);
    ASSERT_FALSE(march1712.days.empty());
    EXPECT_EQ(march1712.days.front().calendar, "julian");
    EXPECT_EQ(march1712.days.front().dayNumber, february1712.days.back().dayNumber + 1);
}

// Across the date line a day's weekday is that of the date written: Russian Alaska's Friday
// 6 October 1867 (Julian) was followed by Friday 18 October (the transfer to the United
// States); the Philippines went from Monday 30 December 1844 to Wednesday 1 January 1845.
TEST(RegionMonth, DateLineWeekdaysAreThoseOfTheDateWritten) {
    const SheetMonth alaska = MonthOf("Alaska", 1867, 10);
    EXPECT_EQ(Runs(alaska), "1-6,18-31");
    ASSERT_EQ(alaska.days.size(), 20u);
    EXPECT_EQ(alaska.days[5].weekday, 5);
    EXPECT_EQ(alaska.days[6].weekday, 5);
    EXPECT_EQ(alaska.days[6].dayNumber, alaska.days[5].dayNumber + 1);
    const SheetMonth december = MonthOf("Philippines", 1844, 12);
    EXPECT_EQ(Runs(december), "1-30");
    EXPECT_EQ(december.days.back().weekday, 1);
    const SheetMonth january = MonthOf("Philippines", 1845, 1);
    ASSERT_FALSE(january.days.empty());
    EXPECT_EQ(january.days.front().weekday, 3);
    EXPECT_EQ(january.days.front().dayNumber, december.days.back().dayNumber + 1);
}

// France in the French Republican calendar: 1 Thermidor II was Saturday 19 July 1794
// (python3-convertdate french_republican.to_gregorian(2, 11, 1)); September 1792 in the months
// of January to December ends on the 21st, the next day being 1 Vendémiaire I.
TEST(RegionMonth, FranceWroteRepublicanMonths) {
    const Catalogues& c = Shipped();
    const auto i = FindRegionIgnoringCase(c.regions, "France");
    ASSERT_TRUE(i.has_value());
    const CalendarSystem* republican = FindCalendar("frenchRepublican");
    ASSERT_NE(republican, nullptr);
    const auto thermidor = RegionCalendarMonths(c.regions[*i], c.eras, c.styles, *republican, 2, 11, std::nullopt);
    ASSERT_EQ(thermidor.size(), 1u);
    EXPECT_EQ(Runs(thermidor[0]), "1-30");
    EXPECT_EQ(thermidor[0].days.front().weekday, 6);
    EXPECT_EQ(thermidor[0].days.front().yearAsWritten, "II");
    const SheetMonth september = MonthOf("France", 1792, 9);
    EXPECT_EQ(Runs(september), "1-21");
    EXPECT_EQ(september.otherCalendars, std::vector<std::string>{"frenchRepublican"});
}

TEST(RegionMonth, ReformGapsAreMissingDaysWithThePublishedWeekdays) {
    for (const GridCase& g : kGrids) {
        SCOPED_TRACE(std::string(g.region) + " " + std::to_string(g.month) + "/" + std::to_string(g.year) + ": " + g.source);
        const SheetMonth m = MonthOf(g.region, g.year, g.month);
        EXPECT_EQ(Runs(m), g.days);
        // Consecutive days of the sheet are consecutive days: a gap skips dates, never days.
        for (std::size_t k = 1; k < m.days.size(); ++k) EXPECT_EQ(m.days[k].dayNumber, m.days[k - 1].dayNumber + 1);
        const SheetDay* before = nullptr;
        if (g.lastBefore) {
            for (const SheetDay& d : m.days)
                if (d.day == g.lastBefore) before = &d;
            ASSERT_NE(before, nullptr);
            EXPECT_EQ(before->weekday, g.weekdayBefore);
            EXPECT_EQ(before->calendar, "julian");
        }
        if (g.firstAfter) {
            const SheetMonth after = g.monthAfter == g.month ? m : MonthOf(g.region, g.year, g.monthAfter);
            const SheetDay* first = nullptr;
            for (const SheetDay& d : after.days)
                if (d.day == g.firstAfter && !first) first = &d;
            ASSERT_NE(first, nullptr);
            EXPECT_EQ(first->weekday, g.weekdayAfter);
            EXPECT_EQ(first->calendar, "gregorian");
            if (before) {
                EXPECT_EQ(first->dayNumber, before->dayNumber + 1);
            }
        }
    }
}

TEST(RegionMonth, EnglandWroteDualYearsUntilTheTwentyFifthOfMarch) {
    const SheetMonth march = MonthOf("United Kingdom", 1751, 3);
    ASSERT_EQ(march.days.size(), 31u);
    EXPECT_EQ(march.days[0].yearAsWritten, "1750/51");
    EXPECT_EQ(march.days[23].yearAsWritten, "1750/51");  // 24 March
    EXPECT_FALSE(march.days[23].yearBegins);
    EXPECT_EQ(march.days[24].yearAsWritten, "1751");  // 25 March, Lady Day
    EXPECT_TRUE(march.days[24].yearBegins);
    EXPECT_EQ(march.days[24].year, 1751);
    EXPECT_EQ(march.days[0].year, 1750);
    EXPECT_EQ(march.days[0].style, "Old Style");
    // 1752 began on 1 January (the Act of 1750): no dual year, the year begins with January.
    const SheetMonth january = MonthOf("United Kingdom", 1752, 1);
    EXPECT_EQ(january.days.front().yearAsWritten, "1752");
    EXPECT_TRUE(january.days.front().yearBegins);
}

TEST(RegionMonth, EasterFollowsTheReckoningInForce) {
    // Julian Easter while Julian, Gregorian after the reform (python3-dateutil:
    // easter(1752, EASTER_JULIAN) = 29 March, easter(1753, EASTER_WESTERN) = 22 April).
    // Recipe: /usr/bin/python3 -c "from dateutil.easter import easter; print(easter(1752, 1))".
    const auto easterDays = [](const SheetMonth& m) {
        std::string s;
        for (const SheetDay& d : m.days)
            if (d.easter) s += std::to_string(d.day) + " ";
        return s;
    };
    EXPECT_EQ(easterDays(MonthOf("United Kingdom", 1752, 3)), "29 ");
    EXPECT_EQ(easterDays(MonthOf("United Kingdom", 1753, 4)), "22 ");
    // Russia's civil reckoning turned Gregorian in February 1918 (the Church kept the Julian
    // computus, whose 1917 Easter was 2 April Julian): easter(1917, EASTER_JULIAN) = 2 April,
    // easter(1918, EASTER_WESTERN) = 31 March.
    EXPECT_EQ(easterDays(MonthOf("Russia", 1917, 4)), "2 ");
    EXPECT_EQ(easterDays(MonthOf("Russia", 1918, 3)), "31 ");
}

TEST(RegionMonth, IsoWeeksAndPhasesOfTheDays) {
    const SheetMonth m = MonthOf("United Kingdom", 1752, 9);
    // Julian 2 and Gregorian 14 September 1752 are Wednesday and Thursday of ISO week 37
    // (Python datetime.date(1752, 9, 13/14).isocalendar()).
    EXPECT_EQ(m.days[1].isoWeek, 37);
    EXPECT_EQ(m.days[2].isoWeek, 37);
    // The new moon of the total eclipse of 8 April 2024, 18:21 UT (NASA).
    const auto april = CalendarMonths(GregorianCalendarSystem(), 2024, 4, std::nullopt);
    ASSERT_EQ(april.size(), 1u);
    int phases = 0;
    for (const SheetDay& d : april[0].days) phases += d.phase.has_value();
    EXPECT_EQ(phases, 4);
    ASSERT_TRUE(april[0].days[7].phase.has_value());
    EXPECT_EQ(*april[0].days[7].phase, 0);
}

TEST(RegionMonth, CalendarMonthsFollowMonthsOf) {
    // A Hebrew leap year has thirteen months (AM 5784: Adar I and Adar II).
    const CalendarSystem* hebrew = FindCalendar("hebrew");
    ASSERT_NE(hebrew, nullptr);
    const auto year = CalendarMonths(*hebrew, 5784, std::nullopt, std::nullopt);
    EXPECT_EQ(year.size(), 13u);
    std::size_t days = 0;
    for (const SheetMonth& m : year) days += m.days.size();
    EXPECT_EQ(days, 383u);  // 5784 is a complete leap year
    // A day outside a calendar's range is left out rather than invented.
    const auto far = CalendarMonths(*FindCalendar("ummAlQura"), 1700, std::nullopt, std::nullopt);
    for (const SheetMonth& m : far) EXPECT_TRUE(m.days.empty());
}

TEST(RegionMonth, TodayIsMarked) {
    const auto m = CalendarMonths(GregorianCalendarSystem(), 2000, 1, DayNumber{2451545});
    ASSERT_EQ(m.size(), 1u);
    for (const SheetDay& d : m[0].days) EXPECT_EQ(d.today, d.day == 1) << d.day;
}

}  // namespace
}  // namespace chronel
