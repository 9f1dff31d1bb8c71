// Regnal years of the shipped Data/Reigns.txt, both ways: the regnal year of a day, and the
// days of a date written in a regnal year.
//
// The expected years are those the statutes themselves carry (the chapter citations of the
// Statutes of the Realm and the Statutes at Large, each dated by its royal assent) and the
// rules the file's header names (J. J. Bond, Handy-book for Verifying Dates, 1889;
// N. H. Nicolas, The Chronology of History, 1838).

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "calendar/calendar_names.h"
#include "calendar/day_numbers.h"
#include "history/core/regions/history_catalogue.h"
#include "history/core/regions/local_date.h"
#include "history/core/regions/transitions_file.h"
#include "history/core/regnal_years/regnal_date.h"
#include "history/core/regnal_years/regnal_years.h"
#include "history/core/regnal_years/reigns_file.h"

using namespace chronel;
using ::testing::HasSubstr;

namespace {

// Loads both shipped data files into one value. Both loaders write to the same stream, so `errors`
// holds the faults of Reigns.txt and Transitions.txt together, and a test that expects it to be
// empty checks both files at once.
struct Shipped {
    ReignTable table;
    HistoryCatalogue history;
    std::string errors;
    Shipped() {
        std::ostringstream e;
        LoadReigns(std::filesystem::path(CHRONEL_SOURCE_DIR) / "Data/Reigns.txt", table, e);
        FillEraList(history.eras);
        FillStyleList(history.styles);
        LoadTransitions(std::filesystem::path(CHRONEL_SOURCE_DIR) / "Data/Transitions.txt", history.regions, e);
        errors = e.str();
    }
};

// A function-local static is built on the first call and shared by every later test. C++ makes
// that first construction happen once even if tests run on several threads. It is const, so no
// test can change what another sees.
const Shipped& Data() {
    static const Shipped shipped;
    return shipped;
}

// These take year, month, day, the reverse of the library's day, month, year. Every date in the
// tables below is therefore written year first.
DayNumber Julian(int y, int m, int d) { return JulianDayNumber(d, m, y); }
DayNumber Gregorian(int y, int m, int d) { return GregorianDayNumber(d, m, y); }

// Walks every day from Hastings to the end of 2026, over 350,000 of them, across the change of
// calendar. This works because Julian and Gregorian day numbers share one count, so `++day` is
// always the next natural day.
TEST(ReignsData, LoadsWholeAndCoversEveryDayFrom1066ToToday) {
    const Shipped& s = Data();
    EXPECT_EQ(s.errors, "");
    // At least 55 reigns and exactly three regions: United Kingdom, Scotland and Ireland, the
    // three named in the explanation checked in SayWhyNoDayMatches.
    EXPECT_GE(s.table.reigns.size(), 55u);
    EXPECT_EQ(s.table.regions.size(), 3u);
    // England's line is unbroken but for the Commonwealth and the interregnum of 1688-89, and
    // the few days between a death and the next reign's first day in the early tables.
    const auto expectGap = [](DayNumber day) {
        // Both ends of each gap are inside it. For example, 28 May 1660 is the last day of the
        // Commonwealth gap, and OfPublishedDays expects no regnal year on that day and 12 Charles
        // II on 29 May.
        const std::vector<std::pair<DayNumber, DayNumber>> gaps = {
            {Julian(1087, 9, 10), Julian(1087, 9, 25)},  {Julian(1100, 8, 3), Julian(1100, 8, 4)},
            {Julian(1135, 12, 2), Julian(1135, 12, 25)}, {Julian(1154, 10, 26), Julian(1154, 12, 18)},
            {Julian(1189, 7, 7), Julian(1189, 9, 2)},    {Julian(1199, 4, 7), Julian(1199, 5, 26)},
            {Julian(1216, 10, 20), Julian(1216, 10, 27)}, {Julian(1272, 11, 17), Julian(1272, 11, 19)},
            {Julian(1327, 1, 21), Julian(1327, 1, 24)},  {Julian(1649, 1, 31), Julian(1660, 5, 28)},
            {Julian(1688, 12, 12), Julian(1689, 2, 12)}};
        for (const auto& [first, last] : gaps)
            if (day >= first && day <= last) return true;
        return false;
    };
    // Counts every mismatch, but reports only the first four of them, so one broken reign cannot
    // flood the output with thousands of failures.
    int wrong = 0;
    for (DayNumber day = Julian(1066, 10, 14); day <= Gregorian(2026, 12, 31); ++day) {
        const bool none = RegnalYearsText(s.table, "United Kingdom", day).empty();
        // A mismatch goes either way: a day inside a gap that has a regnal year, or a day outside
        // every gap that has none. `++wrong < 5` is true only for the first four mismatches.
        if (none != expectGap(day) && ++wrong < 5) ADD_FAILURE() << "day " << day << " " << FormatRealmDay(day);
    }
    EXPECT_EQ(wrong, 0);
}

// The regnal year of a day: one trap a line.
TEST(RegnalYears, OfPublishedDays) {
    // `why` only labels the trace; the test compares `expected` with the whole text, including its
    // order and the "; " between readings.
    struct Case {
        const char* region;
        DayNumber day;
        const char* expected;
        const char* why;
    };
    // Where two readings apply, they are listed in the order the text gives them. For example, on
    // 1 November 1067 the accession count comes before the count from the battle.
    const Case cases[] = {
        {"United Kingdom", Julian(1066, 12, 25), "1 William I", "coronation: both readings agree"},
        {"United Kingdom", Julian(1066, 11, 1), "1 William I (years from 14 October 1066)", "only the reading from the battle"},
        {"United Kingdom", Julian(1067, 11, 1), "1 William I; 2 William I (years from 14 October 1066)", "two readings"},
        {"United Kingdom", Julian(1199, 5, 27), "1 John", "crowned on Ascension Day"},
        {"United Kingdom", Julian(1200, 5, 17), "1 John", "eve of Ascension 1200 (Easter 9 April)"},
        {"United Kingdom", Julian(1200, 5, 18), "2 John", "Ascension Day 1200"},
        {"United Kingdom", Julian(1470, 10, 2), "10 Edward IV", "the day before the readeption"},
        {"United Kingdom", Julian(1470, 11, 1), "49 Henry VI", "the readeption, counted from 1422"},
        {"United Kingdom", Julian(1471, 4, 11), "11 Edward IV", "Edward's count ran on"},
        {"United Kingdom", Julian(1553, 7, 6), "7 Edward VI; 1 Mary", "a death and the successor's first day"},
        {"United Kingdom", Julian(1553, 7, 12), "1 Jane; 1 Mary", "Jane, and Mary counting from 6 July"},
        {"United Kingdom", Julian(1554, 11, 12), "1 & 2 Philip and Mary", "1 & 2 Phil. & Mar. (parliament of November 1554)"},
        {"United Kingdom", Julian(1555, 7, 10), "1 & 3 Philip and Mary", "Mary's year turns on 6 July, Philip's on 25 July"},
        {"United Kingdom", Julian(1558, 1, 20), "4 & 5 Philip and Mary", "4 & 5 Phil. & Mar. (parliament of January 1558)"},
        {"United Kingdom", Julian(1603, 3, 24), "45 Elizabeth I; 1 James I", "24 March 1602 Old Style"},
        {"Scotland", Julian(1603, 3, 24), "36 James VI", "Scotland's own count from 24 July 1567"},
        {"Scotland", Julian(1567, 7, 24), "25 Mary; 1 James VI", "Mary's abdication, her years from 14 December 1542"},
        {"Scotland", Julian(1513, 9, 9), "26 James IV; 1 James V", "Flodden"},
        {"United Kingdom", Julian(1633, 6, 3), "9 Charles I", ""},
        {"United Kingdom", Julian(1660, 5, 28), "", "the Commonwealth: no regnal year"},
        {"United Kingdom", Julian(1660, 5, 29), "12 Charles II", "12 Car. II: years from 30 January 1649"},
        {"United Kingdom", Julian(1689, 2, 12), "", "the interregnum of 1688-89"},
        {"United Kingdom", Julian(1689, 12, 16), "1 William and Mary", "Bill of Rights, 1 Will. & Mar. sess. 2 c. 2"},
        {"United Kingdom", Julian(1694, 12, 28), "6 William and Mary; 6 William III", "Mary's death"},
        {"United Kingdom", Julian(1701, 6, 12), "13 William III", "Act of Settlement, 12 & 13 Will. III c. 2"},
        {"United Kingdom", Julian(1707, 5, 1), "6 Anne", "the Union: Anne's count runs on"},
        {"Scotland", Julian(1707, 5, 1), "6 Anne", "Scotland shows Great Britain's years"},
        {"United Kingdom", Julian(1751, 5, 22), "24 George II", "Calendar (New Style) Act, 24 Geo. II c. 23"},
        {"United Kingdom", Gregorian(1753, 6, 21), "26 George II", "the anniversary kept the natural day"},
        {"United Kingdom", Gregorian(1753, 6, 22), "27 George II", "11 June Julian is 22 June Gregorian"},
        {"United Kingdom", Gregorian(1900, 7, 9), "64 Victoria", "63 & 64 Vict. c. 12 (royal assent 9 July 1900)"},
        {"United Kingdom", Gregorian(1901, 1, 22), "64 Victoria; 1 Edward VII", ""},
        {"United Kingdom", Gregorian(1931, 12, 11), "22 George V", "Statute of Westminster, 22 & 23 Geo. 5 c. 4"},
        {"United Kingdom", Gregorian(1936, 12, 11), "1 Edward VIII; 1 George VI", "1 Edw. 8 & 1 Geo. 6 c. 3"},
        {"United Kingdom", Gregorian(1953, 3, 26), "2 Elizabeth II", "Royal Titles Act, 1 & 2 Eliz. 2 c. 9"},
        {"United Kingdom", Gregorian(2022, 9, 8), "71 Elizabeth II; 1 Charles III", ""},
        {"United Kingdom", Gregorian(2026, 12, 13), "5 Charles III", ""},
        {"Ireland", Julian(1171, 10, 18), "17 Henry II", "Ireland from Henry II's landing"},
        {"Ireland", Julian(1171, 10, 17), "", "before it"},
        {"Ireland", Gregorian(1930, 1, 1), "", "the Irish Free State"},
        {"Italy", Julian(1633, 6, 3), "", "a region without realms"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.region) + " " + FormatRealmDay(c.day) + ": " + c.why);
        EXPECT_EQ(RegnalYearsText(Data().table, c.region, c.day), c.expected);
    }
}

