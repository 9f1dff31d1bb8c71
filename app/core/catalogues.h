#pragma once
// The read-only tables every day is computed from: the history catalogue (eras, year styles,
// the regions of the transitions file) and the city catalogue (the city table, the city the
// program starts with). Loaded once by whoever shows days (a main window, `chronel day`) and
// passed to the day engine; nothing changes them afterwards. A command that needs only one half
// loads only that half (history/core/regions/history_catalogue.h, locations/core/city_catalogue.h).

#include <cstddef>
#include <iosfwd>
#include <memory>
#include <optional>

#include "app/core/day_query.h"
#include "history/core/regions/history_catalogue.h"
#include "history/core/regnal_years/regnal_date.h"
#include "locations/core/city_catalogue.h"

namespace chronel {

struct Catalogues : HistoryCatalogue, CityCatalogue {
    // The regnal years of the local-date rows (Data/Reigns.txt); shared, never changed.
    std::shared_ptr<const ReignTable> reigns = std::make_shared<const ReignTable>();
};

// Both catalogues: the history catalogue (with the feasts when they are shown), and the city
// catalogue to the given need.
Catalogues LoadCatalogues(std::ostream& errors, std::ostream* trace, CityNeed need = CityNeed::AllCities,
                          FeastNeed feasts = FeastNeed::None);

// The table of reigns for what needs it only now and then (`chronel convert`, which reads a
// regnal date but most dates are not): Data/Reigns.txt is read at the first call, once.
ReignTableSource ReignsByNeed(std::ostream& errors);

// The same tables with the whole city table (for a window that lists the cities).
Catalogues WithAllCities(const Catalogues& catalogues, std::ostream& errors, std::ostream* trace);

// The observer at a row of the city table (its place, name and zone id); empty for a row that
// is not a usable city.
std::optional<DayPlace> CityPlace(const CityCatalogue& catalogue, std::size_t row);

// The observer the program starts with: the default city, or latitude, longitude and zone 0
// without a city.
DayPlace StartupPlace(const CityCatalogue& catalogue);

}  // namespace chronel
