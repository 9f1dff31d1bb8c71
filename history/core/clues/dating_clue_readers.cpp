/*
 * Turns clue text into dating clues for feast phrases and regnal years, and resolves a feast dated
 * by a regnal year. ReadFeastClue and ReadRegnalClue each return an empty parse when the text is
 * not of their kind, a refusal when it is but names nothing, or a clue. A clue is either a fixed
 * sorted list of days (DaysClue) or one of two classes that test a day as it comes.
 * TryFeastInRegnalYear splits a text into a feast phrase and a regnal year and passes both clues
 * to ResolveClues, which keeps the days that satisfy both.
 */
#include "history/core/clues/dating_clue_readers.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>

#include "calendar/day_numbers.h"
#include "history/core/feasts/feast_date.h"
#include "history/core/feasts/feast_phrase.h"
#include "history/core/regnal_years/regnal_years.h"
#include "history/core/written_dates/written_date.h"
#include "history/core/written_dates/written_date_text.h"

namespace chronel {

namespace {

// Converts each reading's Julian Day to its day number and sorts the result, because Contains
// depends on sorted order; duplicates are kept.
std::vector<DayNumber> DaysOf(const WrittenDateLookup& lookup) {
    std::vector<DayNumber> days;
    for (const Reading& r : lookup.readings) days.push_back(DayNumberOf(r.jd));
    std::sort(days.begin(), days.end());
    return days;
}

// What a day that fails a dated clue was: not the date it names.
std::function<std::string(const ClueDay&)> NotThe(std::string_view text) {
    // The message is built once and held by value, so the lambda does not depend on the caller's
    // text buffer.
    return [what = "it was not " + std::string(text)](const ClueDay&) { return what; };
}

// Requires days in ascending order, which both DaysOf and DaysInYear give.
bool Contains(const std::vector<DayNumber>& days, DayNumber day) {
    return std::binary_search(days.begin(), days.end(), day);
}

// A feast phrase without a year: the phrase's days in the year the region wrote on the day,
// found once a year and kept.
class FeastEveryYearClue final : public DatingClue {
public:
    // Keeps references to the catalogue and the context's region, and views of its eras, styles
    // and month names. All of these must outlive the clue.
    FeastEveryYearClue(std::string text, const FeastCatalogue& feasts, std::size_t feast, FeastPhrase phrase,
                       const ClueContext& context)
        : DatingClue(std::move(text)),
          m_feasts(feasts),
          m_feast(feast),
          m_phrase(std::move(phrase)),
          m_region(context.region),
          m_eras(context.eras),
          m_styles(context.styles),
          m_monthNames(context.monthNames) {}
    // There are no fixed spans, because a phrase without a year can hold in any year.
    std::optional<std::vector<DayNumberRange>> Spans() const override { return std::nullopt; }
    // A phrase that names its weekday ("Friday before mid-Lent") holds on that weekday only.
    bool SurelyFails(DayNumber day, const CurrentDay&) const override {
        // Other relations never fail here. FloorRem(day + 1, 7) gives 1 for JDN 0, a Monday, so
        // the phrase's weekday is counted with Sunday as 0.
        const bool named = m_phrase.relation == FeastRelation::On || m_phrase.relation == FeastRelation::WeekdayAfter ||
                           m_phrase.relation == FeastRelation::WeekdayBefore;
        return named && m_phrase.weekday && FloorRem(day + 1, 7) != *m_phrase.weekday;  // JDN 0 was a Monday
    }
    // A day whose local date is incomplete never holds. Otherwise the day must be one of the
    // phrase's days in the year the region wrote on that day.
    bool Holds(const ClueDay& d) const override {
        if (!d.local.HasDate()) return false;
        return Contains(DaysInYear(d.local.year), d.day);
    }
    // Lists each day the phrase fell on in that year, written as the region wrote it, joined by
    // "and".
    std::string WhatTheDayWas(const ClueDay& d) const override {
        const std::string what = "it was not " + Text();
        if (!d.local.HasDate()) return what;
        const std::vector<DayNumber>& days = DaysInYear(d.local.year);
        if (days.empty()) return what + " (the region had none that year)";
        std::string when;
        for (DayNumber n : days) {
            const LocalDate local = ComputeLocalDate(m_region, CurrentDayAt(MidnightOf(n)), m_eras, m_styles);
            when += (when.empty() ? "" : " and ") + FormatLocalDate(local, m_monthNames);
        }
        return what + " (that year it was " + when + ")";
    }

private:
    // m_mutex guards the cache. The returned reference stays valid after unlocking because
    // std::map never moves its elements and entries are never erased. An empty result is cached
    // too, so a year without the feast is not searched again. FindFeastDate runs under the lock,
    // so other callers wait.
    const std::vector<DayNumber>& DaysInYear(int year) const {
        const std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_years.find(year);
        if (it != m_years.end()) return it->second;
        // The phrase is copied and given only this year, so FindFeastDate searches that one year.
        FeastPhrase phrase = m_phrase;
        WrittenDate y;
        y.year = year;
        phrase.year = y;
        const WrittenDateLookup found =
            FindFeastDate(m_feasts, m_feast, phrase, m_region, m_eras, m_styles, m_monthNames);
        return m_years.emplace(year, DaysOf(found)).first->second;
    }

