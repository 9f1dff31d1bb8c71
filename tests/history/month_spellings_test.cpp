// The spelling catalogue (Data/Spellings.txt) and the forms documents write, read in regions
// and in calendars.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "calendar_astro/calendar_registry.h"
#include "history/core/written_dates/date_text_reader.h"
#include "history/core/written_dates/month_spellings.h"
#include "history/core/written_dates/written_calendar_date.h"
#include "history_test_util.h"

using namespace chronel;
using namespace chronel::testing_history;

namespace {

std::string ShippedSpellingsText() {
    std::ifstream in(std::string(CHRONEL_SOURCE_DIR) + "/Data/Spellings.txt");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(MonthSpellings, ShippedFileReadsWithoutFaults) {
    MonthSpellings catalogue;
    std::ostringstream errors;
    EXPECT_EQ(ReadMonthSpellings(ShippedSpellingsText(), "Spellings.txt", catalogue, errors), 0u) << errors.str();
    EXPECT_GT(catalogue.size(), 250u);
}

TEST(MonthSpellings, FoldingIgnoresCaseAccentsMarksHyphensAndSpacing) {
    for (const char* typed : {"Rabi' al-awwal", "Rabiʻ al-Awwal", "RABI AL AWWAL", "Rabi’al-Awwal", "rabiʿ al‐awwal"}) {
        EXPECT_EQ(FoldSpelling(typed), FoldSpelling("rabialawwal")) << typed;
    }
    EXPECT_EQ(FoldSpelling("Kânun-ı evvel"), "kanunievvel");
    EXPECT_EQ(FoldSpelling("Teşrinievvel"), "tesrinievvel");
    EXPECT_EQ(FoldSpelling("Jänner"), "janner");
    EXPECT_EQ(FoldSpelling("Vendémiaire"), "vendemiaire");
}

// Faulty lines are reported with file and line, and skipped; the good lines still count.
TEST(MonthSpellings, FaultyLinesAreReportedWithFileAndLine) {
    const std::string text =
        "[hebrew: English]\n"            // 1
        "source: a book\n"               // 2
        "Tevet = Teveth, Tebeth\n"       // 3
        "Tebet\n"                        // 4: no '='
        "Smarch = Smarch\n"              // 5: no such month
        "Shevat = Shebat, , Sebat\n"     // 6: empty spelling
        "[klingon: Klingon]\n"           // 7: no such calendar
        "Av = Ab\n"                      // 8: outside a block (the last one was refused)
        "[julian: Latin]\n"              // 9: names no source (reported at its header)
        "December = Xbris\n"             // 10
        "[julian]\n";                    // 11: no language
    MonthSpellings catalogue;
    std::ostringstream errors;
    EXPECT_EQ(ReadMonthSpellings(text, "S.txt", catalogue, errors), 7u);
    const std::string e = errors.str();
    for (const char* where : {"S.txt:4:", "S.txt:5:", "S.txt:6:", "S.txt:7:", "S.txt:8:", "S.txt:9:", "S.txt:11:"})
        EXPECT_NE(e.find(where), std::string::npos) << where << " in\n" << e;
    ASSERT_EQ(catalogue.Find("TEBETH").size(), 1u);
    EXPECT_EQ(catalogue.Find("TEBETH")[0].name, "Tevet");
    EXPECT_EQ(catalogue.Find("xbris").size(), 1u);
    EXPECT_TRUE(catalogue.Find("Sebat").empty());
}

// Forms documents write, read in a region: each with its day (Gregorian) from a published
// conversion.
TEST(MonthSpellings, RegionDatesAsDocumentsWriteThem) {
    const Catalogues c;
    struct Case {
        const char* region;
        const char* text;
        int day, month, year;  // Gregorian
        const char* source;
    } cases[] = {
        // The program's own row for Turkey, 5 February 1839 (tabular Islamic, as the row shows it).
        {"Turkey", "21 Dhu al-Qa'da 1254", 5, 2, 1839, "the row itself; tabular Islamic calendar"},
        {"Turkey", "21 Zilkade 1254", 5, 2, 1839, "the same day, Ottoman month name"},
        {"Turkey", "21 Dhu'l-Qa'da 1254", 5, 2, 1839, "the same day, another transliteration"},
        {"Turkey", "21 Dhu al-Qa'da 1254 A.H.", 5, 2, 1839, "the same day with its era mark"},
        {"United Kingdom", "10 February 1750 A.D.", 21, 2, 1751, "the Lady Day year (Calendar Act 1750)"},
        // The Young Turk Revolution: 10 Temmuz 1324 (Rumi) = 23 July 1908.
        {"Turkey", "10 Temmuz 1324", 23, 7, 1908, "Wikipedia, \"Young Turk Revolution\""},
        // The last Rumi day of the old count: 15 Şubat 1332 = 28 February 1917 (Gregorian).
        {"Turkey", "15 Şubat 1332", 28, 2, 1917, "Wikipedia, \"Rumi calendar\" (the law of 1917)"},
        {"Turkey", "15 Subat 1332", 28, 2, 1917, "the same without Turkish letters"},
        // The fall of Robespierre: 9 Thermidor an II = 27 July 1794.
        {"France", "9 Thermidor an II", 27, 7, 1794, "Wikipedia, \"Thermidorian Reaction\""},
        {"France", "9 thermidor l'an II", 27, 7, 1794, "the same"},
        // 18 Brumaire VIII = 9 November 1799.
        {"France", "18 brumaire an VIII", 9, 11, 1799, "Wikipedia, \"Coup of 18 Brumaire\""},
        // 1 Vendémiaire I = 22 September 1792.
        {"France", "1er Vendémiaire an I", 22, 9, 1792, "Wikipedia, \"French Republican calendar\""},
        {"France", "1er Vendemiaire an I", 22, 9, 1792, "the same without accents"},
        // Jour de la Révolution an III (the leap day of year III) = 22 September 1795.
        {"France", "jour de la Révolution an III", 22, 9, 1795, "Wikipedia, \"French Republican calendar\""},
        {"France", "Jour de la Vertu an II", 17, 9, 1794, "Wikipedia, \"French Republican calendar\""},
        // A Latin register abbreviation, Bavaria (Gregorian from 1583): 10 Xbris 1700.
        {"Bavaria (Bayern)", "10 Xbris 1700", 10, 12, 1700, "the Gregorian calendar"},
        {"Bavaria (Bayern)", "10 Decembris 1700", 10, 12, 1700, "the Gregorian calendar"},
        {"Bavaria (Bayern)", "10 Christmonat 1700", 10, 12, 1700, "the Gregorian calendar"},
    };
    for (const Case& k : cases) {
        const DateTextLookup read = LookUpDateText(ShippedRegions(), k.region, k.text, "", nullptr, c.eras, c.styles,
                                                   kMonthNames);
        ASSERT_TRUE(read.lookup) << k.text << ": " << read.error;
        ASSERT_EQ(read.lookup->readings.size(), 1u) << k.text << ": " << read.lookup->explanation;
        EXPECT_EQ(read.lookup->readings[0].jd, GregorianToJD(k.day, k.month, k.year)) << k.text << " (" << k.source << ")";
    }
}

// "Nisan" is the Hebrew month and the Rumi April: in Turkey only the second was written.
TEST(MonthSpellings, AWordOfTwoMonthsIsReadAsEachTheRegionUsed) {
    const Catalogues c;
    const DateTextLookup read =
        LookUpDateText(ShippedRegions(), "Turkey", "1 Nisan 1320", "", nullptr, c.eras, c.styles, kMonthNames);
    ASSERT_TRUE(read.lookup);
    ASSERT_EQ(read.lookup->readings.size(), 1u) << read.lookup->explanation;
    EXPECT_EQ(read.lookup->readings[0].jd, JulianToJD(1, 4, 1904));
}

TEST(MonthSpellings, ARefusedMonthNamesTheClosestSpellings) {
    const Catalogues c;
    const DateTextLookup read =
        LookUpDateText(ShippedRegions(), "Turkey", "21 Zilkadde 1254", "", nullptr, c.eras, c.styles, kMonthNames);
    EXPECT_NE(read.error.find("Did you mean \"Zilkade\""), std::string::npos) << read.error;
    const CalendarDateParse hebrew = ReadCalendarDate(*FindCalendar("hebrew"), "4 Tevett 5787");
    EXPECT_FALSE(hebrew.date);
    EXPECT_NE(hebrew.error.find("Did you mean \"Tevet\""), std::string::npos) << hebrew.error;
}

// Forms documents write, read in a calendar: each the same day as the calendar's own form.
TEST(MonthSpellings, CalendarDatesAsDocumentsWriteThem) {
    struct Case {
        const char* key;
        const char* text;
        const char* same;  // the calendar's own form of the day
    } cases[] = {
        {"hebrew", "4 Teveth 5787", "4 Tevet 5787"},
        {"hebrew", "4 tebeth 5787 AM", "4 Tevet 5787"},
        {"hebrew", "14 Adar Sheni 5784", "14 Adar II 5784"},
        {"hebrew", "14 Adar Rishon 5784", "14 Adar I 5784"},
        {"hebrew", "Tevet 4, 5787", "4 Tevet 5787"},
        {"hebrew", "the 4th of Tevet 5787", "4 Tevet 5787"},
        {"islamic", "12 Rabiʻ al-Awwal 1446", "12 Rabi' al-awwal 1446"},
        {"islamic", "12 Rabi' I 1446 AH", "12 Rabi' al-awwal 1446"},
        {"islamic", "1 Ramadhan 1445 A.H.", "1 Ramadan 1445"},
        {"islamic", "1 Ramazan 1445", "1 Ramadan 1445"},
        {"islamic", "10 Zilhicce 1445", "10 Dhu al-Hijja 1445"},
        {"ummAlQura", "1 Ramadan 1445 AH", "1 Ramadan 1445"},
        {"ethiopic", "Yekatit 12 1929", "12 Yekatit 1929"},
        {"ethiopic", "12 Yekatit 1929 E.C.", "12 Yekatit 1929"},
        {"persian", "1 Farvardin 1403 SH", "1 Farvardin 1403"},
        {"persian", "1 Farvardin 1403 AP", "1 Farvardin 1403"},
        {"bahai", "1 Bahá 181 BE", "1 Bahá 181"},
        {"coptic", "1 Thout 1741 A.M.", "1 Thout 1741"},
        {"frenchRepublican", "9 Thermidor an II", "9 Thermidor 2"},
        {"frenchRepublican", "jour de la Révolution an III", "6 13 3"},
        {"gregorian", "February 10, 1750", "10 February 1750"},
        {"gregorian", "10th February 1750 AD", "10 February 1750"},
        {"julian", "10 Febr. 1750", "10 February 1750"},
        {"julian", "10 Jänner 1750", "10 January 1750"},
        {"julian", "10 7bris 1750", "10 September 1750"},
        {"chinese", "Day 5 of month 11, year 43 of cycle 78 (bingwu)", "78:43-11-5"},
        {"mayan", "9.12.11.5.18 6 Etz'nab' 11 Yax", "9.12.11.5.18"},
    };
    for (const Case& k : cases) {
        const CalendarSystem* calendar = FindCalendar(k.key);
        ASSERT_NE(calendar, nullptr) << k.key;
        const CalendarDateParse read = ReadCalendarDate(*calendar, k.text);
        const CalendarDateParse own = ReadCalendarDate(*calendar, k.same);
        ASSERT_TRUE(read.date) << k.key << " " << k.text << ": " << read.error;
        ASSERT_TRUE(own.date) << k.key << " " << k.same << ": " << own.error;
        EXPECT_EQ(calendar->ToDayNumber(*read.date).day, calendar->ToDayNumber(*own.date).day) << k.key << " " << k.text;
    }
}

// An era mark of another calendar, and a Calendar Round that is not the Long Count's, are
// refused with a sentence, never read as another date.
TEST(MonthSpellings, ContradictionsAreRefusedWithASentence) {
    struct Case {
        const char* key;
        const char* text;
        const char* sentence;
    } cases[] = {
        {"hebrew", "4 Tevet 5787 AH", "\"AH\" marks years of the Islamic (tabular) calendar, not of the Hebrew calendar."},
        {"islamic", "1 Ramadan 1445 BE", "\"BE\" marks years of the Bahá'í (Badí') calendar, not of the Islamic (tabular) calendar."},
        {"mayan", "9.12.11.5.18 6 Etz'nab' 12 Yax", "The Long Count 9.12.11.5.18 falls on 6 Etz'nab' 11 Yax, not on 6 Etz'nab' 12 Yax."},
    };
    for (const Case& k : cases) {
        const CalendarDateParse read = ReadCalendarDate(*FindCalendar(k.key), k.text);
        EXPECT_FALSE(read.date) << k.text;
        EXPECT_EQ(read.error, k.sentence);
    }
}

}  // namespace