// First and last days of a few reigns, and of regnal years cut by them.
TEST(RegnalYears, SpansAreCutByTheReign) {
    const ReignTable& t = Data().table;
    // `which` picks one of several readings of the day. `at` throws if the day has fewer readings,
    // so a wrong index fails the test instead of reading past the vector.
    const auto span = [&](DayNumber day, std::size_t which = 0) {
        const std::vector<RegnalYear> years = RegnalYearsOfDay(t, "United Kingdom", day);
        const auto s = RegnalYearSpan(years.at(which));
        return FormatRealmDay(s->first) + " - " + FormatRealmDay(s->last);
    };
    // A whole year of Charles I, running from his accession anniversary, 27 March, to the day
    // before the next one.
    EXPECT_EQ(span(Julian(1633, 6, 3)), "27 March 1633 - 26 March 1634");
    // 12 Charles II counts from 30 January 1649, so that year would have begun on 30 January 1660.
    // The reign's first day, 29 May 1660, cuts its start.
    EXPECT_EQ(span(Julian(1660, 6, 1)), "29 May 1660 - 29 January 1661");
    // Edward V's only year is cut at both ends: it begins on his accession and ends on the reign's
    // last day, long before any anniversary.
    EXPECT_EQ(span(Julian(1483, 5, 1)), "9 April 1483 - 25 June 1483");
    EXPECT_EQ(span(Julian(1201, 5, 10)), "3 May 1201 - 22 May 1202");  // 3 John: Ascension to Ascension
    EXPECT_EQ(span(Julian(1555, 7, 10)), "6 July 1555 - 24 July 1555");  // 1 & 3 Philip and Mary
    // The year running from 27 March 1648 ends early, on 30 January 1649, the last day of the
    // reign.
    EXPECT_EQ(span(Julian(1649, 1, 30)), "27 March 1648 - 30 January 1649");
}

