#pragma once
// The fields of one day as the command line writes them. The keys are a contract with the
// users' scripts: new keys may be added, none is renamed or removed.

#include <optional>

#include "app/cli/field_sink.h"
#include "app/core/day_report.h"

namespace chronel {

// One object: gregorian, julian, weekday, julianDay, modifiedJulianDay, place, sunrise, sunset,
// dayLength, moonrise, moonset, moon, easter, localDates. Every text as the windows show it.
// In JSON (a sink that is not Tabular) also the values for scripts of typed_day_fields.h:
// gregorian.iso, gregorian.values, julian.iso, julian.values, julianDayNumber,
// modifiedJulianDayNumber, events, moon.nextPhaseUt.
void WriteDayFields(const DayReport& report, FieldSink& sink);

// The object "gregorian" or "julian" of a day: day, month, year, era, leapYear, dayOfYear,
// weekOfYear, as the date panel shows them (texts). With the registry's date given, also iso
// ("YYYY-MM-DD") and "values": the date as that calendar gives it to scripts, the same keys
// and types as its object under "calendars" would hold (year, month, day as numbers,
// monthName, text).
void WriteCalendarObject(FieldSink& sink, const char* key, const DatePanelTexts& panels, bool gregorian,
                         const CalendarDay* date = nullptr);

// Into the open object, a day found by a conversion: julianDay, weekday, and the objects
// gregorian and julian; with the day number given, in JSON (a sink that is not Tabular) these
// also hold iso and values, as the day's own fields do.
void WriteFoundDay(FieldSink& sink, const DatePanelTexts& panels, std::optional<DayNumber> day = std::nullopt);

// Into the open object, the three Easter dates as objects of day and month, as the Computus
// window shows them: catholic, orthodoxJulian, orthodoxGregorian.
void WriteEasterDateObjects(FieldSink& sink, const ComputusTexts& texts);

// The object of a local-date row: region, day, month, year, era, style; with a day's row also
// feasts (the English names; in a table one text joined with "; "), roman, and regnal (the
// row's regnal years: null in JSON when it has none, empty in a table).
void WriteLocalDateObject(FieldSink& sink, const char* key, const std::string& region, const LocalDateRowTexts& row,
                          const LocalDateRowReport* day = nullptr);

}  // namespace chronel
