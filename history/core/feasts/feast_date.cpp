/*
 * Turns a feast phrase into the days it names in a region. ReadFeastPhrase parses the text with
 * ParseFeastPhrase and tries each key in the catalogue in turn. If no key matches, it refuses the
 * text, suggesting close names from a FeastNameIndex. FindFeastDate then takes the found feast and
 * the phrase. It gathers the feast's days in every year counted from 1 January that the written
 * year may stand for, keeps those the region's local-date row shows in that year, and shifts each
 * by the phrase's weekday, vigil or octave. The index holds the catalogue by reference, so the
 * catalogue must outlive it.
 */
#include "history/core/feasts/feast_date.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string_view>
#include <tuple>

#include "calendar/calendar_names.h"
#include "calendar/day_numbers.h"
#include "history/core/regions/local_date.h"
#include "history/core/written_dates/written_date_text.h"
#include "platform/core/ascii_case.h"
#include "platform/core/edit_distance.h"

namespace chronel {
namespace {

// Edit distance of two keys (already in lower case), or limit + 1 as soon as every way
// through exceeds limit.
int BoundedDistance(std::string_view a, std::string_view b, int limit) {
    // One rolling row of the edit-distance table: after pass i, row[j] is the distance between the
    // first i characters of a and the first j of b. The row has 64 cells, so a b of 64 or more
    // characters is reported as beyond the limit before the row is filled.
    int row[64];
    if (b.size() >= 64) return limit + 1;
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = static_cast<int>(j);
    for (std::size_t i = 1; i <= a.size(); ++i) {
        // diagonal holds the previous pass's row[j-1] (the up-left cell) before that cell is
        // overwritten.
        int diagonal = row[0];
        row[0] = static_cast<int>(i);
        int least = row[0];
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const int up = row[j];
            // Deletion, insertion, or substitution; substitution costs nothing when the two
            // characters are equal.
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = up;
            least = std::min(least, row[j]);
        }
        // A row's smallest cell never falls in later passes, so once it exceeds limit the final
        // distance must too. Example: "abc" against "xyz" with limit 1 gives a least of 2 after
        // the second pass and returns 2 without the third.
        if (least > limit) return limit + 1;
    }
    return row[b.size()];
}

// A lookup carrying only the problem kind and its sentence, with no readings.
WrittenDateLookup Problem(WrittenDateProblem kind, std::string sentence) {
    WrittenDateLookup r;
    r.problem = kind;
    r.explanation = std::move(sentence);
    return r;
}

// The years counted from 1 January (astronomical) in which a year written `year` in the region
// may begin or end: the year itself (Anno Domini), and under each era the region's rows used
// the year less that era's count (Anno Mundi 6945 is 1437, Ab Urbe condita 2000 is 1247), the
// year style's shift applied. Named calendars (Republican, Hijri) count their own years and
// are read as Anno Domini here.
std::vector<std::int64_t> JanuaryYearsOf(const CRegion& region, int year, std::span<const CEra> eras,
                                         std::span<const CYearStyle> styles) {
    // The year read as Anno Domini is always a candidate; each usable transition row adds one
    // more.
    std::vector<std::int64_t> years{year};
    for (const CTransition& t : static_cast<const std::vector<CTransition>&>(region.m_transitions)) {
        // Rows whose era or style index falls outside the given spans add nothing.
        if (t.m_era < 0 || static_cast<std::size_t>(t.m_era) >= eras.size() || t.m_style < 0 ||
            static_cast<std::size_t>(t.m_style) >= styles.size())
            continue;
        // Computed in 64 bits, so an int year plus an era offset cannot overflow. Example: year
        // 100 with an era offset of 50 and a style shift of 1 gives 149.
        const std::int64_t astronomical = std::int64_t{year} + eras[static_cast<std::size_t>(t.m_era)].m_yearOffset -
                                          styles[static_cast<std::size_t>(t.m_style)].m_yearShift;
        years.push_back(astronomical);
    }
    // Sorted and de-duplicated, since several rows with the same era and style, or an offset that
    // cancels the shift, yield the same year.
    std::sort(years.begin(), years.end());
    years.erase(std::unique(years.begin(), years.end()), years.end());
    return years;
}

// Only WeekdayBefore reads "before"; every other relation gives "after".
const char* RelationWord(FeastRelation relation) {
    return relation == FeastRelation::WeekdayBefore ? "before" : "after";
}

}  // namespace