// Holds what one reading of a written regnal date gave. `days` are formatted with a calendar
// letter so that expected values read as dates. `regnal` receives, through the pointer passed to
// FindRegnalDate, the regnal year text of each reading.
struct Read {
    std::vector<std::string> days;  // "J 1633-06-03"
    std::vector<std::string> regnal;
    std::string explanation;
};

// Parses first. A text that is not a regnal form never reaches the table and gets a fixed
// explanation that no expected sentence uses.
Read ReadRegnal(const std::string& region, const std::string& text) {
    const Shipped& s = Data();
    Read out;
    const auto parsed = ParseRegnalDate(text, g_monthNames);
    if (!parsed) {
        out.explanation = "(not a regnal form)";
        return out;
    }
    const auto index = FindRegionByName(s.history.regions, region);
    // A region name that is not among the loaded regions is passed as a null region. The name
    // itself still goes to FindRegnalDate, which uses it to choose the realms and to word its
    // message.
    const CRegion* r = index ? &s.history.regions[*index] : nullptr;
    const WrittenDateLookup lookup =
        FindRegnalDate(s.table, r, region, *parsed, text, s.history.eras, s.history.styles, g_monthNames, &out.regnal);
    for (const Reading& reading : lookup.readings) {
        // One threshold decides both the calendar used to split the day into fields and the letter
        // written before them, so the letter always names the calendar in which the fields are
        // given.
        const CalendarDate d = reading.jd < 2361221.5 ? JDToJulian(reading.jd) : JDToGregorian(reading.jd);
        char buffer[32];
        // snprintf writes at most `sizeof buffer` bytes, including the terminating NUL.
        std::snprintf(buffer, sizeof buffer, "%c %d-%02d-%02d", reading.jd < 2361221.5 ? 'J' : 'G', d.year, d.month, d.day);
        out.days.emplace_back(buffer);
    }
    out.explanation = lookup.explanation;
    return out;
}

