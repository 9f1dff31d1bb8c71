/*
 * Finds the days in one region that fit a set of dating clues separated by semicolons. SearchClues
 * looks up the region by name, ignoring case. It parses each clue with the feast and regnal
 * readers and stops at the first one that fails, then resolves all the clues together. Each
 * matching day, and each near miss, becomes a line that shows the local date as written beside the
 * Gregorian and Julian dates.
 */
#include "app/core/clue_search.h"

#include <memory>

#include "app/core/date_state.h"
#include "calendar/calendar_names.h"
#include "calendar/day_numbers.h"
#include "history/core/clues/dating_clue_readers.h"
#include "history/core/clues/dating_clues.h"
#include "history/core/regions/year_as_written.h"
#include "history/core/written_dates/written_date.h"

namespace chronel {

namespace {

// Trims only spaces and tabs.
std::string Trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return std::string(s);
}

// A day with no local date in the region is still listed, as "(no local date)". The line's
// failingClue is left empty.
ClueSearchLine LineOf(const ClueMatch& m, const Catalogues& c) {
    const DatePanelTexts p = FormatDatePanelsAt(MidnightOf(m.day));
    std::string written = LocalDateAsWritten(m.local, c.styles, g_monthNames);
    if (written.empty()) written = "(no local date)";
    return {m.day,
            written + ": " + p.weekday + ", Gregorian " + p.gregDay + " " +
                g_monthNames[static_cast<std::size_t>(p.gregMonthItem)] + " " + p.gregYear + ", Julian " + p.julDay +
                " " + g_monthNames[static_cast<std::size_t>(p.julMonthItem)] + " " + p.julYear,
            {}};
}

}  // namespace

ClueSearchResult SearchClues(const Catalogues& c, std::string_view regionName, std::string_view text) {
    ClueSearchResult result;
    const auto index = FindRegionIgnoringCase(c.regions, regionName);
    if (!index) {
        result.problem = "No calendar history is loaded for " + std::string(regionName) + ".";
        return result;
    }
    const ClueContext context{c.regions[*index], c.eras, c.styles, g_monthNames};
    const std::shared_ptr<const ReignTable> reigns = c.reigns;
    // The lambda copies the shared_ptr, so the table lives as long as the readers do. When
    // c.reigns is null, an empty source is passed instead.
    const ReignTableSource reignSource = [reigns]() -> const ReignTable& { return *reigns; };
    const std::vector<ClueReader> readers =
        FeastAndRegnalClueReaders(c.feasts.get(), reigns ? reignSource : ReignTableSource{});
    std::vector<std::unique_ptr<DatingClue>> clues;
    // The loop runs while start <= size, so the text after the last ';' is read too. "a;;b" yields
    // "a" and "b", with the blank middle skipped. Setting start to end + 1 past the text's size
    // ends the loop.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(';', start), text.size());
        const std::string clue = Trimmed(text.substr(start, end - start));
        start = end + 1;
        if (clue.empty()) continue;
        ClueParse parsed = ParseClue(clue, context, readers);
        if (!parsed.clue) {
            result.problem = parsed.error;
            return result;
        }
        clues.push_back(std::move(parsed.clue));
    }
    const ClueLookup found = ResolveClues(clues, context);
    result.problem = found.problem;
    for (const ClueMatch& m : found.readings) result.lines.push_back(LineOf(m, c));
    for (const ClueMatch& m : found.nearMisses) {
        ClueSearchLine line = LineOf(m, c);
        // failingClue indexes the parsed clues, so a near miss names the one clue it does not
        // meet.
        line.failingClue = clues[*m.failingClue]->Text();
        result.lines.push_back(std::move(line));
    }
    return result;
}

}  // namespace chronel
