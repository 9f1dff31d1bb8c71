/*
 * Answers `convert --region NAME --clue ...`: reads each clue against one region's history,
 * resolves them together, and writes the result as text, JSON or CSV. WriteClueConversion maps the
 * name to the region's canonical spelling and its loaded history, builds a ClueContext, parses
 * every clue, then renders the one ClueLookup that ResolveClues returns. WriteMatch gives the
 * fields of one matched day for JSON and CSV, TextLine the same day as a sentence for text.
 * Nothing is written until every clue has been read.
 */
#include "app/cli/clue_conversion.h"

#include <iostream>
#include <memory>

#include "app/cli/arguments.h"
#include "app/cli/csv_sink.h"
#include "app/cli/day_fields.h"
#include "app/cli/json_sink.h"
#include "app/core/catalogues.h"
#include "app/core/date_state.h"
#include "calendar/calendar_names.h"
#include "calendar/day_numbers.h"
#include "history/core/clues/dating_clue_readers.h"
#include "history/core/clues/dating_clues.h"
#include "history/core/regions/local_date_row.h"
#include "history/core/regions/region_lookup.h"
#include "history/core/regions/region_names.h"
#include "history/core/regions/year_as_written.h"
#include "history/core/written_dates/written_date.h"
#include "platform/core/quoted_argument.h"

