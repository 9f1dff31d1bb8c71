// Cost of looking up written dates: one lookup, and a batch file of 100 000 rows (which must
// take well under 2 s). Run from the repository root (or wherever Data/ is found).

#include <array>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "shipped_history.h"

#include "calendar/day_numbers.h"
#include "history/core/regions/eras.h"
#include "history/core/written_dates/month_spellings.h"
#include "history/core/regions/transitions_file.h"
#include "history/core/written_dates/written_date.h"
#include "history/core/written_dates/written_date_batch.h"
#include "history/core/written_dates/written_date_text.h"
#include "history/core/regions/year_styles.h"
#include "platform/core/csv_field.h"
#include "platform/core/data_dir.h"

using namespace chronel;

namespace {



// One written date in one region: a plain reading, two readings, a reform gap, a date before
// the region's history.
void BM_FindWrittenDate(benchmark::State& state) {
    const Tables& t = SharedTables();
    if (!t.loaded) state.SkipWithError(kTablesNotLoaded);
    const WrittenDate dates[] = {{10, 2, 1750, std::nullopt, std::nullopt},
                                 {1, 9, 7208, std::nullopt, std::nullopt},
                                 {10, 9, 1752, std::nullopt, std::nullopt},
                                 {1, 1, 900, std::nullopt, std::nullopt}};
    const char* regions[] = {"United Kingdom", "Russia", "United Kingdom", "Russia"};
    std::size_t i = 0;
    for (auto _ : state) {
        const WrittenDateLookup r = FindWrittenDateIn(t.regions, regions[i % 4], dates[i % 4], t.eras, t.styles, kMonths);
        benchmark::DoNotOptimize(r.readings.data());
        ++i;
    }
}
BENCHMARK(BM_FindWrittenDate);

// A region with n transitions (a long, finely divided history: every 10 days the Gregorian
// calendar is adopted or left again, the Julian spans alternating between the Old Style and
// the January style), looked up for a date in the middle of it and for one that matches no day
// (so that every explanation is tried). Linear or n log n in n: 32 000 lines once took 2.6 s.
void BM_FindWrittenDateLongRegion(benchmark::State& state) {
    const Tables& t = SharedTables();
    const auto n = static_cast<int>(state.range(0));
    std::vector<CTransition> list;
    double jd = 2086308.5;  // 1 January 1000 (Julian)
    for (int k = 0; k < n; ++k, jd += 10.0) {
        const CalendarDate d = JDToJulian(jd);
        list.push_back({k % 2 == 1 ? kGregorianSwitchCode : 0, 0, k % 4 == 0 ? 1 : 0, d.day, d.month, d.year});
    }
    CRegion region;
    region.m_name = "Long";
    region.m_transitions = std::move(list);
    const CalendarDate middle = JDToJulian(2086308.5 + 10.0 * (n / 2) + 3.0);
    const WrittenDate dates[] = {{middle.day, middle.month, middle.year, std::nullopt, std::nullopt},
                                 {30, 2, 1500, std::nullopt, std::nullopt}};
    std::size_t i = 0;
    for (auto _ : state) {
        const WrittenDateLookup r = FindWrittenDate(region, dates[i++ % 2], t.eras, t.styles, kMonths);
        benchmark::DoNotOptimize(r.readings.data());
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_FindWrittenDateLongRegion)->Arg(2000)->Arg(8000)->Arg(32000)->Unit(benchmark::kMillisecond)->Complexity();

// 100 000 rows over all 76 regions and a spread of years, about one in eight unreadable or
// impossible, converted from memory to memory.
std::string BatchInput(const Tables& t, int rows) {
    std::string csv = "region,date,weekday\n";
    for (int k = 0; k < rows; ++k) {
        const CRegion& r = t.regions[static_cast<std::size_t>(k) % t.regions.size()];
        const int day = 1 + (k * 7) % 28;
        const int month = 1 + (k * 5) % 12;
        const int year = 900 + (k * 37) % 1200;
        AppendCsvValue(csv, r.m_name);
        csv += ',';
        if (k % 16 == 5) csv += std::to_string(day) + " Smarch " + std::to_string(year);
        else if (k % 16 == 9) csv += "30 February " + std::to_string(year);
        else csv += std::to_string(day) + " " + kMonths[static_cast<std::size_t>(month) - 1] + " " + std::to_string(year);
        csv += k % 3 == 0 ? ",Sunday\n" : ",\n";
    }
    return csv;
}

void BM_ConvertBatch100k(benchmark::State& state) {
    const Tables& t = SharedTables();
    if (!t.loaded) state.SkipWithError(kTablesNotLoaded);
    const std::string input = BatchInput(t, 100000);
    for (auto _ : state) {
        std::istringstream in(input);
        std::ostringstream out;
        const BatchSummary s = ConvertBatch(in, out, t.regions, t.eras, t.styles, kMonths);
        if (s.rows != 100000) state.SkipWithError("rows lost");
        benchmark::DoNotOptimize(out.str().data());
    }
}
BENCHMARK(BM_ConvertBatch100k)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

// The spelling catalogue (Data/Spellings.txt), read from memory: a reader of an unusual month
// word pays this once. Goal: 2 ms.
namespace {

void BM_ReadMonthSpellings(benchmark::State& state) {
    std::ifstream in(DataFile("Spellings.txt"));
    std::stringstream text;
    text << in.rdbuf();
    const std::string shipped = text.str();
    if (shipped.empty()) state.SkipWithError("Data/Spellings.txt not found");
    for (auto _ : state) {
        MonthSpellings catalogue;
        std::ostringstream errors;
        ReadMonthSpellings(shipped, "Spellings.txt", catalogue, errors);
        benchmark::DoNotOptimize(catalogue.size());
    }
}
BENCHMARK(BM_ReadMonthSpellings)->Unit(benchmark::kMicrosecond);

// A date in a month word of the catalogue, read in a region (Turkey's Ottoman name).
void BM_WrittenDateBySpelling(benchmark::State& state) {
    const Tables& t = SharedTables();
    if (!t.loaded) state.SkipWithError(kTablesNotLoaded);
    for (auto _ : state) {
        const WrittenDateParse p = ParseWrittenDate("21 Zilkade 1254", t.eras, kMonths);
        benchmark::DoNotOptimize(p.date);
    }
}
BENCHMARK(BM_WrittenDateBySpelling);

}  // namespace
