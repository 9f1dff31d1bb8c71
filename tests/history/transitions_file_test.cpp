// Reading the transitions file: whole lines, notes, names, and every kind of malformed input.

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "history/core/regions/calendar_codes.h"
#include "history/core/regions/region_names.h"
#include "history/core/regions/transitions_file.h"
#include "history_test_util.h"
#include "platform/core/text_lines.h"

using namespace chronel;
using namespace chronel::testing_history;
using ::testing::HasSubstr;

namespace {

// A well-formed block without a parent: header "k k 2" and two lines.
std::string GoodBlock(int k) {
    return std::to_string(k) + " " + std::to_string(k) + " 2\n0 4 1 1 1 1000\n4 4 1 4 10 1582\n";
}

std::string GoodBlocks(int count) {
    std::string text;
    for (int k = 0; k < count; ++k) text += GoodBlock(k);
    return text;
}

TEST(TransitionsFile, ReadsWholeLinesTakesNamesFromTheTableAndIgnoresNotes) {
    const std::string longNote(400, 'x');  // far beyond any fixed-size line buffer
    const std::string text =
        "7 7 2 Atlantis: the header names another region\n"
        "0 1 2 21 4 -753 " + longNote + " 0 4 1 1 1 1\n"
        "0 4 1 1 1 1   Anno Domini 5 6 7 (numbers in a note are not read)\n"
        "\t+1  0\t0\r\n"  // tabs, a plus sign and a CRLF ending: a copy of block 0
        "2 2 1\n"
        "4 4 1 4 10 1582";  // last line without a line break
    std::vector<CRegion> regions;
    std::string errors;
    const TransitionsLoadResult result = LoadText(text, regions, errors);
    EXPECT_TRUE(result.opened);
    EXPECT_FALSE(result.faultFound) << errors;
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(result.regionsLoaded, 3);
    ASSERT_EQ(regions.size(), 3u);
    const std::vector<CTransition> first = {Jul(kAbUrbeCondita, kMarchStyle, 21, 4, -753), Jul(4, 1, 1, 1, 1)};
    EXPECT_EQ(regions[0].m_name, g_regionNames[0]);
    EXPECT_EQ(regions[0].m_number, 7);
    EXPECT_EQ(regions[0].m_transitions, first);
    EXPECT_EQ(regions[1].m_name, g_regionNames[1]);
    EXPECT_EQ(regions[1].m_transitions, first);
    // A copy of a block without lines of its own shares the block's list rather than holding
    // another copy (a file of many such copies stays small in memory).
    EXPECT_EQ(&regions[1].m_transitions.Entries(), &regions[0].m_transitions.Entries());
    EXPECT_EQ(regions[2].m_transitions, (std::vector<CTransition>{Switch(4, 10, 1582)}));
}

TEST(TransitionsFile, MissingFileLoadsNothingSilently) {
    std::vector<CRegion> regions;
    std::ostringstream errors;
    const TransitionsLoadResult result =
        LoadTransitions(std::filesystem::path("no-such-folder/Transitions.txt"), regions, errors);
    EXPECT_FALSE(result.opened);
    EXPECT_EQ(result.regionsLoaded, 0);
    EXPECT_TRUE(regions.empty());
    EXPECT_TRUE(errors.str().empty());
}

TEST(TransitionsFile, EmptyFileLoadsNothingWithoutFault) {
    std::vector<CRegion> regions;
    std::string errors;
    const TransitionsLoadResult result = LoadText("", regions, errors);
    EXPECT_TRUE(result.opened);
    EXPECT_FALSE(result.faultFound);
    EXPECT_TRUE(regions.empty());
    EXPECT_TRUE(errors.empty());
}

struct FaultCase {
    const char* what;
    std::string text;
    int regionsKept;
    int line;               // line the message names
    std::string problem;    // part of the message
};

// Each malformed file: loading stops at the bad line, earlier regions stay, one message line
// "T.txt:<line>: ..." names the problem.
TEST(TransitionsFile, StopsAtTheFirstBadLineAndNamesIt) {
    constexpr int kRegions = static_cast<int>(kRegionCount);
    const std::string two = GoodBlocks(2);  // lines 1..6
    const FaultCase cases[] = {
        {"header without all its numbers", two + "2 2\n0 4 1 1 1 1000\n", 2, 7, "needs 3 numbers"},
        {"header that is no number at all", two + "Russia 2 2 4\n", 2, 7, "found 0"},
        {"blank line where a header belongs", two + "\n" + GoodBlock(3), 2, 7, "found 0"},
        {"transition line with five numbers", two + "2 2 2\n0 4 1 1 1 1000\n4 4 1 4 10\n", 2, 9,
         "needs 6 numbers"},
        {"transition line with text among the numbers", two + "2 2 1\n0 4 1 1 Jan 1000\n", 2, 8, "found 4"},
        {"number that does not fit an int", two + "2 2 1\n0 4 1 1 1 99999999999\n", 2, 8, "out of range"},
        {"file ends inside a block", two + "2 2 3\n0 4 1 1 1 1000\n", 2, 7, "file ends after 1"},
        {"parent names a later block", two + "2 5 0\n", 2, 7, "parent 5"},
        {"parent names the block itself", two + "9 2 0\n", 2, 7, "does not name an earlier block"},
        {"negative parent", two + "2 -1 0\n", 2, 7, "parent -1"},
        {"era index too large", two + "2 2 1\n0 11 1 1 1 1000\n", 2, 8, "era index 11 outside 0..10"},
        {"negative era index", two + "2 2 1\n0 -1 1 1 1 1000\n", 2, 8, "era index -1"},
        {"style index too large", two + "2 2 1\n0 4 9 1 1 1000\n", 2, 8, "style index 9 outside 0..8"},
        {"calendar code that names no calendar", two + "2 2 1\n199 4 1 1 1 1000\n", 2, 8,
         "calendar code 199 names no calendar"},
        {"negative style index", two + "2 2 1\n0 4 -2 1 1 1000\n", 2, 8, "style index -2"},
        {"date that does not exist", two + "2 2 1\n0 4 1 30 2 1700\n", 2, 8,
         "no such Julian calendar date"},
        {"month 13", two + "2 2 1\n0 4 1 1 13 1000\n", 2, 8, "month 13"},
        {"year 0", two + "2 2 1\n0 4 1 1 1 0\n", 2, 8, "year 0"},
        {"region without parent and without lines", two + "2 2 0\n", 2, 7, "no parent and no transition lines"},
        {"bad line inside the first block", "0 0 2\n0 4 1 1 1 1000\n0 4 19 1 1 1100\n", 0, 3, "style index 19"},
        {"more blocks than regions", GoodBlocks(kRegions) + GoodBlock(kRegions), kRegions,
         3 * kRegions + 1, "last of the " + std::to_string(kRegions)},
    };
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<CRegion> regions;
        std::string errors;
        const TransitionsLoadResult result = LoadText(c.text, regions, errors);
        EXPECT_TRUE(result.faultFound);
        EXPECT_EQ(static_cast<int>(regions.size()), c.regionsKept);
        EXPECT_EQ(result.regionsLoaded, c.regionsKept);
        EXPECT_EQ(result.faultLine, c.line);
        EXPECT_THAT(result.fault, HasSubstr(c.problem));
        EXPECT_EQ(errors, "T.txt:" + std::to_string(c.line) + ": " + result.fault + "\n");
        for (const CRegion& r : regions) EXPECT_FALSE(r.m_transitions.empty());
    }
}

