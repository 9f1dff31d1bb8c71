#pragma once
// The month of a region: the days a region wrote with one month and year of its calendar, in
// the order they ran, with what a calendar sheet shows for each (weekday, ISO week, the date as
// the "Local Historical Dates" row writes it, Easter, the Moon's principal phase).
//
// A day belongs to month M of year Y when its local date (ComputeLocalDate, the one source of
// the region's calendar on that day; read in MonthKeyOf alone) has month M and, counted from
// 1 January, year Y: the Julian year for a Julian date, the Gregorian (astronomical) year for a
// Gregorian one, the calendar's own year in a named calendar of the Julian twelve months (the
// Swedish of 1700-1712). A named calendar of other months (the French Republican) has its own
// sheets (RegionCalendarMonths). The days are found by scanning every day that the month can
// fall on, so a reform gap is simply days that are absent (England: 2 September 1752, then
// 14 September), a long month is more days (Sweden's 30 February 1712), and a month split by a
// change of calendar holds both parts in day order.
//
// A plain registered calendar (CalendarSystem) gives its months as MonthsOf() lists them.
//
// Days are civil days of Universal Time: the Moon's phase is the principal phase whose
// instant (Meeus, Astronomical Algorithms, ch. 49, taken as a Julian Day) falls in that day.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "calendar/calendar_system.h"
#include "history/core/regions/eras.h"
#include "history/core/regions/local_date.h"
#include "history/core/regions/transition.h"
#include "history/core/regions/year_styles.h"

namespace chronel {

struct SheetDay {
    DayNumber dayNumber = 0;  // Julian Day Number of the civil day
    double julianDay = 0.0;   // the midnight that begins it (dayNumber - 0.5)
    int weekday = 0;          // 0 Sunday .. 6 Saturday
    std::string calendar;     // key of the calendar the day was written in ("julian", "gregorian")
    int isoWeek = 1;          // ISO 8601 week of the year, 1..53
    int day = 1;              // the date as the region (or calendar) wrote it
    int month = 1;
    std::int64_t year = 0;      // the year number as written (the row's year; a calendar's own)
    std::string era;            // era and year style as the row shows them; empty for a
    std::string style;          //   plain calendar, which has neither
    std::string yearAsWritten;  // "1751", or "1750/51" where the style made the year dual
    bool yearBegins = false;    // the year number written differs from the day before's
    bool today = false;
    bool easter = false;                 // Easter Sunday of the reckoning in force that day
    std::optional<int> phase;            // PhaseKind of the principal phase that day
};

struct SheetMonth {
    int month = 1;           // 1..12 for a region; the calendar's own number otherwise
    bool leapMonth = false;  // a lunisolar calendar's repeated month
    std::string name;        // "September", "Tishrei"
    std::vector<SheetDay> days;  // in day order; empty when the region wrote no such day
    // Keys of the calendars of other months in which the region wrote days of this month's
    // span (the French Republican for France's September 1792), in the order met.
    std::vector<std::string> otherCalendars;
};

// Which month of which year a day's local date belongs to; none when the region had no date
// that day. The only place where the local date is read for membership. A Julian or Gregorian
// date is a month of January to December of the year counted from 1 January (calendar empty);
// a calendar of other months has its own months and years (calendar: its key).
struct LocalMonthKey {
    std::string calendar;
    std::int64_t year = 0;
    int month = 1;
    bool leapMonth = false;
    friend bool operator==(const LocalMonthKey&, const LocalMonthKey&) = default;
};
std::optional<LocalMonthKey> MonthKeyOf(const LocalDate& local, const CurrentDay& day);

// Month `month` (1..12) of year `year` (counted from 1 January; AD years) in region.
// today: the day number of today (marked in SheetDay::today), if any. moonPhases: false leaves
// SheetDay::phase empty and saves the phase computation (a sheet that does not show them).
SheetMonth RegionMonth(const CRegion& region, std::span<const CEra> eras, std::span<const CYearStyle> styles,
                       std::int64_t year, int month, std::optional<DayNumber> today, bool moonPhases = true);

// The twelve months of year `year` in region.
std::vector<SheetMonth> RegionYear(const CRegion& region, std::span<const CEra> eras,
                                   std::span<const CYearStyle> styles, std::int64_t year,
                                   std::optional<DayNumber> today, bool moonPhases = true);

// The months of a calendar of other months than January to December (as MonthsOf() lists
// them, or only those numbered `month`) as region wrote them: the days whose local date is in
// that calendar, in that month and year.
std::vector<SheetMonth> RegionCalendarMonths(const CRegion& region, std::span<const CEra> eras,
                                             std::span<const CYearStyle> styles, const CalendarSystem& calendar,
                                             std::int64_t year, std::optional<int> month,
                                             std::optional<DayNumber> today, bool moonPhases = true);

// Every month of `year` that MonthsOf() lists, or only those numbered `month` (both the
// regular and the leap month of that number) when given. Days outside ChronelDayRange() are
// left out. Easter: the Julian computus for the Julian calendar, the Gregorian computus
// (on the day's Gregorian date) for every other.
std::vector<SheetMonth> CalendarMonths(const CalendarSystem& calendar, std::int64_t year, std::optional<int> month,
                                       std::optional<DayNumber> today, bool moonPhases = true);

}  // namespace chronel
