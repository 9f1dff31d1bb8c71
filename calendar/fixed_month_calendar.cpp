/*
 * Builds a calendar's months, month lengths and month names from two things a subclass supplies: a
 * table of names, where month k is entry k-1, and a per-year length rule. MonthsOf and DaysInMonth
 * ask HasYear before they call MonthLength, so a subclass's length rule only sees accepted years.
 * MonthNameIn ignores the year and reads the table directly.
 */
#include "calendar/fixed_month_calendar.h"

#include <array>

namespace chronel {

std::span<const std::string_view> JanuaryToDecember() {
    // The array is static, so the returned span stays valid after the function returns.
    static constexpr std::array<std::string_view, 12> kNames = {"January", "February", "March",     "April",   "May",      "June",
                                                                "July",    "August",   "September", "October", "November", "December"};
    return kNames;
}

bool FixedMonthCalendar::HasYear(std::int64_t year) const {
    if (year == 0 && !HasYearZero()) return false;
    // The bound of ±2 000 000 000 stays below 2 147 483 647, so subclasses can narrow the year to
    // int. Year 0 fails before this when HasYearZero is false.
    return year >= -2000000000LL && year <= 2000000000LL;
}

int FixedMonthCalendar::DaysInMonth(std::int64_t year, int month) const {
    // A 12-name table gives 0 for month 0, month 13 or a refused year. A valid month gets
    // MonthLength's answer.
    if (month < 1 || month > MonthCount() || !HasYear(year)) return 0;
    return MonthLength(year, month);
}

std::vector<CalendarMonth> FixedMonthCalendar::MonthsOf(std::int64_t year) const {
    std::vector<CalendarMonth> months;
    if (!HasYear(year)) return months;
    const std::span<const std::string_view> names = MonthNameTable();
    months.reserve(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        const int month = static_cast<int>(i) + 1;
        // Each month is numbered from 1, is never flagged as a leap month and starts at day 1.
        months.push_back({month, false, MonthLength(year, month), 1, std::string(names[i])});
    }
    return months;
}

std::vector<CalendarSystem::MonthName> FixedMonthCalendar::MonthNames() const {
    std::vector<MonthName> names;
    const std::span<const std::string_view> table = MonthNameTable();
    for (std::size_t i = 0; i < table.size(); ++i) names.push_back({static_cast<int>(i) + 1, false, std::string(table[i])});
    // Alternative spellings come after the table, so every table name keeps its position.
    for (MonthName& other : OtherMonthNames()) names.push_back(std::move(other));
    return names;
}

std::string FixedMonthCalendar::MonthNameIn(std::int64_t, int month, bool) const {
    const std::span<const std::string_view> names = MonthNameTable();
    // A number outside the table, such as 13, yields "month 13" and never reads past the end of
    // the table.
    if (month < 1 || static_cast<std::size_t>(month) > names.size()) return "month " + std::to_string(month);
    return std::string(names[static_cast<std::size_t>(month - 1)]);
}

}  // namespace chronel
