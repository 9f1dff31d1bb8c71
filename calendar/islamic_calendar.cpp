#include "calendar/islamic_calendar.h"

#include <array>
#include <utility>

#include "calendar/day_numbers.h"

namespace chronel {
namespace {

constexpr DayNumber kEpoch = 1948440;  // 1 Muharram 1 AH, 16 July 622 (Julian)


constexpr std::array<std::string_view, 12> kMonthNames = {
    "Muharram", "Safar",   "Rabi' al-awwal", "Rabi' al-thani", "Jumada al-awwal", "Jumada al-thani",
    "Rajab",    "Sha'ban", "Ramadan",        "Shawwal",        "Dhu al-Qa'da",    "Dhu al-Hijja"};

// Leap years before `year` counted from 1 AH: the eleven leap years of each cycle of thirty
// are those where (11 y + 14) mod 30 < 11, so their count up to y - 1 is floor((11 y + 3) / 30).
std::int64_t LeapYearsBefore(std::int64_t year) { return FloorDiv(11 * year + 3, 30); }

DayNumber NewYearDay(std::int64_t year) { return kEpoch + 354 * (year - 1) + LeapYearsBefore(year); }

// Days of the months before `month` (30, 29, 30, ...).
int DaysBeforeMonth(int month) { return 29 * (month - 1) + month / 2; }

}  // namespace

bool IslamicCalendar::IsLeapYear(std::int64_t year) { return FloorRem(11 * year + 14, 30) < 11; }

std::span<const std::string_view> IslamicCalendar::MonthNameTable() const { return kMonthNames; }

// 30 and 29 days in turn; Dhu al-Hijja has 30 in a leap year.
int IslamicCalendar::MonthLength(std::int64_t year, int month) const {
    return month % 2 == 1 || (month == 12 && IsLeapYear(year)) ? 30 : 29;
}

std::vector<CalendarSystem::MonthName> IslamicCalendar::OtherMonthNames() const {
    std::vector<MonthName> names;
    // Spellings people type.
    const std::pair<int, const char*> variants[] = {
        {1, "Muharrem"},        {2, "Safer"},           {3, "Rabi I"},         {3, "Rabi al-awwal"},  {3, "Rabi ul-awwal"},
        {4, "Rabi II"},         {4, "Rabi al-thani"},   {4, "Rabi al-akhir"},  {4, "Rabi ul-akhir"},  {5, "Jumada I"},
        {5, "Jumada al-ula"},   {6, "Jumada II"},       {6, "Jumada al-akhira"}, {8, "Shaban"},       {9, "Ramazan"},
        {11, "Dhu al-Qadah"},   {11, "Dhu al-Qada"},    {11, "Dhul Qadah"},    {11, "Zulkadah"},      {12, "Dhu al-Hijjah"},
        {12, "Dhul Hijjah"},    {12, "Zulhijjah"}};
    for (const auto& [m, name] : variants) names.push_back({m, false, name});
    return names;
}

CalendarDay IslamicCalendar::FromDayNumber(DayNumber n) const {
    // A first guess from the mean year of 10631/30 days, then the year that holds n.
    std::int64_t year = FloorDiv(30 * (n - kEpoch), 10631) + 1;
    while (NewYearDay(year + 1) <= n) ++year;
    while (NewYearDay(year) > n) --year;
    const int dayOfYear = static_cast<int>(n - NewYearDay(year));  // 0..354
    int month = 12;
    while (month > 1 && DaysBeforeMonth(month) > dayOfYear) --month;
    return {year, month, dayOfYear - DaysBeforeMonth(month) + 1, false};
}

DayNumber IslamicCalendar::ToDayNumberUnchecked(const CalendarDay& date) const {
    return NewYearDay(date.year) + DaysBeforeMonth(date.month) + date.day - 1;
}

}  // namespace chronel
