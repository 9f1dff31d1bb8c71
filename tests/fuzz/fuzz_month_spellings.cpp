// Any bytes as a spelling catalogue, then as a month word: the reader never reads outside its
// text, reports a fault for every line it refuses, and every spelling it keeps finds a month
// of its calendar; a typed word is found or refused, never both, and what it finds names a
// month the calendar has. The first line typed as a calendar date: read or refused with a
// sentence, never both.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

#include "calendar_astro/calendar_registry.h"
#include "fuzz_check.h"
#include "history/core/written_dates/month_spellings.h"
#include "history/core/written_dates/written_calendar_date.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace chronel;
    const std::string text(reinterpret_cast<const char*>(data), size);
    MonthSpellings catalogue;
    std::ostringstream errors;
    const std::size_t faults = ReadMonthSpellings(text, "S.txt", catalogue, errors);
    FUZZ_CHECK((faults > 0) == !errors.str().empty());

    // Each line of the input also as a typed month word.
    std::string_view rest = text;
    for (int lines = 0; !rest.empty() && lines < 16; ++lines) {
        const std::size_t newline = rest.find('\n');
        const std::string_view word = rest.substr(0, newline);
        rest.remove_prefix(newline == std::string_view::npos ? rest.size() : newline + 1);
        for (const MonthSpelling& m : catalogue.Find(word)) {
            FUZZ_CHECK(!m.name.empty() && !m.language.empty());
            FUZZ_CHECK(m.calendarKey == "julian" ? m.month >= 1 && m.month <= 12 : FindCalendar(m.calendarKey) != nullptr);
        }
        FUZZ_CHECK(catalogue.Closest(word, 3).size() <= 3);
    }

    // The first line as a date of a few calendars through the reader of the command line.
    const std::string date = text.substr(0, text.find('\n'));
    for (const char* key : {"hebrew", "islamic", "frenchRepublican", "chinese", "mayan", "gregorian"}) {
        const CalendarDateParse read = ReadCalendarDate(*FindCalendar(key), date);
        FUZZ_CHECK(read.date.has_value() == read.error.empty());
        if (read.date) (void)FindCalendar(key)->ToDayNumber(*read.date);
    }
    return 0;
}
