#include "calendar/hebrew_calendar.h"

#include <array>
#include <utility>

#include "calendar/day_numbers.h"

namespace chronel {
namespace {

// The day that begins at 6 pm of Sunday 6 October 3761 BC (Julian): Monday, 1 Tishrei AM 1.
constexpr DayNumber kEpoch = 347998;

constexpr std::int64_t kPartsPerHour = 1080;
constexpr std::int64_t kPartsPerDay = 24 * kPartsPerHour;
constexpr std::int64_t kMeanMonthParts = 29 * kPartsPerDay + 12 * kPartsPerHour + 793;
constexpr std::int64_t kMoladOfEpoch = 5 * kPartsPerHour + 204;  // BaHaRaD: day 2, 5 h 204 p

// Years beyond an int have no months: the range ends near AM 1 003 760, and with a smaller
// bound the count of parts below stays far inside 64 bits.
constexpr std::int64_t kYearLimit = 2147483647LL;

enum Month { kNisan = 1, kIyyar, kSivan, kTammuz, kAv, kElul, kTishrei, kHeshvan, kKislev, kTevet, kShevat, kAdar, kAdarII };

// Months from the molad of Tishrei AM 1 to that of Tishrei of `year`: 235 months in 19 years.
std::int64_t MonthsBefore(std::int64_t year) { return FloorDiv(235 * year - 234, 19); }

// 0 = Sunday ... 6 = Saturday (day number 0 was a Monday).
int Weekday(DayNumber n) { return static_cast<int>(FloorRem(n + 1, 7)); }

int MonthLength(int month, int yearLength) {
    switch (month) {
        case kHeshvan: return yearLength % 10 == 5 ? 30 : 29;  // a complete year (355, 385)
        case kKislev: return yearLength % 10 == 3 ? 29 : 30;   // a deficient year (353, 383)
        case kAdar: return yearLength > 355 ? 30 : 29;         // Adar I has 30 days
        case kIyyar: case kTammuz: case kElul: case kTevet: case kAdarII: return 29;
        default: return 30;
    }
}

// The months of a year in the order they run.
struct MonthOrder {
    std::array<int, 13> months{};
    int count = 0;
};

MonthOrder OrderOf(bool leap) {
    MonthOrder o;
    for (int m = kTishrei; m <= kAdar; ++m) o.months[static_cast<std::size_t>(o.count++)] = m;
    if (leap) o.months[static_cast<std::size_t>(o.count++)] = kAdarII;
    for (int m = kNisan; m <= kElul; ++m) o.months[static_cast<std::size_t>(o.count++)] = m;
    return o;
}

std::string NameOf(int month, bool leap) {
    static const std::array<const char*, 13> kNames = {"Nisan",  "Iyyar",  "Sivan", "Tammuz", "Av",     "Elul",   "Tishrei",
                                                       "Heshvan", "Kislev", "Tevet", "Shevat", "Adar", "Adar II"};
    if (month == kAdar && leap) return "Adar I";
    return kNames[static_cast<std::size_t>(month - 1)];
}

}  // namespace

bool HebrewCalendar::IsLeapYear(std::int64_t year) { return FloorRem(7 * year + 1, 19) < 7; }

DayNumber HebrewCalendar::NewYearDay(std::int64_t year) {
    const std::int64_t molad = kMoladOfEpoch + MonthsBefore(year) * kMeanMonthParts;
    DayNumber day = kEpoch + FloorDiv(molad, kPartsPerDay);
    const std::int64_t parts = FloorRem(molad, kPartsPerDay);  // since 6 pm of the evening before
    const int weekday = Weekday(day);
    const bool moladZaken = parts >= 18 * kPartsPerHour;
    const bool gatarad = weekday == 2 && parts >= 9 * kPartsPerHour + 204 && !IsLeapYear(year);
    const bool betutakpat = weekday == 1 && parts >= 15 * kPartsPerHour + 589 && IsLeapYear(year - 1);
    if (moladZaken || gatarad || betutakpat) ++day;
    // Lo ADU rosh: never on a Sunday, Wednesday or Friday (GaTaRaD thus lands on Thursday).
    const int w = Weekday(day);
    if (w == 0 || w == 3 || w == 5) ++day;
    return day;
}

int HebrewCalendar::DaysInYear(std::int64_t year) { return static_cast<int>(NewYearDay(year + 1) - NewYearDay(year)); }

std::vector<CalendarMonth> HebrewCalendar::MonthsOf(std::int64_t year) const {
    std::vector<CalendarMonth> out;
    if (year < -kYearLimit || year > kYearLimit) return out;
    const bool leap = IsLeapYear(year);
    const int length = DaysInYear(year);
    const MonthOrder order = OrderOf(leap);
    out.reserve(static_cast<std::size_t>(order.count));
    for (int i = 0; i < order.count; ++i) {
        const int m = order.months[static_cast<std::size_t>(i)];
        out.push_back({m, false, MonthLength(m, length), 1, NameOf(m, leap)});
    }
    return out;
}

std::string HebrewCalendar::MonthNameIn(std::int64_t year, int month, bool leapMonth) const {
    const bool inRange = year >= -kYearLimit && year <= kYearLimit;
    const bool leap = inRange && IsLeapYear(year);
    // Adar II only in a leap year; no month of this calendar is flagged as a leap month.
    if (!inRange || leapMonth || month < kNisan || month > kAdarII || (month == kAdarII && !leap))
        return "month " + std::to_string(month);
    return NameOf(month, leap);
}

std::vector<CalendarSystem::MonthName> HebrewCalendar::MonthNames() const {
    // The usual names in the order of the year, Adar I after Adar; then spellings people type.
    const std::pair<int, const char*> names[] = {
        {kTishrei, "Tishrei"}, {kHeshvan, "Heshvan"},  {kKislev, "Kislev"},       {kTevet, "Tevet"},   {kShevat, "Shevat"},
        {kAdar, "Adar"},       {kAdar, "Adar I"},      {kAdarII, "Adar II"},      {kNisan, "Nisan"},   {kIyyar, "Iyyar"},
        {kSivan, "Sivan"},     {kTammuz, "Tammuz"},    {kAv, "Av"},               {kElul, "Elul"},     {kTishrei, "Tishri"},
        {kHeshvan, "Cheshvan"}, {kHeshvan, "Marcheshvan"}, {kTevet, "Teves"},     {kTevet, "Tebeth"},  {kShevat, "Shvat"},
        {kShevat, "Sh'vat"},   {kAdar, "Adar 1"},      {kAdarII, "Adar 2"},       {kAdarII, "Veadar"}, {kIyyar, "Iyar"},
        {kTammuz, "Tamuz"},    {kAv, "Ab"}};
    std::vector<MonthName> out;
    for (const auto& [month, name] : names) out.push_back({month, false, name});
    return out;
}

CalendarDay HebrewCalendar::FromDayNumber(DayNumber n) const {
    // Mean year: 235 months of 29 d 12 h 793 p in 19 years = 179876755 / 492480 days. The
    // estimate is off by at most a year (the postponements move a new year by two days).
    std::int64_t year = FloorDiv((n - kEpoch) * 492480, 179876755) + 1;
    DayNumber start = NewYearDay(year), next = NewYearDay(year + 1);
    while (start > n) {
        next = start;
        start = NewYearDay(--year);
    }
    while (next <= n) {
        start = next;
        next = NewYearDay(++year + 1);
    }
    const int length = static_cast<int>(next - start);
    const MonthOrder order = OrderOf(length > 355);
    std::int64_t left = n - start;
    for (int i = 0; i < order.count; ++i) {
        const int m = order.months[static_cast<std::size_t>(i)];
        const int days = MonthLength(m, length);
        if (left < days) return {year, m, static_cast<int>(left) + 1, false};
        left -= days;
    }
    return {year, kElul, 29, false};  // not reached: the months fill the year
}

DayNumber HebrewCalendar::ToDayNumberUnchecked(const CalendarDay& date) const {
    const DayNumber start = NewYearDay(date.year);
    const int length = static_cast<int>(NewYearDay(date.year + 1) - start);
    const MonthOrder order = OrderOf(length > 355);
    DayNumber n = start;
    for (int i = 0; i < order.count && order.months[static_cast<std::size_t>(i)] != date.month; ++i)
        n += MonthLength(order.months[static_cast<std::size_t>(i)], length);
    return n + date.day - 1;
}

}  // namespace chronel
