#pragma once
// The values of a day for scripts, written beside the texts the windows show (JSON only: a
// table's columns stay those of the texts). Numbers are numbers, dates ISO 8601.

#include "app/cli/field_sink.h"
#include "app/core/day_report.h"

namespace chronel {

// Into the open object: julianDayNumber and modifiedJulianDayNumber, the day's Julian Day and
// Modified Julian Day (JD - 2400000.5) with their fraction, as numbers.
void WriteDayNumbers(FieldSink& sink, const DayReport& report);

// "YYYY-MM-DD" of a date of the registered Gregorian calendar (astronomical year, year 0 is
// 1 BC) or Julian calendar (historical year, 1 BC is -0001, there is no year 0).
std::string IsoDate(const CalendarDay& date);

// The object "events": sunrise, sunset, moonrise, moonset, each {time, state}: time "HH:MM"
// at the clock of the rise and set fields, or null; state "rises" or "sets" when the event
// happens, "none" when only the other crossing of the day does, "always above" or
// "always below" when the body crosses the horizon neither way that day.
void WriteRiseSetEvents(FieldSink& sink, const RiseSetResult& events, const RiseSetTexts& texts);

// "YYYY-MM-DDTHH:MMZ": the Universal Time of the next principal phase the Moon panel names,
// whichever time the panel shows it in.
std::string NextPhaseUt(const MoonReport& moon);

}  // namespace chronel
