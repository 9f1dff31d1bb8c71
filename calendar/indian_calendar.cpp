#include "calendar/indian_calendar.h"

#include <array>

#include "calendar/day_numbers.h"

namespace chronel {
namespace {

constexpr std::int64_t kSakaOffset = 78;  // Gregorian year in which Saka year 0 begins

// Month names as Indian government publications write them in English; the Sanskrit forms
// with diacritics (IAST) and other usual spellings follow as alternatives for reading.
constexpr std::array<std::string_view, 12> kMonths = {"Chaitra", "Vaishakha", "Jyeshtha", "Ashadha",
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


bool LeapSakaYear(std::int64_t year) { return IsGregorianLeap(static_cast<int>(year + kSakaOffset)); }

// Day number of 1 Chaitra of a Saka year: 22 March of its Gregorian year, 21 March in a leap year.
DayNumber YearStart(std::int64_t year) {
    const int g = static_cast<int>(year + kSakaOffset);
    return DayNumberOf(GregorianToJD(22, 3, g)) - (IsGregorianLeap(g) ? 1 : 0);
}

int SakaMonthLength(int month, bool leap) {
    if (month == 1) return leap ? 31 : 30;
    return month <= 6 ? 31 : 30;
}

// Days from 1 Chaitra to the first day of `month`.
int DaysBeforeMonth(int month, bool leap) {
    const int chaitra = SakaMonthLength(1, leap);
    if (month == 1) return 0;
    if (month <= 6) return chaitra + 31 * (month - 2);
    return chaitra + 5 * 31 + 30 * (month - 7);
}

}  // namespace

std::span<const std::string_view> IndianCalendar::MonthNameTable() const { return kMonths; }
int IndianCalendar::MonthLength(std::int64_t year, int month) const { return SakaMonthLength(month, LeapSakaYear(year)); }

std::vector<CalendarSystem::MonthName> IndianCalendar::OtherMonthNames() const {
    std::vector<MonthName> names;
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
    while (month < 12 && offset >= SakaMonthLength(month, leap)) offset -= SakaMonthLength(month++, leap);
    return {year, month, offset + 1, false};
}

DayNumber IndianCalendar::ToDayNumberUnchecked(const CalendarDay& d) const {
    return YearStart(d.year) + DaysBeforeMonth(d.month, LeapSakaYear(d.year)) + d.day - 1;
}

}  // namespace chronel
