#pragma once
// Easter Sunday as a region kept it.
//
// The Julian computus (OrthodoxJulianEaster) while the region's days were Julian (also under
// the Swedish calendar of 1700-1712, which moved no feast from its Julian Easter), the
// Gregorian computus (CatholicEaster) after its reform; a calendar kept a day off across the
// date line (Russian Alaska's Julian, the Spanish Philippines' Gregorian) keeps its computus
// on its own dates. Each candidate day counts only if the region kept that reckoning on it, so
// a reform year can give no Easter (the Gregorian date came before the switch and the Julian
// one after it) or two.
//
// The Protestant estates of the Empire adopted the "improved calendar" in 1700 (the decision
// of the Corpus Evangelicorum at Regensburg, 23 September 1699): Gregorian days, but Easter
// from the astronomical full moon and equinox of the Rudolphine Tables (Kepler, 1627) instead
// of the cyclic computus, until the Reichsconclusum of 1775 (in force from 1776) took the
// Gregorian Easter. Denmark-Norway and the Protestant provinces of the Netherlands followed
// the same Easter. In 1700-1775 the astronomical Easter differed from the Gregorian only in
// 1724 (Protestant 9 April, Catholic 16 April) and 1744 (Protestant 29 March, Catholic
// 5 April); sources: F. Bach, Die Osterfestberechnung in alter und neuer Zeit (1907);
// H. Grotefend, Zeitrechnung des deutschen Mittelalters und der Neuzeit (1891-98), vol. 1.

#include <optional>
#include <string_view>
#include <vector>

#include "calendar/calendar_system.h"
#include "easter/core/easter_dates.h"
#include "history/core/regions/transition.h"

namespace chronel {

// The Protestant astronomical Easter of a Gregorian year for a region that kept the improved
// calendar's Easter (by its name: "Germany Protestant part", "Denmark", "Norway",
// "Netherlands Protestant provinces"), where it differed from the Gregorian; none otherwise.
std::optional<EasterDate> ProtestantEasterException(std::string_view regionName, int gregorianYear);

// The day numbers (ascending) of the Easter Sundays the region kept in the year yearFrom1Jan
// (historical numbering, counted from 1 January). Usually one; none before the region's first
// transition, under a calendar with no Easter, or in a reform year as above; at most two.
std::vector<DayNumber> RegionEaster(const CRegion& region, int yearFrom1Jan);

}  // namespace chronel
