// Any text as a Roman date or a feast phrase typed in a region (the first byte picks the region
// of the shipped Data/Transitions.txt; the feasts of Data/Feasts.txt): the readers and the
// lookup never fail; a text is read or refused with a sentence, never both; readings ascend and
// each is a day with a local date; a Roman day read back has a day the month has, and the
// Roman writer writes that day as a text the reader reads as the same day again.
#include <array>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz_check.h"
#include "history/core/feasts/feast_date.h"
#include "history/core/feasts/feasts_file.h"
#include "history/core/feasts/roman_date.h"
#include "history/core/feasts/roman_date_reading.h"
#include "history/core/regions/eras.h"
#include "history/core/regions/transitions_file.h"
#include "history/core/regions/year_styles.h"
#include "history/core/written_dates/date_text_reader.h"
#include "shipped_tables.h"

namespace {

using namespace chronel;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Tables t;
    static const FeastNameIndex names(t.feasts);  // folded once, as a batch list does
    FUZZ_CHECK(!t.regions.empty());
    if (size == 0) return 0;
    const CRegion& region = t.regions[data[0] % t.regions.size()];
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);

    const RomanDateParse roman = ParseRomanDate(text, t.eras, kMonths);
    FUZZ_CHECK(roman.day.has_value() == roman.error.empty());
    if (roman.day) {
        for (const RomanDayReading& r : RomanDayReadings(*roman.day)) {
            FUZZ_CHECK(r.month >= 1 && r.month <= 12 && r.day >= 1 && r.day <= 31);
            const bool leap = r.leap == LeapRequirement::LeapYear;
            const std::string again = RomanDateText(r.day, r.month, leap);
            FUZZ_CHECK(!again.empty());
            const RomanDateParse reread = ParseRomanDate(again, t.eras, kMonths);
            FUZZ_CHECK(reread.day.has_value());
            bool same = false;
            for (const RomanDayReading& back : RomanDayReadings(*reread.day))
                same = same || (back.day == r.day && back.month == r.month);
            FUZZ_CHECK(same);
        }
    }

    const FeastPhraseReading phrase = ReadFeastPhrase(t.feasts, text, &names);
    FUZZ_CHECK(phrase.phrase.has_value() == phrase.error.empty());
    if (phrase.phrase) FUZZ_CHECK(phrase.feast < t.feasts.size());

    const DateTextLookup read = LookUpDateText(t.regions, region.m_name, text, "", &t.feasts, t.eras, t.styles, kMonths, &names);
    FUZZ_CHECK(read.lookup.has_value() == read.error.empty());
    if (!read.lookup) return 0;
    const WrittenDateLookup& found = *read.lookup;
    FUZZ_CHECK(found.readings.empty() == !found.explanation.empty());
    for (std::size_t i = 0; i < found.readings.size(); ++i) {
        if (i > 0) FUZZ_CHECK(found.readings[i - 1].jd < found.readings[i].jd);
        FUZZ_CHECK(found.readings[i].local.HasDate());
    }
    return 0;
}
