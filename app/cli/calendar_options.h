#pragma once
// Command-line pieces shared by the subcommands that take a registered calendar: a key with
// close names on a typo, a typed date of that calendar, and the list of --calendars.

#include <string>
#include <string_view>
#include <vector>

#include "calendar/calendar_system.h"

namespace chronel {

// The calendar of a key; a usage error naming up to five close keys otherwise.
const CalendarSystem& CalendarOption(const std::string& key, std::string_view option);

// The day of a date typed in a calendar ("4 Tevet 5787" or its numeric form); a usage error
// with the sentence why when it cannot be read or no day has that date.
DayNumber CalendarDateOption(const CalendarSystem& calendar, const std::string& text, std::string_view option);

// A date in the calendar's numeric form ("5787-10-4"); a usage error with the sentence why
// when it cannot be read or no day has that date (never brought into its month).
DayNumber NumericDateOption(const CalendarSystem& calendar, const std::string& text, std::string_view option);

// "--date KEY:DATE": the calendar and the date in its numeric form.
DayNumber KeyedDateOption(const std::string& value, std::string_view option);

// "all" or "KEY,KEY": the keys, each checked.
std::vector<std::string> CalendarListOption(const std::string& value, std::string_view option);

// Every registered key, for messages.
std::vector<std::string> CalendarKeys();

}  // namespace chronel
