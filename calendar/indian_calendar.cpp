#include "calendar/indian_calendar.h"

#include <array>

#include "calendar/day_numbers.h"

namespace chronel {
namespace {

constexpr std::int64_t kSakaOffset = 78;  // Gregorian year in which Saka year 0 begins

// Month names as Indian government publications write them in English; the Sanskrit forms
// with diacritics (IAST) and other usual spellings follow as alternatives for reading.
const std::array<const char*, 12> kMonths = {"Chaitra", "Vaishakha", "Jyeshtha", "Ashadha",
                                             "Shravana", "Bhadrapada", "Ashvin", "Kartika",
                                             "Agrahayana", "Pausha", "Magha", "Phalguna"};
struct Alternative {
    int month;
    const char* name;
};
const Alternative kAlternatives[] = {
    {1, "Caitra"},     {2, "Vaiśākha"},   {2, "Vaisakha"},  {3, "Jyaiṣṭha"},    {3, "Jyaistha"},
    {3, "Jyeṣṭha"},    {4, "Āṣāḍha"},     {4, "Asadha"},    {5, "Śrāvaṇa"},     {5, "Sravana"},
    {6, "Bhādrapada"}, {6, "Bhadra"},     {7, "Āśvina"},    {7, "Asvina"},      {7, "Ashvina"},
    {8, "Kārtika"},    {9, "Agrahāyaṇa"}, {10, "Pauṣa"},    {10, "Pausa"},      {11, "Māgha"},
    {12, "Phālguna"},
};

// Gregorian years handled as int by calendar/day_numbers.h; the range ends far inside.
constexpr std::int64_t kYearLimit = 2000000000;

bool LeapSakaYear(std::int64_t year) { return IsGregorianLeap(static_cast<int>(year + kSakaOffset)); }

// Day number of 1 Chaitra of a Saka year: 22 March of its Gregorian year, 21 March in a leap year.
DayNumber YearStart(std::int64_t year) {
    const int g = static_cast<int>(year + kSakaOffset);
    return DayNumberOf(GregorianToJD(22, 3, g)) - (IsGregorianLeap(g) ? 1 : 0);
}

int MonthLength(int month, bool leap) {
    if (month == 1) return leap ? 31 : 30;
    return month <= 6 ? 31 : 30;
}

// Days from 1 Chaitra to the first day of `month`.
int DaysBeforeMonth(int month, bool leap) {
    const int chaitra = MonthLength(1, leap);
    if (month == 1) return 0;
    if (month <= 6) return chaitra + 31 * (month - 2);
    return chaitra + 5 * 31 + 30 * (month - 7);
}

}  // namespace

std::vector<CalendarMonth> IndianCalendar::MonthsOf(std::int64_t year) const {
    std::vector<CalendarMonth> months;
    if (year < -kYearLimit || year > kYearLimit) return months;
    const bool leap = LeapSakaYear(year);
    months.reserve(12);
    for (int m = 1; m <= 12; ++m) months.push_back({m, false, MonthLength(m, leap), 1, kMonths[static_cast<std::size_t>(m - 1)]});
    return months;
}

std::vector<CalendarSystem::MonthName> IndianCalendar::MonthNames() const {
    std::vector<MonthName> names;
    for (int m = 1; m <= 12; ++m) names.push_back({m, false, kMonths[static_cast<std::size_t>(m - 1)]});
    for (const Alternative& a : kAlternatives) names.push_back({a.month, false, a.name});
    return names;
}

CalendarDay IndianCalendar::FromDayNumber(DayNumber n) const {
    std::int64_t year = JDToGregorian(MidnightOf(n)).year - kSakaOffset;
    DayNumber start = YearStart(year);
    if (n < start) start = YearStart(--year);  // January to 20 or 21 March: the year begun the March before
    const bool leap = LeapSakaYear(year);
    int offset = static_cast<int>(n - start);  // 0 .. 365
    int month = 1;
    while (month < 12 && offset >= MonthLength(month, leap)) offset -= MonthLength(month++, leap);
    return {year, month, offset + 1, false};
}

DayNumber IndianCalendar::ToDayNumberUnchecked(const CalendarDay& d) const {
    return YearStart(d.year) + DaysBeforeMonth(d.month, LeapSakaYear(d.year)) + d.day - 1;
}

std::string IndianCalendar::MonthNameIn(std::int64_t, int month, bool) const {
    return MonthNameFromTable(kMonths, month - 1, month);
}

}  // namespace chronel
