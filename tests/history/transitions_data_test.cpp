// The shipped Data/Transitions.txt: it loads whole, and every region switches to the
// Gregorian calendar on the day history records.

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calendar_astro/calendar_registry.h"
#include "history/core/regions/local_date.h"
#include "history/core/regions/local_date_row.h"
#include "history/core/regions/region_names.h"
#include "history/core/regions/transitions_file.h"
#include "history_test_util.h"

using namespace chronel;
using namespace chronel::testing_history;

namespace {

// A fixture that loads the shipped transitions file once for the whole suite and shares the parsed
// regions, the load result and the error text among all its tests through static members; each
// test still gets its own Catalogues for the era and style lookups.
class ShippedTransitions : public ::testing::Test {
protected:
    // Runs once, before the first test of the suite, so the file is read and merged only once
    // however many tests use it. The path is built from CHRONEL_SOURCE_DIR, so the test reads the
    // file in the source tree, not a copy. Errors are gathered in a stream and kept as a string,
    // so a test can print them after a failed check.
    static void SetUpTestSuite() {
        // Created here and freed in TearDownTestSuite, so the vector lives across every test of
        // the suite; tests dereference it without a null check, so they rely on this having run
        // first.
        s_regions = new std::vector<CRegion>;
        std::ostringstream errors;
        s_result = LoadTransitions(std::string(CHRONEL_SOURCE_DIR) + "/Data/Transitions.txt", *s_regions, errors);
        s_errors = errors.str();
    }
    // Setting the pointer back to null after the delete keeps a later use from reaching freed
    // memory through a dangling pointer.
    static void TearDownTestSuite() {
        delete s_regions;
        s_regions = nullptr;
    }

    // Looks a region up by its exact name. A missing name records a non-fatal failure and returns
    // an empty, default-constructed region, so the calling test keeps running and reports every
    // bad name, not just the first.
    const CRegion& RegionNamed(std::string_view name) const {
        const auto i = FindRegionByName(*s_regions, name);
        if (!i) {
            ADD_FAILURE() << "no region " << name;
            // A function-local static, so the returned reference stays valid after the call; a
            // local object here would leave the caller with a dangling reference.
            static const CRegion none;
            return none;
        }
        return (*s_regions)[*i];
    }
    // The date the named region shows on the given day, with the fixture's era and style
    // catalogues passed through to ComputeLocalDate.
    LocalDate At(std::string_view name, const CurrentDay& day) const {
        return ComputeLocalDate(RegionNamed(name), day, c.eras, c.styles);
    }

