#pragma once
// Dates written in regnal years, read back to days: "3 June 9 Charles I", "3 June 9 Car. I",
// "1 & 2 Philip and Mary", "anno regni regis Caroli nono".
//
// Forms read (case, full stops and commas ignored; "&" and "and" alike):
//   [DAY MONTH] YEAR NAME            "3 June 9 Charles I", "9 Car. I", "12 Chas. II"
//   [DAY MONTH] YEAR & YEAR NAME     "1 & 2 Philip and Mary" (a joint reign's two counts)
//   [DAY MONTH] anno [ORDINAL] [regni] [regis|reginae|regum ...] NAME [ORDINAL]
//                                    "anno regni regis Caroli nono", "anno nono Caroli primi"
// DAY and MONTH as ParseWrittenDate reads them ("3", "June", "Jun", "6"). YEAR is 1..99 in
// figures; ORDINAL a Latin ordinal in the ablative, 1..79: primo ... nono, decimo, undecimo,
// duodecimo, decimo tertio (or tertio decimo) ... duodevicesimo, undevicesimo, vicesimo
// (vigesimo) ... septuagesimo, tens and units in either order, "et" between allowed. NAME is a
// reign's name ("Charles I"), one of its abbreviations ("Car.", "Chas.") or Latin genitives
// ("Caroli"), alone or with the numeral in Roman figures ("Car. I") or, after a Latin
// genitive, in Latin ("Caroli primi", "Elizabethae secundae").
//
// A day and month are read in the region's own reckoning: every day of the regnal year on
// which the region's local-date row showed that day and month (two when the regnal year held
// the date twice, as John's years from one Ascension Day to the next could), checked with
// ComputeLocalDate. Without a day and month the answer is the year's span, in words.

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "history/core/regions/eras.h"
#include "history/core/regions/transition.h"
#include "history/core/regions/year_styles.h"
#include "history/core/regnal_years/regnal_years.h"
#include "history/core/regnal_years/reigns_file.h"
#include "history/core/written_dates/written_date.h"

namespace chronel {

struct RegnalDateText {
    std::optional<int> day;    // with month, or neither
    std::optional<int> month;  // 1..12
    int year = 0;              // 1..99
    int jointYear = 0;         // the second number of "1 & 2", else 0
    std::string name;          // folded: lower case, no full stops, blanks single ("car i")
};

// The regnal form of text, or nothing when text has none of the forms above.
std::optional<RegnalDateText> ParseRegnalDate(std::string_view text, std::span<const std::string, 12> monthNames);

// Every folded form a reign is read by: its name, each abbreviation and Latin genitive alone
// and with the numeral in Roman figures, and each Latin genitive with the numeral in Latin.
std::vector<std::string> ReadingFormsOf(const Reign& reign);

// True when some reign of the table (any realm) is written name (a folded name): the text
// is then meant as a regnal date.
bool NamesAnySovereign(const ReignTable& table, std::string_view name);

// The table of reigns when it is needed: loaded by the first call, if any.
using ReignTableSource = std::function<const ReignTable&()>;

// A text that is no plain written date read as a regnal date of the region named regionName
// (ParseRegnalDate, then FindRegnalDate with the region of regions): nothing when the text has
// no regnal form or names no sovereign of the table (it is then no regnal date, and the caller
// reports why it is no written date). The table is asked for only when the text has a regnal form.
std::optional<WrittenDateLookup> TryRegnalDate(const ReignTableSource& reigns, std::span<const CRegion> regions,
                                               std::string_view regionName, std::string_view text,
                                               std::span<const CEra> eras, std::span<const CYearStyle> styles,
                                               std::span<const std::string, 12> monthNames,
                                               std::vector<std::string>* regnal = nullptr);

// The days of the regnal year a date names in the region (its day and month, if any, left
// aside): for every reign of the region written so, and each reading of its count, the span of
// that year within the reign's period, ascending and merged where they touch. Empty when no
// reign of the region is written so, or the year lies outside every period.
std::vector<RegnalSpan> RegnalDateSpans(const ReignTable& table, std::string_view regionName,
                                        const RegnalDateText& date);

// The text reduced for comparing names: ASCII lower case; '.' and ',' as blanks; '&' as "and";
// blanks single, none at the ends.
std::string FoldRegnalText(std::string_view text);

// Every day the region's documents could mean by the date (ascending), each with the row shown
// that day; or, without one, the sentence why (problem InvalidDate for a name or year no reign
// of the region has, NotWrittenThen for a day and month the regnal year did not hold). Without
// a day and month: no reading, problem None, and the span of each matching year as the
// explanation. region is the transitions-file region of regionName (nullptr: the day and month
// are taken as the Julian date before 14 September 1752 and the Gregorian from then).
// regnal receives, for each reading, the regnal year it was read in ("9 Charles I").
WrittenDateLookup FindRegnalDate(const ReignTable& table, const CRegion* region, std::string_view regionName,
                                 const RegnalDateText& date, std::string_view input, std::span<const CEra> eras,
                                 std::span<const CYearStyle> styles, std::span<const std::string, 12> monthNames,
                                 std::vector<std::string>* regnal = nullptr);

}  // namespace chronel
