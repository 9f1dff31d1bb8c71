#include "app/core/date_state.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "calendar_astro/calendar_registry.h"
#include "calendar/fixed_month_calendar.h"
#include "calendar/day_numbers.h"

namespace chronel {
namespace {

// "%.2f": std::to_chars with a precision writes what printf writes with it, without the
// format parsing that made this a tenth of a day's CSV row.
std::string TwoDecimals(double v) {
    char buf[64];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 2);
    if (ec == std::errc()) return std::string(buf, end);
    std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}
std::string Int(long long v) { return std::to_string(v); }

// One panel's values from the registered calendar.
struct PanelValues {
    std::string year, day, leap, dayOfYear, weekOfYear;
    int monthItem = 0, eraItem = 1;
};

// The panels' two calendars are of fixed months: their lengths are asked directly, without
// building a year's months for every day shown (`chronel day --days` writes one a row).
const FixedMonthCalendar& PanelCalendar(const CalendarSystem& calendar) {
    return dynamic_cast<const FixedMonthCalendar&>(calendar);
}

PanelValues Panel(const FixedMonthCalendar& calendar, const CalendarDay& date, DayNumber n) {
    PanelValues v;
    v.year = Int(date.year < 0 ? -date.year : date.year);
    v.day = Int(date.day);
    v.monthItem = date.month - 1;
    v.eraItem = date.year < 0 ? 0 : 1;
    int daysInYear = 0, dayOfYear = 0;
    const int months = calendar.MonthCount();
    for (int month = 1; month <= months; ++month) {
        if (month == date.month) dayOfYear = daysInYear + date.day;
        daysInYear += calendar.DaysInMonth(date.year, month);
    }
    v.leap = daysInYear > 365 ? "Leap Year" : "Normal Year";
    v.dayOfYear = Int(dayOfYear);
    v.weekOfYear = Int(WeekOfYear(n, n - dayOfYear + 1));
    return v;
}

}  // namespace

DateState StateAtJd(double jd) {
    jd = ClampToSupportedRange(jd);
    DateState s;
    s.day = static_cast<DayNumber>(std::floor(jd + 0.5));
    // Exact: jd and the midnight lie within a day of each other.
    s.timeOfDay = jd - (static_cast<double>(s.day) - 0.5);
    if (!(s.timeOfDay >= 0.0 && s.timeOfDay < 1.0)) s.timeOfDay = 0.0;
    return s;
}

DateState StateAtDay(DayNumber n) {
    const DayNumberRange range = ChronelDayRange();
    DateState s;
    s.day = n < range.first ? range.first : n > range.last ? range.last : n;
    return s;
}

CalendarDay GregorianDateOf(const DateState& s) { return GregorianCalendarSystem().FromDayNumber(s.day); }
CalendarDay JulianDateOf(const DateState& s) { return JulianCalendarSystem().FromDayNumber(s.day); }

DatePanelTexts FormatDatePanelsAt(double jd) { return FormatDatePanels(StateAtJd(jd)); }

int WeekOfYear(DayNumber n, DayNumber firstDay) { return static_cast<int>(FloorDiv(n, 7) - FloorDiv(firstDay, 7) + 1); }

DatePanelTexts FormatDatePanels(const DateState& s) {
    static const FixedMonthCalendar& gregorian = PanelCalendar(GregorianCalendarSystem());
    static const FixedMonthCalendar& julian = PanelCalendar(JulianCalendarSystem());
    DatePanelTexts t;
    t.julianDay = TwoDecimals(s.Jd());
    // The Modified Julian Day of the midnight that begins the day: whole.
    t.modifiedJulianDay = TwoDecimals(static_cast<double>(s.day) - 0.5 - kMjdOffset);
    const PanelValues g = Panel(gregorian, GregorianDateOf(s), s.day);
    const PanelValues j = Panel(julian, JulianDateOf(s), s.day);
    t.gregYear = g.year;
    t.gregMonthItem = g.monthItem;
    t.gregDay = g.day;
    t.gregLeap = g.leap;
    t.weekday = gregorian.DayName(s.day);
    t.julYear = j.year;
    t.julMonthItem = j.monthItem;
    t.julDay = j.day;
    t.julLeap = j.leap;
    t.gregEraItem = g.eraItem;
    t.julEraItem = j.eraItem;
    t.gregDayOfYear = g.dayOfYear;
    t.julDayOfYear = j.dayOfYear;
    t.gregWeekOfYear = g.weekOfYear;
    t.julWeekOfYear = j.weekOfYear;
    return t;
}

}  // namespace chronel
