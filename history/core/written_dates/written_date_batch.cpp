/*
 * Converts a CSV list of written dates into the same rows with seven result columns appended.
 * ConvertBatch reads the header, finds the region, calendar, date, era, weekday and clues columns
 * by name, and passes each record to ConvertRow. ConvertRow picks one of four paths: a date in a
 * registered calendar, a list of clues read in a region, a plain written date (FindWrittenDateIn
 * or FindWrittenDateMeanings), or a Roman, feast or regnal phrase. Every path ends in
 * BatchResultFields or ProblemOnly, so each output row carries the header's fields followed by
 * exactly seven result fields. Output gathers in a buffer that is handed in pieces to the
 * WriteBytes callback; the stream overload wraps an istream and ostream as the two callbacks.
 */
#include "history/core/written_dates/written_date_batch.h"

#include "calendar/calendar_date_text.h"
#include "calendar_astro/calendar_registry.h"
#include "history/core/written_dates/written_calendar_date.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <istream>
#include <iterator>
#include <ostream>

#include "calendar/day_numbers.h"
#include "history/core/clues/dating_clue_readers.h"
#include "history/core/clues/dating_clues.h"
#include "history/core/feasts/feast_date.h"
#include "history/core/regions/region_lookup.h"
#include "history/core/written_dates/batch_csv_reader.h"
#include "history/core/written_dates/date_text_reader.h"
#include "history/core/written_dates/written_date_text.h"
#include "platform/core/csv_field.h"
#include "platform/core/text_encoding.h"

