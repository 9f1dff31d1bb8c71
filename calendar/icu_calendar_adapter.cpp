#include "calendar/icu_calendar_adapter.h"

#include <memory>
#include <mutex>

#include <unicode/calendar.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

#include "calendar/day_numbers.h"

namespace chronel {
namespace {

constexpr double kMsPerDay = 86400000.0;
constexpr DayNumber kUnixEpochDay = 2440588;  // 1 January 1970, ICU's time 0
// ICU keeps its fields in an int and its time in milliseconds as a double: a million years
// either side stays well inside both.
constexpr std::int64_t kFarthestYear = 1000000;
constexpr DayNumber kFarthestDay = 400000000;
constexpr int kMostMonthsInYear = 13;

// One ICU calendar of a kind with the mutex that guards it; made on first use, kept.
struct GuardedCalendar {
    std::mutex mutex;
    std::unique_ptr<icu::Calendar> calendar;  // null when ICU could not make it
};

GuardedCalendar& GuardedFor(IcuCalendarKind kind) {
    static GuardedCalendar chinese, ummAlQura;
    static std::once_flag made;
    std::call_once(made, [] {
        // Days in UTC: the civil day n is the ICU day that holds n's midnight. The Chinese
        // calendar places its new moons and solar terms at 120 degrees E itself.
        const auto make = [](const char* locale) {
            UErrorCode status = U_ZERO_ERROR;
            std::unique_ptr<icu::Calendar> c(
                icu::Calendar::createInstance(icu::TimeZone::getGMT()->clone(), icu::Locale(locale), status));
            if (U_FAILURE(status)) c.reset();
            return c;
        };
        chinese.calendar = make("@calendar=chinese");
        ummAlQura.calendar = make("@calendar=islamic-umalqura");
    });
    return kind == IcuCalendarKind::kChinese ? chinese : ummAlQura;
}

// The date of day n on a calendar the caller holds the lock of.
std::optional<IcuDate> DateLocked(icu::Calendar& c, DayNumber n) {
    if (n < -kFarthestDay || n > kFarthestDay) return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    c.setTime(static_cast<double>(n - kUnixEpochDay) * kMsPerDay, status);
    IcuDate d;
    d.extendedYear = c.get(UCAL_EXTENDED_YEAR, status);
    d.month = c.get(UCAL_MONTH, status) + 1;  // ICU counts months from 0
    d.leapMonth = c.get(UCAL_IS_LEAP_MONTH, status) != 0;
    d.day = c.get(UCAL_DAY_OF_MONTH, status);
    if (U_FAILURE(status)) return std::nullopt;
    return d;
}

// The day number of the first day of the first month of an extended year.
std::optional<DayNumber> YearStartLocked(icu::Calendar& c, std::int64_t extendedYear) {
    UErrorCode status = U_ZERO_ERROR;
    c.clear();
    c.set(UCAL_EXTENDED_YEAR, static_cast<int32_t>(extendedYear));
    c.set(UCAL_MONTH, 0);
    c.set(UCAL_IS_LEAP_MONTH, 0);
    c.set(UCAL_DAY_OF_MONTH, 1);
    const UDate ms = c.getTime(status);
    if (U_FAILURE(status)) return std::nullopt;
    const double days = ms / kMsPerDay;
    if (!(days > -kFarthestDay && days < kFarthestDay)) return std::nullopt;
    return kUnixEpochDay + FloorDiv(static_cast<std::int64_t>(ms), static_cast<std::int64_t>(kMsPerDay));
}

}  // namespace

std::optional<IcuDate> IcuDateOf(IcuCalendarKind kind, DayNumber n) {
    GuardedCalendar& g = GuardedFor(kind);
    const std::lock_guard lock(g.mutex);
    if (!g.calendar) return std::nullopt;
    return DateLocked(*g.calendar, n);
}

std::vector<IcuMonth> IcuMonthsOfYear(IcuCalendarKind kind, std::int64_t extendedYear) {
    if (extendedYear < -kFarthestYear || extendedYear > kFarthestYear) return {};
    GuardedCalendar& g = GuardedFor(kind);
    const std::lock_guard lock(g.mutex);
    if (!g.calendar) return {};
    icu::Calendar& c = *g.calendar;
    const std::optional<DayNumber> start = YearStartLocked(c, extendedYear);
    if (!start) return {};
    std::optional<IcuDate> here = DateLocked(c, *start);
    if (!here || here->extendedYear != extendedYear || here->day != 1) return {};
    // Walk the months: a month's 30th day is the next month's 1st when the month has 29 days.
    std::vector<IcuMonth> months;
    DayNumber first = *start;
    while (here->extendedYear == extendedYear) {
        if (static_cast<int>(months.size()) == kMostMonthsInYear) return {};
        std::optional<IcuDate> day30 = DateLocked(c, first + 29);
        if (!day30) return {};
        int length = 0;
        std::optional<IcuDate> next;
        if (day30->day == 1) {
            length = 29;
            next = day30;
        } else if (day30->day == 30) {
            length = 30;
            next = DateLocked(c, first + 30);
            if (!next || next->day != 1) return {};
        } else {
            return {};  // not a lunar month: ICU answered outside its calendar's rules
        }
        months.push_back({here->month, here->leapMonth, first, length});
        first += length;
        here = next;
    }
    return months;
}

}  // namespace chronel