    const FeastCatalogue& m_feasts;
    std::size_t m_feast;
    FeastPhrase m_phrase;
    const CRegion& m_region;
    std::span<const CEra> m_eras;
    std::span<const CYearStyle> m_styles;
    std::span<const std::string, 12> m_monthNames;
    mutable std::mutex m_mutex;
    mutable std::map<int, std::vector<DayNumber>> m_years;
};

// A regnal year without a day: its spans.
class RegnalYearClue final : public DatingClue {
public:
    RegnalYearClue(std::string text, std::vector<RegnalSpan> spans, const ReignTable& table, std::string region)
        : DatingClue(std::move(text)), m_spans(std::move(spans)), m_table(table), m_region(std::move(region)) {}
    // Each span is inclusive at both ends, as Holds and SurelyFails test it.
    std::optional<std::vector<DayNumberRange>> Spans() const override {
        std::vector<DayNumberRange> out;
        for (const RegnalSpan& s : m_spans) out.push_back({s.first, s.last});
        return out;
    }
    bool Holds(const ClueDay& d) const override {
        return std::any_of(m_spans.begin(), m_spans.end(),
                           [&](const RegnalSpan& s) { return d.day >= s.first && d.day <= s.last; });
    }
    // This is the exact complement of Holds for the day; the current day plays no part.
    bool SurelyFails(DayNumber day, const CurrentDay&) const override {
        return std::none_of(m_spans.begin(), m_spans.end(),
                            [&](const RegnalSpan& s) { return day >= s.first && day <= s.last; });
    }
    // Names every regnal year the table gives for the day in this region, not only the clue's own
    // spans.
    std::string WhatTheDayWas(const ClueDay& d) const override {
        const std::string years = RegnalYearsText(m_table, m_region, d.day);
        return years.empty() ? "it lay in no regnal year" : "it lay in " + years;
    }

private:
    std::vector<RegnalSpan> m_spans;
    const ReignTable& m_table;
    std::string m_region;
};

// An empty parse lets the next reader try the text. A refusal is returned only when the text looks
// like a feast phrase.
ClueParse ReadFeastClue(const FeastCatalogue& feasts, std::string_view text, const ClueContext& c) {
    const FeastPhraseReading read = ReadFeastPhrase(feasts, text);
    if (!read.phrase) {
        if (read.looksLikePhrase) return RefusedClue(read.error);
        return {};
    }
    // With a year, the days are fixed now and the clue only tests membership.
    if (read.phrase->year) {
        const WrittenDateLookup found =
            FindFeastDate(feasts, read.feast, *read.phrase, c.region, c.eras, c.styles, c.monthNames);
        if (found.readings.empty()) return RefusedClue("\"" + std::string(text) + "\": " + found.explanation);
        return AcceptedClue(DaysClue(std::string(text), DaysOf(found), NotThe(text)));
    }
    return AcceptedClue(std::make_unique<FeastEveryYearClue>(std::string(text), feasts, read.feast, *read.phrase, c));
}

// An unparsed text or an unknown sovereign gives an empty parse rather than a refusal, leaving the
// text to other readers.
ClueParse ReadRegnalClue(const ReignTableSource& reigns, std::string_view text, const ClueContext& c) {
    const std::optional<RegnalDateText> date = ParseRegnalDate(text, c.monthNames);
    if (!date) return {};
    // The table is fetched once; RegnalYearClue keeps this reference.
    const ReignTable& table = reigns();
    if (!NamesAnySovereign(table, date->name)) return {};
    const std::string region = c.region.m_name;
    if (date->day) {
        const WrittenDateLookup found =
            FindRegnalDate(table, &c.region, region, *date, text, c.eras, c.styles, c.monthNames);
        if (found.readings.empty()) return RefusedClue(found.explanation);
        return AcceptedClue(DaysClue(std::string(text), DaysOf(found), NotThe(text)));
    }
    std::vector<RegnalSpan> spans = RegnalDateSpans(table, region, *date);
    // With no spans, FindRegnalDate is run only to get an explanation, and a generic message is
    // used if it gives none.
    if (spans.empty()) {
        const WrittenDateLookup found =
            FindRegnalDate(table, &c.region, region, *date, text, c.eras, c.styles, c.monthNames);
        return RefusedClue(found.explanation.empty() ? "\"" + std::string(text) + "\" names no regnal year of " + region + "."
                                                 : found.explanation);
    }
    return AcceptedClue(std::make_unique<RegnalYearClue>(std::string(text), std::move(spans), table, region));
}

}  // namespace

// A word begins at a character other than a space or comma that opens the text or follows one. For
// "Michaelmas, 9 Edward III" the starts are 0, 12, 14 and 21. k runs from the last start down to
// 1, so the right part grows "III", "Edward III", "9 Edward III", and the left part is never empty
// before trimming.
std::optional<WrittenDateLookup> TryFeastInRegnalYear(std::string_view text, const ClueContext& context,
                                                     const FeastCatalogue& feasts, const ReignTableSource& reigns) {
    std::vector<std::size_t> starts;  // where each word begins
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] != ' ' && text[i] != ',' && (i == 0 || text[i - 1] == ' ' || text[i - 1] == ',')) starts.push_back(i);
    // The regnal year is at the end: try its shortest form first ("9 Edward III" before
    // "Michaelmas, 9 Edward III").
    for (std::size_t k = starts.size(); k-- > 1;) {
        const std::string_view right = text.substr(starts[k]);
        std::string_view left = text.substr(0, starts[k]);
        while (!left.empty() && (left.back() == ' ' || left.back() == ',')) left.remove_suffix(1);
        const std::optional<RegnalDateText> regnal = ParseRegnalDate(right, context.monthNames);
        // A regnal part with a day is skipped here, since it is a full regnal date and not a year.
        if (!regnal || regnal->day || !NamesAnySovereign(reigns(), regnal->name)) continue;
        const FeastPhraseReading feast = ReadFeastPhrase(feasts, left);
        if (!feast.phrase || feast.phrase->year) continue;
        // The regnal text is read again as a clue. A refusal stops the search at this split with
        // InvalidDate instead of trying longer regnal parts.
        ClueParse year = ReadRegnalClue(reigns, right, context);
        if (!year.clue) {
            WrittenDateLookup refused;
            refused.problem = WrittenDateProblem::InvalidDate;
            refused.explanation = year.error;
            return refused;
        }
        std::vector<std::unique_ptr<DatingClue>> clues;
        clues.push_back(std::make_unique<FeastEveryYearClue>(std::string(left), feasts, feast.feast, *feast.phrase, context));
        clues.push_back(std::move(year.clue));
        // Each resolved day becomes a reading at its midnight, keeping the local date the resolver
        // found.
        const ClueLookup found = ResolveClues(clues, context);
        WrittenDateLookup lookup;
        for (const ClueMatch& m : found.readings) lookup.readings.push_back({MidnightOf(m.day), m.local});
        // The split was valid but no day of the regnal year had the feast, so the result is a
        // NotWrittenThen lookup rather than nothing.
        if (lookup.readings.empty()) {
            lookup.problem = WrittenDateProblem::NotWrittenThen;
            lookup.explanation = "\"" + std::string(text) + "\": the region kept no " + std::string(left) + " in " +
                                 std::string(right) + ".";
        }
        return lookup;
    }
    return std::nullopt;
}

