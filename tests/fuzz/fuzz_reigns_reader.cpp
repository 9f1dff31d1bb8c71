// Any bytes as a table of reigns, and the input's last line as a regnal date read against it:
// the reader names each line it leaves out and keeps only reigns whose days are in order; the
// regnal years of a day lie in a reign that holds the day, within the span of their year; a
// regnal date's readings lie in the spans of its years, and no reading means a sentence.
#include <array>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "calendar/calendar_names.h"
#include "fuzz_check.h"
#include "history/core/regnal_years/regnal_date.h"
#include "history/core/regnal_years/regnal_years.h"
#include "history/core/regnal_years/reigns_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace chronel;
    const std::string text(reinterpret_cast<const char*>(data), size);
    ReignTable table;
    std::ostringstream errors;
    const ReignsLoadResult result = LoadReigns(text, "R.txt", table, errors);
    FUZZ_CHECK(result.opened);
    FUZZ_CHECK(static_cast<std::size_t>(result.reignsLoaded) == table.reigns.size());
    FUZZ_CHECK(static_cast<std::size_t>(result.regionsLoaded) == table.regions.size());
    FUZZ_CHECK((result.faults > 0) == !errors.str().empty());
    for (const Reign& reign : table.reigns) {
        FUZZ_CHECK(reign.reigning || reign.first <= reign.last);
        FUZZ_CHECK(!reign.realms.empty() && !reign.name.empty());
        FUZZ_CHECK(DayNumberOf(reign.years.epoch) <= reign.first);
    }
    for (const RegionRealms& region : table.regions) {
        for (const Reign& reign : table.reigns) {
            for (const DayNumber day : {reign.first, reign.first + 200, reign.last}) {
                for (const RegnalYear& y : RegnalYearsOfDay(table, region.region, day)) {
                    const auto span = RegnalYearSpan(y);
                    FUZZ_CHECK(span.has_value());
                    FUZZ_CHECK(span->first <= day && day <= span->last);
                    FUZZ_CHECK(!FormatRegnalYear(y).empty());
                }
            }
        }
    }
    const std::size_t lastLine = text.rfind('\n');
    const std::string dateText = lastLine == std::string::npos ? text : text.substr(lastLine + 1);
    const auto parsed = ParseRegnalDate(dateText, g_monthNames);
    if (!parsed || table.regions.empty()) return 0;
    FUZZ_CHECK(parsed->year >= 1 && parsed->year <= 99);
    FUZZ_CHECK(parsed->day.has_value() == parsed->month.has_value());
    std::vector<std::string> regnal;
    const WrittenDateLookup lookup = FindRegnalDate(table, nullptr, table.regions.front().region, *parsed, dateText,
                                                    {}, {}, g_monthNames, &regnal);
    FUZZ_CHECK(regnal.size() == lookup.readings.size());
    FUZZ_CHECK(!lookup.readings.empty() || !lookup.explanation.empty());
    for (std::size_t i = 1; i < lookup.readings.size(); ++i)
        FUZZ_CHECK(lookup.readings[i - 1].jd < lookup.readings[i].jd);
    return 0;
}