namespace chronel {
namespace {

// The buffer is flushed once it holds 65536 bytes or more; the check runs after a row is appended,
// so one piece can be somewhat larger.
constexpr std::size_t kOutputPieceBytes = 1 << 16;

// BatchResultFields fills these by position, from index 0 (the count of readings) to index 6 (the
// problem), so their order here must match the indices used there.
constexpr std::array<std::string_view, 7> kResultColumns = {"readings", "julian_day",      "gregorian", "julian",
                                                            "others",   "weekday_matches", "problem"};

// Only space and tab are blank; a carriage return or other whitespace stays in the field.
bool IsBlank(char ch) { return ch == ' ' || ch == '\t'; }

std::string Trimmed(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return std::string(s);
}

// Only ASCII letters are lowered and other bytes stay as they are, so header names such as "
// Region " or "DATE" match their lowercase forms.
std::string LowerTrimmed(std::string_view s) {
    std::string t = Trimmed(s);
    for (char& ch : t) {
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    }
    return t;
}

// Each member holds a column's position in the header, or nothing when the header has no such
// column.
struct Columns {
    std::optional<std::size_t> region, calendar, date, era, weekday, clues;
};

// A column is set only while still empty, so when a name repeats the first wins: the header
// "Date,date" gives date = 0.
Columns FindColumns(const std::vector<std::string>& header) {
    Columns c;
    for (std::size_t i = 0; i < header.size(); ++i) {
        const std::string name = LowerTrimmed(header[i]);
        if (name == "region" && !c.region) c.region = i;
        if (name == "calendar" && !c.calendar) c.calendar = i;
        if (name == "date" && !c.date) c.date = i;
        if (name == "era" && !c.era) c.era = i;
        if (name == "weekday" && !c.weekday) c.weekday = i;
        if (name == "clues" && !c.clues) c.clues = i;
    }
    return c;
}

// Every field stays empty except the problem, including the count; ConvertBatch therefore counts
// such a row as one without readings.
std::vector<std::string> ProblemOnly(std::string problem) {
    std::vector<std::string> fields(kResultColumns.size());
    fields.back() = std::move(problem);
    return fields;
}

// These are the inputs shared by every row. feastNames points into the index that ConvertBatch
// builds, so a context must not outlive that call.
struct BatchContext {
    std::span<const CRegion> regions;
    std::span<const CEra> eras;
    std::span<const CYearStyle> styles;
    std::span<const std::string, 12> monthNames;
    const ReignTableSource& reigns;
    const FeastCatalogue* feasts = nullptr;
    const FeastNameIndex* feastNames = nullptr;
};

// The result fields of one well-formed row.
// A date of a registered calendar: its one day, or the sentence why it has none.
WrittenDateLookup CalendarDateLookup(const std::string& key, const std::string& dateText) {
    // The lookup starts as InvalidDate, so every early return below carries that problem; it is
    // cleared only once a day number is found. The reading's LocalDate stays default, since no
    // region's row applies to it.
    WrittenDateLookup lookup;
    lookup.problem = WrittenDateProblem::InvalidDate;
    const CalendarSystem* calendar = FindCalendar(key);
    if (!calendar) {
        lookup.explanation = "\"" + key + "\" is not a calendar (`chronel calendars` lists the keys).";
        return lookup;
    }
    const CalendarDateParse parsed = ReadCalendarDate(*calendar, dateText);
    if (!parsed.date) {
        lookup.explanation = parsed.error;
        return lookup;
    }
    // A date that parses can still name no day in the calendar, and the calendar's own sentence
    // then becomes the explanation.
    const DayLookup day = calendar->ToDayNumber(*parsed.date);
    if (!day.day) {
        lookup.explanation = day.problem;
        return lookup;
    }
    lookup.problem = WrittenDateProblem::None;
    lookup.readings.push_back({MidnightOf(*day.day), {}});
    return lookup;
}

// Returns nothing when the column is missing or blank. When the text is no weekday, it sets
// problem and also returns nothing, so callers must test problem rather than the result.
std::optional<int> WeekdayColumn(const std::vector<std::string>& row, const Columns& columns, std::string& problem) {
    if (!columns.weekday) return std::nullopt;
    const std::string weekdayText = Trimmed(row[*columns.weekday]);
    if (weekdayText.empty()) return std::nullopt;
    const std::optional<int> weekday = ParseWeekday(weekdayText);
    if (!weekday) problem = "\"" + weekdayText + "\" is not a weekday.";
    return weekday;
}

// Several clues of one dating, separated by ';' (the date column, when filled, is one more):
// the days on which all hold; without one, the problem names the clue that fails.
std::vector<std::string> ConvertClueRow(const std::string& region, const std::string& dateText,
                                        const std::string& clueText, const BatchContext& ctx) {
    // The region is looked up ignoring case and accents; on failure, FindRegionNumber tells a
    // known region that was not loaded (NoHistory) from an unknown name.
    const std::optional<std::size_t> index = FindRegionIgnoringCase(ctx.regions, region);
    if (!index) return ProblemOnly(FindRegionNumber(region) ? written_date_text::NoHistory(region)
                                                                  : written_date_text::UnknownRegion(region));
    const ClueContext context{ctx.regions[*index], ctx.eras, ctx.styles, ctx.monthNames};
    std::vector<std::string> texts;
    if (!dateText.empty()) texts.push_back(dateText);
    // The loop runs while start <= size so that the text after the last ';' is read too: find
    // gives npos, which min turns into size. "a; ;b" yields "a" and "b", and the blank piece is
    // dropped.
    for (std::size_t start = 0; start <= clueText.size();) {
        const std::size_t end = std::min(clueText.find(';', start), clueText.size());
        const std::string clue = Trimmed(std::string_view(clueText).substr(start, end - start));
        if (!clue.empty()) texts.push_back(clue);
        start = end + 1;
    }
    // The count includes the date column's text, since it was pushed first as one more clue.
    if (texts.size() > kBatchMaxClues)
        return ProblemOnly("The row has " + std::to_string(texts.size()) + " clues; at most " +
                           std::to_string(kBatchMaxClues) + " are read.");
    const std::vector<ClueReader> readers = FeastAndRegnalClueReaders(ctx.feasts, ctx.reigns);
    std::vector<std::unique_ptr<DatingClue>> clues;
    for (const std::string& text : texts) {
        ClueParse parsed = ParseClue(text, context, readers);
        // The first clue that fails to parse ends the row with that clue's error.
        if (!parsed.clue) return ProblemOnly(parsed.error);
        clues.push_back(std::move(parsed.clue));
    }
    const ClueLookup found = ResolveClues(clues, context);
    WrittenDateLookup lookup;
    for (const ClueMatch& m : found.readings) lookup.readings.push_back({MidnightOf(m.day), m.local});
    // ResolveClues' sentence is kept even when readings exist, but BatchResultFields shows it only
    // when there are none; clue rows never check the weekday column.
    if (lookup.readings.empty()) lookup.problem = WrittenDateProblem::InvalidDate;
    lookup.explanation = found.problem;
    return BatchResultFields(lookup, std::nullopt);
}

std::vector<std::string> ConvertRow(const std::vector<std::string>& row, const Columns& columns,
                                    const BatchContext& ctx) {
    const std::string region = columns.region ? Trimmed(row[*columns.region]) : std::string();
    const std::string calendar = columns.calendar ? Trimmed(row[*columns.calendar]) : std::string();
    // A row must fill exactly one of region and calendar. A filled clues column then takes
    // precedence over the date, and the era column applies only to written dates read in a region.
    if (!region.empty() && !calendar.empty()) return ProblemOnly("The row names both a region and a calendar.");
    if (region.empty() && calendar.empty())
        return ProblemOnly(columns.calendar ? "The region and the calendar are empty." : "The region is empty.");
    const std::string dateText = columns.date ? Trimmed(row[*columns.date]) : std::string();
    const std::string clueText = columns.clues ? Trimmed(row[*columns.clues]) : std::string();
    if (!clueText.empty()) {
        if (!calendar.empty()) return ProblemOnly("Clues are read in a region, not in a calendar.");
        return ConvertClueRow(region, dateText, clueText, ctx);
    }
    // The message mentions clues only when the header has a clues column.
    if (dateText.empty()) return ProblemOnly(columns.clues ? "The date and the clues are empty." : "The date is empty.");
    if (!calendar.empty()) {
        std::string problem;
        const std::optional<int> weekday = WeekdayColumn(row, columns, problem);
        if (!problem.empty()) return ProblemOnly(problem);
        return BatchResultFields(CalendarDateLookup(calendar, dateText), weekday);
    }
    WrittenDateParse parsed = ParseWrittenDate(dateText, ctx.eras, ctx.monthNames);
    if (!parsed.date) {
        // A Roman date or a feast phrase; else a regnal date ("3 June 9 Charles I").
        std::string problem;
        const std::optional<int> weekday = WeekdayColumn(row, columns, problem);
        if (!problem.empty()) return ProblemOnly(problem);
        // The era column is only validated here and is passed on as text; LookUpDateText resolves
        // it itself.
        const std::string eraText = columns.era ? Trimmed(row[*columns.era]) : std::string();
        if (!eraText.empty() && !FindEraByName(ctx.eras, eraText)) return ProblemOnly("\"" + eraText + "\" is not an era.");
        const DateTextLookup read = LookUpDateText(ctx.regions, region, dateText, eraText, ctx.feasts, ctx.eras,
                                                   ctx.styles, ctx.monthNames, ctx.feastNames);
        if (read.lookup) return BatchResultFields(*read.lookup, weekday);
        // The regnal reader is tried only when LookUpDateText gives no lookup. If both fail,
        // LookUpDateText's error is reported, not the regnal one.
        const auto regnal = TryRegnalText(ctx.reigns, ctx.feasts, ctx.regions, region, dateText, ctx.eras, ctx.styles,
                                          ctx.monthNames);
        if (!regnal) return ProblemOnly(read.error);
        return BatchResultFields(*regnal, weekday);
    }
    WrittenDate written = *parsed.date;

    if (columns.era) {
        const std::string eraText = Trimmed(row[*columns.era]);
        if (!eraText.empty()) {
            const auto era = FindEraByName(ctx.eras, eraText);
            if (!era) return ProblemOnly("\"" + eraText + "\" is not an era.");
            // An era given both in the date and in the column must agree; the same era in both
            // places is accepted.
            if (written.era && *written.era != *era) {
                return ProblemOnly("The date names the " + ctx.eras[static_cast<std::size_t>(*written.era)].m_name +
                                   " but the era column the " + ctx.eras[static_cast<std::size_t>(*era)].m_name + ".");
            }
            written.era = era;
        }
    }
    std::string problem;
    const std::optional<int> weekday = WeekdayColumn(row, columns, problem);
    if (!problem.empty()) return ProblemOnly(problem);
    if (parsed.otherMeanings.empty()) {
        return BatchResultFields(FindWrittenDateIn(ctx.regions, region, written, ctx.eras, ctx.styles, ctx.monthNames),
                                 weekday);
    }
    // Each alternative reading of an ambiguous text gets the era settled above, so all meanings
    // are looked up in the same era.
    for (WrittenDate& other : parsed.otherMeanings) other.era = written.era;
    return BatchResultFields(FindWrittenDateMeanings(ctx.regions, region, written, parsed.otherMeanings, ctx.eras,
                                                     ctx.styles, ctx.monthNames),
                             weekday);
}

}  // namespace

std::span<const std::string_view> BatchResultColumns() { return kResultColumns; }

// The value is fixed-point with one decimal, so a midnight shows as "2451544.5". An empty string
// is returned if to_chars fails.
std::string FormatJulianDay(double jd) {
    char buffer[48];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, jd, std::chars_format::fixed, 1);
    if (ec != std::errc()) return std::string();
    return std::string(buffer, end);
}

