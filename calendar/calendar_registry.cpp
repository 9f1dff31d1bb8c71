/*
 * Keeps one instance of each calendar in a fixed table and answers lookups over it. Each entry
 * comes from One<Calendar>(), whose function-local static builds the object on first use and keeps
 * it for the rest of the program. RegisteredCalendars lists the calendars in table order, and the
 * Gregorian and Julian accessors rely on that order.
 */
#include "calendar/calendar_registry.h"

#include <array>

#include "calendar/coptic_calendar.h"
#include "calendar/ethiopic_calendar.h"
#include "calendar/gregorian_calendar.h"
#include "calendar/hebrew_calendar.h"
#include "calendar/islamic_calendar.h"
#include "calendar/indian_calendar.h"
#include "calendar/iso_week_calendar.h"
#include "calendar/mayan_calendar.h"
#include "calendar/bahai_calendar.h"
#include "calendar/french_republican_calendar.h"
#include "calendar/gregorian_calendar.h"
#include "calendar/persian_calendar.h"
#include "calendar/chinese_calendar.h"
#include "calendar/gregorian_calendar.h"
#include "calendar/umm_al_qura_calendar.h"

namespace chronel {
namespace {

// Each instantiation has its own static, so every call with the same Calendar returns the same
// pointer.
template <class Calendar>
const CalendarSystem* One() {
    static const Calendar calendar;
    return &calendar;
}

// The table. Each calendar's header states its rules, units, range and sources.
const std::array kCalendars = {
    One<GregorianCalendar>(),
    One<JulianCalendar>(),
    One<HebrewCalendar>(),
    One<IslamicCalendar>(),
    One<UmmAlQuraCalendar>(),
    One<PersianCalendar>(),
    One<FrenchRepublicanCalendar>(),
    One<CopticCalendar>(),
    One<EthiopicCalendar>(),
    One<IndianCalendar>(),
    One<IsoWeekCalendar>(),
    One<MayanCalendar>(),
    One<BahaiCalendar>(),
    One<ChineseCalendar>(),
};

}  // namespace

std::span<const CalendarSystem* const> RegisteredCalendars() { return kCalendars; }

// A linear search on Key() alone: Aliases() are not consulted here, and an unknown key gives
// nullptr.
const CalendarSystem* FindCalendar(std::string_view key) {
    for (const CalendarSystem* c : kCalendars)
        if (c->Key() == key) return c;
    return nullptr;
}

// These return the entries at indexes 0 and 1, so GregorianCalendar and JulianCalendar must stay
// first and second in the table.
const CalendarSystem& GregorianCalendarSystem() { return *kCalendars[0]; }
const CalendarSystem& JulianCalendarSystem() { return *kCalendars[1]; }

}  // namespace chronel
