/*
 * Works out which feast reckoning a region kept on a given day, and gives each reckoning's dates,
 * leap years and Easter. ReckonDay asks ComputeLocalDate which calendar the region kept, maps it
 * to a FeastReckoning and reads the day's year, month and day in that calendar. ReckoningsOf lists
 * the reckonings the region's transitions name. DayOfDate turns a date back into a day number: it
 * checks month lengths itself for Julian and Gregorian and hands the named calendars to their
 * CalendarSystem. ComputusEaster chooses the Easter rule for each reckoning and converts its date
 * through DayOfDate.
 */
#include "history/core/feasts/feast_reckoning.h"

#include <algorithm>
#include <cmath>

#include "calendar/day_numbers.h"
#include "calendar_astro/calendar_registry.h"
#include "easter/core/easter_dates.h"
#include "history/core/feasts/region_easter.h"
#include "history/core/regions/calendar_codes.h"
#include "history/core/regions/eras.h"
#include "history/core/regions/local_date.h"
#include "history/core/regions/year_styles.h"

namespace chronel {
namespace {


// Takes a calendar registry key; any other calendar maps to None and so has no feasts.
FeastReckoning ReckoningOfKey(std::string_view key) {
    if (key == "julian") return FeastReckoning::Julian;
    if (key == "gregorian") return FeastReckoning::Gregorian;
    if (key == "swedish") return FeastReckoning::Swedish;
    if (key == "julianAsia") return FeastReckoning::JulianAsia;
    if (key == "gregorianAmerica") return FeastReckoning::GregorianAmerica;
    return FeastReckoning::None;
}

// The calendar whose own dates a named reckoning keeps.
const CalendarSystem* OwnCalendar(FeastReckoning kind) {
    std::string_view key;
    switch (kind) {
        case FeastReckoning::Swedish: key = "swedish"; break;
        case FeastReckoning::JulianAsia: key = "julianAsia"; break;
        case FeastReckoning::GregorianAmerica: key = "gregorianAmerica"; break;
        // Julian and Gregorian have no CalendarSystem here because DayOfDate converts them
        // directly.
        default: return nullptr;
    }
    // An unregistered key, or a code with no calendar, gives null, and DayOfDate then returns
    // none.
    const std::optional<int> code = CodeOfCalendar(key);
    return code ? CalendarOfCode(*code) : nullptr;
}

// ComputeLocalDate reads the era and style catalogues only for their names; the built-in
// ones serve every region of the transitions file.
struct BuiltInCatalogues {
    std::vector<CEra> eras;
    std::vector<CYearStyle> styles;
    BuiltInCatalogues() {
        FillEraList(eras);
        FillStyleList(styles);
    }
};

}  // namespace

// JDN 0 was a Monday, hence the +1: n = 0 gives 1 (Monday). FloorRem keeps the result in 0..6 for
// negative n: n = -1 gives 0 (Sunday).
int WeekdayOf(DayNumber n) { return static_cast<int>(FloorRem(n + 1, 7)); }

ReckonedDay ReckonDay(const CRegion& region, DayNumber n) {
    // Built on the first call and reused for every region after that.
    static const BuiltInCatalogues catalogues;
    const CurrentDay day = CurrentDayAt(MidnightOf(n));
    const LocalDate local = ComputeLocalDate(region, day, catalogues.eras, catalogues.styles);
    ReckonedDay r;
    switch (local.reckoning) {
        case LocalReckoning::Julian: r.kind = FeastReckoning::Julian; break;
        case LocalReckoning::Gregorian: r.kind = FeastReckoning::Gregorian; break;
        case LocalReckoning::Calendar:
            r.kind = local.calendar ? ReckoningOfKey(local.calendar->Key()) : FeastReckoning::None;
            break;
        // Any other local reckoning returns kind None with year 0.
        default: return r;
    }
    if (r.kind == FeastReckoning::Julian) {
        r.year = day.julian.year;
        r.month = day.julian.month;
        r.day = day.julian.day;
    } else if (r.kind == FeastReckoning::Gregorian) {
        r.year = day.gregorian.year;
        r.month = day.gregorian.month;
        r.day = day.gregorian.day;
    } else if (r.kind != FeastReckoning::None) {
        // A named kind comes only from the Calendar case, which needs local.calendar to be set.
        const CalendarDay own = local.calendar->FromDayNumber(n);
        r.year = static_cast<int>(own.year);
        r.month = own.month;
        r.day = own.day;
    }
    if (r.year < 1) r.kind = FeastReckoning::None;  // no church year before AD 1
    return r;
}

std::vector<FeastReckoning> ReckoningsOf(const CRegion& region) {
    std::vector<FeastReckoning> kinds;
    for (const CTransition& t : region.m_transitions) {
        // A transition that is neither the Gregorian switch nor a named calendar counts as Julian.
        FeastReckoning kind = FeastReckoning::Julian;
        if (t.m_calendar == kGregorianSwitchCode) {
            kind = FeastReckoning::Gregorian;
        } else if (IsNamedCalendarCode(t.m_calendar)) {
            const CalendarSystem* calendar = CalendarOfCode(t.m_calendar);
            kind = calendar ? ReckoningOfKey(calendar->Key()) : FeastReckoning::None;
        }
        // Kinds are kept in the order their first transition appears.
        if (kind != FeastReckoning::None && std::find(kinds.begin(), kinds.end(), kind) == kinds.end())
            kinds.push_back(kind);
    }
    return kinds;
}

std::optional<DayNumber> DayOfDate(FeastReckoning kind, int year, int month, int day) {
    if (year < 1 || month < 1 || month > 12 || day < 1) return std::nullopt;
    switch (kind) {
        case FeastReckoning::Julian:
            // For example, 29 February 1700 passes here because 1700 is a Julian leap year, but
            // the Gregorian check below refuses it.
            if (day > JulianMonthLength(month, year)) return std::nullopt;
            return JulianDayNumber(day, month, year);
        case FeastReckoning::Gregorian:
            if (day > GregorianMonthLength(month, year)) return std::nullopt;
            return GregorianDayNumber(day, month, year);
        case FeastReckoning::None: return std::nullopt;
        default: break;
    }
    const CalendarSystem* calendar = OwnCalendar(kind);
    if (!calendar) return std::nullopt;
    return calendar->ToDayNumber(CalendarDay{year, month, day}).day;
}

bool IsLeapYearOf(FeastReckoning kind, int year) {
    switch (kind) {
        case FeastReckoning::Julian: return IsJulianLeap(year);
        case FeastReckoning::Gregorian: return IsGregorianLeap(year);
        // Named calendars have no leap rule here: a year counts as leap when 29 February converts.
        default: return DayOfDate(kind, year, 2, 29).has_value();
    }
}

std::optional<DayNumber> ComputusEaster(FeastReckoning kind, int year, std::string_view regionName) {
    if (year < 1) return std::nullopt;
    switch (kind) {
        case FeastReckoning::Julian:
        // Swedish Easter takes the Julian computus and Julian dates, so it lands on the Julian
        // Easter day, not the Swedish date of the same number.
        case FeastReckoning::Swedish: {
            const EasterDate e = OrthodoxJulianEaster(year);
            return DayOfDate(FeastReckoning::Julian, year, e.month, e.day);
        }
        case FeastReckoning::Gregorian: {
            // The region's Protestant exception, when it has one for this year, replaces the
            // Gregorian computus.
            const EasterDate e = ProtestantEasterException(regionName, year).value_or(CatholicEaster(year));
            return DayOfDate(kind, year, e.month, e.day);
        }
        case FeastReckoning::JulianAsia: {
            const EasterDate e = OrthodoxJulianEaster(year);
            // The Easter month and day are read as a date of the reckoning's own calendar, which
            // is kept a day behind.
            return DayOfDate(kind, year, e.month, e.day);
        }
        case FeastReckoning::GregorianAmerica: {
            const EasterDate e = CatholicEaster(year);
            return DayOfDate(kind, year, e.month, e.day);
        }
        case FeastReckoning::None: break;
    }
    return std::nullopt;
}

}  // namespace chronel
