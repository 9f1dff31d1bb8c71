/*
 * Builds the catalogue a program starts from by reading the default-location file first, so that a
 * command needing only the default city can read just that row of the city file. If that row turns
 * out unusable, it reads the whole table instead. WithAllCities later swaps in the whole table
 * when only one row was loaded.
 */
#include "locations/core/city_catalogue.h"

#include <optional>

#include "locations/core/default_city_paths.h"
#include "platform/core/data_dir.h"

namespace chronel {

CityCatalogue LoadCityCatalogue(std::ostream& errors, std::ostream* trace, CityNeed need) {
    CityCatalogue c;
    const DefaultCityFile defaultFile = ReadDefaultCityFile(CurrentDefaultCityPaths().read);
    // The row the window would start on when that row is a city; otherwise the whole table
    // decides (and its problems are reported).
    std::optional<std::size_t> row;
    if (defaultFile.state == DefaultCityFile::State::Number && defaultFile.number >= 0)
        row = static_cast<std::size_t>(defaultFile.number);
    // A missing file means the built-in row. An unreadable file, one without a number, or a
    // negative number leaves row empty, so the whole table is read and ChooseStartupLocation
    // reports the problem.
    if (defaultFile.state == DefaultCityFile::State::Missing) row = kBuiltInDefaultCity;
    bool loaded = false;
    if (need == CityNeed::DefaultCityOnly && row) {
        LoadOneCityRow(DataFile("CitiesDMS.txt"), *row, c.cities);
        loaded = c.cities.Usable(*row);
        c.allCities = !loaded;
        // LoadOneCityRow appended rows and LoadCityTable appends too, so the table is emptied
        // first to avoid doubling every row.
        if (!loaded) c.cities = CityTable();
    }
    if (!loaded) LoadCityTable(DataFile("CitiesDMS.txt"), c.cities, trace, errors);
    c.startup = ChooseStartupLocation(c.cities, defaultFile, errors);
    return c;
}

CityCatalogue WithAllCities(const CityCatalogue& catalogue, std::ostream& errors, std::ostream* trace) {
    CityCatalogue c = catalogue;
    // The whole table is already loaded, so the copy is returned as is.
    if (c.allCities) return c;
    c.cities = CityTable();
    LoadCityTable(DataFile("CitiesDMS.txt"), c.cities, trace, errors);
    c.allCities = true;
    return c;
}

}  // namespace chronel
