#pragma once
// Calendar codes of the transitions file that name a registered calendar.
//
// The codes the file used before calendars were named keep their meaning: 4 is the switch to
// the Gregorian calendar (Gregorian from the day after the line's date, Anno Domini, New
// Style), and every other code below kFirstNamedCalendarCode is the Julian calendar. Codes from
// kFirstNamedCalendarCode on name one calendar each, by its registry key; a line with such a
// code puts the region into that calendar from the line's own date on, with the line's era and
// year style. A code at or above kFirstNamedCalendarCode that is not in the table, or whose
// calendar is not registered, is a faulty line.
//
//   100 gregorian         Gregorian days with the line's era and style (Venice, Florence,
//                         Ottoman Rumi years 1917-1925), unlike code 4
//   101 julian            the Julian calendar, named
//   102 swedish           the Swedish calendar of 1700-1712
//   103 frenchRepublican  the French Republican calendar
//   104 islamic           the Islamic (tabular) calendar
//   105 julianAsia        the Julian calendar kept one day behind, across the date line
//   106 hebrew            the Hebrew calendar
//   107 gregorianAmerica  the Gregorian calendar kept one day behind, across the date line

#include <optional>
#include <span>
#include <string_view>

#include "calendar/calendar_system.h"

namespace chronel {

inline constexpr int kFirstNamedCalendarCode = 100;

struct NamedCalendarCode {
    int code;
    std::string_view key;   // registry key (calendar_astro/calendar_registry.h)
    bool historicalYears;   // the calendar counts years historically (no year 0: -1 is 1 BC)
    bool julianMonths;      // its months are the Julian calendar's twelve (January .. December)
    bool romanYears;        // its years are written in Roman numerals ("an II")
};

std::span<const NamedCalendarCode> NamedCalendarCodes();

// True for the codes that name a calendar (kFirstNamedCalendarCode and above).
inline bool IsNamedCalendarCode(int code) { return code >= kFirstNamedCalendarCode; }

// The table entry of a code; none for a code outside the table.
const NamedCalendarCode* FindNamedCalendarCode(int code);

// The registered calendar a code names; nullptr for a code outside the table or a calendar
// not registered.
const CalendarSystem* CalendarOfCode(int code);

// True when text (ignoring case) is a month name of a registered calendar of the table whose
// months are not the Julian ones ("Thermidor", "Muharram").
bool IsNamedCalendarMonth(std::string_view text);

// The code of a registry key; none when no code names it.
std::optional<int> CodeOfCalendar(std::string_view key);

}  // namespace chronel
