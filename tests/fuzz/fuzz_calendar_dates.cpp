// Any text typed as a date of a registered calendar (the first byte picks the calendar): it is
// read or refused with a sentence; a date read is found or refused with a sentence; a day
// found gives back the same date, writes a numeric form that reads back, and steps by months
// and years to a date the calendar has or refuses with a sentence.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "calendar/calendar_date_text.h"
#include "calendar/calendar_steps.h"
#include "calendar_astro/calendar_registry.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace chronel;
    if (size == 0) return 0;
    const auto calendars = RegisteredCalendars();
    const CalendarSystem& calendar = *calendars[data[0] % calendars.size()];
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    const CalendarDateParse parsed = ParseCalendarDate(calendar, text);
    FUZZ_CHECK(parsed.date.has_value() == parsed.error.empty());
    if (const auto numeric = calendar.ParseNumeric(text)) {
        const DayLookup day = calendar.ToDayNumber(*numeric);
        FUZZ_CHECK(day.day.has_value() == day.problem.empty());
        if (day.day) {
            const CalendarDay date = calendar.FromDayNumber(*day.day);
            FUZZ_CHECK(calendar.ParseNumeric(calendar.FormatNumeric(date)) == date);
            const int delta = static_cast<std::int8_t>(data[0]);
            for (const auto& to : {StepMonths(calendar, date, delta), StepYears(calendar, date, delta)}) {
                if (!to) continue;
                const DayLookup stepped = calendar.ToDayNumber(*to);
                FUZZ_CHECK(stepped.day.has_value() == stepped.problem.empty());
            }
        }
    }
    if (!parsed.date) return 0;
    const DayLookup day = calendar.ToDayNumber(*parsed.date);
    FUZZ_CHECK(day.day.has_value() == day.problem.empty());
    if (day.day) {
        FUZZ_CHECK(calendar.Range().Contains(*day.day));
        FUZZ_CHECK(calendar.FromDayNumber(*day.day) == *parsed.date);
    }
    return 0;
}
