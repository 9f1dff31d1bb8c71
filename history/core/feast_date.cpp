/*
 * Reads a feast phrase against a feast catalogue and finds the days a region wrote for a feast
 * phrase with a year. ReadFeastPhrase parses the text and takes the first of its candidate keys
 * that the catalogue knows; when none is known, it suggests up to three close names. FindFeastDate
 * first gathers the feast days that fall in the written year, trying the January years one either
 * side of it. It then shifts each by the phrase's relation and keeps the shifted days that lie in
 * the supported range and have a local date. Each failure comes back as a WrittenDateLookup
 * carrying a problem kind and one sentence.
 */
#include "history/core/feast_date.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "history/core/local_date.h"
#include "history/core/written_date_text.h"

namespace chronel {
namespace {

// The catalogue's names within edit distance 2 of the words (1 for words of five letters or
// fewer), compared by their keys; at most three, each feast once.
std::vector<std::string> CloseFeastNames(const FeastCatalogue& catalogue, const std::vector<std::string>& keys) {
    // Each feast adds at most one pair, its closest name over every name and key, with that
    // distance; distance sorts first.
    std::vector<std::pair<int, std::string>> close;
    for (const Feast& feast : catalogue.Feasts()) {
        int best = INT_MAX;
        std::string bestName;
        for (const std::string& name : feast.names) {
            const std::string nameKey = FeastNameKey(name);
            for (const std::string& k : keys) {
                const std::string key = FeastNameKey(k);
                // Empty keys and keys over 60 characters are skipped, so no edit distance is taken
                // on them.
                if (key.size() > 60 || key.empty()) continue;
                // A key of five letters or fewer allows one edit: "lent" (4) allows 1, "easter"
                // (6) allows 2.
                const int limit = key.size() <= 5 ? 1 : 2;
                const int distance = EditDistance(key, nameKey);
                // The strict comparison keeps the first name that reached the best distance.
                if (distance <= limit && distance < best) {
                    best = distance;
                    bestName = name;
                }
            }
        }
        if (!bestName.empty()) close.emplace_back(best, bestName);
    }
    // Stable, so feasts at equal distance keep catalogue order.
    std::stable_sort(close.begin(), close.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> names;
    for (const auto& c : close) {
        if (names.size() == 3) break;
        // Two feasts may share a name; each name is listed once.
        if (std::find(names.begin(), names.end(), c.second) == names.end()) names.push_back(c.second);
    }
    return names;
}

std::string ListOr(const std::vector<std::string>& names) {
    std::string s;
    for (std::size_t k = 0; k < names.size(); ++k) {
        // Three names give "A, B or C", two give "A or B", one stands alone.
        if (k > 0) s += k + 1 == names.size() ? " or " : ", ";
        s += names[k];
    }
    return s;
}

WrittenDateLookup Problem(WrittenDateProblem kind, std::string sentence) {
    WrittenDateLookup r;
    r.problem = kind;
    r.explanation = std::move(sentence);
    return r;
}

const char* RelationWord(FeastRelation relation) {
    // Only the WeekdayBefore and WeekdayAfter relations reach this, through the remark below.
    return relation == FeastRelation::WeekdayBefore ? "before" : "after";
}

}  // namespace

FeastPhraseReading ReadFeastPhrase(const FeastCatalogue& catalogue, std::string_view text) {
    FeastPhraseReading r;
    FeastPhraseParse parsed = ParseFeastPhrase(text);
    r.looksLikePhrase = parsed.looksLikePhrase;
    if (!parsed.phrase) {
        r.error = std::move(parsed.error);
        return r;
    }
    // Recorded before the lookup, so a caller knows a year was given even when the feast is
    // unknown.
    r.namesYear = parsed.phrase->year.has_value();
    // The first key the catalogue knows wins; later keys are not tried.
    for (const std::string& key : parsed.phrase->feastKeys) {
        if (const auto found = FindFeast(catalogue, key)) {
            r.feast = *found;
            r.phrase = std::move(parsed.phrase);
            r.looksLikePhrase = true;
            return r;
        }
    }
    r.error = "\"" + parsed.phrase->feastText + "\" is no feast or word the reader knows";
    const std::vector<std::string> close = CloseFeastNames(catalogue, parsed.phrase->feastKeys);
    if (!close.empty()) r.error += " (did you mean " + ListOr(close) + "?)";
    r.error += ".";
    return r;
}

WrittenDateLookup FindFeastDate(const FeastCatalogue& catalogue, std::size_t feastIndex, const FeastPhrase& phrase,
                                const CRegion& region, std::span<const CEra> eras,
                                std::span<const CYearStyle> styles, std::span<const std::string, 12> monthNames) {
    const Feast& feast = catalogue[feastIndex];
    const std::string& name = feast.names.front();
    if (!phrase.year) {
        return Problem(WrittenDateProblem::InvalidDate,
                       "\"" + phrase.feastText + "\" needs a year, as the region wrote it: " + name + " 1619.");
    }
    const WrittenDate& written = *phrase.year;
    // Widened to 64 bits so a year of INT_MAX cannot overflow on +1; 1516/17 passes, 1516/18 is
    // refused.
    if (written.dualYear && std::int64_t{*written.dualYear} != std::int64_t{written.year} + 1)
        return Problem(WrittenDateProblem::BadDualYear, written_date_text::BadDualYear(written));
    const std::string yearText = WrittenYearText(written);
    // The region's local date at a Julian Date, used both to filter the anchors and to build the
    // readings.
    const auto forward = [&](double jd) { return ComputeLocalDate(region, CurrentDayAt(jd), eras, styles); };

    // The feast days the region wrote in year Y, from the years Y-1 .. Y+1 counted from 1 January.
    std::vector<double> anchors;
    bool keptNear = false;  // the feast was kept in one of those years (somewhere in the region's reckoning)
    // The written year can differ from the January year by one under a year style (20 March 1516
    // in the Annunciation style lies in January year 1517), so three January years are tried.
    for (int offset = -1; offset <= 1; ++offset) {
        const std::int64_t january = std::int64_t{written.year} + offset;
        // Keeps the narrowing cast to int below in range.
        if (january < INT_MIN + 2 || january > INT_MAX - 2) continue;
        // A dual year names the January year: for 1516/17 only January year 1517 is searched.
        if (written.dualYear && january != *written.dualYear) continue;
        for (const DayNumber day : FeastDaysInYear(catalogue, feastIndex, region, static_cast<int>(january))) {
            keptNear = true;
            // A day number becomes the Julian Date of its midnight.
            const double jd = static_cast<double>(day) - 0.5;
            const LocalDate local = forward(jd);
            // Only feast days the region wrote in the given year count, and in the given era when
            // one was named.
            if (!local.HasDate() || local.year != written.year) continue;
            if (written.era && local.eraName != eras[static_cast<std::size_t>(*written.era)].m_name) continue;
            anchors.push_back(jd);
        }
    }
    std::sort(anchors.begin(), anchors.end());
    // Sorted and unique, so the relations below run once per anchor.
    anchors.erase(std::unique(anchors.begin(), anchors.end()), anchors.end());
    if (anchors.empty()) {
        // INT_MIN and INT_MAX mark a feast with no first or last year. The checks run from the
        // most specific cause to the most general one.
        if (written.year < feast.firstYear && feast.firstYear != INT_MIN) {
            return Problem(WrittenDateProblem::FeastNotKept, name + " was first kept in " + std::to_string(feast.firstYear) +
                                                                 ", so there was none in " + yearText + ".");
        }
        if (written.year > feast.lastYear && feast.lastYear != INT_MAX) {
            return Problem(WrittenDateProblem::FeastNotKept, name + " was last kept in " + std::to_string(feast.lastYear) +
                                                                 ", so there was none in " + yearText + ".");
        }
        if (!keptNear) {
            return Problem(WrittenDateProblem::FeastNotKept,
                           "In " + region.m_name + " no " + name + " was kept around " + yearText +
                               " (the days fell outside the region's calendar history or in a reform gap).");
        }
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
                if (phrase.weekday && *phrase.weekday != weekday) {
                    if (mismatch.empty()) {
                        mismatch = "In " + region.m_name + " " + name + " " + yearText + " was a " +
                                   std::string(kWeekdayNames[static_cast<std::size_t>(weekday)]) + ", not a " +
                                   std::string(kWeekdayNames[static_cast<std::size_t>(*phrase.weekday)]) + ".";
                    }
                    continue;
                }
                days.push_back(anchor);
                break;
            case FeastRelation::WeekdayAfter:
            case FeastRelation::WeekdayBefore: {
                const bool after = phrase.relation == FeastRelation::WeekdayAfter;
                // With no weekday named, weekday 0 is the target.
                const int target = phrase.weekday.value_or(0);
                // The distance to the target weekday runs forward for "after" and backward for
                // "before": anchor weekday 3, target 5, "after" gives (5-3+7)%7 = 2, so anchor+2;
                // "before" gives (3-5+7)%7 = 5, so anchor-5.
                int distance = after ? (target - weekday + 7) % 7 : (weekday - target + 7) % 7;
                // A feast on the target weekday itself moves a whole week, and the first such case
                // gets a remark.
                if (distance == 0) distance = 7;
                const double day = anchor + (after ? distance : -distance);
                if (distance == 7 && result.remark.empty()) {
                    const LocalDate local = forward(day);
                    const std::string dayName(kWeekdayNames[static_cast<std::size_t>(target)]);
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
            // The vigil is the day before, the octave the seventh day after, and the days within
            // the octave the six between.
            case FeastRelation::Vigil: days.push_back(anchor - 1.0); break;
            case FeastRelation::Octave: days.push_back(anchor + 7.0); break;
            case FeastRelation::WithinOctave:
                for (int k = 1; k <= 6; ++k) days.push_back(anchor + k);
                break;
        }
    }
    std::sort(days.begin(), days.end());
    days.erase(std::unique(days.begin(), days.end()), days.end());
    for (const double day : days) {
        // Shifted days outside the supported range are dropped without a sentence.
        if (day < kMinSupportedJD || day > MaxSupportedJD()) continue;
        LocalDate local = forward(day);
        if (!local.HasDate()) continue;
        result.readings.push_back({day, std::move(local)});
    }
    if (result.readings.empty()) {
        // When every anchor was refused for its weekday, that sentence is more telling than the
        // general range message.
        if (!mismatch.empty()) return Problem(WrittenDateProblem::WrongWeekday, mismatch);
        return Problem(WrittenDateProblem::OutsideRange,
                       "The days named lie outside the region's calendar history or the supported range.");
    }
    return result;
}

}  // namespace chronel