std::optional<WrittenDateLookup> TryRegnalText(const ReignTableSource& reigns, const FeastCatalogue* feasts,
                                               std::span<const CRegion> regions, std::string_view regionName,
                                               std::string_view text, std::span<const CEra> eras,
                                               std::span<const CYearStyle> styles,
                                               std::span<const std::string, 12> monthNames,
                                               std::vector<std::string>* regnal) {
    // Without a reign source, neither kind of regnal text can be read.
    if (!reigns) return std::nullopt;
    // A full regnal date wins over a feast split of the same text.
    if (auto lookup = TryRegnalDate(reigns, regions, regionName, text, eras, styles, monthNames, regnal)) return lookup;
    const std::optional<std::size_t> index = FindRegionIgnoringCase(regions, regionName);
    // The region name is matched ignoring case; an unknown region gives nothing.
    if (!feasts || !index) return std::nullopt;
    return TryFeastInRegnalYear(text, ClueContext{regions[*index], eras, styles, monthNames}, *feasts, reigns);
}

// The lambdas copy the reign source and the feasts pointer, so the catalogue they point to must
// outlive every reader and clue.
std::vector<ClueReader> FeastAndRegnalClueReaders(const FeastCatalogue* feasts, const ReignTableSource& reigns) {
    std::vector<ClueReader> readers;
    // A regnal year first: "7 Henry VIII" is no feast, while a feast reader would name its
    // words as unknown.
    if (reigns)
        readers.push_back([reigns](std::string_view text, const ClueContext& c) { return ReadRegnalClue(reigns, text, c); });
    if (feasts)
        readers.push_back([feasts](std::string_view text, const ClueContext& c) { return ReadFeastClue(*feasts, text, c); });
    return readers;
}

}  // namespace chronel