// One entry per pair of feast and name, in catalogue order, each keyed once by FeastNameKey, so
// CloseNames never folds the catalogue again.
FeastNameIndex::FeastNameIndex(const FeastCatalogue& catalogue) : m_catalogue(catalogue) {
    for (std::size_t f = 0; f < catalogue.size(); ++f) {
        const std::vector<std::string>& names = catalogue[f].names;
        for (std::size_t n = 0; n < names.size(); ++n) m_entries.push_back({FeastNameKey(names[n]), f, n});
    }
}

std::vector<std::string> FeastNameIndex::CloseNames(const std::vector<std::string>& texts) const {
    std::vector<std::string> keys;
    for (const std::string& t : texts) {
        std::string key = FeastNameKey(t);
        // Empty keys and keys longer than 60 characters take no part in the search.
        if (!key.empty() && key.size() <= 60) keys.push_back(std::move(key));
    }
    // The nearest name of each feast: (distance, feast, name).
    std::vector<std::tuple<int, std::size_t, std::size_t>> close;
    for (const Entry& e : m_entries) {
        for (const std::string& key : keys) {
            // Keys of five characters or fewer allow one edit, longer keys two. So "lent" may
            // differ from a name by one edit, and "easter" by two.
            const int limit = key.size() <= 5 ? 1 : 2;
            // Two strings differ by at least their length difference, so such pairs are skipped
            // without computing the distance.
            const auto difference = static_cast<long>(key.size()) - static_cast<long>(e.key.size());
            if (difference > limit || difference < -limit) continue;
            const int distance = BoundedDistance(key, e.key, limit);
            if (distance > limit) continue;
            // One tuple per feast: a strictly closer name replaces it, and on a tie the name met
            // first stays.
            auto same = std::find_if(close.begin(), close.end(), [&](const auto& c) { return std::get<1>(c) == e.feast; });
            if (same == close.end()) close.emplace_back(distance, e.feast, e.name);
            else if (distance < std::get<0>(*same)) *same = {distance, e.feast, e.name};
        }
    }
    // The stable sort is by distance only, so feasts at equal distance keep the order they were
    // first met, which follows the catalogue.
    std::stable_sort(close.begin(), close.end(), [](const auto& a, const auto& b) { return std::get<0>(a) < std::get<0>(b); });
    std::vector<std::string> names;
    for (const auto& [distance, feast, name] : close) {
        // At most three names. A spelling shared by two feasts is shown once and counts once
        // toward the three.
        if (names.size() == 3) break;
        const std::string& shown = m_catalogue[feast].names[name];
        if (std::find(names.begin(), names.end(), shown) == names.end()) names.push_back(shown);
    }
    return names;
}

FeastPhraseReading ReadFeastPhrase(const FeastCatalogue& catalogue, std::string_view text, const FeastNameIndex* index) {
    FeastPhraseReading r;
    FeastPhraseParse parsed = ParseFeastPhrase(text);
    r.looksLikePhrase = parsed.looksLikePhrase;
    // A parse failure passes on its own sentence and its own looksLikePhrase.
    if (!parsed.phrase) {
        r.error = std::move(parsed.error);
        return r;
    }
    r.namesYear = parsed.phrase->year.has_value();
    // Keys are tried in the order ParseFeastPhrase made them, the most literal first, and the
    // first key any feast answers wins. Finding a feast also marks the text as a phrase.
    for (const std::string& key : parsed.phrase->feastKeys) {
        if (const auto found = FindFeast(catalogue, key)) {
            r.feast = *found;
            r.phrase = std::move(parsed.phrase);
            r.looksLikePhrase = true;
            return r;
        }
    }
    // "Wednesday aftr Martinmas": a misspelt word after the weekday is named, not the feast.
    if (parsed.phrase->weekday && parsed.phrase->relation == FeastRelation::On) {
        const std::string& feastText = parsed.phrase->feastText;
        const std::string first = feastText.substr(0, feastText.find(' '));
        static constexpr std::string_view kLinks[] = {"after", "before", "post", "ante", "nach"};
        for (std::string_view link : kLinks) {
            // The word must have at least three characters and be followed by more feast text, so
            // a one-word feast name is never taken for a misspelt link word.
            if (first.size() >= 3 && first.size() < feastText.size() && EditDistance(AsciiLowered(first), link) == 1) {
                r.error = "\"" + first + "\" is no word the reader knows (did you mean " + std::string(link) + "?).";
                return r;
            }
        }
    }
    r.error = "\"" + parsed.phrase->feastText + "\" is no feast or word the reader knows";
    // Without an index from the caller, a temporary one is built from the whole catalogue for this
    // one text.
    const std::vector<std::string> close = index != nullptr ? index->CloseNames(parsed.phrase->feastKeys)
                                                            : FeastNameIndex(catalogue).CloseNames(parsed.phrase->feastKeys);
    // ListOr joins the names with commas and a final "or".
    if (!close.empty()) r.error += " (did you mean " + ListOr(close) + "?)";
    r.error += ".";
    return r;
}

