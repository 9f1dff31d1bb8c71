#pragma once
// The changes of date that the main window's controls make. Each sets the day of the state
// (a day number, at its midnight unless a Julian Day with a time was typed); the caller then
// recomputes the panels from it. A change that would leave the program's range stops at its
// nearer end.
//
// The arrows step through the registered calendars by the rules of calendar/calendar_steps.h,
// which any calendar's row can use: a month step keeps the day within the month reached (its
// last day), a year or century step counts days beyond the month on (29 February 2000, a year
// on, is 1 March 2001), and the Julian calendar's years skip the year 0 it does not have.
// The typed fields keep the window's own reading: a typed day beyond the month is its last day,
// and a Julian year typed as 0 means 1 BC.

#include <string_view>

#include "app/core/date_state.h"
#include "calendar/day_numbers.h"

namespace chronel {

void SetToday(DateState& s, CalendarDate today);  // today: Gregorian, astronomical year

void SelectGregorianMonth(DateState& s, int listPosition);  // 0 = January
void SelectJulianMonth(DateState& s, int listPosition);
void SelectGregorianEra(DateState& s, int listPosition);    // 0 = "BC", 1 = "AD"
void SelectJulianEra(DateState& s, int listPosition);

// The arrow buttons. delta is +1 or -1 (the upper or the lower button of a pair).
void StepDay(DateState& s, int delta);            // both rows: the next or the previous day
void StepGregorianMonth(DateState& s, int delta);
void StepJulianMonth(DateState& s, int delta);
void StepGregorianYears(DateState& s, int years);  // +-1 or +-100; 0 is an ordinary year
void StepJulianYear(DateState& s, int delta);      // skips the missing year 0
void StepJulianCentury(DateState& s, int delta);   // exactly 100 years, across 1 BC / AD 1

// Enter in a date field: the typed texts, and whether the panel's era list shows "BC".
void EnterGregorianDate(DateState& s, std::string_view dayText, std::string_view yearText, bool bc);
void EnterJulianDate(DateState& s, std::string_view dayText, std::string_view yearText, bool bc);
void EnterJulianDay(DateState& s, std::string_view text);
void EnterModifiedJulianDay(DateState& s, std::string_view text);
void EnterGregorianDayOfYear(DateState& s, std::string_view text);
void EnterJulianDayOfYear(DateState& s, std::string_view text);

}  // namespace chronel
