#pragma once
// The year of a local date as a document of the region wrote it, with its second number where
// the year style lagged the January year ("20 March 1516/17"), and whether a named calendar
// counts the Julian twelve months.

#include <span>
#include <string>

#include "history/core/regions/local_date.h"
#include "history/core/regions/year_styles.h"

namespace chronel {

// A calendar named by a transition whose months are the Julian twelve (the Swedish calendar,
// the Julian or Gregorian calendar named, or kept a day behind across the date line); true for
// every Julian or Gregorian date too.
bool HasJulianMonths(const LocalDate& local);

// The year as the row writes it ("1751", "II"), with its second number where the year style
// lags the January year (1 January to the day before the style's new year: "1750/51"), by the
// rule the written-date lookup reads it back with; a style that numbers its year ahead of
// the January year (the Pisan) is never written double.
std::string LocalYearAsWritten(const LocalDate& local, std::span<const CYearStyle> styles);

// "20 March 1516/17": the day, the month's name and LocalYearAsWritten; empty without a date.
std::string LocalDateAsWritten(const LocalDate& local, std::span<const CYearStyle> styles,
                               std::span<const std::string, 12> monthNames);

}  // namespace chronel
