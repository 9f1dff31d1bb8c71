#include "app/core/calendar_dates.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>

#include "calendar/shifted_calendar.h"
#include "calendar_astro/calendar_registry.h"

namespace chronel {
namespace {

// The shifted forms of the calendars that settings move, made once each and kept.
const CalendarSystem& Shifted(const CalendarSystem& base, int days) {
    if (days == 0) return base;
    static std::mutex mutex;
    static std::map<std::pair<const CalendarSystem*, int>, std::unique_ptr<ShiftedCalendar>> made;
    const std::lock_guard lock(mutex);
    auto& slot = made[{&base, days}];
    if (!slot) slot = std::make_unique<ShiftedCalendar>(base, days, std::string(base.Key()), std::string(base.Name()));
    return *slot;
}

int SettingShift(const CalendarSystem& c, const CalendarSettings& s) {
    if (c.Key() == "islamic") return s.islamicShiftDays;
    // A later correlation puts every Long Count date later by the difference.
    if (c.Key() == "mayan") return s.mayanCorrelation - 584283;
    return 0;
}

}  // namespace

std::vector<const CalendarSystem*> ReportedCalendars(const CalendarSettings& settings,
                                                     const std::vector<std::string>& keys) {
    const auto registered = RegisteredCalendars();
    std::vector<const CalendarSystem*> out;
    out.reserve(registered.size());
    for (const CalendarSystem* c : registered) {
        if (c == &GregorianCalendarSystem() || c == &JulianCalendarSystem()) continue;
        if (!keys.empty() && std::find(keys.begin(), keys.end(), c->Key()) == keys.end()) continue;
        out.push_back(&Shifted(*c, SettingShift(*c, settings)));
    }
    return out;
}

namespace {

// The date of `day` into a report made for it (the evening's fields left empty).
void FillCalendarDate(CalendarDateReport& r, const CalendarSystem& calendar, DayNumber day, bool texts = true) {
    r.calendar = &calendar;
    r.beginsAtSunset = calendar.DayBeginsAtSunset();
    r.date = calendar.DateOf(day);
    if (r.date) {
        if (!texts) return;
        r.text = calendar.Format(*r.date);
        r.monthName = calendar.MonthNameIn(r.date->year, r.date->month, r.date->leapMonth);
    } else {
        r.reason = calendar.OutsideRangeReason();
    }
}

}  // namespace

CalendarDateReport CalendarDateOf(const CalendarSystem& calendar, DayNumber day) {
    CalendarDateReport r;
    FillCalendarDate(r, calendar, day);
    return r;
}

// Every report is made in its place in the vector, and the note in one string: the window asks
// for all of them at every change of day.
std::vector<CalendarDateReport> ComputeCalendarDates(DayNumber day, const RiseSetSearch& sun, const std::string& sunsetText,
                                                     const CalendarSettings& settings, const std::vector<std::string>& keys,
                                                     bool evenings, bool texts) {
    const std::vector<const CalendarSystem*> calendars = ReportedCalendars(settings, keys);
    std::vector<CalendarDateReport> out(calendars.size());
    for (std::size_t i = 0; i < calendars.size(); ++i) {
        const CalendarSystem* c = calendars[i];
        CalendarDateReport& r = out[i];
        FillCalendarDate(r, *c, day, texts);
        // The evening's date, where the day has a date and the Sun sets.
        if (r.beginsAtSunset && r.date && evenings) {
            if (sun.set) {
                r.sunset = sunsetText;
                r.afterSunset = c->DateOf(day + 1);
                if (r.afterSunset && texts) {
                    r.afterSunsetText = c->Format(*r.afterSunset);
                    static constexpr std::string_view kFromSunset = "from sunset ";
                    r.note.reserve(kFromSunset.size() + sunsetText.size() + 2 + r.afterSunsetText.size());
                    r.note.append(kFromSunset).append(sunsetText).append(": ").append(r.afterSunsetText);
                }
            } else if (texts) {
                r.note = sun.rise    ? "no sunset this day here"
                         : sun.above ? "no sunset this day here: polar day"
                                     : "no sunset this day here: polar night";
            }
        }
    }
    return out;
}

}  // namespace chronel
