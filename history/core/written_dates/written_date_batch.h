#pragma once
// Looking up a list of written dates at once: a CSV file in, the same rows with their days out.
//
// CSV as in RFC 4180, read record by record (history/core/written_dates/batch_csv_reader.h: the format, the
// limits of a record, kBatchMaxRecordBytes and kBatchMaxFields, and its faults); output
// records end with CRLF and are written in pieces as the rows are answered, so a list of any
// length runs in bounded memory and in time linear in its length.
//
// Input: a header row naming the columns, ignoring case and surrounding blanks: "region" or
// "calendar" (a registered calendar's key: the date is then a date of that calendar, "4 Tevet
// 5787"; a row fills one of the two) and "date" (a written date, a Roman date, a feast
// phrase or a regnal date, as history/core/written_dates/date_text_reader.h and regnal_date.h read them),
// "era" and "weekday" (optional; the weekday the document names, an English name or its three-letter abbreviation); other columns
// are carried through unchanged. A "clues" column holds several clues of one dating,
// separated by ';' (history/core/clues/dating_clues.h: dates with or without a year, weekdays, years
// of grace, indictions); a row whose clues are filled is answered from them (its date, when
// filled too, is one more clue): readings are the days on which every clue holds, and without
// one the problem names the day on which all but one hold and the clue that fails. Either
// "date" or "clues" is required.
// Output: the header and then every row, in the input's order, with its input fields followed
// by the columns of BatchResultColumns():
//   readings         number of matching days
//   julian_day       Julian Day of the first (earliest) reading's midnight, "2360651.5"
//   gregorian        its Gregorian date "Y-MM-DD", astronomical year (0 = 1 BC, -1 = 2 BC)
//   julian           its Julian date "Y-MM-DD", historical year (-1 = 1 BC)
//   others           the Julian Days of the further readings, separated by spaces
//   weekday_matches  "yes" or "no" for the first reading when a weekday was given, else empty
//   problem          why nothing matched, or why the row could not be read; else empty
// A date that is no plain written date but a regnal one ("3 June 9 Charles I") is read by
// TryRegnalDate when a table of reigns is given (asked for at the first such row).
// A row that cannot be read (wrong number of fields, a broken quote, an empty region, no date,
// an unknown era or weekday) gets its sentence in the problem column, and the next row is read.

#include <functional>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/day_numbers.h"
#include "history/core/feasts/feasts.h"
#include "history/core/regions/eras.h"
#include "history/core/regions/transition.h"
#include "history/core/regions/year_styles.h"
#include "history/core/regnal_years/regnal_date.h"
#include "history/core/written_dates/batch_csv_reader.h"
#include "history/core/written_dates/written_date.h"

namespace chronel {

struct BatchSummary {
    long long rows = 0;              // data rows written (the header not counted)
    long long rowsWithReadings = 0;  // rows with at least one reading
    long long rowsWithProblem = 0;   // rows whose problem column is filled
    bool outputFailed = false;       // write returned false: reading stopped there
};

// A piece of output; false when it could not be written (reading then stops).
using WriteBytes = std::function<bool(std::string_view piece)>;

// Most clues read from one row.
inline constexpr std::size_t kBatchMaxClues = 12;

// Reads to the end of the input, writing each row's answer as it goes (in pieces of 64 KiB).
// feasts: the catalogue feast phrases are read with ("Wednesday after Martinmas 1619"); null
// reads written and Roman dates only.
BatchSummary ConvertBatch(const ReadBytes& read, const WriteBytes& write, std::span<const CRegion> regions,
                          std::span<const CEra> eras, std::span<const CYearStyle> styles,
                          std::span<const std::string, 12> monthNames, const FeastCatalogue* feasts = nullptr,
                          const ReignTableSource& reigns = {});

// The same over streams (tests, benchmarks).
BatchSummary ConvertBatch(std::istream& in, std::ostream& out, std::span<const CRegion> regions,
                          std::span<const CEra> eras, std::span<const CYearStyle> styles,
                          std::span<const std::string, 12> monthNames, const FeastCatalogue* feasts = nullptr,
                          const ReignTableSource& reigns = {});

// The names of the result columns, in order.
std::span<const std::string_view> BatchResultColumns();

// The result columns of one lookup; weekday (0 = Sunday) is the one the document names, if any.
std::vector<std::string> BatchResultFields(const WrittenDateLookup& lookup, std::optional<int> weekday);

// Appends fields as one CSV record ending in CRLF, quoting the fields that need it.
void AppendCsvRecord(std::string& out, std::span<const std::string> fields);

// "2360651.5": a midnight Julian Day with one decimal.
std::string FormatJulianDay(double jd);

// "1751-02-21": year as given (no padding, "-" for negative years), month and day with two digits.
std::string FormatIsoLikeDate(const CalendarDate& date);

}  // namespace chronel