// A leap day is a date only in a Julian leap year; 29 February 1700 exists (unlike in the
// Gregorian calendar), 29 February 1701 does not.
// A code from 100 on names a calendar; the message of one that is not registered names the
// file, the line and the calendar's key. Comment lines are skipped and still counted.
TEST(TransitionsFile, NamedCalendarCodesAndComments) {
    std::vector<CRegion> regions;
    std::string errors;
    const TransitionsLoadResult ok =
        LoadText("# regions\n0 0 3\n  # a note line\n0 4 1 1 1 1000\n102 4 1 29 2 1700\n0 4 1 1 3 1712\n", regions, errors);
    EXPECT_FALSE(ok.faultFound) << errors;
    ASSERT_EQ(regions.size(), 1u);
    EXPECT_EQ(regions[0].m_transitions[1].m_calendar, 102);
    EXPECT_EQ(regions[0].m_parent, -1);
    EXPECT_EQ(regions[0].m_notes, (std::vector<std::string>{"regions"}));
    for (const NamedCalendarCode& code : NamedCalendarCodes()) {
        if (CalendarOfCode(code.code) != nullptr) continue;
        SCOPED_TRACE(code.key);
        std::vector<CRegion> none;
        std::string message;
        const TransitionsLoadResult r =
            LoadText("0 0 2\n0 4 1 1 1 1000\n# comment\n" + std::to_string(code.code) + " 4 1 1 1 1800\n", none, message);
        EXPECT_TRUE(r.faultFound);
        EXPECT_EQ(r.faultLine, 4);
        EXPECT_EQ(message, "T.txt:4: calendar code " + std::to_string(code.code) + " names the calendar \"" +
                               std::string(code.key) + "\", which is not registered\n");
    }
}

