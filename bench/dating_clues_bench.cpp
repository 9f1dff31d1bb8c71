// Cost of resolving a set of clues of one dating (read and resolved, as chronel convert --clue
// does): the target is under 50 us for up to five clues. Run from the repository root (or
// wherever Data/ is found).

#include <array>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "shipped_history.h"

#include "history/core/clues/dating_clue_readers.h"
#include "history/core/clues/dating_clues.h"
#include "history/core/regions/eras.h"
#include "history/core/regions/local_date.h"
#include "history/core/regions/transitions_file.h"
#include "history/core/regions/year_styles.h"
#include "platform/core/data_dir.h"

using namespace chronel;

namespace {



void Resolve(benchmark::State& state, const std::vector<std::string>& texts) {
    const Tables& t = SharedTables();
    const auto england = FindRegionByName(t.regions, "United Kingdom");
    if (!t.loaded || !england) {
        state.SkipWithError(kTablesNotLoaded);
        return;
    }
    const ClueContext context{t.regions[*england], t.eras, t.styles, kMonths};
    const std::vector<ClueReader> readers =
        FeastAndRegnalClueReaders(&t.feasts, [&t]() -> const ReignTable& { return t.reigns; });
    for (auto _ : state) {
        std::vector<std::unique_ptr<DatingClue>> clues;
        for (const std::string& text : texts) clues.push_back(ParseClue(text, context, readers).clue);
        ClueLookup found = ResolveClues(clues, context);
        benchmark::DoNotOptimize(found);
    }
}

// Four clues that agree on one day; the year of grace spans three years of days.
void BM_CluesAgreeing(benchmark::State& state) { Resolve(state, {"Friday", "20 March", "1517", "ind. V"}); }
BENCHMARK(BM_CluesAgreeing)->Unit(benchmark::kMicrosecond);

// Five clues, one of which fails: the near misses are looked for in the same days.
void BM_CluesOneFailing(benchmark::State& state) {
    Resolve(state, {"Thursday", "20 March", "1517", "ind. V", "AD 1517"});
}
BENCHMARK(BM_CluesOneFailing)->Unit(benchmark::kMicrosecond);

// The five clues of a Grotefend-style dating, one of them a slip: a feast without a year,
// a feast day, a day and month, a regnal year and a year of grace.
void BM_CluesFeastsAndRegnalYear(benchmark::State& state) {
    Resolve(state, {"Friday before mid-Lent", "St Cuthbert's day", "20 March", "7 Henry VIII", "1517"});
}
BENCHMARK(BM_CluesFeastsAndRegnalYear)->Unit(benchmark::kMicrosecond);

// A written date among the clues: its days are few.
void BM_CluesWithAWrittenDate(benchmark::State& state) {
    Resolve(state, {"20 March 1516/17", "Friday", "ind. V"});
}
BENCHMARK(BM_CluesWithAWrittenDate)->Unit(benchmark::kMicrosecond);

}  // namespace