// Written regnal dates to days; each form and each trap once.
TEST(RegnalDates, ReadToEveryDay) {
    struct Case {
        const char* region;
        const char* text;
        std::vector<std::string> days;
    };
    // Expected days are compared as ordered vectors, so the order of the readings is part of each
    // expectation.
    const Case cases[] = {
        {"United Kingdom", "3 June 9 Charles I", {"J 1633-06-03"}},
        {"United Kingdom", "3 June 9 Car. I", {"J 1633-06-03"}},
        {"United Kingdom", "3 Jun 9 Chas. I", {"J 1633-06-03"}},
        {"United Kingdom", "3 June anno regni regis Caroli primi nono", {"J 1633-06-03"}},
        // "Caroli" alone is Charles I, II and III: Charles II's 9th year fell before his reign, and
        // the reigning king's years run on.
        {"United Kingdom", "3 June anno nono Caroli", {"J 1633-06-03", "G 2031-06-03"}},
        {"United Kingdom", "1 February 9 Charles I", {"J 1634-02-01"}},  // 1 February 1633 Old Style
        {"United Kingdom", "1 June 12 Charles II", {"J 1660-06-01"}},
        {"United Kingdom", "1 May 1 William and Mary", {"J 1689-05-01"}},
        {"United Kingdom", "1 May 1 W. & M.", {"J 1689-05-01"}},
        {"United Kingdom", "1 January 1 & 2 Philip and Mary", {"J 1555-01-01"}},
        {"United Kingdom", "20 July 1 and 3 Phil. & Mar.", {"J 1555-07-20"}},
        {"United Kingdom", "10 May 3 John", {"J 1201-05-10", "J 1202-05-10"}},  // from 3 May 1201 to 22 May 1202
        {"United Kingdom", "1 November 49 Henry VI", {"J 1470-11-01"}},
        {"United Kingdom", "1 November anno regni regis Henrici sexti quadragesimo nono", {"J 1470-11-01"}},
        {"United Kingdom", "1 November 1 William I", {"J 1066-11-01", "J 1067-11-01"}},  // two readings
        {"United Kingdom", "10 July 1 Jane", {"J 1553-07-10"}},
        {"United Kingdom", "1 May 1 Mar.", {"J 1554-05-01"}},  // Mary, not the first of March
        {"Scotland", "1 May 36 James VI", {"J 1603-05-01"}},
        {"Scotland", "1 May 36 Jac. VI", {"J 1603-05-01"}},
        {"United Kingdom", "25 June 63 Vict.", {"G 1899-06-25"}},  // 63 Vict. ended on 19 June 1900
        {"United Kingdom", "8 September 71 Elizabeth II", {"G 2022-09-08"}},
        {"United Kingdom", "8 September 1 Charles III", {"G 2022-09-08"}},
        {"United Kingdom", "1 March anno regni reginae Elizabethae secundae septuagesimo primo", {"G 2022-03-01"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.region) + ": " + c.text);
        const Read r = ReadRegnal(c.region, c.text);
        EXPECT_EQ(r.days, c.days) << r.explanation;
    }
    // The order here is the order of the lookup's readings. The battle reading comes first, unlike
    // the day-to-year text in OfPublishedDays, where "1 William I" for the coronation reading
    // comes first.
    const Read two = ReadRegnal("United Kingdom", "1 November 1 William I");
    EXPECT_EQ(two.regnal, (std::vector<std::string>{"1 William I (years from 14 October 1066)", "1 William I"}));
}

