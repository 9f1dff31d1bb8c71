#pragma once
// The reckonings in which feasts are counted, and the calendar dates and Easter of each: the
// shared ground of RegionEaster, FeastsOfDay and FeastDaysInYear.

#include <optional>
#include <string_view>
#include <vector>

#include "calendar/calendar_system.h"
#include "history/core/regions/transition.h"

namespace chronel {

enum class FeastReckoning {
    None,              // no reckoning with feasts (before the first transition, another calendar)
    Julian,            // Julian dates, Julian computus
    Gregorian,         // Gregorian dates, Gregorian computus (Protestant exceptions by region)
    Swedish,           // the Swedish calendar's dates (1700-1712), Easter on the Julian Easter day
    JulianAsia,        // the Julian calendar kept a day behind across the date line, its own computus
    GregorianAmerica,  // the Gregorian calendar kept a day behind, its own computus
};

struct ReckonedDay {
    FeastReckoning kind = FeastReckoning::None;
    int year = 0;   // counted from 1 January, historical numbering
    int month = 0;  // 1..12
    int day = 0;
};

// The reckoning the region kept on day n (ComputeLocalDate) and the day's date in it.
ReckonedDay ReckonDay(const CRegion& region, DayNumber n);

// The reckonings the region's transitions name, each once.
std::vector<FeastReckoning> ReckoningsOf(const CRegion& region);

// The day of a date of the reckoning's calendar; none for a date it does not have.
std::optional<DayNumber> DayOfDate(FeastReckoning kind, int year, int month, int day);

// Whether February of the year has more than 28 days in the reckoning's calendar.
bool IsLeapYearOf(FeastReckoning kind, int year);

// Easter Sunday of the year by the reckoning's computus; regionName selects the Protestant
// astronomical Easter of 1700-1775 (region_easter.h). None for a year before AD 1.
std::optional<DayNumber> ComputusEaster(FeastReckoning kind, int year, std::string_view regionName);

// 0 Sunday .. 6 Saturday (JDN 0 was a Monday).
int WeekdayOf(DayNumber n);

}  // namespace chronel
