/*
 * Reads a date typed into the three fields of a local-date row back to the day it names.
 * LookUpAsWritten tries three readings in order: the plain day-month-year parse; then, if reigns
 * are given, a regnal date in the day field; then a Roman date or feast phrase. Whatever lookup
 * succeeds goes through FromLookup, which keeps the first reading as the day and lists any further
 * readings in the note.
 */
#include "app/core/as_written.h"

#include "app/core/date_state.h"
#include "calendar/calendar_names.h"
#include "history/core/clues/dating_clue_readers.h"
#include "history/core/regnal_years/regnal_date.h"
#include "history/core/written_dates/date_text_reader.h"
#include "history/core/written_dates/written_date.h"
#include "history/core/written_dates/written_date_text.h"

namespace chronel {
namespace {

// "Monday 1 September 7208 (JD 4353971.50)", the Gregorian date as the date panel shows it.
std::string DayText(double jd) {
    const DatePanelTexts p = FormatDatePanelsAt(jd);
    return p.weekday + " " + p.gregDay + " " + g_monthNames[static_cast<std::size_t>(p.gregMonthItem)] + " " + p.gregYear +
           (p.gregEraItem == 0 ? " BC" : "") + " (JD " + p.julianDay + ")";
}

// Only space, tab and the two line-end characters count as blanks; other whitespace is kept.
bool IsBlank(char ch) { return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

// The phrase typed into the day field, with the year field's year when its last word is no
// number ("Wednesday after Martinmas" and 1619).
std::string PhraseText(std::string_view dayText, std::string_view yearText) {
    const std::string_view phrase = Trim(dayText);
    const std::size_t lastBlank = phrase.find_last_of(" \t");
    const std::string_view last = lastBlank == std::string_view::npos ? phrase : phrase.substr(lastBlank + 1);
    // The last word counts as a year only when the phrase has more than one word and that word
    // starts with a digit. "Martinmas 1619" keeps its own year, while a one-word phrase such as
    // "Easter" always takes the year field's.
    const bool hasYear = lastBlank != std::string_view::npos && !last.empty() && IsDigit(last.front());
    const std::string_view year = Trim(yearText);
    if (hasYear || year.empty()) return std::string(phrase);
    return std::string(phrase) + " " + std::string(year);
}

// With no readings, the lookup's explanation becomes the note. Otherwise the first reading is the
// day and the remark starts the note. Three readings add " Also written so on A; B." after the
// remark, where A and B are DayText of the second and third.
AsWrittenAnswer FromLookup(const WrittenDateLookup& lookup) {
    if (lookup.readings.empty()) return {std::nullopt, lookup.explanation};
    AsWrittenAnswer answer{lookup.readings.front().jd, lookup.remark};
    std::string others;
    for (std::size_t i = 1; i < lookup.readings.size(); ++i)
        others += (i == 1 ? "Also written so on " : "; ") + DayText(lookup.readings[i].jd);
    if (!others.empty()) answer.note += (answer.note.empty() ? "" : " ") + others + ".";
    return answer;
}

}  // namespace

AsWrittenAnswer LookUpAsWritten(const HistoryCatalogue& c, std::string_view region, std::string_view dayText,
                                std::string_view monthText, std::string_view yearText, const ReignTable* reigns) {
    const WrittenDateParse parsed = ParseWrittenFields(dayText, monthText, yearText, "", c.eras, g_monthNames);
    // The regnal reading is tried only after the field parse has failed, so a plain date is never
    // read as regnal. The lambda holds the raw pointer, so it relies on the caller's table for the
    // length of this call.
    if (!parsed.date && reigns) {
        const ReignTableSource table = [reigns]() -> const ReignTable& { return *reigns; };
        if (const auto regnal =
                TryRegnalText(table, c.feasts.get(), c.regions, region, Trim(dayText), c.eras, c.styles, g_monthNames))
            return FromLookup(*regnal);
    }
    if (!parsed.date) {
        const std::string_view day = Trim(dayText);
        // A day field that is empty, or starts with a digit or a sign, is taken as a mistyped
        // number. The field parse's error is returned and no phrase lookup is made.
        if (day.empty() || IsDigit(day.front()) || day.front() == '+' || day.front() == '-') return {std::nullopt, parsed.error};
        const DateTextLookup read =
            LookUpDateText(c.regions, region, PhraseText(dayText, yearText), "", c.feasts.get(), c.eras, c.styles, g_monthNames);
        // A few letters ("x") were a day mistyped, not a phrase: the day field's sentence.
        if (!read.lookup) return {std::nullopt, day.size() > 3 ? read.error : parsed.error};
        return FromLookup(*read.lookup);
    }
    // When the fields do parse, that date is searched for in the region's history, and every match
    // becomes a reading.
    return FromLookup(FindWrittenDateIn(c.regions, region, *parsed.date, c.eras, c.styles, g_monthNames));
}

}  // namespace chronel