// The year is neither padded nor clamped: year -44, month 3, day 15 gives "-44-03-15", and year 5
// gives "5-01-01".
std::string FormatIsoLikeDate(const CalendarDate& date) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%d-%02d-%02d", date.year, date.month, date.day);
    return buffer;
}

// Only the first reading gets the Julian day, the Gregorian and Julian dates and the weekday
// check. Later readings go into "others" as Julian days separated by spaces, and the problem field
// stays empty whenever there are readings, even if an explanation was set.
std::vector<std::string> BatchResultFields(const WrittenDateLookup& lookup, std::optional<int> weekday) {
    std::vector<std::string> fields(kResultColumns.size());
    fields[0] = std::to_string(lookup.readings.size());
    if (lookup.readings.empty()) {
        fields[6] = lookup.explanation;
        return fields;
    }
    const double first = lookup.readings.front().jd;
    fields[1] = FormatJulianDay(first);
    fields[2] = FormatIsoLikeDate(JDToGregorian(first));
    fields[3] = FormatIsoLikeDate(JDToJulian(first));
    for (std::size_t i = 1; i < lookup.readings.size(); ++i) {
        // Index i starts at 1, so the space goes before every Julian day except the first: three
        // readings give "jd2 jd3".
        if (i > 1) fields[4] += ' ';
        fields[4] += FormatJulianDay(lookup.readings[i].jd);
    }
    if (weekday) fields[5] = WeekdayOf(first) == *weekday ? "yes" : "no";
    return fields;
}