// Every case must give no day, and its explanation must match the whole sentence exactly,
// including the quoted input and the dates of the span that was searched.
TEST(RegnalDates, SayWhyNoDayMatches) {
    struct Case {
        const char* region;
        const char* text;
        const char* sentence;
    };
    // The cases cover the ways a date can miss: a day of the month outside a year cut by its
    // reign, a year that lies before the reign, a text with no day, a joint reign written with one
    // number, a name that is unknown in this region, a year that was never reached, and a region
    // without realms.
    const Case cases[] = {
        {"United Kingdom", "1 July 1 Edward V",
         "\"1 July 1 Edward V\": the 1st year of Edward V ran from 9 April 1483 to 25 June 1483, which holds no 1 July."},
        {"United Kingdom", "1 May 12 Charles II",
         "\"1 May 12 Charles II\": the 12th year of Charles II ran from 29 May 1660 to 29 January 1661, which holds no "
         "1 May."},
        {"United Kingdom", "1 May 5 Charles II",
         "\"1 May 5 Charles II\": the 5th year of Charles II (from 30 January 1653) falls outside the reign (29 May 1660 "
         "to 6 February 1685)."},
        {"United Kingdom", "9 Charles I", "\"9 Charles I\": the 9th year of Charles I ran from 27 March 1633 to 26 March 1634."},
        {"United Kingdom", "1 January 1 Philip and Mary",
         "\"1 January 1 Philip and Mary\": the years of Philip and Mary are written with two numbers, as \"1 & 2 Philip "
         "and Mary\"."},
        {"United Kingdom", "1 May 3 James VI",
         "\"1 May 3 James VI\": no sovereign whose regnal years United Kingdom counted is written so."},
        // A year no reign reached is answered as a regnal date, not as a day of the month.
        {"United Kingdom", "100 Charles III", "\"100 Charles III\": Charles III had no 100th year."},
        {"United Kingdom", "3 June 150 Charles I", "\"3 June 150 Charles I\": Charles I had no 150th year."},
        {"Italy", "1 May 3 Charles I",
         "\"1 May 3 Charles I\": regnal years are known for United Kingdom, Scotland, Ireland, not for Italy."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Read r = ReadRegnal(c.region, c.text);
        EXPECT_TRUE(r.days.empty());
        EXPECT_EQ(r.explanation, c.sentence);
    }
}

// The table is asked for only when the text has a regnal form, and a text that names no
// sovereign is left to the written-date reader's own message.
TEST(RegnalDates, TryRegnalDateAsksForTheTableOnlyForARegnalForm) {
    // The lambda counts how often the lazy source is asked for the table. Checking the count shows
    // that texts without a regnal shape are turned down before the table is needed.
    const Shipped& s = Data();
    int asked = 0;
    const ReignTableSource reigns = [&]() -> const ReignTable& {
        ++asked;
        return s.table;
    };
    const auto tryText = [&](const char* text) {
        return TryRegnalDate(reigns, s.history.regions, "United Kingdom", text, s.history.eras, s.history.styles,
                             g_monthNames);
    };
    EXPECT_FALSE(tryText("banana").has_value());
    EXPECT_FALSE(tryText("").has_value());
    EXPECT_EQ(asked, 0);
    // This text has the shape of a year followed by a name, so the table is loaded and searched.
    // Because no sovereign is named that way, the result is empty rather than a regnal failure
    // message.
    EXPECT_FALSE(tryText("30 Smarch 1750").has_value());  // read as year 30 of "Smarch 1750": no such sovereign
    EXPECT_EQ(asked, 1);
    const auto found = tryText("3 June 9 Charles I");
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->readings.size(), 1u);
}

