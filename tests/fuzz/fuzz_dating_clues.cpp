// Any text as a set of clues of one dating (feasts and regnal years among them), separated by ';' (the first byte picks the region
// of the shipped Data/Transitions.txt): reading and resolving never fail; every clue is read or
// refused with a sentence; every reading satisfies every clue, every near miss fails exactly
// the clue it names, and no reading means a sentence saying why.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz_check.h"
#include "history/core/clues/dating_clue_readers.h"
#include "history/core/clues/dating_clues.h"
#include "history/core/regions/eras.h"
#include "history/core/regions/local_date.h"
#include "history/core/regions/transitions_file.h"
#include "history/core/regions/year_styles.h"
#include "shipped_tables.h"

namespace {

using namespace chronel;

std::size_t Failures(const std::vector<std::unique_ptr<DatingClue>>& clues, const ClueMatch& m, const Tables& t,
                     const CRegion& region, std::size_t& failing) {
    const CurrentDay current = CurrentDayAt(static_cast<double>(m.day) - 0.5);
    const LocalDate local = ComputeLocalDate(region, current, t.eras, t.styles);
    const ClueDay day{m.day, current, local};
    std::size_t count = 0;
    for (std::size_t i = 0; i < clues.size(); ++i) {
        const bool holds = clues[i]->Holds(day);
        // The quick test never rules out a day on which the clue holds.
        if (holds) FUZZ_CHECK(!clues[i]->SurelyFails(m.day, current));
        if (!holds) ++count, failing = i;
    }
    return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Tables t;
    FUZZ_CHECK(!t.regions.empty());
    if (size == 0 || size > 400) return 0;
    const CRegion& region = t.regions[data[0] % t.regions.size()];
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    const ClueContext context{region, t.eras, t.styles, kMonths};
    static const std::vector<ClueReader> readers =
        FeastAndRegnalClueReaders(&t.feasts, []() -> const ReignTable& { return t.reigns; });

    // The whole text as a feast dated by a regnal year: read or not, never a failure, and
    // its readings in day order.
    if (const auto feastInYear = TryFeastInRegnalYear(text, context, t.feasts, []() -> const ReignTable& { return t.reigns; })) {
        FUZZ_CHECK(feastInYear->readings.empty() == !feastInYear->explanation.empty());
        for (std::size_t i = 1; i < feastInYear->readings.size(); ++i)
            FUZZ_CHECK(feastInYear->readings[i - 1].jd < feastInYear->readings[i].jd);
    }

    std::vector<std::unique_ptr<DatingClue>> clues;
    std::size_t start = 0;
    while (start <= text.size() && clues.size() < 6) {
        const std::size_t end = std::min(text.find(';', start), text.size());
        ClueParse p = ParseClue(std::string_view(text).substr(start, end - start), context, readers);
        FUZZ_CHECK(p.clue == nullptr ? !p.error.empty() : p.error.empty());
        if (p.clue) clues.push_back(std::move(p.clue));
        start = end + 1;
    }
    // The quick test against the full one on a few days of the clues' own making.
    for (std::size_t k = 0; k < 8 && k + 3 < text.size(); ++k) {
        DayNumber n = 2299161;  // 15 October 1582
        for (std::size_t b = 0; b < 3; ++b) n = n * 7 + static_cast<unsigned char>(text[k + b]) % 97;
        n = 1000000 + n % 2000000;
        ClueMatch m;
        m.day = n;
        std::size_t failing = 0;
        Failures(clues, m, t, region, failing);
    }
    const ClueLookup found = ResolveClues(clues, context);
    FUZZ_CHECK(found.readings.empty() == !found.problem.empty());
    FUZZ_CHECK(found.readings.empty() || found.nearMisses.empty());
    FUZZ_CHECK(found.nearMisses.size() <= kMaxNearMisses);
    for (std::size_t i = 0; i < found.readings.size(); ++i) {
        if (i > 0) FUZZ_CHECK(found.readings[i - 1].day < found.readings[i].day);
        std::size_t failing = 0;
        FUZZ_CHECK(Failures(clues, found.readings[i], t, region, failing) == 0);
    }
    for (const ClueMatch& m : found.nearMisses) {
        std::size_t failing = clues.size();
        FUZZ_CHECK(Failures(clues, m, t, region, failing) == 1);
        FUZZ_CHECK(m.failingClue == failing);
    }
    return 0;
}
