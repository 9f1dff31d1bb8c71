// The Maya Long Count with its Tzolk'in and Haab': the zero, dates before it, the Wayeb', the
// written form, and 700 days as python3-convertdate gives them (correlation 584283).
#include "calendar/mayan_calendar.h"

#include <array>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "calendar/day_numbers.h"

using namespace chronel;

namespace {

constexpr DayNumber kZero = 584283;

std::string Field(const MayanCalendar& maya, DayNumber n, const std::string& key) {
    for (const CalendarField& f : maya.Fields(maya.FromDayNumber(n)))
        if (f.key == key) return std::get<std::string>(f.value);
    return "(no " + key + ")";
}

// Days of the fixture made by mayan_calendar_fixture.py (python3-convertdate mayan): around the
// zero, the turns of baktuns 1 to 20, two Haab' years, and random days from 4800 BC to AD 9999.
// convertdate writes no Long Count before the zero; the Tzolk'in and Haab' are checked there too.
TEST(MayanCalendar, AgreesWithConvertdateOnEveryFixtureDay) {
    // The names in the order of the fixture's places, as this calendar spells them.
    const std::array<const char*, 20> tzolkin = {"Imix", "Ik'",    "Ak'bal", "K'an",   "Chikchan", "Kimi",     "Manik'",
                                                 "Lamat", "Muluk", "Ok",     "Chuwen", "Eb",       "Ben",      "Ix",
                                                 "Men",  "Kib'",   "Kab'an", "Etz'nab'", "Kawak",  "Ajaw"};
    const std::array<const char*, 19> haab = {"Pop", "Wo'", "Sip", "Sotz'", "Sek", "Xul", "Yaxk'in", "Mol", "Ch'en", "Yax",
                                              "Sak'", "Keh", "Mak", "K'ank'in", "Muwan", "Pax", "K'ayab", "Kumk'u", "Wayeb'"};
    std::ifstream file(std::string(CHRONEL_SOURCE_DIR) + "/tests/calendar/mayan_calendar_dates.txt");
    ASSERT_TRUE(file) << "fixture missing";
    const MayanCalendar maya;
    std::string line;
    int checked = 0, longCounts = 0;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream in(line);
        DayNumber n = 0;
        std::array<std::string, 5> places;
        int tzolkinNumber = 0, tzolkinName = 0, haabDay = 0, haabMonth = 0;
        ASSERT_TRUE(in >> n >> places[0] >> places[1] >> places[2] >> places[3] >> places[4] >> tzolkinNumber >> tzolkinName >>
                    haabDay >> haabMonth)
            << line;
        EXPECT_EQ(Field(maya, n, "tzolkin"), std::to_string(tzolkinNumber) + " " + tzolkin.at(static_cast<std::size_t>(tzolkinName)))
            << line;
        EXPECT_EQ(Field(maya, n, "haab"), std::to_string(haabDay) + " " + haab.at(static_cast<std::size_t>(haabMonth))) << line;
        if (places[0] != "-") {
            const std::string longCount = places[0] + "." + places[1] + "." + places[2] + "." + places[3] + "." + places[4];
            EXPECT_EQ(Field(maya, n, "longCount"), longCount) << line;
            const auto typed = maya.ParseNumeric(longCount);
            ASSERT_TRUE(typed) << line;
            EXPECT_EQ(maya.ToDayNumber(*typed).day, n) << line;
            ++longCounts;
        }
        ++checked;
    }
    EXPECT_EQ(checked, 700);
    EXPECT_GT(longCounts, 400);
}

