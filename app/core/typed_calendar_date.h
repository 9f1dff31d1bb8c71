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

// The date in the calendar's numeric form, as ParseNumeric reads it back ("2020-W53-4"). Tried
// in turn, the first that reads back as the same date: the written form (Format), "Y-M-D"
// ("Y-ML-D" for a leap month), the integer values of Fields() put into the numeric form's
// groups (a group "Www" is the letter W and a number of two digits), each text value of
// Fields(), and the first word of the written form. None reads back: Format.
std::string NumericText(const CalendarSystem& calendar, const CalendarDay& date);

// Day, month (as picked: its number and whether it is the leap month) and year as typed.
DayLookup LookUpTypedDate(const CalendarSystem& calendar, std::string_view dayText, int month, bool leapMonth,
                          std::string_view yearText);

// One text in the calendar's numeric form, as day, month and year (ParseCalendarDate), or as
// the calendar writes the date (Format: "13.0.0.0.0 4 Ajaw 3 K'ank'in").
DayLookup LookUpNumericText(const CalendarSystem& calendar, std::string_view text);

}  // namespace chronel