    // Shared by every test of the suite; it is valid only between SetUpTestSuite and
    // TearDownTestSuite.
    static std::vector<CRegion>* s_regions;
    // Holds the flags the tests read from the load: opened and faultFound.
    static TransitionsLoadResult s_result;
    static std::string s_errors;
    // Not static, so each test constructs its own catalogues; At and the row lookups take their
    // eras and styles from here.
    Catalogues c;
};

// Static data members declared in the class need these definitions at namespace scope, or the
// program fails to link.
std::vector<CRegion>* ShippedTransitions::s_regions = nullptr;
TransitionsLoadResult ShippedTransitions::s_result;
std::string ShippedTransitions::s_errors;

// The ASSERT on opened stops this test at once if the file was not found, since every later check
// would fail for the same reason. Names are compared index by index with g_regionNames, so the
// file must list its regions in exactly the order of that table, not merely contain the same
// names.
TEST_F(ShippedTransitions, AllSeventySixRegionsLoadWithAscendingLists) {
    ASSERT_TRUE(s_result.opened);
    EXPECT_FALSE(s_result.faultFound) << s_errors;
    EXPECT_TRUE(s_errors.empty()) << s_errors;
    ASSERT_EQ(s_regions->size(), kRegionCount);
    for (std::size_t k = 0; k < kRegionCount; ++k) {
        const CRegion& r = (*s_regions)[k];
        SCOPED_TRACE(r.m_name);
        EXPECT_EQ(r.m_name, g_regionNames[k]);
        // An empty list is fatal for this region's scope, because the ordering loop below checks
        // nothing when there is no entry.
        ASSERT_FALSE(r.m_transitions.empty());
        // Starts at 1 and compares each entry with the one before it. EXPECT_LE lets two entries
        // share a day number; only a strictly falling pair fails. A list of one entry passes
        // without any comparison.
        for (std::size_t i = 1; i < r.m_transitions.size(); ++i) {
            EXPECT_LE(TransitionDayNumber(r.m_transitions[i - 1]), TransitionDayNumber(r.m_transitions[i]))
                << "entry " << i;
        }
    }
}

// One region's calendar change. The two dates are in the {day, month, year} order of CalendarDate,
// the first on the Julian calendar and the second on the Gregorian.
struct SwitchCase {
    const char* region;
    CalendarDate lastJulian;     // historical year
    CalendarDate firstGregorian;
};

// Every region that adopted the Gregorian calendar (all but Rome and Byzantium): the last Julian
// day shows as a Julian date, the next day as the Gregorian date history records.
TEST_F(ShippedTransitions, EachRegionSwitchesOnItsRecordedDay) {
    // Adding a region to g_regionNames needs a row here, or an entry in namedCalendarChanges
    // below, or the completeness check at the end of this test fails.
    const SwitchCase cases[] = {
        {"Europe", {4, 10, 1582}, {15, 10, 1582}},
        {"Italy", {4, 10, 1582}, {15, 10, 1582}},
        {"Spain", {4, 10, 1582}, {15, 10, 1582}},
        {"Portugal", {4, 10, 1582}, {15, 10, 1582}},
        {"Poland", {4, 10, 1582}, {15, 10, 1582}},
        {"Vatican City", {4, 10, 1582}, {15, 10, 1582}},
        {"Andorra", {4, 10, 1582}, {15, 10, 1582}},
        {"Malta", {4, 10, 1582}, {15, 10, 1582}},
        {"Monaco", {4, 10, 1582}, {15, 10, 1582}},
        {"San Marino", {4, 10, 1582}, {15, 10, 1582}},
        {"France", {9, 12, 1582}, {20, 12, 1582}},
        {"Canada", {9, 12, 1582}, {20, 12, 1582}},
        {"Belgium", {21, 12, 1582}, {1, 1, 1583}},
        {"Luxembourg", {21, 12, 1582}, {1, 1, 1583}},
        {"Netherlands", {1, 1, 1583}, {12, 1, 1583}},
        {"Diocese of Augsburg", {13, 2, 1583}, {24, 2, 1583}},
        {"Archdiocese of Treves (Trier)", {4, 10, 1583}, {15, 10, 1583}},
        {"Austria", {4, 10, 1583}, {15, 10, 1583}},
        {"Germany", {5, 10, 1583}, {16, 10, 1583}},
        {"Bavaria (Bayern)", {5, 10, 1583}, {16, 10, 1583}},
        {"Dioceses of Freising", {5, 10, 1583}, {16, 10, 1583}},
        {"Eichsta\"tt, Regensburg", {5, 10, 1583}, {16, 10, 1583}},
        {"Liechtenstein", {5, 10, 1583}, {16, 10, 1583}},
        {"Breisgau", {13, 10, 1583}, {24, 10, 1583}},
        {"Duchy of Ju\"lich-Berg", {2, 11, 1583}, {13, 11, 1583}},
        {"The city of Cologne", {3, 11, 1583}, {14, 11, 1583}},
        {"Diocese of Wu\"rzburg", {4, 11, 1583}, {15, 11, 1583}},
        {"Archdiocese of Mayence (Mainz)", {11, 11, 1583}, {22, 11, 1583}},
        {"The Margraviate of Baden", {16, 11, 1583}, {27, 11, 1583}},
        {"The Diocese of Strasbourg", {16, 11, 1583}, {27, 11, 1583}},
        {"Diocese of Mu\"nster", {17, 11, 1583}, {28, 11, 1583}},
        {"The Duchy of Cleve", {17, 11, 1583}, {28, 11, 1583}},
        {"Slovenia", {14, 12, 1583}, {25, 12, 1583}},
        {"Czech Republic", {6, 1, 1584}, {17, 1, 1584}},
        {"Lusatia (Lausitz)", {6, 1, 1584}, {17, 1, 1584}},
        {"Switzerland", {11, 1, 1584}, {22, 1, 1584}},
        {"Silesia (Schlesien)", {12, 1, 1584}, {23, 1, 1584}},
        {"Duchy of Westphalia (Westfalen)", {1, 7, 1584}, {12, 7, 1584}},
        {"Diocese of Paderborn", {16, 6, 1585}, {27, 6, 1585}},
        {"Hungary", {21, 10, 1587}, {1, 11, 1587}},
        {"Slovakia", {21, 10, 1587}, {1, 11, 1587}},
        {"Croatia", {21, 10, 1587}, {1, 11, 1587}},
        {"Pfalz-Neuburg", {13, 12, 1615}, {24, 12, 1615}},
        {"Diocese of Osnabru\"ck", {21, 12, 1624}, {1, 1, 1625}},
        {"Diocese of Hildesheim", {15, 3, 1631}, {26, 3, 1631}},
        {"Principality of Minden", {1, 2, 1668}, {12, 2, 1668}},
        {"Germany Protestant part", {18, 2, 1700}, {1, 3, 1700}},
        {"Denmark", {18, 2, 1700}, {1, 3, 1700}},
        {"Norway", {18, 2, 1700}, {1, 3, 1700}},
        {"Greenland", {18, 2, 1700}, {1, 3, 1700}},
        {"Iceland", {16, 11, 1700}, {28, 11, 1700}},
        {"United Kingdom", {2, 9, 1752}, {14, 9, 1752}},
        {"Scotland", {2, 9, 1752}, {14, 9, 1752}},
        {"United States", {2, 9, 1752}, {14, 9, 1752}},
        {"Gibraltar", {2, 9, 1752}, {14, 9, 1752}},
        {"Sweden", {17, 2, 1753}, {1, 3, 1753}},
        {"Finland", {17, 2, 1753}, {1, 3, 1753}},
        {"Australia", {14, 1, 1788}, {26, 1, 1788}},
        {"Cyprus", {29, 6, 1878}, {12, 7, 1878}},
        {"Bosnia and Herzegovina", {16, 7, 1878}, {29, 7, 1878}},
        {"Albania", {14, 11, 1912}, {28, 11, 1912}},
        {"Lithuania", {15, 11, 1915}, {29, 11, 1915}},
        {"Bulgaria", {31, 3, 1916}, {14, 4, 1916}},
        {"Latvia", {22, 8, 1917}, {5, 9, 1917}},
        {"Russia", {31, 1, 1918}, {14, 2, 1918}},
        {"Belarus", {31, 1, 1918}, {14, 2, 1918}},
        {"Estonia", {31, 1, 1918}, {14, 2, 1918}},
        {"Ukraine", {15, 2, 1918}, {1, 3, 1918}},
        {"Serbia", {14, 1, 1919}, {28, 1, 1919}},
        {"Montenegro", {14, 1, 1919}, {28, 1, 1919}},
        {"Republic of Macedonia", {14, 1, 1919}, {28, 1, 1919}},
        {"Romania", {31, 3, 1919}, {14, 4, 1919}},
        {"Moldova", {31, 3, 1919}, {14, 4, 1919}},
        {"Greece", {15, 2, 1923}, {1, 3, 1923}},
        {"Ireland", {2, 9, 1752}, {14, 9, 1752}},
        // Ducal Prussia: 22 August 1612 followed by 2 September (KMW 2021; older tables 1610).
        {"Prussia", {22, 8, 1612}, {2, 9, 1612}},
        {"Netherlands Protestant provinces", {31, 12, 1700}, {12, 1, 1701}},
        {"Switzerland Protestant cantons", {31, 12, 1700}, {12, 1, 1701}},
    };
    // Collects each region tested in the loop, so the final loop can find regions that have no row
    // in the table.
    std::vector<std::string_view> covered;
    for (const SwitchCase& k : cases) {
        SCOPED_TRACE(k.region);
        covered.push_back(k.region);
        // The Julian Day of the last Julian date. The next three checks use last - 1, last and
        // last + 1, so each region is probed on the day before, on and after its switch.
        const double last = JulianToJD(k.lastJulian.day, k.lastJulian.month, k.lastJulian.year);
        // Checks the table itself before the region. For Italy, Julian 4 October 1582 plus one day
        // must be Gregorian 15 October 1582, or the row's two dates contradict each other. The
        // ASSERT ends the whole test at the first bad row.
        ASSERT_EQ(JDToGregorian(last + 1.0), k.firstGregorian) << "the table's own pair is inconsistent";

        // Only requires that the day before is not Gregorian, so the region may show it in any
        // other reckoning there; this catches a switch that comes one day early.
        EXPECT_NE(At(k.region, CurrentDayAt(last - 1.0)).reckoning, LocalReckoning::Gregorian);

        const LocalDate onLast = At(k.region, CurrentDayAt(last));
        ASSERT_EQ(onLast.reckoning, LocalReckoning::Julian);
        EXPECT_EQ(onLast.day, k.lastJulian.day);
        EXPECT_EQ(onLast.month, k.lastJulian.month);
        EXPECT_EQ(onLast.year, k.lastJulian.year);
        // The era is compared by its display name, so renaming the era in the catalogue changes
        // what this line expects.
        EXPECT_EQ(onLast.eraName, "Anno Domini");

        const LocalDate onFirst = At(k.region, CurrentDayAt(last + 1.0));
        ASSERT_EQ(onFirst.reckoning, LocalReckoning::Gregorian);
        // Braces around the brace-initialised CalendarDate keep its commas from being read as
        // extra arguments to the EXPECT_EQ macro.
        EXPECT_EQ((CalendarDate{onFirst.day, onFirst.month, onFirst.year}), k.firstGregorian);

        // And it stays Gregorian: today's date, as at start-up (France after its Republican
        // calendar by a line that names the Gregorian calendar).
        const LocalDate today = At(k.region, OnGregorian(1, 1, 2025));
        // Either reckoning is accepted. In the second case the calendar is compared by address, so
        // the check passes only when the region's calendar pointer is the very object that
        // GregorianCalendarSystem() returns.
        EXPECT_TRUE(today.reckoning == LocalReckoning::Gregorian ||
                    (today.reckoning == LocalReckoning::Calendar && today.calendar == &GregorianCalendarSystem()));
        // Every row is checked on Gregorian 1 January 2025, so each region must show that day as 1
        // January 2025.
        EXPECT_EQ((CalendarDate{today.day, today.month, today.year}), (CalendarDate{1, 1, 2025}));
    }
    // Every region but the two ancient empires is in the table, or (reaching the Gregorian
    // calendar through a named calendar's line) in WellKnownLocalDates.
    const std::vector<std::string_view> namedCalendarChanges = {"Turkey", "Alaska", "Philippines", "Venice", "Florence", "Pisa"};
    // Skips the two ancient empires and the six regions that reach the Gregorian calendar through
    // a named calendar; every other name in g_regionNames must have a row in the table above. The
    // search in covered is linear, which is enough for lists of this size.
    for (std::string_view name : g_regionNames) {
        if (name == "Rome Empire" || name == "Byzantium") continue;
        if (std::find(namedCalendarChanges.begin(), namedCalendarChanges.end(), name) != namedCalendarChanges.end()) continue;
        EXPECT_NE(std::find(covered.begin(), covered.end(), name), covered.end()) << name;
    }
}

// A row to check for one region on one day, with a label that names the case in failure messages.
struct FactCase {
    const char* what;
    const char* region;
    int day, month, year;  // Julian date, historical year
    const char* expected;  // row texts: "day month year | era | style", or "-----"
};

// Turns a row into the single string the table compares. When the day text is the placeholder, the
// region has no date for that day and the row becomes "-----", whatever the other fields hold. For
// a filled row, Rome on Julian 21 April 753 BC gives "21 April 1 | Ab Urbe condita | March Style".
std::string RowText(const LocalDateRowTexts& t) {
    if (t.day == kLocalDatePlaceholder) return "-----";
    return t.day + " " + t.month + " " + t.year + " | " + t.era + " | " + t.style;
}

// Each case gives a Julian date. OnJulian turns it into a day, LocalDateRowFor finds the region by
// name and builds the row texts, and RowText makes the string the case expects. The cases cover a
// region's first and last days, its changes of year start and era, and the days before its list
// begins, when the row is the placeholder.
TEST_F(ShippedTransitions, WellKnownLocalDates) {
    const FactCase cases[] = {
        {"Rome before its foundation", "Rome Empire", 20, 4, -753, "-----"},
        {"Rome founded", "Rome Empire", 21, 4, -753, "21 April 1 | Ab Urbe condita | March Style"},
        {"Rome: March year", "Rome Empire", 28, 2, -154, "28 February 599 | Ab Urbe condita | March Style"},
        {"Rome: last day of AUC 600", "Rome Empire", 31, 12, -154, "31 December 600 | Ab Urbe condita | March Style"},
        {"Rome: consuls from 1 January", "Rome Empire", 1, 1, -153, "1 January 601 | Ab Urbe condita | New Style"},
        {"Rome counts AUC forever", "Rome Empire", 19, 12, 2024, "19 December 2777 | Ab Urbe condita | New Style"},
        {"fall of Constantinople", "Byzantium", 29, 5, 1453, "29 May 6961 | Byzantine Era | September Style"},
        {"Russia before the baptism", "Russia", 28, 2, 988, "-----"},
        {"Russia: March year", "Russia", 28, 2, 1400, "28 February 6907 | Anno Mundi | March Style"},
        {"Russia: March year turns", "Russia", 1, 3, 1400, "1 March 6908 | Anno Mundi | March Style"},
        {"Russia: last March year", "Russia", 31, 8, 1492, "31 August 7000 | Anno Mundi | March Style"},
        {"Russia: September year 7001", "Russia", 1, 9, 1492, "1 September 7001 | Byzantine Era | September Style"},
        {"Russia: 7208 begins", "Russia", 1, 9, 1699, "1 September 7208 | Byzantine Era | September Style"},
        {"Russia: last day of 7208", "Russia", 31, 12, 1699, "31 December 7208 | Byzantine Era | September Style"},
        {"Russia: Peter's new year", "Russia", 1, 1, 1700, "1 January 1700 | Anno Domini | New Style"},
        {"Belarus follows Russia", "Belarus", 1, 3, 1400, "1 March 6908 | Anno Mundi | March Style"},
        {"England: Lady Day year", "United Kingdom", 10, 2, 1700, "10 February 1699 | Anno Domini | Old Style"},
        {"England: 25 March", "United Kingdom", 25, 3, 1700, "25 March 1700 | Anno Domini | Old Style"},
        {"England: 1751 ends", "United Kingdom", 31, 12, 1751, "31 December 1751 | Anno Domini | Old Style"},
        {"England: 1752 begins in January", "United Kingdom", 1, 1, 1752, "1 January 1752 | Anno Domini | New Style"},
        {"England still in 1599", "United Kingdom", 1, 1, 1600, "1 January 1599 | Anno Domini | Old Style"},
        {"Scotland's 1600", "Scotland", 1, 1, 1600, "1 January 1600 | Anno Domini | New Style"},
        {"Scotland before 1600", "Scotland", 1, 1, 1599, "1 January 1598 | Anno Domini | Old Style"},
        {"Jamestown", "United States", 14, 5, 1607, "14 May 1607 | Anno Domini | Old Style"},
        {"Venetian Cyprus, February", "Cyprus", 28, 2, 1490, "28 February 1489 | Anno Domini | March Style"},
        {"Venetian Cyprus, March", "Cyprus", 1, 3, 1490, "1 March 1490 | Anno Domini | March Style"},
        {"Cyprus Byzantine", "Cyprus", 1, 9, 1000, "1 September 6509 | Byzantine Era | September Style"},
        {"first Olympiad", "Greece", 1, 9, -776, "1 September 1 | Olympic Games Era | September Style"},
        {"Olympic year 2", "Greece", 1, 9, -775, "1 September 2 | Olympic Games Era | September Style"},
        {"Greece before Epidaurus", "Greece", 31, 12, 1821, "31 December 7330 | Byzantine Era | September Style"},
        {"Italy still AUC", "Italy", 31, 12, 524, "31 December 1277 | Ab Urbe condita | New Style"},
        {"Italy Anno Domini", "Italy", 1, 1, 525, "1 January 525 | Anno Domini | New Style"},
        {"France: Easter year taken as Lady Day", "France", 1, 3, 1566, "1 March 1565 | Anno Domini | Old Style"},
        {"Lithuania back to Julian", "Lithuania", 1, 1, 1800, "1 January 1800 | Anno Domini | New Style"},
        {"Lithuania's last Gregorian day", "Lithuania", 31, 12, 1799, "11 January 1800 | Anno Domini | New Style"},
        {"Gibraltar Spanish and Gregorian", "Gibraltar", 23, 7, 1704, "3 August 1704 | Anno Domini | New Style"},
        {"Gibraltar British and Julian", "Gibraltar", 24, 7, 1704, "24 July 1704 | Anno Domini | Old Style"},
        {"Australia before the First Fleet", "Australia", 13, 1, 1788, "-----"},
        {"Australia: the eve", "Australia", 14, 1, 1788, "14 January 1788 | Anno Domini | New Style"},
        {"Bulgaria Byzantine", "Bulgaria", 1, 9, 864, "1 September 6373 | Byzantine Era | September Style"},
        {"Serbia's own start", "Serbia", 1, 9, 1217, "1 September 6726 | Byzantine Era | September Style"},
        {"Serbia before its start", "Serbia", 31, 8, 1217, "-----"},
        {"Macedonia's own start", "Republic of Macedonia", 1, 9, 976, "1 September 6485 | Byzantine Era | September Style"},
        {"Romania's own start", "Romania", 1, 9, 1330, "1 September 6839 | Byzantine Era | September Style"},
        {"Sweden's own start", "Sweden", 6, 6, 1523, "6 June 1523 | Anno Domini | New Style"},
        {"Sweden before Gustav Vasa", "Sweden", 5, 6, 1523, "-----"},
        {"Augsburg from Germany's start", "Diocese of Augsburg", 2, 2, 962, "2 February 962 | Anno Domini | New Style"},
        // The Swedish calendar (Richards, Mapping Time, ch. 16): Julian 29 February 1700 was
        // Swedish 1 March; Poltava, Swedish 28 June 1709; the inserted 30 February 1712.
        {"Sweden: last Julian day of 1700", "Sweden", 28, 2, 1700, "28 February 1700 | Anno Domini | New Style"},
        {"Sweden: Swedish 1 March 1700", "Sweden", 29, 2, 1700, "1 March 1700 | Anno Domini | New Style"},
        {"Poltava", "Sweden", 27, 6, 1709, "28 June 1709 | Anno Domini | New Style"},
        {"Finland: 30 February 1712", "Finland", 29, 2, 1712, "30 February 1712 | Anno Domini | New Style"},
        {"Finland: Julian again", "Finland", 1, 3, 1712, "1 March 1712 | Anno Domini | New Style"},
        // Ottoman Empire: tabular Hijri date of the conquest (python3-convertdate islamic:
        // 20 Jumada I 857); the Rumi change of 1917 and the Gregorian year of 1926.
        {"conquest of Constantinople", "Turkey", 29, 5, 1453, "20 Jumada al-awwal 857 | Hijri Era | Hijri Year"},
        {"Turkey before 1453", "Turkey", 28, 5, 1453, "-----"},
        {"Rumi year 1256 begins", "Turkey", 1, 3, 1840, "1 March 1256 | Rumi Era | Rumi Style"},
        {"last Julian Rumi day", "Turkey", 15, 2, 1917, "15 February 1332 | Rumi Era | Rumi Style"},
        {"first Gregorian Rumi day", "Turkey", 16, 2, 1917, "1 March 1333 | Rumi Era | Rumi Style"},
        {"Rumi 1341 cut short", "Turkey", 18, 12, 1925, "31 December 1341 | Rumi Era | Rumi Style"},
        {"Gregorian year 1926", "Turkey", 19, 12, 1925, "1 January 1926 | Anno Domini | New Style"},
        // Alaska: Friday 6 October 1867 (Russian, Asian date) was followed by Friday 18 October.
        {"Alaska's last Russian day", "Alaska", 5, 10, 1867, "6 October 1867 | Anno Domini | New Style"},
        {"Alaska's first American day", "Alaska", 6, 10, 1867, "18 October 1867 | Anno Domini | New Style"},
        // The Philippines: Monday 30 December 1844 was followed by Wednesday 1 January 1845.
        {"Manila's last American date", "Philippines", 19, 12, 1844, "30 December 1844 | Anno Domini | New Style"},
        {"Manila's first Asian date", "Philippines", 20, 12, 1844, "1 January 1845 | Anno Domini | New Style"},
        // Venice kept the year from 1 March with Gregorian days (Gregorian 28 February 1600 is
        // Julian 18 February).
        {"Venice's last Julian day", "Venice", 4, 10, 1582, "4 October 1582 | Anno Domini | March Style"},
        {"Venice's first Gregorian day", "Venice", 5, 10, 1582, "15 October 1582 | Anno Domini | March Style"},
        {"more veneto after 1582", "Venice", 18, 2, 1600, "28 February 1599 | Anno Domini | March Style"},
        // Florence and Pisa: the Annunciation years until the Tuscan law of 20 November 1749
        // (Gregorian 24 March 1700 is Julian 13 March; Gregorian 31 December 1749 is Julian 20 December).
        {"Florentine year", "Florence", 13, 3, 1700, "24 March 1699 | Anno Domini | Old Style"},
        {"Florence, last Florentine day", "Florence", 20, 12, 1749, "31 December 1749 | Anno Domini | Old Style"},
        {"Florence, 1 January 1750", "Florence", 21, 12, 1749, "1 January 1750 | Anno Domini | New Style"},
        {"Pisan year runs ahead", "Pisa", 14, 3, 1700, "25 March 1701 | Anno Domini | Pisan Style"},
        {"Pisa, last Pisan day", "Pisa", 20, 12, 1749, "31 December 1750 | Anno Domini | Pisan Style"},
        {"Pisa, 1 January 1750", "Pisa", 21, 12, 1749, "1 January 1750 | Anno Domini | New Style"},
        // France: 1 Vendémiaire I = 22 September 1792 (Julian 11 September); 9 Thermidor II =
        // 27 July 1794 (Julian 16 July; python3-convertdate french_republican gives (2, 11, 9));
        // 10 Nivôse XIV = 31 December 1805 was the last Republican day. Canada keeps the
        // Gregorian date.
        {"France before the Republic", "France", 10, 9, 1792, "21 September 1792 | Anno Domini | New Style"},
        {"1 Vendémiaire I", "France", 11, 9, 1792, "1 Vendémiaire I | Republican Era | Republican Year"},
        {"9 Thermidor II", "France", 16, 7, 1794, "9 Thermidor II | Republican Era | Republican Year"},
        {"last Republican day", "France", 19, 12, 1805, "10 Nivôse XIV | Republican Era | Republican Year"},
        {"France Gregorian again", "France", 20, 12, 1805, "1 January 1806 | Anno Domini | New Style"},
        {"Canada keeps the Gregorian date", "Canada", 16, 7, 1794, "27 July 1794 | Anno Domini | New Style"},
    };
    // EXPECT rather than ASSERT, so a wrong row is reported and the loop still runs through the
    // rest of the table; the trace label shows which case failed.
    for (const FactCase& k : cases) {
        SCOPED_TRACE(k.what);
        // The region is passed by name together with the whole region list, and the catalogues and
        // kMonthNames are passed through, so the month names in the row come from kMonthNames.
        const LocalDateRowTexts row =
            LocalDateRowFor(*s_regions, k.region, OnJulian(k.day, k.month, k.year), c.eras, c.styles, kMonthNames);
        EXPECT_EQ(RowText(row), k.expected);
    }
}

}  // namespace
