/*
 * Reads a date typed for a region by trying three readers in turn: a written date, then a Roman
 * date, then a feast phrase when a feast catalogue is given. The first reader that recognises the
 * text answers with a lookup. When none does, the error chosen is that of the reader the text most
 * looks meant for. FindWrittenDateMeanings merges the days found for each month a written month
 * word may name. RegionNamed tells a region that exists but has no loaded history apart from a
 * name that is no region at all.
 */
#include "history/core/written_dates/date_text_reader.h"

#include <algorithm>
#include <cctype>

#include "history/core/feasts/feast_date.h"
#include "history/core/feasts/feast_phrase.h"
#include "history/core/feasts/roman_date_reading.h"
#include "history/core/regions/region_lookup.h"
#include "history/core/regions/region_names.h"
#include "history/core/written_dates/written_date_text.h"

namespace chronel {
namespace {

// True when the first non-space character, after an optional sign, is a digit: "  -5 x" and "1st
// Sunday" are true, "Sunday 1600" is false.
bool StartsWithNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    return i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]));
}

// The region named, or the lookup that says it is none.
const CRegion* RegionNamed(std::span<const CRegion> regions, std::string_view name, WrittenDateLookup& problem) {
    // A region in the loaded list is found whatever its case; otherwise FindRegionNumber decides
    // between NoHistory (a known region with no transitions loaded) and UnknownRegion, and null
    // tells the caller to return problem.
    if (const auto index = FindRegionIgnoringCase(regions, name)) return &regions[*index];
    const bool known = FindRegionNumber(name).has_value();
    problem.problem = known ? WrittenDateProblem::NoHistory : WrittenDateProblem::UnknownRegion;
    problem.explanation = known ? written_date_text::NoHistory(name) : written_date_text::UnknownRegion(name);
    return nullptr;
}

}  // namespace

WrittenDateLookup FindWrittenDateMeanings(std::span<const CRegion> regions, std::string_view regionName,
                                          const WrittenDate& date, std::span<const WrittenDate> otherMeanings,
                                          std::span<const CEra> eras, std::span<const CYearStyle> styles,
                                          std::span<const std::string, 12> monthNames) {
    // The first meaning seeds the result; each further meaning either merges its readings,
    // replaces a problem, or is dropped.
    WrittenDateLookup found = FindWrittenDateIn(regions, regionName, date, eras, styles, monthNames);
    for (const WrittenDate& other : otherMeanings) {
        WrittenDateLookup more = FindWrittenDateIn(regions, regionName, other, eras, styles, monthNames);
        if (more.readings.empty()) {
            // A month the region had, read wrongly, says more than a month it never had.
            if (found.readings.empty() && found.problem == WrittenDateProblem::InvalidDate &&
                more.problem != WrittenDateProblem::InvalidDate)
                found = std::move(more);
            continue;
        }
        // The first meaning that yields days replaces any earlier problem, so a problem is kept
        // only while no meaning has a reading.
        if (found.readings.empty()) {
            found = std::move(more);
            continue;
        }
        // Once readings exist, later meanings only add to them; their problems are ignored.
        found.readings.insert(found.readings.end(), more.readings.begin(), more.readings.end());
    }
    // Sorted by Julian day and deduplicated, so two month meanings that land on the same day give
    // one reading.
    std::sort(found.readings.begin(), found.readings.end(), [](const Reading& a, const Reading& b) { return a.jd < b.jd; });
    found.readings.erase(std::unique(found.readings.begin(), found.readings.end(),
                                     [](const Reading& a, const Reading& b) { return a.jd == b.jd; }),
                         found.readings.end());
    return found;
}