// Lines that are read but likely not what was meant are reported with their line number, and
// the reading goes on: a transition dated before the line above it (a block's lines stand in
// date order), a named calendar from a day it has no date for (the French Republican calendar
// is reckoned from AD 600 to 3000 here).
TEST(TransitionsFile, LinesOutOfOrderOrOutsideTheirCalendarAreReported) {
    std::vector<CRegion> regions;
    std::string errors;
    const TransitionsLoadResult r =
        LoadText("0 0 3\n0 4 1 1 1 1000\n4 4 1 4 10 1582\n0 4 1 1 1 1500\n"
                 "1 1 2\n0 4 1 1 1 1000\n103 10 8 1 1 3100\n",
                 regions, errors);
    EXPECT_FALSE(r.faultFound);
    EXPECT_EQ(regions.size(), 2u);
    EXPECT_THAT(errors, HasSubstr("T.txt:4: block 0 (Rome Empire): this transition (1 January 1500 Julian) is dated "
                                  "before the line above it (4 October 1582 Julian); lines stand in date order"));
    EXPECT_THAT(errors, HasSubstr("T.txt:7: the French Republican calendar has no date on 1 January 3100 Julian (its "
                                  "days run from "));
    EXPECT_THAT(errors, HasSubstr("the days it rules outside them have no local date\n"));
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 2);
}

// The comment paragraph just above a header and the header's note are the region's notes (its
// sources); a blank comment line ends a paragraph, comments among a block's lines belong to no
// region; a child names its parent.
TEST(TransitionsFile, NotesAndParents) {
    std::vector<CRegion> regions;
    std::string errors;
    LoadText("# file header\n#\n# Sources: A.\n# B.\n0 0 2 first block\n0 4 1 1 1 1000\n# inside\n"
             "0 4 0 1 1 1100\n1 0 0\n",
             regions, errors);
    ASSERT_EQ(regions.size(), 2u) << errors;
    EXPECT_EQ(regions[0].m_notes, (std::vector<std::string>{"Sources: A.", "B.", "first block"}));
    EXPECT_TRUE(regions[1].m_notes.empty());
    EXPECT_EQ(regions[1].m_parent, 0);
}

TEST(TransitionsFile, JulianLeapDaysAreDates) {
    std::vector<CRegion> regions;
    std::string errors;
    EXPECT_FALSE(LoadText("0 0 1\n0 4 1 29 2 1700\n0 0 1\n0 4 1 29 2 -5\n", regions, errors).faultFound)
        << errors;
    EXPECT_TRUE(LoadText("0 0 1\n0 4 1 29 2 1701\n", regions, errors).faultFound);
}

}  // namespace

namespace {

// Nothing but a regular file is read: a FIFO would block start-up, a folder would throw.
TEST(TransitionsFile, OnlyARegularFileIsRead) {
    const std::string folder = testing::TempDir() + "chronel-transitions-kinds";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder + "/folder");
    ASSERT_EQ(mkfifo((folder + "/fifo").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", folder + "/zero");
    const struct {
        const char* name;
        const char* problem;
    } cases[] = {{"/folder", "is a directory"}, {"/fifo", "is a FIFO"}, {"/zero", "is a character device"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<CRegion> regions;
        std::ostringstream errors;
        const auto result = LoadTransitions(std::filesystem::path(folder + c.name), regions, errors);
        EXPECT_FALSE(result.opened);
        EXPECT_TRUE(regions.empty());
        EXPECT_EQ(errors.str(), folder + c.name + ": " + c.problem + "; no regional calendars loaded\n");
    }
    std::filesystem::remove_all(folder);
}

TEST(TransitionsFile, ALineLongerThanTheLimitIsAFault) {
    std::vector<CRegion> regions;
    std::string errors;
    const auto result =
        LoadText(GoodBlock(0) + "1 1 1\n0 4 1 1 1 1000 " + std::string(kMaxDataLineLength, 'n') + "\n",
                 regions, errors);
    EXPECT_TRUE(result.faultFound);
    EXPECT_EQ(result.faultLine, 5);
    EXPECT_EQ(regions.size(), 1u);
    EXPECT_EQ(errors, "T.txt:5: line longer than 65536 bytes\n");
}

}  // namespace
