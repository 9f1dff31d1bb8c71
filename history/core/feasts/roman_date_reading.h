#pragma once
// Reading a date in the Roman manner: "a.d. IV Non. Iul. 1776", "pridie Idus Martias",
// "Kal. Ian. 1500", "a.d. bis VI Kal. Mart. 1600".
//
// Rules (Ginzel, Handbuch der mathematischen und technischen Chronologie II, 1911, §§ 176-177;
// Grotefend, Taschenbuch der Zeitrechnung, "Römischer Kalender"): every month has three fixed
// days, the Kalends (the 1st), the Nones (the 7th in March, May, July and October, else the
// 5th) and the Ides (the 15th in those four months, else the 13th). The other days are counted
// back, inclusively, to the next of them: "ante diem IV Nonas Iulias" is the fourth day before
// the Nones of July counting both ends, 4 July; the day before one of them is "pridie". Days
// after the Ides count back to the Kalends of the next month: "a.d. XII Kal. Iul." is 20 June.
// In a leap year of the Julian calendar the added day is the doubled sixth day before the
// Kalends of March, "a.d. bis VI Kal. Mart.", 24 February; the days from a.d. VI Kal. Mart. to
// pridie Kal. Mart. then fall one day later (25 to 29 February) and the days before keep their
// dates, so the count never exceeds XVI before the Kalends of March.
//
// The count is a Roman numeral (II .. XIX, either case; "IIII" and other unusual forms are
// refused) or a Latin ordinal ("quartum", "tertium decimum", "duodevicesimum"). The month is
// an abbreviation ("Ian.", "Mart.", "Sept.") or a full Latin form (Ianuarias, Ianuarii,
// Februarias ...), I or J alike, also Quintilis and Sextilis for July and August. The year
// follows as the region wrote it ("1776", "1516/17", "710 AUC", "44 BC").

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "history/core/regions/eras.h"
#include "history/core/regions/transition.h"
#include "history/core/regions/year_styles.h"
#include "history/core/written_dates/written_date.h"

namespace chronel {

// The three fixed days a Roman date counts back to.
enum class RomanMarker { Kalends, Nones, Ides };

// A Roman day as written, before the year says whether February had a leap day.
struct RomanDay {
    RomanMarker marker = RomanMarker::Kalends;
    int month = 1;         // the month named (for the Kalends: the month they begin)
    int count = 1;         // 1: the marker day itself; 2: pridie; n: ante diem n
    bool bissextum = false;  // "a.d. bis VI Kal. Mart.", the leap day
};

// What a leap year does to a day: most days are the same either way; the last days of
// February (a.d. VI Kal. Mart. and after) fall one day later in a leap year, and the leap day
// exists only then.
enum class LeapRequirement { Any, CommonYear, LeapYear };

// One reading of a Roman day as a Julian or Gregorian day and month.
struct RomanDayReading {
    int day = 1;
    int month = 1;
    LeapRequirement leap = LeapRequirement::Any;
};

// The day and month of a Roman day: one reading for every day but the last days of February,
// which have a common-year and a leap-year reading (and the leap day only the latter). The
// count must be one the month has (refused otherwise by ReadRomanDay).
std::vector<RomanDayReading> RomanDayReadings(const RomanDay& day);

// The most days a month counts back to its marker: for the Kalends, the days after the Ides
// of the month before, plus one.
int LongestRomanCount(RomanMarker marker, int month);

struct RomanDateParse {
    std::optional<RomanDay> day;
    // The year as the region wrote it, as ParseWrittenDate reads a year (day and month unset);
    // none when the text gives no year.
    std::optional<WrittenDate> year;
    std::string error;  // empty when day is set
    // The text names a Kalends, Nones or Ides (or "pridie", "ante diem"): it was meant as a
    // Roman date, so its error is the one to show.
    bool looksRoman = false;
};

// Reads "[a.d. [bis] COUNT | pridie] MARKER MONTH [YEAR [ERA]]", e.g. "IV Non. Iul. 1776",
// "a.d. XII Kal. Iul. 1500", "ante diem quartum Nonas Iulias", "pridie Idus Martias 44 BC",
// "Kal. Ian.". "N BC" (or "a.C.", "v. Chr.") is year 1 - N, as the region's row counts the
// years before AD 1 (44 BC is -43).
RomanDateParse ParseRomanDate(std::string_view text, std::span<const CEra> eras,
                              std::span<const std::string, 12> monthNames);

// Every day on which region wrote the Roman date: its readings as written dates
// (FindWrittenDate), each kept only in a year whose February fits its leap requirement. The
// explanation of no match is FindWrittenDate's for the reading that fits.
WrittenDateLookup FindRomanDate(const CRegion& region, const RomanDay& day, const WrittenDate& year,
                                std::span<const CEra> eras, std::span<const CYearStyle> styles,
                                std::span<const std::string, 12> monthNames);

}  // namespace chronel