DateTextLookup LookUpDateText(std::span<const CRegion> regions, std::string_view regionName, std::string_view text,
                              std::string_view eraText, const FeastCatalogue* feasts, std::span<const CEra> eras,
                              std::span<const CYearStyle> styles, std::span<const std::string, 12> monthNames,
                              const FeastNameIndex* feastNames) {
    DateTextLookup answer;
    // The era is appended with one space, so the written and Roman parsers see it as the text's
    // last word.
    std::string withEra(text);
    if (!eraText.empty()) withEra += " " + std::string(eraText);

    const WrittenDateParse written = ParseWrittenDate(withEra, eras, monthNames);
    // A written date takes precedence: the Roman and feast readers are not consulted even if the
    // lookup then finds no day.
    if (written.date) {
        answer.lookup = FindWrittenDateMeanings(regions, regionName, *written.date, written.otherMeanings, eras, styles,
                                                monthNames);
        return answer;
    }
    const RomanDateParse roman = ParseRomanDate(withEra, eras, monthNames);
    if (roman.day) {
        // A Roman day with no year cannot be placed in the region's years, so it is refused before
        // the region is looked up.
        if (!roman.year) {
            answer.error = "\"" + std::string(text) + "\" needs its year, as the region wrote it: " + std::string(text) + " 1776.";
            return answer;
        }
        WrittenDateLookup problem;
        const CRegion* region = RegionNamed(regions, regionName, problem);
        answer.lookup = region ? FindRomanDate(*region, *roman.day, *roman.year, eras, styles, monthNames) : problem;
        return answer;
    }
    // Text that names Kalends, Nones or Ides but failed to parse gets the Roman reader's sentence,
    // not the written-date one.
    if (roman.looksRoman) {
        answer.error = roman.error;
        return answer;
    }
    // With no catalogue at all, phrases are never considered and the written reader's sentence is
    // the answer.
    if (feasts == nullptr) {
        answer.error = written.error;
        return answer;
    }
    if (feasts->empty()) {
        // Asked for and none there: a text meant as a phrase is told why it cannot be read.
        const FeastPhraseParse parsed = ParseFeastPhrase(text);
        // A parsed phrase counts as meant only if it does not start with a number and either looks
        // like a phrase or names a year.
        const bool phraseMeant = parsed.phrase && !StartsWithNumber(text) && (parsed.looksLikePhrase || parsed.phrase->year);
        answer.error = phraseMeant ? "\"" + std::string(text) + "\" is read as a feast phrase, but the feasts are not loaded: " +
                                         std::string(kFeastsNotLoaded) + "."
                                   : written.error;
        return answer;
    }
    const FeastPhraseReading phrase = ReadFeastPhrase(*feasts, text, feastNames);
    if (!phrase.phrase) {
        // A text that begins with a number ("10 Smarch 1750"; a phrase may, "1st Sunday after
        // Trinity 1600", but this one was none), or words with no year and nothing only a
        // phrase has ("banana"), were meant as a written date: its sentence says best what
        // was expected.
        const bool phraseMeant = !StartsWithNumber(text) && (phrase.looksLikePhrase || phrase.namesYear);
        answer.error = phraseMeant ? phrase.error : written.error;
        return answer;
    }
    // The era is refused only after the text is known to be a phrase, so a non-phrase with an era
    // still gets the sentence chosen above.
    if (!eraText.empty()) {
        answer.error = "A feast phrase is read in the years the region wrote; it takes no era.";
        return answer;
    }
    WrittenDateLookup problem;
    const CRegion* region = RegionNamed(regions, regionName, problem);
    // The region is checked before the year, so an unknown region is reported even for a phrase
    // that lacks its year.
    if (!region) {
        answer.lookup = problem;
        return answer;
    }
    if (!phrase.phrase->year) {
        answer.error = "\"" + std::string(text) + "\" needs a year, as the region wrote it: " + std::string(text) + " 1619.";
        return answer;
    }
    // phrase.feast is the catalogue entry ReadFeastPhrase matched; the region's year style and
    // eras turn the phrase into days.
    answer.lookup = FindFeastDate(*feasts, phrase.feast, *phrase.phrase, *region, eras, styles, monthNames);
    return answer;
}

}  // namespace chronel
