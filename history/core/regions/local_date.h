#pragma once
// The current day as it was written in a region: which calendar, which era, which year.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "calendar/calendar_system.h"
#include "calendar/day_numbers.h"
#include "history/core/regions/eras.h"
#include "history/core/regions/transition.h"
#include "history/core/regions/year_styles.h"

namespace chronel {

// The day the main window shows, in the three forms the computation reads. The caller keeps
// them consistent (both dates are the dates of jd).
struct CurrentDay {
    double jd = 0.0;          // Julian Day; may carry a fraction of the day
    CalendarDate julian;      // Julian calendar date, historical year (-1 = 1 BC)
    CalendarDate gregorian;   // Gregorian calendar date, astronomical year
};

// Both dates derived from jd (JDToJulian, JDToGregorian).
CurrentDay CurrentDayAt(double jd);

enum class LocalReckoning {
    BeforeFirstTransition,  // the region had no reckoning of its own yet
    Unavailable,            // no list to compute from (empty list, index outside a catalogue)
    Julian,                 // Julian date, local era and year style
    Gregorian,              // Gregorian date, Anno Domini, New Style
    Calendar,               // the date of the calendar a transition names (calendar_codes.h),
                            // local era and year style
};

struct LocalDate {
    LocalReckoning reckoning = LocalReckoning::Unavailable;
    int day = 0;    // 1..31; set only when HasDate()
    int month = 0;  // 1..12 in the Julian and Gregorian reckoning; the calendar's own month number
                    // (1..13 in the French Republican) under Calendar reckoning
    int year = 0;   // local year number; 0 or negative for early BC days under some eras
    std::string eraName;
    std::string styleName;
    // Calendar reckoning only: the calendar, its name of the month, and whether the year is
    // written in Roman numerals ("II" of the French Republic).
    const CalendarSystem* calendar = nullptr;
    bool leapMonth = false;
    std::string monthName;
    bool romanYear = false;

    bool HasDate() const {
        return reckoning == LocalReckoning::Julian || reckoning == LocalReckoning::Gregorian ||
               reckoning == LocalReckoning::Calendar;
    }
};

// The year as the row writes it: "1750", "-43", "II" (a Roman-numbered calendar's year 1..3999).
std::string LocalYearText(const LocalDate& date);

// The month as the row writes it: the calendar's name under Calendar reckoning, else
// monthNames[month - 1]; empty for a month outside them.
std::string LocalMonthText(const LocalDate& date, std::span<const std::string, 12> monthNames);

// Roman numerals for 1..3999 ("XIV"); Arabic numerals otherwise.
std::string RomanNumeral(std::int64_t n);

// The number a Roman numeral writes in its usual form, as RomanNumeral writes it ("XIV", "xiv":
// either case); none for any other text ("IIII", "IIX", "XIV.").
std::optional<int> ReadRomanNumeral(std::string_view text);

// The local date of `day` in `region`.
//
// Let JD be day.jd and d(t) the day number (JulianToJD) of transition t's date; all
// comparisons are between these doubles.
//  1. If d(first transition) > JD: BeforeFirstTransition.
//  2. t = the last transition of the list with d(t) <= JD (scanning from the end, so among
//     equal dates the one standing last wins). A list of one entry always uses that entry.
//  3. If the list has two or more entries, t has the Gregorian code and d(t) < JD: the
//     Gregorian date as given, "Anno Domini", "New Style". So a switch shows the Julian date on
//     its own date (for a midnight JD) and the Gregorian date from the next day on; a JD later
//     than midnight on the switch date already counts as after it.
//  4. If t's code names a calendar (calendar_codes.h): that calendar's date of the day, with
//     t's era and style: with A its astronomical year (1 BC = 0 in a historically counted
//     calendar), year = A - era offset + style shift, one less before the style's first day
//     (month and day in that calendar's months). No date (Unavailable) on a day outside that
//     calendar's range or for a code whose calendar is not registered.
//  5. Otherwise the Julian date with t's era and style. With A the astronomical Julian year
//     (1 BC = 0) and S the day number of the style's first day of the year in that Julian year,
//     year = A - era offset + style shift, one less when S > JD.
// An empty list or an era or style index outside the given catalogues gives Unavailable.
LocalDate ComputeLocalDate(const CRegion& region, const CurrentDay& day, std::span<const CEra> eras,
                           std::span<const CYearStyle> styles);

// Position of the first region whose name equals text exactly (byte by byte, case-sensitive).
std::optional<std::size_t> FindRegionByName(std::span<const CRegion> regions, std::string_view text);

}  // namespace chronel
