// Any text as a date written in a region (the first byte picks the region of the shipped
// Data/Transitions.txt): the reader and the lookup never fail; a date read is written back in
// a form that reads as the same date again; every reading shows exactly the written date on
// its day (the forward computation confirms it), readings ascend, and no reading means a
// sentence saying why.
#include <array>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz_check.h"
#include "history/core/regions/eras.h"
#include "history/core/regions/local_date.h"
#include "history/core/regions/transitions_file.h"
#include "history/core/regions/year_styles.h"
#include "history/core/written_dates/written_date.h"
#include "history/core/written_dates/written_date_text.h"
#include "shipped_tables.h"

namespace {

using namespace chronel;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Tables t;
    FUZZ_CHECK(!t.regions.empty());
    if (size == 0) return 0;
    const CRegion& region = t.regions[data[0] % t.regions.size()];
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);

    const WrittenDateParse parsed = ParseWrittenDate(text, t.eras, kMonths);
    FUZZ_CHECK(parsed.date.has_value() == parsed.error.empty());
    if (!parsed.date) return 0;
    const WrittenDate& w = *parsed.date;

    // Round trip: the written-back form reads as the same date, and writes back unchanged.
    std::string again = FormatWrittenDate(w, kMonths);
    if (w.era) again += " " + t.eras[static_cast<std::size_t>(*w.era)].m_name;
    const WrittenDateParse reread = ParseWrittenDate(again, t.eras, kMonths);
    FUZZ_CHECK(reread.date.has_value());
    FUZZ_CHECK(*reread.date == w);
    FUZZ_CHECK(FormatWrittenDate(*reread.date, kMonths) == FormatWrittenDate(w, kMonths));

    const WrittenDateLookup found = FindWrittenDate(region, w, t.eras, t.styles, kMonths);
    FUZZ_CHECK(found.readings.empty() == (found.problem != WrittenDateProblem::None));
    FUZZ_CHECK(found.readings.empty() == !found.explanation.empty());
    for (std::size_t i = 0; i < found.readings.size(); ++i) {
        const Reading& r = found.readings[i];
        if (i > 0) FUZZ_CHECK(found.readings[i - 1].jd < r.jd);
        // The day's own row, computed forward from scratch, shows the written date.
        const LocalDate local = ComputeLocalDate(region, CurrentDayAt(r.jd), t.eras, t.styles);
        FUZZ_CHECK(local.HasDate());
        FUZZ_CHECK(local.day == w.day && local.month == w.month && local.year == w.year);
        if (w.era) FUZZ_CHECK(local.eraName == t.eras[static_cast<std::size_t>(*w.era)].m_name);
    }
    return 0;
}
