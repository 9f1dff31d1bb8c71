#pragma once
// The days a feast phrase names in a region ("Wednesday after Martinmas 1619"): the phrase's
// feast found in the catalogue (history/core/feasts/feasts.h), its days in the year as the region
// wrote it, and the phrase's weekday, vigil or octave counted from each.
//
// The year is the region's own: a feast day belongs to year Y when the region's local-date row
// shows year Y on it (so in England under the Lady Day year, "Shrove Tuesday 1620" is a day of
// February 1621 counted from 1 January). The candidates are the feast's days in the years Y-1,
// Y and Y+1 counted from 1 January. A dual year ("1516/17") keeps only the days of the second
// year counted from 1 January on which the row shows the first.
//
// "WEEKDAY after FEAST" is the first such weekday strictly after the feast day: when the feast
// itself falls on that weekday, the next week's (the answer then carries a remark saying so);
// "before" the same backwards (Grotefend, Taschenbuch der Zeitrechnung: "feria quarta post
// festum Martini" is never the feast day itself).

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "history/core/feasts/feast_phrase.h"
#include "history/core/feasts/feasts.h"
#include "history/core/regions/eras.h"
#include "history/core/regions/transition.h"
#include "history/core/regions/year_styles.h"
#include "history/core/written_dates/written_date.h"

namespace chronel {

// A phrase whose feast was found, or the sentence why the text is no phrase the reader knows.
struct FeastPhraseReading {
    std::optional<FeastPhrase> phrase;
    std::size_t feast = 0;  // index into the catalogue when phrase is set
    std::string error;
    bool looksLikePhrase = false;  // as ParseFeastPhrase says, or the feast was found
    bool namesYear = false;        // the text ends in a year
};

// The keys (FeastNameKey) of every name of a catalogue, folded once, for suggesting close
// names; the catalogue must outlive it.
class FeastNameIndex {
public:
    explicit FeastNameIndex(const FeastCatalogue& catalogue);
    // Up to three names within edit distance 2 of one of the texts (1 for texts of five letters
    // or fewer), nearest first, each feast once.
    std::vector<std::string> CloseNames(const std::vector<std::string>& texts) const;

private:
    struct Entry {
        std::string key;
        std::size_t feast;
        std::size_t name;  // index into the feast's names
    };
    const FeastCatalogue& m_catalogue;
    std::vector<Entry> m_entries;
};

// Parses text and finds its feast by the phrase's keys, the most literal first. A feast no
// name of the catalogue has is refused with a sentence naming the words ("'Martinmass' is no
// feast or word the reader knows (did you mean Martinmas?)"), never guessed. names: the
// catalogue's index, when the caller keeps one for many texts; else one is made when needed.
FeastPhraseReading ReadFeastPhrase(const FeastCatalogue& catalogue, std::string_view text,
                                   const FeastNameIndex* names = nullptr);

// Every day the phrase names in region, ascending, with the row the region showed on it; or
// the sentence why none (the feast not kept that year, the weekday named with it wrong, no
// year given). The phrase must have a year.
WrittenDateLookup FindFeastDate(const FeastCatalogue& catalogue, std::size_t feast, const FeastPhrase& phrase,
                                const CRegion& region, std::span<const CEra> eras,
                                std::span<const CYearStyle> styles, std::span<const std::string, 12> monthNames);

}  // namespace chronel
