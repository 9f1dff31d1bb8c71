// Any bytes as a feasts file: the reader never reads outside its text, every feast it keeps
// has a valid rule and a name that finds it (or an earlier feast of the same key), and the
// feasts it keeps can be looked up on days and in years around a reform without fault.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

#include "calendar/day_numbers.h"
#include "fuzz_check.h"
#include "history/core/feasts/feasts.h"
#include "history/core/feasts/feasts_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace chronel;
    const std::string text(reinterpret_cast<const char*>(data), size);
    FeastCatalogue catalogue;
    std::ostringstream errors;
    const FeastsLoadResult result = LoadFeasts(text, "F.txt", catalogue, errors);
    FUZZ_CHECK(result.opened);
    FUZZ_CHECK(static_cast<std::size_t>(result.feastsLoaded) == catalogue.size());
    FUZZ_CHECK((result.faults > 0) == !errors.str().empty());
    for (const Feast& f : catalogue.Feasts()) {
        FUZZ_CHECK(!f.names.empty());
        FUZZ_CHECK(f.firstYear <= f.lastYear);
        FUZZ_CHECK(f.rule.month >= 1 && f.rule.month <= 12 && f.rule.day >= 1 && f.rule.day <= 31);
        FUZZ_CHECK(f.rule.offset >= -400 && f.rule.offset <= 400);
        for (const std::string& name : f.names) FUZZ_CHECK(FindFeast(catalogue, name).has_value());
    }

    // A region with a reform in 1582 (France's dates): a few days around it and two years.
    CRegion region;
    region.m_name = "Fuzz";
    region.m_transitions = TransitionList{{0, 4, 1, 1, 1, 1000}, {kGregorianSwitchCode, 4, 1, 9, 12, 1582}};
    const auto first = JulianDayNumber(1, 12, 1582);
    for (DayNumber n = first; n < first + 16; n += 3)
        for (const std::size_t i : FeastsOfDay(catalogue, region, n)) FUZZ_CHECK(i < catalogue.size());
    const std::size_t count = catalogue.size() < 24 ? catalogue.size() : 24;
    for (std::size_t i = 0; i < count; ++i)
        for (const int year : {1582, 1583}) FUZZ_CHECK(FeastDaysInYear(catalogue, i, region, year).size() <= 2);
    return 0;
}
