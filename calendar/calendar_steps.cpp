/*
 * Moves dates of any calendar by months and years using only the month lists that MonthsOf gives.
 * StepMonths walks a month position across year boundaries, and StepYears moves the year and swaps
 * in another month when the new year lacks the old one. Both finish in BringIntoMonth, which
 * either clamps the day or carries the surplus days into neighbouring months and years. YearsOn is
 * the one place year 0 is skipped, and any step that reaches a year with no months returns none.
 */
#include "calendar/calendar_steps.h"

#include <algorithm>

namespace chronel {
namespace {

using Months = std::vector<CalendarMonth>;

// Both the number and the leap flag must match, so leap month 4 and month 4 are different
// positions.
std::optional<std::size_t> PositionOf(const Months& months, int month, bool leapMonth) {
    for (std::size_t i = 0; i < months.size(); ++i)
        if (months[i].month == month && months[i].leapMonth == leapMonth) return i;
    return std::nullopt;
}

// A Maya uinal with firstDay 0 and 20 days ends on day 19.
int LastDayOf(const CalendarMonth& m) { return m.firstDay + m.days - 1; }

}  // namespace

// Without a year 0: -1 + 1 gives counted 1, so year 1; 1 - 1 gives counted 0, so year -1; -2 + 1
// gives counted 0, so year -1.
std::int64_t YearsOn(const CalendarSystem& calendar, std::int64_t year, std::int64_t years) {
    if (calendar.HasYearZero()) return year + years;
    // Counted as astronomical years (1 BC = 0), then named again without a year 0.
    const std::int64_t counted = (year < 0 ? year + 1 : year) + years;
    return counted <= 0 ? counted - 1 : counted;
}

std::optional<CalendarDay> BringIntoMonth(const CalendarSystem& calendar, CalendarDay date, BeyondMonth rule) {
    Months months = calendar.MonthsOf(date.year);
    std::optional<std::size_t> at = PositionOf(months, date.month, date.leapMonth);
    if (!at) return std::nullopt;
    // The day is clamped at both ends: day 31 in a 28-day month becomes 28, and day 0 becomes
    // firstDay.
    if (rule == BeyondMonth::LastDay) {
        const CalendarMonth& m = months[*at];
        date.day = std::clamp(date.day, m.firstDay, LastDayOf(m));
        return date;
    }
    // Count on (or back) a month at a time; each pass moves by a whole month's days.
    for (int guard = 0; guard < 100000; ++guard) {
        const CalendarMonth& m = months[*at];
        if (date.day > LastDayOf(m)) {
            // For 31 April: beyond = 1, the walk moves to May, and the day becomes 1 + 1 - 1 = 1.
            const int beyond = date.day - LastDayOf(m);
            if (*at + 1 < months.size()) {
                ++*at;
            } else {
                date.year = YearsOn(calendar, date.year, 1);
                months = calendar.MonthsOf(date.year);
                if (months.empty()) return std::nullopt;
                at = 0;
            }
            date.day = months[*at].firstDay + beyond - 1;
        } else if (date.day < m.firstDay) {
            // For day 0 of March: before = 1, the walk moves to a 29-day February, and the day
            // becomes 29 - 1 + 1 = 29.
            const int before = m.firstDay - date.day;
            if (*at > 0) {
                --*at;
            } else {
                date.year = YearsOn(calendar, date.year, -1);
                months = calendar.MonthsOf(date.year);
                if (months.empty()) return std::nullopt;
                at = months.size() - 1;
            }
            date.day = LastDayOf(months[*at]) - before + 1;
        } else {
            // The month and leap flag are set only on landing, because the walk may have crossed
            // several months.
            date.month = months[*at].month;
            date.leapMonth = months[*at].leapMonth;
            return date;
        }
    }
    return std::nullopt;
}

std::optional<CalendarDay> StepMonths(const CalendarSystem& calendar, const CalendarDay& date, std::int64_t months,
                                      BeyondMonth rule) {
    CalendarDay to = date;
    Months year = calendar.MonthsOf(to.year);
    const std::optional<std::size_t> from = PositionOf(year, date.month, date.leapMonth);
    if (!from) return std::nullopt;
    // Whole years first where every year has the same number of months (most calendars), then
    // month by month through the years' own lists.
    std::int64_t position = static_cast<std::int64_t>(*from) + months;
    // Going forward subtracts the months of the year being left, and going back adds the months of
    // the year being entered, so a 13-month year counts 13 either way. For example, March (index
    // 2) + 11 gives 13, then 13 - 12 = 1, which is February of the next year.
    for (int guard = 0; position < 0 || position >= static_cast<std::int64_t>(year.size()); ++guard) {
        if (guard > 1000000) return std::nullopt;
        if (position < 0) {
            to.year = YearsOn(calendar, to.year, -1);
            year = calendar.MonthsOf(to.year);
            if (year.empty()) return std::nullopt;
            position += static_cast<std::int64_t>(year.size());
        } else {
            position -= static_cast<std::int64_t>(year.size());
            to.year = YearsOn(calendar, to.year, 1);
            year = calendar.MonthsOf(to.year);
            if (year.empty()) return std::nullopt;
        }
    }
    const CalendarMonth& m = year[static_cast<std::size_t>(position)];
    to.month = m.month;
    to.leapMonth = m.leapMonth;
    // The original day is kept so that the rule decides: 31 March moved back one month with
    // LastDay gives 28 or 29 February.
    return BringIntoMonth(calendar, to, rule);
}

std::optional<CalendarDay> StepYears(const CalendarSystem& calendar, const CalendarDay& date, std::int64_t years,
                                     BeyondMonth rule) {
    CalendarDay to = date;
    to.year = YearsOn(calendar, date.year, years);
    const Months months = calendar.MonthsOf(to.year);
    if (months.empty()) return std::nullopt;
    if (!PositionOf(months, to.month, to.leapMonth)) {
        // A month the year reached lacks: the common month of its number (Chinese leap month
        // 4 becomes month 4), else the month of the nearest number below it (Hebrew Adar II,
        // 13, becomes Adar, 12, in a common year).
        const CalendarMonth* instead = nullptr;
        for (const CalendarMonth& m : months)
            if (!m.leapMonth && m.month <= to.month && (!instead || m.month > instead->month)) instead = &m;
        if (!instead) return std::nullopt;
        to.month = instead->month;
        to.leapMonth = false;
    }
    return BringIntoMonth(calendar, to, rule);
}

// Adds up the lengths of the months before the date's month; in a leap Gregorian year, 3 March
// gives 31 + 29 + 3 - 1 + 1 = 63. Subtracting firstDay keeps months that start at 0 right. A month
// the year lacks gives 0.
int DayOfYear(const CalendarSystem& calendar, const CalendarDay& date) {
    int before = 0;
    for (const CalendarMonth& m : calendar.MonthsOf(date.year)) {
        if (m.month == date.month && m.leapMonth == date.leapMonth) return before + date.day - m.firstDay + 1;
        before += m.days;
    }
    return 0;
}

// A year with no months, such as year 0 where the calendar has none, gives 0.
int DaysInYear(const CalendarSystem& calendar, std::int64_t year) {
    int days = 0;
    for (const CalendarMonth& m : calendar.MonthsOf(year)) days += m.days;
    return days;
}

}  // namespace chronel
