#pragma once
// The names the Gregorian and Julian calendars share: months, the weekdays, the two eras.

#include <array>
#include <string>

namespace chronel {

// "January" at index 0; also the items of the main window's month lists.
extern const std::array<std::string, 12> g_monthNames;

// The items of the era lists of both date panels: "BC" at index 0, "AD" at index 1.
extern const std::array<std::string, 2> g_eraItems;

// "Sunday" at index 0, as DayOfWeek numbers the days.
extern const char* const g_dayNames[7];

}  // namespace chronel
