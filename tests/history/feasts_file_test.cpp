// The feasts file reader: what each rule form reads as, and that every faulty line is named
// "<source>:<line>: ..." while the rest of the file is still read.

#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "history/core/feasts/feasts_file.h"

using namespace chronel;

namespace {

// Gathers what one load yields: the catalogue it filled, the counts it returned and every message
// it wrote.
struct Loaded {
    FeastCatalogue catalogue;
    FeastsLoadResult result;
    std::string errors;
};

// Reads the text under the source name "F.txt", so each message must begin "F.txt:<line>: ", and
// captures the message stream as one string.
Loaded Load(const std::string& text) {
    Loaded l;
    std::ostringstream errors;
    l.result = LoadFeasts(text, "F.txt", l.catalogue, errors);
    l.errors = errors.str();
    return l;
}

TEST(FeastsFile, ReadsEachRuleForm) {
    // Five rule lines give seven feasts because the last line is a series of three; the line
    // ending in "\r\n" must still read as two clean names.
    const Loaded l = Load(
        "# comment\n"
        "\n"
        "11-11  *  St Martin | Martinmas\r\n"
        "02-24+leap 1..1969 St Matthias\n"
        "easter-46 * Ash Wednesday\n"
        "sun>11-26+7 1334.. 2nd Sunday in Advent\n"
        "easter+63*7x3 * %o Sunday after Trinity | Dominica %r post Trinitatis | %d. Sonntag nach Trinitatis\n");
    EXPECT_EQ(l.errors, "");
    ASSERT_EQ(l.catalogue.size(), 7u);
    const Feast& martin = l.catalogue[0];
    EXPECT_EQ(martin.rule, (FeastRule{FeastAnchor::FixedDay, 11, 11, 0, 0, false, FeastSeriesEnd::None}));
    EXPECT_EQ(martin.names, (std::vector<std::string>{"St Martin", "Martinmas"}));
    EXPECT_EQ(martin.line, 3);
    EXPECT_TRUE(l.catalogue[1].rule.leapDayLater);
    EXPECT_EQ(l.catalogue[1].firstYear, 1);
    EXPECT_EQ(l.catalogue[1].lastYear, 1969);
    EXPECT_EQ(l.catalogue[2].rule, (FeastRule{FeastAnchor::Easter, 1, 1, 0, -46, false, FeastSeriesEnd::None}));
    // "sun>11-26+7" keeps the date 11-26 and the offset 7 under the WeekdayAfter anchor.
    EXPECT_EQ(l.catalogue[3].rule, (FeastRule{FeastAnchor::WeekdayAfter, 11, 26, 0, 7, false, FeastSeriesEnd::None}));
    EXPECT_EQ(l.catalogue[3].firstYear, 1334);
    const Feast& third = l.catalogue[6];
    // The series "+63*7x3" steps by 7 from 63, giving 63, 70 and 77; the third member holds 77,
    // and %o, %r and %d are filled with 3 as an ordinal, a roman number and a plain number.
    EXPECT_EQ(third.rule.offset, 63 + 14);
    EXPECT_EQ(third.rule.seriesEnd, FeastSeriesEnd::AdventSunday);
    EXPECT_EQ(third.names,
              (std::vector<std::string>{"3rd Sunday after Trinity", "Dominica III post Trinitatis", "3. Sonntag nach Trinitatis"}));
    // The lookup ignores case and finds index 5, the second member of the series after the four
    // single feasts.
    EXPECT_EQ(FindFeast(l.catalogue, "dominica ii post trinitatis"), std::optional<std::size_t>(5));
}

TEST(FeastsFile, EveryFaultIsNamedAndTheRestIsRead) {
    const Loaded l = Load(
        "13-01 * No such month\n"           // 1
        "02-30 * No such day\n"             // 2
        "02-23+leap * Wrong leap day\n"     // 3
        "easter+401 * Too far\n"            // 4
        "easter * No offset\n"              // 5
        "fri>01-01+x * Bad offset\n"        // 6
        "xyz>01-01 * Bad weekday\n"         // 7
        "whenever * Unknown rule\n"         // 8
        "01-01 1500..1400 Reversed\n"       // 9
        "01-01 1500 Not a range\n"          // 10
        "01-01 *\n"                         // 11
        "01-01 * Good | | Empty\n"          // 12
        "easter+63*7x61 * Long series %d\n" // 13
        "01-02*7x2 * Fixed series %d\n"     // 14
        "11-11 * St Martin\n"               // 15
        "11-12 * Saint Martin | Other\n"    // 16: the name is dropped, the feast kept
        "11-13 * S. Martin\n");             // 17: no name left
    EXPECT_EQ(l.result.faults, 16);
    EXPECT_EQ(l.result.firstFaultLine, 1);
    ASSERT_EQ(l.catalogue.size(), 2u);
    EXPECT_EQ(l.catalogue[1].names, std::vector<std::string>{"Other"});
    // Each line but 15 must be named at least once in the messages.
    for (int line = 1; line <= 17; ++line) {
        if (line == 15) continue;
        EXPECT_NE(l.errors.find("F.txt:" + std::to_string(line) + ": "), std::string::npos) << line;
    }
    EXPECT_NE(l.errors.find("F.txt:16: \"Saint Martin\" already names the feast of line 15 (\"St Martin\")"),
              std::string::npos)
        << l.errors;
    EXPECT_NE(l.errors.find("F.txt:2: month 2 has no day 30"), std::string::npos) << l.errors;
}

// Text that is no text: a line that is not UTF-8 or holds a control character is refused with
// its line number and the rest read; a byte-order mark is accepted; a file with a NUL byte (a
// program, an image) is one line, not a fault a line.
TEST(FeastsFile, BadTextIsRefusedByLineAndABinaryFileInOneLine) {
    const Loaded bad = Load("11-11 * St Martin\n"
                            "11-12 * Sankt \xC3 Martin\n"
                            "11-13 * Bell\x07 day\n"
                            "01-06 * Epiphany\n");
    EXPECT_EQ(bad.errors,
              "F.txt:2: not valid UTF-8; the line is left out\n"
              "F.txt:3: a control character (byte 0x07); the line is left out\n");
    EXPECT_EQ(bad.catalogue.size(), 2u);

    // The byte-order mark before the comment line draws no message.
    const Loaded bom = Load("\xEF\xBB\xBF# Feasts\n11-11 * St Martin\n");
    EXPECT_EQ(bom.errors, "");
    EXPECT_EQ(bom.catalogue.size(), 1u);

    std::string binary = "\x7F" "ELF\x02\x01\n";
    binary += std::string(1, '\0') + "\n";
    for (int i = 0; i < 100; ++i) binary += "\xff\xfe junk\n";
    const Loaded program = Load(binary + "11-11 * St Martin\n");
    EXPECT_EQ(program.errors, "F.txt:2: not a text file (a NUL byte at line 2); nothing read\n");
    EXPECT_TRUE(program.catalogue.empty());
}

TEST(FeastsFile, BoundsOnLineLengthAndLineCount) {
    // One byte over the limit refuses only that line; the line after it is still read.
    const Loaded longLine = Load(std::string(kMaxFeastLineLength + 1, 'x') + "\n11-11 * St Martin\n");
    EXPECT_EQ(longLine.errors, "F.txt:1: line longer than 4096 bytes\n");
    EXPECT_EQ(longLine.catalogue.size(), 1u);

    std::string many;
    // The limit is reached by comment lines alone, so the feast on the next line is never read.
    for (int i = 0; i < kMaxFeastLines; ++i) many += "#\n";
    many += "11-11 * St Martin\n";
    const Loaded tooMany = Load(many);
    EXPECT_EQ(tooMany.errors, "F.txt:20001: more than 20000 lines; the rest is not read\n");
    EXPECT_TRUE(tooMany.catalogue.empty());
}

TEST(FeastsFile, MissingFileSaysNothingAFolderIsRefused) {
    FeastCatalogue catalogue;
    std::ostringstream errors;
    // A missing file is not opened and writes nothing; the folder then fails with a message, and
    // the stream, still empty from the first call, holds only that message.
    EXPECT_FALSE(LoadFeasts(std::filesystem::path("no-such-folder/Feasts.txt"), catalogue, errors).opened);
    EXPECT_EQ(errors.str(), "");
    EXPECT_FALSE(LoadFeasts(std::filesystem::path(CHRONEL_SOURCE_DIR), catalogue, errors).opened);
    EXPECT_NE(errors.str().find("no feasts loaded"), std::string::npos);
}

}  // namespace
