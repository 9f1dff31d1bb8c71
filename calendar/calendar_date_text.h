#pragma once
// Reading a date typed in a registered calendar: "4 Tevet 5787", "9 thermidor 2", "1 13 1740"
// (day, month by name or number, year), or the calendar's numeric form ("2020-W53-4",
// "13.0.0.0.0", "5787-10-4").

#include <optional>
#include <string>
#include <string_view>

#include "calendar/calendar_system.h"

namespace chronel {

struct CalendarDateParse {
    std::optional<CalendarDay> date;  // read, not yet checked against the calendar's months
    std::string error;                // one sentence when nothing could be read
};

// Longest text read; anything longer is refused at once.
inline constexpr std::size_t kMaxCalendarDateText = 200;

// Month names are matched without regard to ASCII case, against every name the calendar lists.
CalendarDateParse ParseCalendarDate(const CalendarSystem& calendar, std::string_view text);

}  // namespace chronel
