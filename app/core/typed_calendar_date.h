#pragma once
// A date typed into the Calendars window, read in the calendar it was typed for: as day, month
// and year fields, or as one text in the calendar's numeric form. Each answer is a day number
// or one sentence saying why no day has the typed date.

#include <string>
#include <string_view>

#include "calendar/calendar_system.h"

namespace chronel {

// Whether dates of the calendar are typed as day, month (picked from the year's months) and
// year: those whose numeric form is "Y-M-D". Others take one text in their numeric form.
bool TypedAsDayMonthYear(const CalendarSystem& calendar);

// Day, month (as picked: its number and whether it is the leap month) and year as typed.
DayLookup LookUpTypedDate(const CalendarSystem& calendar, std::string_view dayText, int month, bool leapMonth,
                          std::string_view yearText);

// One text in the calendar's numeric form, as day, month and year (ParseCalendarDate), or as
// the calendar writes the date (Format: "13.0.0.0.0 4 Ajaw 3 K'ank'in").
DayLookup LookUpNumericText(const CalendarSystem& calendar, std::string_view text);

}  // namespace chronel