// Without Data/Reigns.txt a text meant as a regnal date says that the reigns are not loaded;
// one that only has the form by chance ("30 Smarch 1750") is left to the written-date reader.
TEST(RegnalDates, WithoutTheTableARegnalDateSaysSo) {
    const Shipped& s = Data();
    // A default-built table stands in for an absent Reigns.txt. The source hands it out, so
    // TryRegnalDate has to tell "no reigns loaded" apart from "no match".
    const ReignTable empty;
    const ReignTableSource reigns = [&]() -> const ReignTable& { return empty; };
    const auto tryText = [&](const char* text) {
        return TryRegnalDate(reigns, s.history.regions, "United Kingdom", text, s.history.eras, s.history.styles,
                             g_monthNames);
    };
    // Four shapes that need no table to be recognised: day, month and number form; a bare
    // abbreviation; a joint reign with two numbers; and the Latin form without a day.
    for (const char* text : {"3 June 9 Charles I", "9 Car. I", "1 & 2 Philip and Mary", "anno regni regis Caroli nono"}) {
        const auto said = tryText(text);
        ASSERT_TRUE(said.has_value()) << text;
        EXPECT_TRUE(said->readings.empty());
        // Every recognised form gets an empty reading list plus this one sentence, which quotes
        // the input and names the missing file.
        EXPECT_EQ(said->explanation, "\"" + std::string(text) +
                                         "\" is read as a regnal date, but the reigns are not loaded: Data/Reigns.txt is "
                                         "missing or holds no reign.");
    }
    EXPECT_FALSE(tryText("30 Smarch 1750").has_value());
}

TEST(RegnalDates, LatinOrdinalsAndFormsThatAreNone) {
    struct Case {
        const char* ordinal;
        int year;
    };
    // Compound ordinals are accepted in either order ("decimo tertio" and "tertio decimo" are both
    // 13), with or without "et". Subtractive forms count down from the next ten: "duodevicesimo"
    // is 20 minus 2, giving 18, and "undetricesimo" is 30 minus 1, giving 29.
    const Case cases[] = {{"primo", 1},           {"undecimo", 11},          {"decimo tertio", 13}, {"tertio decimo", 13},
                          {"duodevicesimo", 18},  {"undevicesimo", 19},      {"vigesimo", 20},      {"vicesimo et primo", 21},
                          {"undetricesimo", 29},  {"sexagesimo tertio", 63}, {"septuagesimo", 70}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ordinal);
        const auto parsed = ParseRegnalDate(std::string("anno regni regis Georgii tertii ") + c.ordinal, g_monthNames);
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(parsed->year, c.year);
        // The parsed name is lower-cased and keeps the regnal number in words ("tertii"). The
        // ordinal that follows the name is the year.
        EXPECT_EQ(parsed->name, "georgii tertii");
    }
    // (A year of three figures is read, "100 Charles I", and answered as a regnal date: see
    // SayWhyNoDayMatches.)
    for (const char* none : {"", "anno", "anno regni nono", "9", "1 & Charles I", "anno Caroli centesimo",
                             "1000 Charles I"}) {
        SCOPED_TRACE(none);
        EXPECT_FALSE(ParseRegnalDate(none, g_monthNames).has_value());
    }
}

