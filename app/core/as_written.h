#pragma once
// Going to a day typed as a region wrote it: the day, month and year typed into a row of
// "Local Historical Dates" read back to the day they name.

#include <optional>
#include <string>
#include <string_view>

#include "history/core/regions/history_catalogue.h"
#include "history/core/regnal_years/reigns_file.h"

namespace chronel {

struct AsWrittenAnswer {
    std::optional<double> jd;  // midnight of the first matching day; empty when none matches
    // What the window says under the rows: why no day matches, or the other days that match
    // too; empty when the one matching day says it all.
    std::string note;
};

// dayText, monthText, yearText as typed into the row's fields (a month by name, English
// abbreviation or number; a dual year such as "1750/51"). A day field that holds no number is
// read as a Roman date or a feast phrase ("Wednesday after Martinmas", "a.d. IV Non. Iul.";
// history/core/written_dates/date_text_reader.h), with the year field's year when the text gives none; the
// note then carries the phrase's remark too. Feast phrases need the catalogue loaded with its
// feasts (FeastNeed::Feasts). With reigns, a day field that holds a whole regnal date ("3 June
// 9 Charles I") or a feast dated by a regnal year ("Easter 11 Henry VIII") is read as one
// (TryRegnalText, history/core/clues/dating_clue_readers.h).
AsWrittenAnswer LookUpAsWritten(const HistoryCatalogue& catalogues, std::string_view region, std::string_view dayText,
                                std::string_view monthText, std::string_view yearText,
                                const ReignTable* reigns = nullptr);

}  // namespace chronel
