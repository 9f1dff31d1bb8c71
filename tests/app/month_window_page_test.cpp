// Pages of the Month window: the month of a day, steps through months of twelve and thirteen,
// the grid's columns and the sentences under it, against the decrees of each reform and
// python3-convertdate:
//   /usr/bin/python3 -c "from convertdate import hebrew, french_republican as f;
//     print(hebrew.to_jd(5784, 7, 1), hebrew.to_jd(5785, 7, 1), hebrew.to_jd(5784, 13, 1),
//           hebrew.leap(5784), hebrew.leap(5785), f.to_jd(2, 11, 1))"
//   -> 2460203.5 2460586.5 2460380.5 True False 2376504.5
#include <gtest/gtest.h>

#include <sstream>

#include "app/core/catalogues.h"
#include "app/core/month_page.h"
#include "calendar_astro/calendar_registry.h"

namespace chronel {
namespace {

const HistoryCatalogue& History() {
    static const HistoryCatalogue c = [] {
        std::ostringstream errors;
        HistoryCatalogue loaded = LoadHistoryCatalogue(errors);
        EXPECT_EQ(errors.str(), "");
        return loaded;
    }();
    return c;
}

MonthSource Region(const char* name) { return {name, nullptr}; }
MonthSource Calendar(const char* key) { return {{}, FindCalendar(key)}; }

std::string Notes(const MonthPage& page) {
    std::string all;
    for (const std::string& n : page.notes) all += (all.empty() ? "" : "|") + n;
    return all;
}

TEST(MonthWindowPage, MonthOfADayFollowsTheRegionsCalendar) {
    // 14 September 1752 (Gregorian, JD 2361221.5) is in England's September 1752; 1 Thermidor II
    // in France is a month of the French Republican calendar; 1 Adar II 5784 is the Hebrew
    // calendar's month 13.
    EXPECT_EQ(MonthOfDay(History(), Region("United Kingdom"), 2361222), (LocalMonthKey{"", 1752, 9, false}));
    EXPECT_EQ(MonthOfDay(History(), Region("France"), 2376505), (LocalMonthKey{"frenchRepublican", 2, 11, false}));
    EXPECT_EQ(MonthOfDay(History(), Calendar("hebrew"), 2460381), (LocalMonthKey{"hebrew", 5784, 13, false}));
    EXPECT_FALSE(MonthOfDay(History(), Region("No such region"), 2361222));
}

TEST(MonthWindowPage, StepsRunThroughEachYearsOwnMonths) {
    EXPECT_EQ(StepMonths({"", 1752, 12, false}, +1), (LocalMonthKey{"", 1753, 1, false}));
    EXPECT_EQ(StepMonths({"", 1752, 1, false}, -1), (LocalMonthKey{"", 1751, 12, false}));
    EXPECT_EQ(StepMonths({"", 1, 1, false}, -1), (LocalMonthKey{"", 0, 12, false}));
    EXPECT_EQ(StepYears({"", 1752, 9, false}, -1), (LocalMonthKey{"", 1751, 9, false}));
    // 5784 is a leap year of thirteen months, 5785 a common one of twelve: from Tishrei to
    // Tishrei is thirteen steps, then twelve; back again the same.
    const LocalMonthKey tishrei5784 = *MonthOfDay(History(), Calendar("hebrew"), 2460204);
    const LocalMonthKey tishrei5785 = *MonthOfDay(History(), Calendar("hebrew"), 2460587);
    EXPECT_EQ(StepMonths(tishrei5784, 13), tishrei5785);
    EXPECT_EQ(StepMonths(tishrei5785, -13), tishrei5784);
    EXPECT_EQ(StepMonths(StepMonths(tishrei5785, 12), -12), tishrei5785);
    EXPECT_NE(StepMonths(tishrei5784, 12), tishrei5785);
    // Adar II of 5784 a year on: 5785 has no month 13, so its last month.
    const LocalMonthKey adar2 = {"hebrew", 5784, 13, false};
    const LocalMonthKey later = StepYears(adar2, 1);
    EXPECT_EQ(later.year, 5785);
    EXPECT_EQ(later.month, FindCalendar("hebrew")->MonthsOf(5785).back().month);
}

struct NoteCase {
    const char* region;
    int year;
    int month;
    const char* notes;
    const char* source;
};

// The gaps as the decrees give them: inside a month, at its start and at its end; a year
// written otherwise; a month that went partly to another calendar; a day added is no gap.
const NoteCase kNotes[] = {
    {"United Kingdom", 1752, 9, "The day after 2 September 1752 was 14 September 1752.", "Calendar (New Style) Act 1750"},
    {"Russia", 1918, 2, "The day after 31 January 1918 was 14 February 1918.", "Sovnarkom decree of 24 January 1918"},
    {"Germany Protestant part", 1700, 2, "The day after 18 February 1700 was 1 March 1700.", "Reichstag of Regensburg 1699"},
    {"Belgium", 1582, 12, "The day after 21 December 1582 was 1 January 1583.", "Data/Transitions.txt: next day 1 January 1583"},
    {"United Kingdom", 1751, 3, "Written 1750/51 from 1 to 24 March, 1751 from 25 March.", "Lady Day, 25 March, began the year"},
    {"Sweden", 1700, 2, "The day after 28 February 1700 was 1 March 1700.", "the Swedish plan of 1699: 29 February 1700 left out"},
    {"Sweden", 1712, 2, "", "30 February 1712 was added: no gap"},
    {"United Kingdom", 2026, 12, "", "no reform"},
    {"France", 1792, 9, "Other days of it were written in the French Republican calendar.", "the Republic's year I from 22 September 1792"},
};

TEST(MonthWindowPage, NotesNameTheGapTheYearAndTheOtherCalendar) {
    for (const NoteCase& c : kNotes) {
        const MonthPage page = MakeMonthPage(History(), Region(c.region), {"", c.year, c.month, false}, std::nullopt);
        EXPECT_EQ(Notes(page), c.notes) << c.region << " " << c.year << "-" << c.month << ": " << c.source;
    }
}

TEST(MonthWindowPage, TitlesAndEmptyPages) {
    const MonthPage thermidor = MakeMonthPage(History(), Region("France"), {"frenchRepublican", 2, 11, false}, std::nullopt);
    EXPECT_EQ(thermidor.title, "Thermidor II");
    EXPECT_EQ(thermidor.sheet.days.size(), 30u);
    const MonthPage adar2 = MakeMonthPage(History(), Calendar("hebrew"), {"hebrew", 5784, 13, false}, 2460381);
    EXPECT_EQ(adar2.title, "Adar II 5784");
    ASSERT_FALSE(adar2.sheet.days.empty());
    EXPECT_EQ(adar2.sheet.days.front().dayNumber, 2460381);
    EXPECT_TRUE(adar2.sheet.days.front().today);
    // France wrote no day of a January-to-December March in the year II of the Republic.
    const MonthPage none = MakeMonthPage(History(), Region("France"), {"", 1794, 3, false}, std::nullopt);
    EXPECT_TRUE(none.sheet.days.empty());
    EXPECT_EQ(Notes(none), "No day of March 1794 was written in France.|Its days were written in the French Republican calendar.");
}

TEST(MonthWindowPage, DaysStandInTheirWeekdaysColumns) {
    // England's September 1752: Tuesday 1, Wednesday 2, then Thursday 14 in the same week.
    const MonthPage page = MakeMonthPage(History(), Region("United Kingdom"), {"", 1752, 9, false}, std::nullopt);
    const std::vector<SheetCell> sunday = LayOutSheet(page.sheet, false);
    const std::vector<SheetCell> monday = LayOutSheet(page.sheet, true);
    ASSERT_EQ(sunday.size(), 19u);
    EXPECT_EQ(sunday[0].column, 2);  // Tuesday 1
    EXPECT_EQ(monday[0].column, 1);
    EXPECT_EQ(sunday[2].row, 0);  // Thursday 14 beside Wednesday 2
    EXPECT_EQ(sunday[2].column, 4);
    EXPECT_EQ(sunday[5].row, 1);  // Sunday 17 opens the second week ...
    EXPECT_EQ(monday[5].row, 0);  // ... or ends the first
    EXPECT_EQ(monday[5].column, 6);
    EXPECT_EQ(SheetRows(sunday), 3);
    EXPECT_EQ(SheetRows(monday), 3);
    EXPECT_EQ(DayLine(page.sheet.days[2], page.sheet), "Thu 14 September 1752 JD 2361221.50");
}

}  // namespace
}  // namespace chronel