// The reader's faults: each names its line, and the lines after it are still read.
TEST(ReignsFile, FaultsNameTheirLineAndTheRestIsRead) {
    // The seven fields, separated by '|', are: realm, sovereign, first day, last day (or "-"), the
    // rule for the year's start, the Latin name, and abbreviations separated by commas.
    const std::string good = "England | Charles I | 1625-03-27 Julian | 1649-01-30 Julian | accession | Caroli | Car.\n";
    struct Case {
        std::string line;
        const char* message;
    };
    const Case cases[] = {
        {"England | Charles I | 1625-03-27 Julian", "needs 7 fields split by '|'"},
        {"England | | 1625-03-27 Julian | - | accession | - | -", "empty field: name"},
        {"England | X | 1625-03-27 | - | accession | - | -", "needs YYYY-MM-DD and \"Julian\" or \"Gregorian\""},
        {"England | X | 1625-02-30 Julian | - | accession | - | -", "no such Julian date: 1625-02-30"},
        {"England | X | 1800-01-01 Julian | - | accession | - | -", "a Julian date after 2 September 1752"},
        {"England | X | 1752-09-10 Gregorian | - | accession | - | -", "a Gregorian date before 14 September 1752"},
        {"England | X | 1625-03-27 Julian | 1625-03-26 Julian | accession | - | -", "the last day comes before the first"},
        {"England | X | 1625-03-27 Julian | - | from 1626-01-01 Julian | - | -", "begins after the first day"},
        {"England | X | 1625-03-27 Julian | - | every Tuesday | - | -", "years \"every Tuesday\""},
        {"England | X | 1199-05-26 Julian | - | Ascension Day | - | -", "Ascension Day (in 1199: 27 May 1199)"},
        {"England | X | 1625-03-27 Julian | - | accession; from 1600-01-01 Julian | - | -", "\"; or from DATE\""},
        {"region Narnia = England", "\"Narnia\" is none of the regions"},
        {"region Scotland England", "region line needs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ReignTable table;
        std::ostringstream errors;
        const ReignsLoadResult r = LoadReigns("# a comment\n\n" + c.line + "\n" + good, "R.txt", table, errors);
        EXPECT_EQ(r.faults, 1);
        EXPECT_EQ(r.firstFaultLine, 3);
        EXPECT_THAT(errors.str(), HasSubstr("R.txt:3: "));
        EXPECT_THAT(errors.str(), HasSubstr(c.message));
        ASSERT_EQ(table.reigns.size(), 1u);
        // `line` records the line each reign came from. That is how a later duplicate can name the
        // line of its first copy, as in the next test.
        EXPECT_EQ(table.reigns[0].line, 4);
    }
    // A line too long for any reign is refused, not held.
    ReignTable table;
    std::ostringstream errors;
    const ReignsLoadResult r = LoadReigns(std::string(70000, 'x') + "\n" + good, "R.txt", table, errors);
    EXPECT_EQ(r.firstFaultLine, 1);
    EXPECT_THAT(errors.str(), HasSubstr("R.txt:1: line longer than 65536 bytes"));
    EXPECT_EQ(table.reigns.size(), 1u);
}

// Text that is no text: a line that is not UTF-8 or holds a control character is refused with
// its line number and the rest read; a file with a NUL byte (a program, an image) is one line,
// not a fault a line; a byte-order mark is accepted. Repeats and unknown realms are reported.
TEST(ReignsFile, BadTextRepeatsAndUnknownRealmsAreReported) {
    // A region line ties a region name to a realm. Reigns of a realm that no region line names are
    // refused.
    const std::string region = "region United Kingdom = England\n";
    const std::string good = "England | Charles I | 1625-03-27 Julian | 1649-01-30 Julian | accession | Caroli | Car.\n";
    struct Case {
        std::string text;
        const char* message;  // at line 2
        std::size_t reigns;
    };
    const Case cases[] = {
        {region + "England | Charles \xff | 1625-03-27 Julian | - | accession | - | -\n" + good,
         "R.txt:2: not valid UTF-8; the line is left out", 1},
        {region + "England | Charles\x1b[31m | 1625-03-27 Julian | - | accession | - | -\n" + good,
         "R.txt:2: a control character (byte 0x1B); the line is left out", 1},
        {region + "England | Charles I | 1625-03-27 Julian | - | accession | Caroli | Car., Chas., Car.\n",
         "R.txt:2: the abbreviation \"Car.\" is given twice", 1},
        {region + good + good, "R.txt:3: the same reign as line 2 (Charles I, from the same day); left out", 1},
        {region + "Englnd | Charles I | 1625-03-27 Julian | - | accession | - | -\n",
         "R.txt:2: realm \"Englnd\" is named by no region line", 1},
        {region + "region United Kingdom = Scotland\n" + good, "R.txt:2: region United Kingdom has a region line already", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ReignTable table;
        std::ostringstream errors;
        const ReignsLoadResult r = LoadReigns(c.text, "R.txt", table, errors);
        EXPECT_EQ(r.faults, 1) << errors.str();
        EXPECT_THAT(errors.str(), HasSubstr(c.message));
        EXPECT_EQ(table.reigns.size(), c.reigns);
    }
    // A byte-order mark: no fault.
    {
        ReignTable table;
        std::ostringstream errors;
        // The mark sits before the first line's text and is skipped. If it were not, the region
        // line would start with foreign bytes and the realm check would fail.
        const ReignsLoadResult r = LoadReigns("\xEF\xBB\xBF" + region + good, "R.txt", table, errors);
        EXPECT_EQ(r.faults, 0) << errors.str();
        EXPECT_EQ(table.reigns.size(), 1u);
        EXPECT_EQ(table.regions.size(), 1u);
    }
    // A binary file: one line.
    {
        ReignTable table;
        std::ostringstream errors;
        std::string binary = "ELF\n\n";
        binary += std::string(1, '\0') + std::string(5000, '|') + "\n" + good;
        LoadReigns(binary, "R.txt", table, errors);
        EXPECT_EQ(errors.str(), "R.txt:3: not a text file (a NUL byte at line 3); nothing read\n");
        EXPECT_TRUE(table.reigns.empty());
    }
}

// A second reading whose count begins after the reign's first day has no year before it (an
// input the fuzzer found: the day was given a year 0).
TEST(RegnalYears, ASecondReadingBeginsOnItsOwnEpoch) {
    ReignTable table;
    std::ostringstream errors;
    // The reign starts on 25 December 1065, and its second reading counts from 14 October 1066.
    LoadReigns("region United Kingdom = England\n"
               "England | William I | 1065-12-25 Julian | 1087-09-09 Julian | accession; or from 1066-10-14 Julian | - | -\n",
               "R.txt", table, errors);
    ASSERT_EQ(errors.str(), "");
    // On the reign's first day, only the accession reading has a year. The second reading's count
    // has not begun, so it adds nothing here rather than a year 0.
    EXPECT_EQ(RegnalYearsText(table, "United Kingdom", Julian(1065, 12, 25)), "1 William I");
    // A year later the accession count is at 2, and the second reading, a little over two months
    // into its first year, shows 1.
    EXPECT_EQ(RegnalYearsText(table, "United Kingdom", Julian(1066, 12, 25)),
              "2 William I; 1 William I (years from 14 October 1066)");
}

TEST(ReignsFile, AFolderOrAMissingFileLoadsNothing) {
    ReignTable table;
    std::ostringstream errors;
    // A missing file is not opened and writes no message at all.
    EXPECT_FALSE(LoadReigns(std::filesystem::path("/nonexistent/Reigns.txt"), table, errors).opened);
    EXPECT_EQ(errors.str(), "");
    // A directory cannot be read as a file: `opened` is false and the message starts with the
    // path. The test assumes /tmp exists as a directory.
    EXPECT_FALSE(LoadReigns(std::filesystem::path("/tmp"), table, errors).opened);
    EXPECT_THAT(errors.str(), HasSubstr("/tmp: "));
    // After both calls the table is still empty, so neither failed open left partial data in it.
    EXPECT_TRUE(table.Empty());
}

}  // namespace