WrittenDateLookup FindFeastDate(const FeastCatalogue& catalogue, std::size_t feastIndex, const FeastPhrase& phrase,
                                const CRegion& region, std::span<const CEra> eras,
                                std::span<const CYearStyle> styles, std::span<const std::string, 12> monthNames) {
    const Feast& feast = catalogue[feastIndex];
    const std::string& name = feast.names.front();
    // Nothing is searched without a year; the sentence shows the feast's first name with a sample
    // year.
    if (!phrase.year) {
        return Problem(WrittenDateProblem::InvalidDate,
                       "\"" + phrase.feastText + "\" needs a year, as the region wrote it: " + name + " 1619.");
    }
    const WrittenDate& written = *phrase.year;
    // A dual year is accepted only when its second year is the first plus one, as with 1516/17.
    // The sum is taken in 64 bits so a year at INT_MAX cannot overflow.
    if (written.dualYear && std::int64_t{*written.dualYear} != std::int64_t{written.year} + 1)
        return Problem(WrittenDateProblem::BadDualYear, written_date_text::BadDualYear(written));
    const std::string yearText = WrittenYearText(written);
    // Maps a Julian day to the date the region's row shows at that moment.
    const auto forward = [&](double jd) { return ComputeLocalDate(region, CurrentDayAt(jd), eras, styles); };

    // The feast days the region wrote in year Y: from the years counted from 1 January that Y
    // may stand for (Y itself, or Y in an era the region counted), each with the year before
    // and after it.
    std::vector<std::int64_t> januaryYears;
    // Example: year 1620 with only an Anno Domini reading gives candidates 1619, 1620 and 1621.
    // The neighbours catch feast days whose local year begins or ends away from 1 January.
    for (const std::int64_t base : JanuaryYearsOf(region, written.year, eras, styles))
        for (int offset = -1; offset <= 1; ++offset) januaryYears.push_back(base + offset);
    std::sort(januaryYears.begin(), januaryYears.end());
    januaryYears.erase(std::unique(januaryYears.begin(), januaryYears.end()), januaryYears.end());
    std::vector<double> anchors;
    bool keptNear = false;  // the feast was kept in one of those years (somewhere in the region's reckoning)
    for (const std::int64_t january : januaryYears) {
        // Candidates within two of int's limits are skipped, so the cast to int below stays in
        // range.
        if (january < INT_MIN + 2 || january > INT_MAX - 2) continue;
        // With a dual year, only its second year counted from 1 January is searched; the
        // local-year check below still requires the first year.
        if (written.dualYear && january != *written.dualYear) continue;
        for (const DayNumber day : FeastDaysInYear(catalogue, feastIndex, region, static_cast<int>(january))) {
            // Set for any feast day found, before the local checks. This separates "not kept in
            // these years at all" from "kept, but shown in another year".
            keptNear = true;
            const double jd = MidnightOf(day);
            const LocalDate local = forward(jd);
            // A day counts for Y only when the row shows year Y on it. Days with no local date,
            // such as days in a reform gap, are dropped.
            if (!local.HasDate() || local.year != written.year) continue;
            // When the written year names an era, the row's era name must equal that era's name.
            if (written.era && local.eraName != eras[static_cast<std::size_t>(*written.era)].m_name) continue;
            anchors.push_back(jd);
        }
    }
    // Different candidate years can reach the same day, so anchors are de-duplicated.
    std::sort(anchors.begin(), anchors.end());
    anchors.erase(std::unique(anchors.begin(), anchors.end()), anchors.end());
    if (anchors.empty()) {
        // Every year Y may stand for is before the feast's first year, or after its last.
        if (januaryYears.back() - 1 < feast.firstYear && feast.firstYear != INT_MIN) {
            return Problem(WrittenDateProblem::FeastNotKept, name + " was first kept in " + std::to_string(feast.firstYear) +
                                                                 ", so there was none in " + yearText + ".");
        }
        // The mirror case: januaryYears.front() + 1 is the smallest base year, compared with the
        // feast's last year.
        if (januaryYears.front() + 1 > feast.lastYear && feast.lastYear != INT_MAX) {
            return Problem(WrittenDateProblem::FeastNotKept, name + " was last kept in " + std::to_string(feast.lastYear) +
                                                                 ", so there was none in " + yearText + ".");
        }
        // Within the feast's years, yet FeastDaysInYear returned no day for any candidate year.
        if (!keptNear) {
            return Problem(WrittenDateProblem::FeastNotKept,
                           "In " + region.m_name + " no " + name + " was kept around " + yearText +
                               " (the days fell outside the region's calendar history or in a reform gap).");
        }
        // Feast days were found, but the row placed each in another year or era.
        return Problem(WrittenDateProblem::FeastNotKept,
                       "In " + region.m_name + " no " + name + " fell in a year written " + yearText + ".");
    }

    WrittenDateLookup result;
    std::vector<double> days;
    std::string mismatch;
    for (const double anchor : anchors) {
        const int weekday = WeekdayOf(anchor);
        switch (phrase.relation) {
            case FeastRelation::On:
                // A named weekday that disagrees drops that anchor. Only the first mismatch
                // sentence is kept, and it is used only when no reading survives.
                if (phrase.weekday && *phrase.weekday != weekday) {
                    if (mismatch.empty()) {
                        mismatch = "In " + region.m_name + " " + name + " " + yearText + " was a " +
                                   std::string(g_dayNames[static_cast<std::size_t>(weekday)]) + ", not a " +
                                   std::string(g_dayNames[static_cast<std::size_t>(*phrase.weekday)]) + ".";
                    }
                    continue;
                }
                days.push_back(anchor);
                break;
            case FeastRelation::WeekdayAfter:
            case FeastRelation::WeekdayBefore: {
                const bool after = phrase.relation == FeastRelation::WeekdayAfter;
                // ParseFeastPhrase sets these two relations only after reading a weekday, so the
                // fallback is not reached from parsed phrases.
                const int target = phrase.weekday.value_or(0);
                // Steps to the target weekday, from 0 to 6. Example: feast on Tuesday (2) and
                // "Wednesday after" (3) gives (3-2+7)%7 = 1, the next day. "Wednesday before"
                // gives (2-3+7)%7 = 6, six days back.
                int distance = after ? (target - weekday + 7) % 7 : (weekday - target + 7) % 7;
                // Zero means the feast itself falls on that weekday; the phrase never names the
                // feast day, so a full week is taken instead.
                if (distance == 0) distance = 7;
                const double day = anchor + (after ? distance : -distance);
                // The remark is written once, for the first anchor that needed the full week. It
                // includes that day's local date when the row has one.
                if (distance == 7 && result.remark.empty()) {
                    const LocalDate local = forward(day);
                    const std::string dayName(g_dayNames[static_cast<std::size_t>(target)]);
                    result.remark = name + " " + yearText + " was itself a " + dayName + " in this region; '" +
                                    RelationWord(phrase.relation) + "' means the " + (after ? "next " : "previous ") +
                                    dayName +
                                    (local.HasDate() ? ", " + std::to_string(local.day) + " " + LocalMonthText(local, monthNames)
                                                     : std::string()) +
                                    ".";
                }
                days.push_back(day);
                break;
            }
            // The vigil is the day before; the octave is seven days after. Within the octave
            // covers the six days between these, below.
            case FeastRelation::Vigil: days.push_back(anchor - 1.0); break;
            case FeastRelation::Octave: days.push_back(anchor + 7.0); break;
            case FeastRelation::WithinOctave:
                for (int k = 1; k <= 6; ++k) days.push_back(anchor + k);
                break;
        }
    }
    // Readings come out ascending and unique. Days outside the supported Julian-day range, or with
    // no local date, are dropped.
    std::sort(days.begin(), days.end());
    days.erase(std::unique(days.begin(), days.end()), days.end());
    for (const double day : days) {
        if (day < kMinSupportedJD || day > MaxSupportedJD()) continue;
        LocalDate local = forward(day);
        if (!local.HasDate()) continue;
        result.readings.push_back({day, std::move(local)});
    }
    if (result.readings.empty()) {
        // An empty result reports the weekday mismatch when one was recorded, and the range
        // otherwise.
        if (!mismatch.empty()) return Problem(WrittenDateProblem::WrongWeekday, mismatch);
        return Problem(WrittenDateProblem::OutsideRange,
                       "The days named lie outside the region's calendar history or the supported range.");
    }
    return result;
}

}  // namespace chronel
