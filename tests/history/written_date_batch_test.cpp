// A list of written dates looked up at once, as CSV: good, ambiguous, impossible and malformed
// rows, each answered in its place.
//
// Julian Days and Gregorian dates of the expected rows were checked with Python's proleptic
// datetime.date (JD 2451544.5 = 1 January 2000): 21 February 1751 = 2360650.5 (a Sunday),
// 11 September 1699 = 2341860.5, 1 September 7208 = 4353971.5, 1 January 1600 = 2305447.5.

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "history/core/regions/transitions_file.h"
#include "history/core/written_dates/written_date_batch.h"
#include "history_test_util.h"

using namespace chronel;
using namespace chronel::testing_history;

namespace {

class WrittenDateBatch : public ::testing::Test {
protected:
    void SetUp() override {
        std::ostringstream errors;
        LoadTransitions(std::string(CHRONEL_SOURCE_DIR) + "/Data/Transitions.txt", regions, errors);
    }
    std::string Convert(const std::string& input, BatchSummary* summary = nullptr) const {
        std::istringstream in(input);
        std::ostringstream out;
        const BatchSummary s = ConvertBatch(in, out, regions, c.eras, c.styles, kMonthNames);
        if (summary != nullptr) *summary = s;
        return out.str();
    }
    std::vector<CRegion> regions;
    Catalogues c;
};

TEST_F(WrittenDateBatch, EveryRowAnsweredInItsPlace) {
    const std::string input =
        "region,Date,era,weekday,note\n"
        "United Kingdom,10 February 1750,,Sunday,parish register\r\n"  // CRLF and LF both end a record
        "Russia,1 9 7208,,,\"letter, Moscow\"\n"                        // written on two days
        "Italy,10 October 1582,,,\n"                                    // in the reform gap
        "\n"                                                            // empty lines are skipped
        "Atlantis,1 January 1750,,,\n"
        "United Kingdom,10 Febuary 1750,,,\n"
        "United Kingdom,10 Feb 1750/51,,Mon,\n"
        "\"Diocese of Mu\"\"nster\",1 January 1600,,,\n"
        "Russia,1 September 7208,Byzantine,,\n"
        "Italy,1 1 1600,,Funday,\n"
        "Italy,\"1 1 1600,a quote that closes on a later line\n"
        "Italy,1 1 1600,,,,\n"
        "Italy,1 \"1\" 1600,,,\n";
    const std::string expected =
        "region,Date,era,weekday,note,readings,julian_day,gregorian,julian,others,weekday_matches,problem\r\n"
        "United Kingdom,10 February 1750,,Sunday,parish register,1,2360650.5,1751-02-21,1751-02-10,,yes,\r\n"
        "Russia,1 9 7208,,,\"letter, Moscow\",2,2341860.5,1699-09-11,1699-09-01,4353971.5,,\r\n"
        "Italy,10 October 1582,,,,0,,,,,,In Italy the day after 4 October 1582 was 15 October 1582.\r\n"
        "Atlantis,1 January 1750,,,,0,,,,,,\"There is no region named \"\"Atlantis\"\".\"\r\n"
        "United Kingdom,10 Febuary 1750,,,,,,,,,,"
        "\"\"\"Febuary\"\" is not a month: give its name, an abbreviation such as Feb, or 1 to 12. Did you mean "
        "\"\"February\"\" or \"\"Februar\"\"?\"\r\n"
        "United Kingdom,10 Feb 1750/51,,Mon,,1,2360650.5,1751-02-21,1751-02-10,,no,\r\n"
        "\"Diocese of Mu\"\"nster\",1 January 1600,,,,1,2305447.5,1600-01-01,1599-12-22,,,\r\n"
        "Russia,1 September 7208,Byzantine,,,1,2341860.5,1699-09-11,1699-09-01,,,\r\n"
        "Italy,1 1 1600,,Funday,,,,,,,,\"\"\"Funday\"\" is not a weekday.\"\r\n"
        "Italy,,,,,,,,,,,A quoted field is followed by text before the next comma.\r\n"
        "Italy,1 1 1600,,,,,,,,,,The row has 6 fields; the header has 5.\r\n"
        "Italy,,,,,,,,,,,A double quote stands inside a field that is not quoted.\r\n";
    BatchSummary summary;
    EXPECT_EQ(Convert(input, &summary), expected);
    EXPECT_EQ(summary.rows, 12);
    EXPECT_EQ(summary.rowsWithReadings, 5);
    EXPECT_EQ(summary.rowsWithProblem, 7);
}

TEST_F(WrittenDateBatch, ARowMayNameACalendarInsteadOfARegion) {
    // 4 Tevet 5787 is Monday 14 December 2026 (@hebcal/core); 9 Thermidor an II is 27 July 1794.
    const std::string input =
        "calendar,region,date,weekday\n"
        "hebrew,,4 Tevet 5787,Monday\n"
        "frenchRepublican,,9 Thermidor 2,\n"
        ",Italy,1 1 1600,\n"
        "hebrew,,1 Adar II 5786,\n"
        "klingon,,1 Tishrei 5786,\n"
        "hebrew,Italy,1 Tishrei 5786,\n"
        ",,1 Tishrei 5786,\n";
    const std::string expected =
        "calendar,region,date,weekday,readings,julian_day,gregorian,julian,others,weekday_matches,problem\r\n"
        "hebrew,,4 Tevet 5787,Monday,1,2461388.5,2026-12-14,2026-12-01,,yes,\r\n"
        "frenchRepublican,,9 Thermidor 2,,1,2376512.5,1794-07-27,1794-07-16,,,\r\n"
        ",Italy,1 1 1600,,1,2305447.5,1600-01-01,1599-12-22,,,\r\n"
        "hebrew,,1 Adar II 5786,,0,,,,,,Hebrew year 5786 has no month Adar II.\r\n"
        "klingon,,1 Tishrei 5786,,0,,,,,,\"\"\"klingon\"\" is not a calendar (`chronel calendars` lists the keys).\"\r\n"
        "hebrew,Italy,1 Tishrei 5786,,,,,,,,The row names both a region and a calendar.\r\n"
        ",,1 Tishrei 5786,,,,,,,,The region and the calendar are empty.\r\n";
    EXPECT_EQ(Convert(input), expected);
    // A calendar column alone is enough (2020-W53-4 is Thursday 31 December 2020: Python's isocalendar).
    EXPECT_EQ(Convert("calendar,date\nisoWeek,2020-W53-4\n"),
              "calendar,date,readings,julian_day,gregorian,julian,others,weekday_matches,problem\r\n"
              "isoWeek,2020-W53-4,1,2459214.5,2020-12-31,2020-12-18,,,\r\n");
}

TEST_F(WrittenDateBatch, ARowMayGiveCluesInsteadOfADate) {
    // 20 March 1517 (Julian) was a Friday (python3-convertdate: julian.to_jd(1517, 3, 20) =
    // 2275220.5), written 1516 under England's Annunciation year.
    EXPECT_EQ(Convert("region,date,clues\n"
                      "United Kingdom,,Friday; 20 March; 1517\n"
                      "United Kingdom,20 March 1516/17,Thursday\n"
                      "United Kingdom,,Friday; 20 Marsh\n"
                      "calendar,,1517\n"),
              "region,date,clues,readings,julian_day,gregorian,julian,others,weekday_matches,problem\r\n"
              "United Kingdom,,Friday; 20 March; 1517,1,2275220.5,1517-03-30,1517-03-20,,,\r\n"
              "United Kingdom,20 March 1516/17,Thursday,0,,,,,,\"No day fits every clue. 20 March 1516/17 (a Friday) "
              "fits all but \"\"Thursday\"\": it was a Friday.\"\r\n"
              "United Kingdom,,Friday; 20 Marsh,,,,,,,\"\"\"20 Marsh\"\" is no clue the reader knows: a date "
              "(\"\"20 March 1517\"\" or \"\"20 March\"\"), a weekday (\"\"Friday\"\"), a year of grace "
              "(\"\"1517\"\"), an indiction (\"\"ind. XIV\"\").\"\r\n"
              "calendar,,1517,,,,,,,\"There is no region named \"\"calendar\"\".\"\r\n");
    EXPECT_EQ(Convert("region,clues\nItaly,\n"),
              "region,clues,readings,julian_day,gregorian,julian,others,weekday_matches,problem\r\n"
              "Italy,,,,,,,,The date and the clues are empty.\r\n");
}

TEST_F(WrittenDateBatch, FileLevelFaultsStillAnswerEveryRow) {
    // No date column: each row says so.
    EXPECT_EQ(Convert("region,when\nItaly,1 1 1600\n"),
              "region,when,readings,julian_day,gregorian,julian,others,weekday_matches,problem\r\n"
              "Italy,1 1 1600,,,,,,,\"The header row has no \"\"date\"\" column.\"\r\n");
    // A quote never closed: the row is reported and the rows after it are still read.
    EXPECT_EQ(Convert("region,date\nItaly,\"1 1 1600\nItaly,1 1 1600\n"),
              "region,date,readings,julian_day,gregorian,julian,others,weekday_matches,problem\r\n"
              "Italy,,,,,,,,A quoted field is not closed.\r\n"
              "Italy,1 1 1600,1,2305447.5,1600-01-01,1599-12-22,,,\r\n");
    // A byte order mark before the header, as spreadsheet programs write it.
    EXPECT_EQ(Convert("\xEF\xBB\xBFregion,date\nItaly,1 1 1600\n"),
              "region,date,readings,julian_day,gregorian,julian,others,weekday_matches,problem\r\n"
              "Italy,1 1 1600,1,2305447.5,1600-01-01,1599-12-22,,,\r\n");
    // Nothing at all: only the header of the result columns.
    EXPECT_EQ(Convert(""), "readings,julian_day,gregorian,julian,others,weekday_matches,problem\r\n");
}

// The same answers whatever pieces the input arrives in (a pipe gives what it has): every
// record boundary, CRLF, doubled quote and byte order mark split across two reads.
TEST_F(WrittenDateBatch, PiecesOfAnySizeGiveTheSameAnswers) {
    const std::string input =
        "\xEF\xBB\xBFregion,date,note\r\n"
        "United Kingdom,10 February 1750,\"a \"\"quoted\"\" note, with a comma\"\r\n"
        "\r\n\n"
        "Italy,\"1 1 1600\",\"two\nlines\"\n"
        "Italy,1 \"1\" 1600,\n"
        "a stray \"quote\" in the first field, the whole line kept,x\r\n"  // found by fuzz_batch_reader
        "Russia,1 9 7208,last row without a line end";
    const std::string whole = Convert(input);
    for (std::size_t piece : {1u, 2u, 3u, 7u, 64u}) {
        std::size_t at = 0;
        std::string out;
        const BatchSummary s = ConvertBatch(
            [&](char* buffer, std::size_t size) {
                const std::size_t n = std::min({size, piece, input.size() - at});
                input.copy(buffer, n, at);
                at += n;
                return n;
            },
            [&](std::string_view p) { return out.append(p), true; }, regions, c.eras, c.styles, kMonthNames);
        EXPECT_EQ(out, whole) << piece;
        EXPECT_EQ(s.rows, 5) << piece;
    }
}

// Limits of a record (kBatchMaxRecordBytes, kBatchMaxFields): the row beyond one is answered in
// its problem column and the rows after it are read as usual.
TEST_F(WrittenDateBatch, RowsBeyondTheLimitsAreAnsweredAndSkipped) {
    const std::string header = "region,date\n";
    const std::string good = "Italy,1 1 1600\n";
    const std::string goodOut = "Italy,1 1 1600,1,2305447.5,1600-01-01,1599-12-22,,,\r\n";
    const std::string outHeader = "region,date,readings,julian_day,gregorian,julian,others,weekday_matches,problem\r\n";
    const struct {
        std::string row;
        std::string answer;
    } cases[] = {
        {"Italy," + std::string(kBatchMaxRecordBytes, 'x') + "\n", ",,,,,,,,The row is longer than 65536 bytes.\r\n"},
        {std::string(kBatchMaxFields, ',') + "\n", ",,,,,,,,The row has more than 1024 fields.\r\n"},
        // A quote left open: the rest of the input is not swallowed, the next line is read.
        {"Italy,\"1 1 1600\n" + std::string(kBatchMaxRecordBytes + 1, 'y') + "\n",
         "\"Italy,\"\"1 1 1600\",,,,,,,,A quoted field is not closed within 65536 bytes.\r\n"
         ",,,,,,,,The row is longer than 65536 bytes.\r\n"},
    };
    for (const auto& c : cases) {
        const std::string got = Convert(header + good + c.row + good);
        EXPECT_TRUE(got == outHeader + goodOut + c.answer + goodOut) << c.row.substr(0, 20) << ": " << got.substr(0, 400);
    }
    // A header beyond the limits: every row says so.
    EXPECT_EQ(Convert(std::string(kBatchMaxFields + 5, ',') + "\n" + good),
              "readings,julian_day,gregorian,julian,others,weekday_matches,problem\r\n"
              ",,,,,,The header row cannot be read: The row has more than 1024 fields.\r\n");
}

// Row by row: the answers leave while the input is still coming, so the memory held does not
// grow with the length of the list (3.2 million rows run in a few MB).
TEST_F(WrittenDateBatch, AnswersAreWrittenWhileTheInputIsRead) {
    const std::string header = "region,date\n", row = "Italy,1 1 1600\n";
    const std::size_t rows = 100000;
    std::size_t given = 0, read = 0, written = 0, mostAhead = 0;
    const BatchSummary s = ConvertBatch(
        [&](char* buffer, std::size_t size) {
            std::size_t n = 0;
            for (; given < rows + 1 && n + row.size() <= size; ++given) {
                const std::string& text = given == 0 ? header : row;
                text.copy(buffer + n, text.size());
                n += text.size();
            }
            read += n;
            mostAhead = std::max(mostAhead, read - std::min(read, written));
            return n;
        },
        [&](std::string_view piece) { return written += piece.size(), true; }, regions, c.eras, c.styles, kMonthNames);
    EXPECT_EQ(s.rows, static_cast<long long>(rows));
    EXPECT_GT(written, rows * row.size());
    EXPECT_LT(mostAhead, 256u * 1024) << "input read ahead of the output written";
}

// A failing output stops the reading at once.
TEST_F(WrittenDateBatch, AFailedWriteStopsTheBatch) {
    std::string input = "region,date\n";
    for (int i = 0; i < 20000; ++i) input += "Italy,1 1 1600\n";
    std::istringstream in(input);
    int writes = 0;
    const BatchSummary s = ConvertBatch(
        [&](char* buffer, std::size_t size) {
            in.read(buffer, static_cast<std::streamsize>(size));
            return static_cast<std::size_t>(in.gcount());
        },
        [&](std::string_view) { return ++writes, false; }, regions, c.eras, c.styles, kMonthNames);
    EXPECT_TRUE(s.outputFailed);
    EXPECT_EQ(writes, 1);
    EXPECT_LT(s.rows, 20000);
}

}  // namespace
