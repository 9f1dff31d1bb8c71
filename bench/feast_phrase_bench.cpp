// Cost of reading typed dates that are no plain written date, beside a plain one: one feast
// phrase resolved ("Wednesday after Martinmas 1619", target under 10 µs), one Roman date, and
// a batch file of 100 000 rows of phrases (target under 2 s) beside 100 000 rows of written
// dates. Run from the repository root (or wherever Data/ is found).

#include <array>
#include <sstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "shipped_history.h"

#include "history/core/feasts/feasts_file.h"
#include "history/core/regions/eras.h"
#include "history/core/regions/transitions_file.h"
#include "history/core/regions/year_styles.h"
#include "history/core/written_dates/date_text_reader.h"
#include "history/core/written_dates/written_date_batch.h"
#include "platform/core/csv_field.h"
#include "platform/core/data_dir.h"

using namespace chronel;

namespace {



void LookUp(benchmark::State& state, const char* region, const char* text) {
    const Tables& t = SharedTables();
    if (!t.loaded) state.SkipWithError(kTablesNotLoaded);
    for (auto _ : state) {
        const DateTextLookup r = LookUpDateText(t.regions, region, text, "", &t.feasts, t.eras, t.styles, kMonths);
        benchmark::DoNotOptimize(r.lookup);
    }
}

void BM_PlainWrittenDate(benchmark::State& state) { LookUp(state, "Bavaria (Bayern)", "13 November 1619"); }
BENCHMARK(BM_PlainWrittenDate);
void BM_FeastPhrase(benchmark::State& state) { LookUp(state, "Bavaria (Bayern)", "Wednesday after Martinmas 1619"); }
BENCHMARK(BM_FeastPhrase);
void BM_FeastPhraseLatin(benchmark::State& state) {
    LookUp(state, "Germany Protestant part", "feria quarta proxima post festum Martini 1619");
}
BENCHMARK(BM_FeastPhraseLatin);
void BM_MovableFeastPhrase(benchmark::State& state) { LookUp(state, "Bavaria (Bayern)", "Samstag nach Fronleichnam 1530"); }
BENCHMARK(BM_MovableFeastPhrase);
void BM_RomanDate(benchmark::State& state) { LookUp(state, "United States", "a.d. IV Non. Iul. 1776"); }
BENCHMARK(BM_RomanDate);
void BM_UnknownFeast(benchmark::State& state) { LookUp(state, "Bavaria (Bayern)", "Wednesday after Martinmass 1619"); }
BENCHMARK(BM_UnknownFeast);

// 100 000 rows over all regions and a spread of years: phrases (about one in sixteen with an
// unknown feast), or the plain written dates of the same rows.
std::string BatchInput(const Tables& t, int rows, bool phrases) {
    static constexpr const char* kPhrases[] = {"Wednesday after Martinmas", "Mittwoch nach Martini",
                                               "feria sexta post festum Michaelis", "Laetare",
                                               "octave of Epiphany", "Dienstag vor Fronleichnam",
                                               "in vigilia Nativitatis Domini", "Corpus Christi"};
    std::string csv = "region,date\n";
    for (int k = 0; k < rows; ++k) {
        const CRegion& r = t.regions[static_cast<std::size_t>(k) % t.regions.size()];
        const int year = 1300 + (k * 37) % 500;
        AppendCsvValue(csv, r.m_name);
        csv += ',';
        if (!phrases) csv += std::to_string(1 + (k * 7) % 28) + " " + kMonths[static_cast<std::size_t>(k * 5) % 12] + " " + std::to_string(year);
        else if (k % 16 == 5) csv += "Wednesday after Smartinmas " + std::to_string(year);
        else csv += std::string(kPhrases[k % 8]) + " " + std::to_string(year);
        csv += '\n';
    }
    return csv;
}

void Batch(benchmark::State& state, bool phrases) {
    const Tables& t = SharedTables();
    if (!t.loaded) state.SkipWithError(kTablesNotLoaded);
    const std::string input = BatchInput(t, 100000, phrases);
    for (auto _ : state) {
        std::istringstream in(input);
        std::ostringstream out;
        const BatchSummary s = ConvertBatch(in, out, t.regions, t.eras, t.styles, kMonths, &t.feasts);
        if (s.rows != 100000) state.SkipWithError("rows lost");
        benchmark::DoNotOptimize(out.str().data());
    }
    state.counters["rows/s"] = benchmark::Counter(100000.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_Batch100kWrittenDates(benchmark::State& state) { Batch(state, false); }
BENCHMARK(BM_Batch100kWrittenDates)->Unit(benchmark::kMillisecond)->Iterations(3);
void BM_Batch100kPhrases(benchmark::State& state) { Batch(state, true); }
BENCHMARK(BM_Batch100kPhrases)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
