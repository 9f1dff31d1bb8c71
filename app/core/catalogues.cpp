/*
 * Loads the read-only tables and builds on them. LoadCatalogues reads the city, history and reign
 * data, in that order, into one Catalogues. ReignsByNeed instead puts off reading the reigns until
 * they are first asked for. WithAllCities, CityPlace and StartupPlace work from a catalogue that
 * is already loaded.
 */
#include "app/core/catalogues.h"

#include <memory>
#include <optional>
#include <utility>

#include "locations/core/observer_place.h"

namespace chronel {

Catalogues LoadCatalogues(std::ostream& errors, std::ostream* trace, CityNeed need, FeastNeed feasts) {
    // The cities first: their messages came before those of the transitions file.
    CityCatalogue cities = LoadCityCatalogue(errors, trace, need);
    HistoryCatalogue history = LoadHistoryCatalogue(errors, feasts);
    // Here the reign table is read every time, unlike in ReignsByNeed.
    auto reigns = std::make_shared<const ReignTable>(LoadReignTable(errors));
    return Catalogues{std::move(history), std::move(cities), std::move(reigns)};
}

ReignTableSource ReignsByNeed(std::ostream& errors) {
    // The optional sits behind a shared_ptr captured by value, so every copy of the returned
    // function shares one load. errors is captured by reference, so that stream must outlive the
    // function.
    auto table = std::make_shared<std::optional<ReignTable>>();
    return [table, &errors]() -> const ReignTable& {
        if (!*table) *table = LoadReignTable(errors);
        return **table;
    };
}

Catalogues WithAllCities(const Catalogues& catalogues, std::ostream& errors, std::ostream* trace) {
    // A catalogue that already holds every city is returned as a copy, without reading anything
    // again.
    if (catalogues.allCities) return catalogues;
    const HistoryCatalogue& history = catalogues;
    // The cast picks the CityCatalogue overload. The history half and the reigns pointer are
    // copied as they are.
    return Catalogues{history, WithAllCities(static_cast<const CityCatalogue&>(catalogues), errors, trace),
                      catalogues.reigns};
}

std::optional<DayPlace> CityPlace(const CityCatalogue& c, std::size_t row) {
    // The row is checked against the table and for usability before it is narrowed to int for
    // SetObserverFromCity.
    if (row >= c.cities.size() || !c.cities.Usable(row)) return std::nullopt;
    const auto position = SetObserverFromCity(c.cities, static_cast<int>(row));
    if (!position) return std::nullopt;
    return DayPlace{*position, c.cities.cityNames[row], c.cities.cityZone[row]};
}

DayPlace StartupPlace(const CityCatalogue& c) {
    if (c.startup.hasCity)
        if (auto place = CityPlace(c, static_cast<std::size_t>(c.startup.selectedCity))) return *place;
    return {c.startup.observer, c.startup.cityName, {}};
}

}  // namespace chronel