namespace chronel {

namespace {

// The fields of one day found: julianDay, weekday, gregorian, julian, localDate, and for a
// near miss the clue that fails.
void WriteMatch(FieldSink& sink, const std::string& region, const ClueMatch& m,
                const std::vector<std::unique_ptr<DatingClue>>& clues) {
    // Each day's panels come from the midnight that starts it.
    WriteFoundDay(sink, FormatDatePanelsAt(MidnightOf(m.day)), m.day);
    WriteLocalDateObject(sink, "localDate", region, FormatLocalDateRow(m.local, g_monthNames));
    // failingClue is an index into clues, set for a near miss; a reading writes null, so every
    // match object has the same keys.
    if (m.failingClue)
        sink.Text("failingClue", clues[*m.failingClue]->Text());
    else
        sink.Null("failingClue");
}

// The region's written local date leads, then weekday, Gregorian and Julian dates and Julian Day;
// month names are looked up by the panels' month item indexes into g_monthNames.
std::string TextLine(const ClueMatch& m, const HistoryCatalogue& c) {
    const DatePanelTexts p = FormatDatePanelsAt(MidnightOf(m.day));
    std::string line = LocalDateAsWritten(m.local, c.styles, g_monthNames);
    // A day whose local date writes as nothing still gets a line, with "(no local date)" in its
    // place.
    if (line.empty()) line = "(no local date)";
    line += ": " + p.weekday + ", Gregorian " + p.gregDay + " " +
            g_monthNames[static_cast<std::size_t>(p.gregMonthItem)] + " " + p.gregYear + ", Julian " + p.julDay + " " +
            g_monthNames[static_cast<std::size_t>(p.julMonthItem)] + " " + p.julYear + ", JD " + p.julianDay;
    return line;
}

}  // namespace

void WriteClueConversion(const std::string& regionName, const std::vector<std::string>& clueTexts,
                         OutputFormat format, const HistoryCatalogue& c, Output& out) {
    // FindRegionNumber accepts the name in any case; g_regionNames gives the spelling used in the
    // output and in the history lookup.
    const auto number = FindRegionNumber(regionName);
    if (!number) throw UsageError(WithCloseRegionNames("unknown region " + QuotedArgument(regionName), regionName));
    const std::string region(g_regionNames[*number]);
    const auto index = FindRegionIgnoringCase(c.regions, region);
    // A region known by name may still have no history loaded; that is a usage error, not an empty
    // answer.
    if (!index) throw UsageError("No calendar history is loaded for " + region + ".");
    const ClueContext context{c.regions[*index], c.eras, c.styles, g_monthNames};
    // The reign table source goes to the feast and regnal clue readers; any messages it writes go
    // to standard error, not into the answer.
    const ReignTableSource reigns = ReignsByNeed(std::cerr);
    const std::vector<ClueReader> readers = FeastAndRegnalClueReaders(c.feasts.get(), reigns);
    std::vector<std::unique_ptr<DatingClue>> clues;
    // Clues are parsed in the order given; the first unreadable one throws with its text quoted,
    // before anything is written to the buffer.
    for (const std::string& text : clueTexts) {
        ClueParse parsed = ParseClue(text, context, readers);
        if (!parsed.clue) throw UsageError("--clue " + QuotedArgument(text) + ": " + parsed.error);
        clues.push_back(std::move(parsed.clue));
    }
    const ClueLookup lookup = ResolveClues(clues, context);

    std::string& b = out.Buffer();
    switch (format) {
    case OutputFormat::Text:
        if (!lookup.problem.empty()) b += lookup.problem + "\n";
        for (const ClueMatch& m : lookup.readings) b += TextLine(m, c) + "\n";
        // Each near miss line names its failing clue before the day, as "all but "CLUE": ...".
        for (const ClueMatch& m : lookup.nearMisses)
            b += "all but \"" + clues[*m.failingClue]->Text() + "\": " + TextLine(m, c) + "\n";
        break;
    case OutputFormat::Json: {
        JsonSink json(b);
        json.BeginObject({});
        json.Text("region", region);
        json.BeginArray("clues");
        for (const auto& clue : clues) json.Text({}, clue->Text());
        json.EndArray();
        // One loop over (key, list) pairs writes both arrays, so "readings" and "nearMisses" are
        // always present, possibly empty.
        for (const auto& [key, list] : {std::pair{"readings", &lookup.readings}, {"nearMisses", &lookup.nearMisses}}) {
            json.BeginArray(key);
            for (const ClueMatch& m : *list) {
                json.BeginObject({});
                WriteMatch(json, region, m, clues);
                json.EndObject();
            }
            json.EndArray();
        }
        // problem is always present, null when ResolveClues gave no sentence, so readers find the
        // key in every answer.
        if (lookup.problem.empty())
            json.Null("problem");
        else
            json.Text("problem", lookup.problem);
        json.EndObject();
        b += '\n';
        break;
    }
    case OutputFormat::Csv: {
        // One row a reading or near miss (kind says which); without either, one row with the
        // problem.
        CsvSink csv;
        // All clues go into one cell joined by "; ", the separator the batch list reads clues
        // with.
        std::string clueList;
        for (const auto& clue : clues) clueList += (clueList.empty() ? "" : "; ") + clue->Text();
        bool first = true;
        const auto row = [&](const ClueMatch* m, const char* kind) {
            csv.BeginRecord();
            csv.BeginObject({});
            csv.Text("region", region);
            csv.Text("clues", clueList);
            csv.Text("kind", kind);
            // firstOfMatch marks where the match's fields begin, so BlankValues clears exactly
            // those cells and not region, clues or kind.
            const std::size_t firstOfMatch = csv.FieldCount();
            // With no match a default ClueMatch is written only to lay down the column names, then
            // its values are blanked; the header has the same columns whether or not anything
            // matched.
            WriteMatch(csv, region, m ? *m : ClueMatch{}, clues);
            if (!m) csv.BlankValues(firstOfMatch, csv.FieldCount());
            csv.Text("problem", lookup.problem);
            csv.EndObject();
            // The header is built from the first row's fields, so it is appended once, just before
            // that row.
            if (first) csv.AppendHeader(b);
            first = false;
            csv.AppendRow(b);
        };
        for (const ClueMatch& m : lookup.readings) row(&m, "reading");
        for (const ClueMatch& m : lookup.nearMisses) row(&m, "nearMiss");
        // With neither readings nor near misses one row still goes out, with an empty kind,
        // carrying the problem.
        if (lookup.readings.empty() && lookup.nearMisses.empty()) row(nullptr, "");
        break;
    }
    }
}

}  // namespace chronel
