#pragma once
// The feasts of the church year by which medieval and early modern documents are dated
// ("on the Wednesday after Martinmas"), and on which days a region kept them.
//
// A feast has one rule:
//  - a fixed day of the month (St Martin on 11 November), optionally kept one day later in a
//    leap year (St Matthias: 24 February, 25 February in a leap year, because the Julian
//    bissextile day was intercalated before it);
//  - a number of days from Easter Sunday (Septuagesima -63, Pentecost +49);
//  - the first given weekday after (never on) a fixed day, plus a number of days (Advent
//    Sunday: the first Sunday after 26 November, i.e. from 27 November to 3 December; the Ember
//    Wednesday of September: the first Wednesday after Holy Cross, 14 September).
// A member of a numbered series (the Sundays after Trinity, after Pentecost, after Epiphany)
// exists in a year only before the season that ends the series: the Sundays after Trinity and
// after Pentecost before Advent Sunday, the Sundays after Epiphany before Septuagesima.
//
// Days are counted in the calendar the region kept on that day (ComputeLocalDate): a fixed
// feast falls on that calendar's date, a movable one on that reckoning's Easter of the year
// (RegionEaster). A feast is kept only in the years of its validity (the year, counted from
// 1 January, in which it entered the calendar or from which it was no longer kept).
// Calendars other than the Julian and Gregorian (and the calendars named in the transitions
// file with the same twelve months) have no feasts here.
//
// The catalogue is read from Data/Feasts.txt (history/core/feasts/feasts_file.h).

#include <climits>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "calendar/calendar_system.h"
#include "history/core/feasts/feast_reckoning.h"
#include "history/core/regions/transition.h"

namespace chronel {

enum class FeastAnchor {
    FixedDay,     // month and day
    Easter,       // offset days from Easter Sunday
    WeekdayAfter, // the first `weekday` after month/day, then offset days
};

// The season before which a member of a numbered series must fall to exist that year.
enum class FeastSeriesEnd {
    None,
    AdventSunday,   // the Sundays after Trinity and after Pentecost
    Septuagesima,   // the Sundays after Epiphany
};

struct FeastRule {
    FeastAnchor anchor = FeastAnchor::FixedDay;
    int month = 1;          // FixedDay, WeekdayAfter: 1..12
    int day = 1;            // FixedDay, WeekdayAfter: 1..31 (a day the month has in a leap year)
    int weekday = 0;        // WeekdayAfter: 0 Sunday .. 6 Saturday
    int offset = 0;         // Easter, WeekdayAfter: days added (negative: before)
    bool leapDayLater = false;  // FixedDay: kept one day later in a leap year of the reckoning
    FeastSeriesEnd seriesEnd = FeastSeriesEnd::None;
    friend bool operator==(const FeastRule&, const FeastRule&) = default;
};

struct Feast {
    FeastRule rule;
    int firstYear = INT_MIN;  // the first year (from 1 January) the feast was kept
    int lastYear = INT_MAX;   // the last year it was kept
    // names[0] is the English name shown (JSON, the window); then Latin, German and other
    // variants, as in the file. Never empty for a loaded feast.
    std::vector<std::string> names;
    int line = 0;             // the line of the data file it was read from (0 when built in code)

    bool KeptIn(int yearFrom1Jan) const { return yearFrom1Jan >= firstYear && yearFrom1Jan <= lastYear; }
};

// The feasts in file order, with the lookups FeastsOfDay and FindFeast use. Build with
// AddFeast (or the reader); the indexes follow.
class FeastCatalogue {
public:
    // Appends the feast and returns its index. A name whose key (FeastNameKey) already names
    // an earlier feast is left in names but does not find this feast.
    std::size_t AddFeast(Feast feast);

    const std::vector<Feast>& Feasts() const { return m_feasts; }
    std::size_t size() const { return m_feasts.size(); }
    bool empty() const { return m_feasts.empty(); }
    const Feast& operator[](std::size_t i) const { return m_feasts[i]; }

