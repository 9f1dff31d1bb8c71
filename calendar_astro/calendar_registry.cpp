#include "calendar_astro/calendar_registry.h"

#include <array>

#include "calendar/chinese_calendar.h"
#include "calendar/coptic_calendar.h"
#include "calendar/ethiopic_calendar.h"
#include "calendar/gregorian_calendar.h"
#include "calendar/gregorian_calendar.h"
#include "calendar/gregorian_calendar.h"
#include "calendar/hebrew_calendar.h"
#include "calendar/indian_calendar.h"
#include "calendar/islamic_calendar.h"
#include "calendar/iso_week_calendar.h"
#include "calendar/mayan_calendar.h"
#include "calendar/revised_julian_calendar.h"
#include "calendar/shifted_calendar.h"
#include "calendar/swedish_calendar.h"
#include "calendar/umm_al_qura_calendar.h"
#include "calendar_astro/bahai_calendar.h"
#include "calendar_astro/french_republican_calendar.h"
#include "calendar_astro/persian_calendar.h"

namespace chronel {
namespace {

template <class Calendar>
const CalendarSystem* One() {
    static const Calendar calendar;
    return &calendar;
}

// The Julian calendar as kept on the Asian side of the date line by a place east of it:
// Russian America dated its days one day ahead of the Julian date at its own meridian (Alaska
// wrote Friday 6 October 1867 on the day that was Thursday 5 October west of Greenwich).
const CalendarSystem* JulianAsia() {
    static const ShiftedCalendar calendar(*One<JulianCalendar>(), -1, "julianAsia", "Julian (Asian date)");
    return &calendar;
}

// The Gregorian calendar as kept on the American side of the date line by a place west of it:
// the Spanish Philippines, reached from Mexico, dated their days one day behind (Manila wrote
// Monday 30 December 1844 on the day that was Tuesday 31 December in Asia).
const CalendarSystem* GregorianAmerica() {
    static const ShiftedCalendar calendar(*One<GregorianCalendar>(), 1, "gregorianAmerica", "Gregorian (American)");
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
    One<SwedishCalendar>(),
    JulianAsia(),
    GregorianAmerica(),
    One<RevisedJulianCalendar>(),
};

}  // namespace

std::span<const CalendarSystem* const> RegisteredCalendars() { return kCalendars; }

const CalendarSystem* FindCalendar(std::string_view key) {
    for (const CalendarSystem* c : kCalendars) {
        if (c->Key() == key) return c;
        for (const std::string_view alias : c->Aliases())
            if (alias == key) return c;
    }
    return nullptr;
}

const CalendarSystem& GregorianCalendarSystem() { return *kCalendars[0]; }
const CalendarSystem& JulianCalendarSystem() { return *kCalendars[1]; }

}  // namespace chronel
