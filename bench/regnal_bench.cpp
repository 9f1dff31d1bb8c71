// Cost of regnal years: one regnal date resolved to its days (read, matched against the reigns,
// checked against the region's row; target under 50 µs), and the regnal years of one day (what
// each local-date row adds to a day). Run from the repository root (or wherever Data/ is found).

#include <array>
#include <sstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "shipped_history.h"

#include "calendar/calendar_names.h"
#include "history/core/regions/eras.h"
#include "history/core/regions/transitions_file.h"
#include "history/core/regions/year_styles.h"
#include "history/core/regnal_years/regnal_date.h"
#include "history/core/regnal_years/regnal_years.h"
#include "history/core/regnal_years/reigns_file.h"
#include "platform/core/data_dir.h"

using namespace chronel;

namespace {


// A plain regnal date, an abbreviation, John's year that holds the date twice, a Latin date,
// and one that matches no day (every sentence built).
void BM_ResolveRegnalDate(benchmark::State& state) {
    const Tables& t = SharedTables();
    if (!t.loaded) state.SkipWithError(kTablesNotLoaded);
    const ReignTableSource reigns = [&t]() -> const ReignTable& { return t.reigns; };
    const char* texts[] = {"3 June 9 Charles I", "1 January 1 & 2 Phil. & Mar.", "10 May 3 John",
                           "3 June anno regni regis Caroli primi nono", "1 July 1 Edward V"};
    std::size_t i = 0;
    for (auto _ : state) {
        const auto lookup = TryRegnalDate(reigns, t.regions, "United Kingdom", texts[i++ % 5], t.eras, t.styles, g_monthNames);
        benchmark::DoNotOptimize(lookup->readings.data());
    }
}
BENCHMARK(BM_ResolveRegnalDate);

void BM_RegnalYearsOfDay(benchmark::State& state) {
    const Tables& t = SharedTables();
    if (!t.loaded) state.SkipWithError(kTablesNotLoaded);
    DayNumber day = 2317665;  // 3 June 1633 (Julian)
    for (auto _ : state) {
        const std::string text = RegnalYearsText(t.reigns, "United Kingdom", day);
        benchmark::DoNotOptimize(text.data());
        day += 97;
        if (day > 2461388) day = 2110000;
    }
}
BENCHMARK(BM_RegnalYearsOfDay);

}  // namespace
