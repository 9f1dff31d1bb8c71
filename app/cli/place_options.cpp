/*
 * Reads the place options --city, --lat, --lon and --tz as the arguments come, checking each value
 * at once, and turns them into a DayPlace in Resolve. Take is called for each argument and tells
 * the caller whether it used it. Resolve, called afterwards, accepts either all three coordinates,
 * or a city found in the catalogue, or nothing, in which case it returns the startup place.
 */
#include "app/cli/place_options.h"

#include "app/cli/city_lookup.h"
#include "platform/core/quoted_argument.h"

namespace chronel {
namespace {

// Both bounds are inclusive, and the message prints the limit as a whole number: "--lat 95" gives
// "--lat must be from -90 to 90: …".
double InRange(const std::string& text, const char* option, double limit, const char* unit) {
    const double value = ParseNumber(text, option);
    if (value < -limit || value > limit)
        throw UsageError(std::string(option) + " must be from -" + std::to_string(static_cast<int>(limit)) + " to " +
                         std::to_string(static_cast<int>(limit)) + unit + ": " + QuotedArgument(text));
    return value;
}

}  // namespace

bool NamesACity(const std::vector<std::string>& args) {
    for (const std::string& a : args)
        if (a == "--city" || a.rfind("--city=", 0) == 0) return true;
    return false;
}

bool PlaceOptions::Take(ArgumentReader& in) {
    if (auto v = in.Option("--city")) {
        m_city = CheckedName(*v, "--city");
    } else if (auto v = in.Option("--lat")) {
        m_latitude = InRange(*v, "--lat", 90, "");
    } else if (auto v = in.Option("--lon")) {
        m_longitude = InRange(*v, "--lon", 180, "");
    } else if (auto v = in.Option("--tz")) {
        m_timeZone = InRange(*v, "--tz", 14, " hours");
    } else {
        return false;
    }
    return true;
}

DayPlace PlaceOptions::Resolve(const CityCatalogue& c) const {
    // Any one coordinate option counts, so a lone --lat leads to the error that all three go
    // together.
    const bool coordinates = m_latitude || m_longitude || m_timeZone;
    if (m_city && coordinates) throw UsageError("give either --city or --lat/--lon/--tz, not both");
    if (coordinates && !(m_latitude && m_longitude && m_timeZone)) throw UsageError("--lat, --lon and --tz go together");
    // A place from coordinates has an empty name and an empty zone id.
    if (coordinates) return {{*m_latitude, *m_longitude, *m_timeZone}, "", ""};
    if (!m_city) return StartupPlace(c);
    // A row whose CityPlace gives nothing ends in the same unknown-city error as a name that is
    // not found.
    if (const auto row = FindCityByName(c.cities, *m_city))
        if (auto place = CityPlace(c, *row)) return *place;
    throw UsageError(WithCloseNames("unknown city " + QuotedArgument(*m_city), c.cities.cityNames, *m_city));
}

}  // namespace chronel
