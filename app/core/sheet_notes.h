#pragma once
// The sentences a calendar sheet prints under a month (chronel cal's text and its printed page):
// the year numbers the days were written with, the calendars of other months that hold some of
// its days, a month with no day, and the days a reform left out.

#include <string>
#include <vector>

#include "app/core/region_month.h"

namespace chronel {

// One line of notes, or empty: "Written 1750/51 from 1 to 24 March, 1751 from 25 March." when
// regionSheet and some day was written with another year than sheetYear; "No day of September
// 1752 was written in Narnia." for an empty month; then, for each calendar of other months that
// holds days of it, "Other days of it were written in the French Republican calendar
// (--calendar frenchRepublican)."
std::string SheetMonthNote(const SheetMonth& month, const std::string& sheetYear, const std::string& source,
                           bool regionSheet);

// "Written 1750/51 from 1 to 24 March, 1751 from 25 March.": the runs of days written with
// another year than sheetYear; empty when every day has sheetYear.
std::string WrittenYearsNote(const SheetMonth& month, const std::string& sheetYear);

// Whether the written date jumps between the day at `index` and the next: they are days that
// follow each other, but the second is not the next day of the month (2 then 14 September 1752).
// A new year number alone (24 March 1750/51, 25 March 1751) is no jump.
bool DateJumpsAfter(const SheetMonth& month, std::size_t index);

// One sentence for each place where a day was followed by a day written with another date than
// the next: "The day after 2 September 1752 was 14 September 1752." (a reform gap; also a repeated
// weekday across the date line): each DateJumpsAfter.
std::vector<std::string> GapNotes(const SheetMonth& month);

}  // namespace chronel
