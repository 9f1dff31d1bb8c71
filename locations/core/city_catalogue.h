#pragma once
// The cities a program shows days at: the city table and the city the program starts with.
// Loaded once by whoever needs a place (a window, `chronel day`, `chronel almanac`); nothing
// changes it afterwards.

#include <iosfwd>

#include "locations/core/city_table.h"
#include "locations/core/default_city.h"

namespace chronel {

struct CityCatalogue {
    CityTable cities;
    StartupLocation startup;  // the default city (DefaultLoc.txt, else the built-in one)
    bool allCities = true;    // false: the table holds only the default city's values
};

// How much of the city table a program needs: every city (a window, a lookup by name), or
// only the default city (a command that shows days at the default place).
enum class CityNeed { AllCities, DefaultCityOnly };

// Reads CitiesDMS.txt and DefaultLoc.txt of this process's data folder; with trace set, every
// city line read is echoed to it. With DefaultCityOnly the table keeps every row but holds only
// the default city's values (when that row is no city, the whole table is read after all, so
// the start-up city is the one a window would choose).
CityCatalogue LoadCityCatalogue(std::ostream& errors, std::ostream* trace, CityNeed need = CityNeed::AllCities);

// The same catalogue with the whole city table (for a window that lists the cities).
CityCatalogue WithAllCities(const CityCatalogue& catalogue, std::ostream& errors, std::ostream* trace);

}  // namespace chronel
