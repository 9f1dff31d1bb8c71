#pragma once
// The day in every registered calendar beyond the two date panels, for the Calendars window and
// the command line's "calendars".

#include <optional>
#include <string>
#include <vector>

#include "astro/core/rise_set.h"
#include "calendar/calendar_system.h"

namespace chronel {

// Settings of local practice.
struct CalendarSettings {
    int islamicShiftDays = 0;         // -2..+2: the tabular Islamic date written that many days later
    int mayanCorrelation = 584283;    // Julian Day Number of the Long Count's 13.0.0.0.0 (584285: Lounsbury)
    friend bool operator==(const CalendarSettings&, const CalendarSettings&) = default;
};

// One calendar's date of a day.
struct CalendarDateReport {
    const CalendarSystem* calendar = nullptr;  // as registered, or its setting's shifted form
    std::optional<CalendarDay> date;           // none outside the calendar's range: `reason` says why
    std::string text;                          // the date as a person writes it ("4 Tevet 5787")
    std::string monthName;
    std::string reason;
    // A calendar whose day begins at sunset shows the date in force at the civil day's noon;
    // these give the date that begins at that day's sunset at the observer's place.
    bool beginsAtSunset = false;
    std::optional<CalendarDay> afterSunset;    // none: no sunset that day, or outside the range
    std::string afterSunsetText;
    std::string sunset;                        // "16:02", local clock; empty without a sunset
    std::string note;                          // "from sunset 16:02: 5 Tevet 5787", or why not
};

// The calendars the report covers, in the registry's order, with the settings applied: those
// of `keys`, or every one beyond the Gregorian and Julian calendars when keys is empty.
std::vector<const CalendarSystem*> ReportedCalendars(const CalendarSettings& settings,
                                                     const std::vector<std::string>& keys = {});

// The dates of day number `day`. sun: that day's Sun search (local clock hours), sunsetText its
// sunset as the main window shows it. Without evenings, the evening dates and notes of the
// calendars whose day begins at sunset are left empty (no Sun was computed); without texts,
// text, monthName, afterSunsetText and note (the dates and the reasons are kept).
std::vector<CalendarDateReport> ComputeCalendarDates(DayNumber day, const RiseSetSearch& sun,
                                                     const std::string& sunsetText, const CalendarSettings& settings,
                                                     const std::vector<std::string>& keys = {}, bool evenings = true,
                                                     bool texts = true);

// One calendar's date of a day, without the evening note.
CalendarDateReport CalendarDateOf(const CalendarSystem& calendar, DayNumber day);

}  // namespace chronel
