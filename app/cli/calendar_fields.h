#pragma once
// The day in the registered calendars as the command line writes it: an object "calendars"
// keyed by calendar key. Each holds the calendar's own values (year, month, day, monthName,
// text, or its form's keys) or, where the day has no date in it, only "reason". A calendar whose
// day begins at sunset adds "afterSunset": the same values and "sunset", or null.

#include <vector>

#include "app/cli/field_sink.h"
#include "app/core/calendar_dates.h"

namespace chronel {

// Into the open object, a date's values as the calendar gives them (CalendarSystem::Fields):
// numbers as numbers, texts as texts.
void WriteCalendarValues(FieldSink& sink, const CalendarSystem& calendar, const CalendarDay& date);

void WriteCalendarsObject(FieldSink& sink, const std::vector<CalendarDateReport>& calendars, bool evenings = true);

}  // namespace chronel
