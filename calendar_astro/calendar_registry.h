#pragma once
// The registered calendars: one fixed table, in the order the Calendars window and
// `chronel calendars` list them. Adding a calendar is a new file pair and a line in the table
// of calendar_registry.cpp.

#include <span>
#include <string_view>

#include "calendar/calendar_system.h"

namespace chronel {

std::span<const CalendarSystem* const> RegisteredCalendars();

// The calendar of a key ("hebrew") or one of its aliases ("greg"), matched exactly; none for
// an unknown key.
const CalendarSystem* FindCalendar(std::string_view key);

const CalendarSystem& GregorianCalendarSystem();
const CalendarSystem& JulianCalendarSystem();

}  // namespace chronel