TEST(MayanCalendar, TheZeroAndTheDaysBeforeIt) {
    struct Case {
        DayNumber day;
        CalendarDay date;
        const char* text;
    };
    const Case cases[] = {
        {kZero, {0, 0, 0}, "0.0.0.0.0 4 Ajaw 8 Kumk'u"},
        {kZero + 1, {0, 0, 1}, "0.0.0.0.1 5 Imix 9 Kumk'u"},
        {kZero - 1, {-1, 17, 19}, "-1.19.19.17.19 3 Kawak 7 Kumk'u"},
        {kZero - 144000, {-400, 0, 0}, "-1.0.0.0.0 5 Ajaw 18 Mol"},
        // The range's first day, 1 March 4801 BC.
        {-32044, {-1713, 17, 13}, "-5.14.7.17.13 7 Ben 1 Mol"},
    };
    const MayanCalendar maya;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(maya.FromDayNumber(c.day), c.date);
        EXPECT_EQ(maya.ToDayNumber(c.date).day, c.day);
        EXPECT_EQ(maya.Format(c.date), c.text);
        const std::string longCount = std::string(c.text).substr(0, std::string(c.text).find(' '));
        EXPECT_EQ(maya.ParseNumeric(longCount), c.date);
    }
    // The zero is 11 August 3114 BC in the proleptic Gregorian calendar (astronomical -3113).
    EXPECT_EQ(static_cast<DayNumber>(GregorianToJD(11, 8, -3113) + 0.5), kZero);
    // A Calendar Round (52 Haab' years, 73 Tzolk'in cycles) before the zero: 4 Ajaw 8 Kumk'u again.
    EXPECT_EQ(maya.DayName(kZero - 18980), "4 Ajaw");
    EXPECT_EQ(Field(maya, kZero - 18980, "haab"), "8 Kumk'u");
}

TEST(MayanCalendar, WayebHasFiveDaysThenPopBegins) {
    const MayanCalendar maya;
    // 8 Kumk'u + 12 days = 0 Wayeb'.
    const char* expected[] = {"19 Kumk'u", "0 Wayeb'", "1 Wayeb'", "2 Wayeb'", "3 Wayeb'", "4 Wayeb'", "0 Pop"};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(Field(maya, kZero + 11 + i, "haab"), expected[i]);
}

TEST(MayanCalendar, UinalsHaveTwentyKinsFromZero) {
    const MayanCalendar maya;
    const std::vector<CalendarMonth> uinals = maya.MonthsOf(5200);
    ASSERT_EQ(uinals.size(), 18u);
    for (const CalendarMonth& u : uinals) {
        EXPECT_EQ(u.days, 20);
        EXPECT_EQ(u.firstDay, 0);
    }
    EXPECT_EQ(uinals[17].name, "uinal 17");
    EXPECT_FALSE(maya.ToDayNumber({5200, 0, 20}).day);
    EXPECT_FALSE(maya.ToDayNumber({5200, 18, 0}).day);
    EXPECT_FALSE(maya.ToDayNumber({5200, 0, -1}).day);
}

TEST(MayanCalendar, ReadsTheLongCount) {
    const MayanCalendar maya;
    EXPECT_EQ(maya.ParseNumeric("13.0.0.0.0"), (CalendarDay{5200, 0, 0}));
    EXPECT_EQ(maya.ParseNumeric("9.12.11.5.18"), (CalendarDay{3851, 5, 18}));
    EXPECT_EQ(maya.ParseNumeric("20.0.0.0.0"), (CalendarDay{8000, 0, 0}));  // beyond baktun 19 the count goes on
    for (const char* bad : {"", "13.0.0.0", "13.0.0.0.0.0", "13.20.0.0.0", "13.0.20.0.0", "13.0.0.18.0", "13.0.0.0.20",
                            "13.-1.0.0.0", "+13.0.0.0.0", "a.0.0.0.0", "13..0.0.0", "13.0.0.0.0.", "13.0.0.0.0 "})
        EXPECT_FALSE(maya.ParseNumeric(bad)) << '"' << bad << '"';
    EXPECT_EQ(maya.NumericForm(), "B.K.T.U.K");
}

TEST(MayanCalendar, FieldsAreTheThreeCounts) {
    const MayanCalendar maya;
    const std::vector<CalendarField> fields = maya.Fields({5200, 0, 0});
    ASSERT_EQ(fields.size(), 4u);
    const char* keys[] = {"longCount", "tzolkin", "haab", "text"};
    const char* values[] = {"13.0.0.0.0", "4 Ajaw", "3 K'ank'in", "13.0.0.0.0 4 Ajaw 3 K'ank'in"};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(fields[i].key, keys[i]);
        EXPECT_EQ(std::get<std::string>(fields[i].value), values[i]);
    }
}

}  // namespace