    // Indexes: the fixed feasts of a month and day; the Easter feasts of an offset; the
    // weekday-after feasts (few: scanned).
    const std::vector<std::size_t>& FixedOn(int month, int day) const;
    const std::vector<std::size_t>& EasterOffset(int offset) const;
    const std::vector<std::size_t>& WeekdayAfterFeasts() const { return m_weekdayAfter; }
    // The index of the feast a name key names; none when no feast has that name.
    std::optional<std::size_t> ByNameKey(const std::string& key) const;

private:
    std::vector<Feast> m_feasts;
    std::vector<std::vector<std::size_t>> m_fixed = std::vector<std::vector<std::size_t>>(12 * 32);
    std::unordered_map<int, std::vector<std::size_t>> m_easter;
    std::vector<std::size_t> m_weekdayAfter;
    // Each name's key and its feast, the first feast of a key; made at the first ByNameKey
    // (once, from any thread) and dropped by AddFeast. Shared by copies until then.
    struct NameIndex {
        std::once_flag once;
        bool made = false;  // set under once
        std::unordered_map<std::string, std::size_t> byKey;
    };
    std::shared_ptr<NameIndex> m_names = std::make_shared<NameIndex>();
};

// The key a feast name is matched by: lower case; the accented Latin letters of UTF-8 without
// their accents (ä a, ß ss, æ ae); apostrophes ('\'', '’') dropped, other punctuation and
// signs as a space; the words
// "saint", "sainte", "ste", "sankt", "sanct", "sancti", "sancta", "sancte", "sanctae", "sanctus",
// "sancto", "sanctum", "san", "santa" and "s" as "st"; runs of spaces as one, none at either end.
// "Saint Martin's Day" and "st. martins  day" have the same key.
std::string FeastNameKey(std::string_view name);

// A 64-bit hash of a name's key, and whether the key is empty, made without the key: the
// reader of Feasts.txt finds a name that names an earlier feast by its hash first, and makes
// the keys of the two names only when the hashes agree. scratch is a buffer it may reuse.
struct FeastNameHash {
    std::uint64_t value = 0;
    bool empty = true;
    friend bool operator==(const FeastNameHash&, const FeastNameHash&) = default;
};
FeastNameHash HashFeastName(std::string_view name, std::string& scratch);

// The feast whose name or variant has the key of text; none when no feast has it.
std::optional<std::size_t> FindFeast(const FeastCatalogue& catalogue, std::string_view text);

// The feasts the region kept on the day (a Julian Day Number: the civil day that begins at
// the midnight JD day - 0.5), in catalogue order; empty before the region's first transition,
// under a calendar without the Julian months, or on a day no feast falls on.
std::vector<std::size_t> FeastsOfDay(const FeastCatalogue& catalogue, const CRegion& region, DayNumber day);
// The same with the day's reckoning already worked out (ReckonDay(region, day)).
std::vector<std::size_t> FeastsOfDay(const FeastCatalogue& catalogue, const CRegion& region, DayNumber day,
                                     const ReckonedDay& reckoned);

// The days (Julian Day Numbers, ascending) on which the region kept feast feastIndex in the
// year yearFrom1Jan (historical numbering, counted from 1 January, in the reckoning kept on
// that day). Usually one; none outside the feast's validity, in a series year without that
// member, or when the feast's date fell in the days a calendar reform left out; two when the
// reckoning changed between its two dates (a region that went back to the Julian calendar, or
// an Easter feast of a reform year whose Gregorian date came after its Julian one).
std::vector<DayNumber> FeastDaysInYear(const FeastCatalogue& catalogue, std::size_t feastIndex,
                                       const CRegion& region, int yearFrom1Jan);

// The day's Roman date ("a.d. IV Non. Iul.", roman_date.h) in the calendar the region kept
// on it; empty where that calendar has not the Julian months (or before the region's first
// transition).
std::string RomanDateInRegion(const CRegion& region, DayNumber day);
// The same from the day's reckoning (ReckonDay).
std::string RomanDateOf(const ReckonedDay& reckoned);

}  // namespace chronel
