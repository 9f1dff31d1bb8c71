#pragma once
// Regnal years: which year of which reign a day fell in ("9 Charles I"), and the days of one
// regnal year.
//
// A count of years (RegnalCount) begins year 1 on its epoch and each later year on the
// anniversary of the epoch in the epoch's calendar (a 29 February epoch: 1 March in a common
// year), or, for John, on each Ascension Day: Easter Sunday (Julian computus) + 39 days. A
// reign's period (its first to its last day) bounds where its years are used; a joint reign
// ("Philip and Mary") writes two counts together, "1 & 2"; a reign whose sources count from
// another day gives that reading too. Day numbers are Julian Day Numbers of civil days.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/calendar_system.h"
#include "history/core/regnal_years/reigns_file.h"

namespace chronel {

// The first Gregorian day of England, Scotland and Ireland, 14 September 1752 (the Calendar
// (New Style) Act 1750): regnal dates are written in the Julian calendar before it.
inline constexpr DayNumber kFirstBritishGregorianDay = 2361222;

struct RegnalYear {
    const Reign* reign = nullptr;
    int year = 0;              // the year of the reign's count
    int jointYear = 0;         // the second number of a joint reign, else 0
    bool otherReading = false;  // counted by reign->otherReading
    friend bool operator==(const RegnalYear&, const RegnalYear&) = default;
};

// The first day of a regnal year, within and beyond the period alike.
struct RegnalSpan {
    DayNumber first = 0;
    DayNumber last = 0;
};

// The number of the year of count that holds day (0 or less before the epoch).
int RegnalYearNumber(const RegnalCount& count, DayNumber day);

// Ascension Day of a Julian year: Easter Sunday by the Julian computus + 39 days.
DayNumber AscensionDay(int julianYear);

// The first day of year n (n >= 1) of count.
DayNumber RegnalYearStart(const RegnalCount& count, int n);

// The realms a region shows (the region lines of the table); empty for a region without any.
const std::vector<std::string>* RealmsOfRegion(const ReignTable& table, std::string_view region);

// The reigns of those realms, in file order.
std::vector<const Reign*> ReignsOfRegion(const ReignTable& table, std::string_view region);

// Every regnal year the region's documents could give day: one per reign whose period holds
// it (two on the day a sovereign died, the successor's first), and a second reading where the
// sources count from another day and the year differs. Empty outside reigns and for a region
// with no realm.
std::vector<RegnalYear> RegnalYearsOfDay(const ReignTable& table, std::string_view region, DayNumber day);

// The days of a regnal year within its reign's period; none when the year does not meet it.
std::optional<RegnalSpan> RegnalYearSpan(const RegnalYear& year);

// "9 Charles I", "1 & 2 Philip and Mary", "1 William I (years from 14 October 1066)".
std::string FormatRegnalYear(const RegnalYear& year);

// The regnal years of a day joined with "; " (empty when there are none).
std::string RegnalYearsText(const ReignTable& table, std::string_view region, DayNumber day);

// "14 October 1066": a day in the calendar England used that day (Julian before 14 September
// 1752, Gregorian from then), the year counted from 1 January.
std::string FormatRealmDay(DayNumber day);

// "1st", "2nd", "3rd", "11th", "22nd".
std::string OrdinalNumber(int n);

}  // namespace chronel
