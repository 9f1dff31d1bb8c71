#pragma once
// One entry for every way a date may be typed in a region: a written date ("10 February
// 1750"), a Roman date ("a.d. IV Non. Iul. 1776") or a feast phrase ("Wednesday after Martinmas
// 1619"), tried in that order. The command line, the batch list and the window's local-date
// rows all read typed dates through it.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "history/core/feasts/feast_date.h"
#include "history/core/feasts/feasts.h"
#include "history/core/regions/eras.h"
#include "history/core/regions/transition.h"
#include "history/core/regions/year_styles.h"
#include "history/core/written_dates/written_date.h"

namespace chronel {

struct DateTextLookup {
    // The days (or the sentence why none matches) when the text was read; none when it was not.
    std::optional<WrittenDateLookup> lookup;
    // Why the text is no date any reader knows: the sentence of the reader it most looks meant
    // for (a Roman date when it names Kalends, Nones or Ides; a written date when it begins
    // with a number, or is words with no year and no word only a phrase has; else a feast
    // phrase).
    std::string error;
};

// Why a catalogue the reader needs is empty, for the sentences that say so.
inline constexpr std::string_view kFeastsNotLoaded = "Data/Feasts.txt is missing or holds no feast";
inline constexpr std::string_view kReignsNotLoaded = "Data/Reigns.txt is missing or holds no reign";

// text read in region regionName (as FindWrittenDateIn finds a region). eraText, when not
// empty, is the era a written or Roman date must be in. feasts may be null or empty: then no
// phrase is read (when empty, a text meant as one is told that the feasts are not loaded). feastNames: the feasts' name index, when the caller reads many texts (the
// close names of an unknown word come from it); else one is made when needed.
DateTextLookup LookUpDateText(std::span<const CRegion> regions, std::string_view regionName, std::string_view text,
                              std::string_view eraText, const FeastCatalogue* feasts, std::span<const CEra> eras,
                              std::span<const CYearStyle> styles, std::span<const std::string, 12> monthNames,
                              const FeastNameIndex* feastNames = nullptr);

// The days of a written date whose month word named several months (WrittenDateParse's date and
// otherMeanings), as FindWrittenDateIn finds each: every reading of any meaning, ascending;
// when none has one, the sentence of the first meaning the region has a month of.
WrittenDateLookup FindWrittenDateMeanings(std::span<const CRegion> regions, std::string_view regionName,
                                          const WrittenDate& date, std::span<const WrittenDate> otherMeanings,
                                          std::span<const CEra> eras, std::span<const CYearStyle> styles,
                                          std::span<const std::string, 12> monthNames);

}  // namespace chronel