void AppendCsvRecord(std::string& out, std::span<const std::string> fields) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) out += ',';
        AppendCsvValue(out, fields[i]);
    }
    // Each record ends in CRLF; AppendCsvValue handles the quoting of each value.
    out += "\r\n";
}

BatchSummary ConvertBatch(const ReadBytes& read, const WriteBytes& write, std::span<const CRegion> regions,
                          std::span<const CEra> eras, std::span<const CYearStyle> styles,
                          std::span<const std::string, 12> monthNames, const FeastCatalogue* feasts,
                          const ReignTableSource& reigns) {
    BatchSummary summary;
    CsvRecordReader reader(read);
    // The feasts' names folded once for the whole list (the close names of an unknown word).
    std::optional<FeastNameIndex> feastNames;
    // The index is built only when a feast catalogue is given; ctx keeps a pointer into this
    // optional, which lives until the call returns.
    if (feasts != nullptr) feastNames.emplace(*feasts);
    const BatchContext ctx{regions, eras, styles, monthNames, reigns, feasts, feastNames ? &*feastNames : nullptr};

    std::vector<std::string> header;
    std::string headerProblem;
    // On empty input there is no header, so both columns are missing and the output is just the
    // seven result names. A header with a fault is cleared, which later shrinks every row to zero
    // fields.
    if (auto first = reader.Next()) {
        header = std::move(first->fields);
        if (!first->fault.empty()) {
            headerProblem = "The header row cannot be read: " + first->fault;
            header.clear();
        }
    }
    const Columns columns = FindColumns(header);
    // A header fault keeps its own message. Otherwise a region or calendar column is required, and
    // a date column is required only when there is no clues column.
    if (headerProblem.empty() && !columns.region && !columns.calendar) {
        headerProblem = "The header row has no \"region\" or \"calendar\" column.";
    } else if (headerProblem.empty() && !columns.date && !columns.clues) {
        headerProblem = "The header row has no \"date\" column.";
    }

    // Written out in pieces as the rows come, so memory stays bounded whatever the length.
    std::string buffer;
    // After the first failed write, flush skips all later writes and keeps outputFailed set; it
    // returns whether output still works.
    const auto flush = [&] {
        if (!summary.outputFailed && !buffer.empty()) summary.outputFailed = !write(buffer);
        buffer.clear();
        return !summary.outputFailed;
    };
    std::vector<std::string> outHeader = header;
    outHeader.insert(outHeader.end(), kResultColumns.begin(), kResultColumns.end());
    AppendCsvRecord(buffer, outHeader);

    while (auto record = reader.Next()) {
        std::vector<std::string> row = std::move(record->fields);
        std::vector<std::string> result;
        // Checks run in order: the record's own fault, then a header problem, then a field count
        // that differs from the header's, then the conversion itself.
        if (!record->fault.empty()) {
            result = ProblemOnly(record->fault);
        } else if (!headerProblem.empty()) {
            result = ProblemOnly(headerProblem);
        } else if (row.size() != header.size()) {
            result = ProblemOnly("The row has " + std::to_string(row.size()) + " fields; the header has " +
                                 std::to_string(header.size()) + ".");
        } else {
            result = ConvertRow(row, columns, ctx);
        }
        // The row is padded or cut to the header's width so that the result columns line up. A
        // 5-field row under a 4-field header loses its last field, and its problem field says so.
        row.resize(header.size());
        ++summary.rows;
        // ProblemOnly leaves the count empty, so both "" and "0" mean no readings.
        if (result[0] != "0" && !result[0].empty()) ++summary.rowsWithReadings;
        if (!result.back().empty()) ++summary.rowsWithProblem;
        row.insert(row.end(), std::make_move_iterator(result.begin()), std::make_move_iterator(result.end()));
        AppendCsvRecord(buffer, row);
        // Reading stops at the first failed write, and the summary then holds the rows counted so
        // far.
        if (buffer.size() >= kOutputPieceBytes && !flush()) return summary;
    }
    // This final write's outcome is recorded only in summary.outputFailed.
    flush();
    return summary;
}

BatchSummary ConvertBatch(std::istream& in, std::ostream& out, std::span<const CRegion> regions,
                          std::span<const CEra> eras, std::span<const CYearStyle> styles,
                          std::span<const std::string, 12> monthNames, const FeastCatalogue* feasts,
                          const ReignTableSource& reigns) {
    const ReadBytes read = [&in](char* buffer, std::size_t size) {
        in.read(buffer, static_cast<std::streamsize>(size));
        // Returns the number of bytes actually read, which is fewer than size at the end of the
        // stream.
        return static_cast<std::size_t>(in.gcount());
    };
    const WriteBytes write = [&out](std::string_view piece) {
        out.write(piece.data(), static_cast<std::streamsize>(piece.size()));
        // Success is judged by the stream's state after each piece.
        return static_cast<bool>(out);
    };
    return ConvertBatch(read, write, regions, eras, styles, monthNames, feasts, reigns);
}

}  // namespace chronel
