// Start-up cost of the transitions file and per-click cost of the two local-date rows.
// Run from the repository root (or wherever Data/ is found).

#include <array>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "res/templates/templates.h"

#include "calendar/day_numbers.h"
#include "history/core/feasts/feasts.h"
#include "history/core/feasts/feasts_file.h"
#include "history/core/regions/eras.h"
#include "history/core/regions/local_date.h"
#include "history/core/regions/local_date_row.h"
#include "history/core/regions/region_names.h"
#include "history/core/regions/transitions_file.h"
#include "history/core/regions/year_styles.h"
#include "platform/core/data_dir.h"

using namespace chronel;

namespace {

// Opening, reading and merging the shipped file, as the program does once at start-up.
void BM_LoadTransitionsFile(benchmark::State& state) {
    const auto path = DataFile("Transitions.txt");
    std::ostringstream errors;
    for (auto _ : state) {
        std::vector<CRegion> regions;
        const TransitionsLoadResult result = LoadTransitions(path, regions, errors);
        if (result.regionsLoaded != static_cast<int>(kRegionCount)) state.SkipWithError("Data/Transitions.txt did not load whole");
        benchmark::DoNotOptimize(regions.data());
    }
}
BENCHMARK(BM_LoadTransitionsFile)->Unit(benchmark::kMicrosecond);

// Reading the shipped feasts file and indexing its names, as the window and `chronel day` do
// once at start-up.
void BM_LoadFeastsFile(benchmark::State& state) {
    const auto path = DataFile("Feasts.txt");
    std::ostringstream errors;
    for (auto _ : state) {
        FeastCatalogue feasts;
        const FeastsLoadResult result = LoadFeasts(path, feasts, errors);
        if (result.faults != 0 || feasts.empty()) state.SkipWithError("Data/Feasts.txt did not load cleanly");
        benchmark::DoNotOptimize(feasts.size());
    }
}
BENCHMARK(BM_LoadFeastsFile)->Unit(benchmark::kMicrosecond);

// The parsing and merging alone, from text already in memory.
void BM_ParseTransitionsText(benchmark::State& state) {
    std::ifstream file(DataFile("Transitions.txt"));
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::ostringstream errors;
    for (auto _ : state) {
        std::istringstream in(text);
        std::vector<CRegion> regions;
        LoadTransitions(in, "Transitions.txt", regions, errors);
        benchmark::DoNotOptimize(regions.data());
    }
}
BENCHMARK(BM_ParseTransitionsText)->Unit(benchmark::kMicrosecond);

// One recomputation of both rows with the start-up regions, on days spread over history.
void BM_TwoLocalDateRows(benchmark::State& state) {
    std::vector<CRegion> regions;
    std::ostringstream errors;
    LoadTransitions(DataFile("Transitions.txt"), regions, errors);
    std::vector<CEra> eras;
    std::vector<CYearStyle> styles;
    FillEraList(eras);
    FillStyleList(styles);
    double jd = JulianToJD(1, 1, 900);
    for (auto _ : state) {
        const CurrentDay day = CurrentDayAt(jd);
        benchmark::DoNotOptimize(LocalDateRowFor(regions, "Russia", day, eras, styles, g_monthNames));
        benchmark::DoNotOptimize(LocalDateRowFor(regions, "Diocese of Augsburg", day, eras, styles, g_monthNames));
        jd += 97.0;
        if (jd > 2500000.5) jd = JulianToJD(1, 1, 900);
    }
}
BENCHMARK(BM_TwoLocalDateRows);

// The feasts of one day in one region (a Julian and a Gregorian region in turn), on days spread
// over the centuries the feasts are read for.
void BM_FeastsOfDay(benchmark::State& state) {
    std::vector<CRegion> regions;
    std::ostringstream errors;
    LoadTransitions(DataFile("Transitions.txt"), regions, errors);
    FeastCatalogue feasts;
    LoadFeasts(DataFile("Feasts.txt"), feasts, errors);
    const CRegion& region = regions[state.range(0) == 0 ? 2 : 21];  // Russia, France
    state.SetLabel(region.m_name);
    DayNumber day = 2100000;  // Julian 4 October 1037
    std::size_t found = 0;
    for (auto _ : state) {
        found += FeastsOfDay(feasts, region, day).size();
        day = day >= 2450000 ? 2100000 : day + 13;
    }
    benchmark::DoNotOptimize(found);
}
BENCHMARK(BM_FeastsOfDay)->Arg(0)->Arg(1);

// One row of a region in a named calendar's period, on consecutive days: Sweden in the Swedish
// calendar (1700-1712), Turkey in Hijri years (1453-1840), France in the Republican calendar
// (1792-1805) when it is registered.
void BM_OneNamedCalendarRow(benchmark::State& state, const char* region, double first, double last) {
    std::vector<CRegion> regions;
    std::ostringstream errors;
    LoadTransitions(DataFile("Transitions.txt"), regions, errors);
    std::vector<CEra> eras;
    std::vector<CYearStyle> styles;
    FillEraList(eras);
    FillStyleList(styles);
    double jd = first;
    for (auto _ : state) {
        benchmark::DoNotOptimize(LocalDateRowFor(regions, region, CurrentDayAt(jd), eras, styles, g_monthNames));
        jd += 1.0;
        if (jd > last) jd = first;
    }
}
BENCHMARK_CAPTURE(BM_OneNamedCalendarRow, Sweden, "Sweden", JulianToJD(1, 3, 1700), JulianToJD(28, 2, 1712));
BENCHMARK_CAPTURE(BM_OneNamedCalendarRow, Turkey, "Turkey", JulianToJD(1, 6, 1453), JulianToJD(1, 1, 1840));
BENCHMARK_CAPTURE(BM_OneNamedCalendarRow, France, "France", JulianToJD(1, 10, 1792), JulianToJD(1, 12, 1805));

}  // namespace
