#include "calendar/umm_al_qura_calendar.h"

#include <algorithm>
#include <array>

#include "calendar/lunar_year_table.h"

namespace chronel {
namespace {

// The years of ICU 72's table; before and after it ICU falls back to arithmetic.
constexpr std::int64_t kFirstYear = 1300;
constexpr std::int64_t kLastYear = 1600;
constexpr double kMeanYearDays = 354.3671;  // twelve mean synodic months

const std::array<const char*, 12> kMonthNames = {
    "Muharram", "Safar",   "Rabi' al-awwal", "Rabi' al-thani", "Jumada al-awwal", "Jumada al-thani",
    "Rajab",    "Sha'ban", "Ramadan",        "Shawwal",        "Dhu al-Qa'da",    "Dhu al-Hijja"};

// Other spellings a user may type, by month.
const CalendarSystem::MonthName kVariants[] = {
    {3, false, "Rabi al-awwal"},  {3, false, "Rabi I"},      {4, false, "Rabi al-thani"},   {4, false, "Rabi II"},
    {5, false, "Jumada I"},       {6, false, "Jumada II"},   {8, false, "Shaban"},          {11, false, "Dhu al-Qada"},
    {11, false, "Dhu al-Qi'da"},  {12, false, "Dhu al-Hijjah"},
};

std::vector<IcuMonth> TableYear(std::int64_t year) { return IcuMonthsOfYear(IcuCalendarKind::kUmmAlQura, year); }

const LunarYearTable& Years() {
    static const LunarYearTable table(TableYear, kFirstYear, kLastYear, kMeanYearDays);
    return table;
}

}  // namespace

// The table's first and last days as ICU 72 gives them, written here so that a day's date
// does not compute the table's two end years first (several milliseconds of ICU's astronomy);
// a test checks them against ComputedRange().
DayNumberRange UmmAlQuraCalendar::Range() const { return {2408762, 2515426}; }

DayNumberRange UmmAlQuraCalendar::ComputedRange() const { return Years().Days(); }

std::vector<CalendarMonth> UmmAlQuraCalendar::MonthsOf(std::int64_t year) const {
    std::vector<CalendarMonth> out;
    const std::vector<IcuMonth>* months = Years().Months(year);
    if (!months || months->size() != kMonthNames.size()) return out;
    for (const IcuMonth& m : *months) out.push_back({m.month, false, m.days, 1, kMonthNames[static_cast<std::size_t>(m.month - 1)]});
    return out;
}

std::vector<CalendarSystem::MonthName> UmmAlQuraCalendar::MonthNames() const {
    std::vector<MonthName> names;
    for (int m = 1; m <= 12; ++m) names.push_back({m, false, kMonthNames[static_cast<std::size_t>(m - 1)]});
    names.insert(names.end(), std::begin(kVariants), std::end(kVariants));
    return names;
}

std::optional<CalendarDay> UmmAlQuraCalendar::SingleDayDate(DayNumber n) {
    const std::optional<IcuDate> d = IcuDateOf(IcuCalendarKind::kUmmAlQura, n);
    if (!d) return std::nullopt;
    return CalendarDay{d->extendedYear, d->month, d->day, false};
}

CalendarDay UmmAlQuraCalendar::FromDayNumber(DayNumber n) const {
    const DayNumberRange range = Range();
    n = std::clamp(n, range.first, range.last);
    // A day's date and that of the day after (the date in force after its sunset) are asked
    // together: a month has at least 29 days, so before its 29th the next day is the next
    // date, without asking ICU again (each single-day answer walks ICU's table from 1300 AH).
    struct LastSingleDay {
        bool set = false;
        DayNumber n = 0;
        CalendarDay date;
    };
    thread_local LastSingleDay last;
    if (last.set && n == last.n + 1 && last.date.day < 29) {
        last = {true, n, {last.date.year, last.date.month, last.date.day + 1, false}};
        return last.date;
    }
    static std::atomic<int> singleDays{0};
    if (TakeSingleDayLookup(singleDays))
        if (std::optional<CalendarDay> d = SingleDayDate(n)) {
            last = {true, n, *d};
            return *d;
        }
    if (std::optional<IcuDate> d = Years().DateOf(n))
        return {d->extendedYear, d->month, d->day, false};
    // Only when ICU fails: day 0 of month 0, which no lookup accepts.
    return {kFirstYear, 0, 0, false};
}

DayNumber UmmAlQuraCalendar::ToDayNumberUnchecked(const CalendarDay& date) const {
    for (const IcuMonth& m : *Years().Months(date.year))
        if (m.month == date.month) return m.firstDay + date.day - 1;
    return 0;  // not reached: ToDayNumber found the month in MonthsOf
}

std::string UmmAlQuraCalendar::MonthNameIn(std::int64_t, int month, bool) const {
    return MonthNameFromTable(kMonthNames, month - 1, month);
}

}  // namespace chronel
