#include "calendar/calendar_registry.h"

#include <array>

#include "calendar/chinese_calendar.h"
#include "calendar/gregorian_calendar.h"
#include "calendar/umm_al_qura_calendar.h"

namespace chronel {
namespace {

template <class Calendar>
const CalendarSystem* One() {
    static const Calendar calendar;
    return &calendar;
}

// The table. Each calendar's header states its rules, units, range and sources.
const std::array kCalendars = {
    One<GregorianCalendar>(),
    One<JulianCalendar>(),
    One<ChineseCalendar>(),
    One<UmmAlQuraCalendar>(),
};

}  // namespace

std::span<const CalendarSystem* const> RegisteredCalendars() { return kCalendars; }

const CalendarSystem* FindCalendar(std::string_view key) {
    for (const CalendarSystem* c : kCalendars)
        if (c->Key() == key) return c;
    return nullptr;
}

const CalendarSystem& GregorianCalendarSystem() { return *kCalendars[0]; }
const CalendarSystem& JulianCalendarSystem() { return *kCalendars[1]; }

}  // namespace chronel
