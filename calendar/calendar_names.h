#pragma once
// The names the Gregorian and Julian calendars share: months, the weekdays, the two eras.

#include <array>
#include <string>
#include <string_view>

namespace chronel {

// "January" at index 0; also the items of the main window's month lists.
extern const std::array<std::string, 12> g_monthNames;

// The items of the era lists of both date panels: "BC" at index 0, "AD" at index 1.
extern const std::array<std::string, 2> g_eraItems;

// The English weekday names, "Sunday" at index 0, as DayOfWeek numbers the days: the one table
// every output, window and reader takes them from (an abbreviation is a name's first two or
// three letters).
inline constexpr std::array<std::string_view, 7> g_dayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                               "Thursday", "Friday", "Saturday"};

}  // namespace chronel
