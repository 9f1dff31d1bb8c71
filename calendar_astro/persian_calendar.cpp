#include "calendar_astro/persian_calendar.h"

#include <array>
#include <cmath>

#include "astro/core/apparent_solar_time.h"
#include "astro/core/equinox.h"
#include "calendar/day_numbers.h"
#include "calendar_astro/year_starts.h"

namespace chronel {
namespace {

constexpr std::int64_t kFirstYear = 1;
constexpr std::int64_t kLastYear = 2378;
constexpr std::int64_t kGregorianOffset = 621;  // 1 AP began in AD 622
constexpr double kTehranMeridian = 52.5;        // degrees east: Iran Standard Time, UT+3:30

const std::array<const char*, 12> kMonths = {"Farvardin", "Ordibehesht", "Khordad", "Tir", "Mordad", "Shahrivar",
                                             "Mehr",      "Aban",        "Azar",    "Dey", "Bahman", "Esfand"};

// Saturday first, as the Iranian week runs.
const std::array<const char*, 7> kWeekdays = {"Shanbeh",       "Yekshanbeh",  "Doshanbeh", "Seshanbeh",
                                              "Chaharshanbeh", "Panjshanbeh", "Jomeh"};

const YearStarts& Starts() {
    static const YearStarts starts(kFirstYear, kLastYear + 1, &PersianCalendar::NewYear);
    return starts;
}

int MonthLength(int month, std::int64_t year) {
    if (month <= 6) return 31;
    if (month <= 11) return 30;
    return static_cast<int>(Starts().Start(year + 1) - Starts().Start(year)) - 336;
}

std::int64_t GregorianYearOf(DayNumber n) { return JDToGregorian(MidnightOf(n)).year; }

}  // namespace

DayNumber PersianCalendar::NewYear(std::int64_t year) {
    const double equinox = MarchEquinox(static_cast<int>(year + kGregorianOffset)).jdUt;
    // floor() of the local apparent Julian Day is the day whose true noon last passed before the
    // equinox: the year begins on the day after it.
    return static_cast<DayNumber>(std::floor(LocalApparentJD(equinox, kTehranMeridian))) + 1;
}

// Written out so that a process need not search two equinoxes to learn the range; a test
// checks them against ComputedRange().
DayNumberRange PersianCalendar::Range() const { return {1948321, 2816866}; }

DayNumberRange PersianCalendar::ComputedRange() const {
    return {Starts().Start(kFirstYear), Starts().Start(kLastYear + 1) - 1};
}

std::string PersianCalendar::OutsideRangeReason() const {
    return "the Persian calendar is given from its epoch, 1 Farvardin 1 AP (AD 622), to the end of 2378 AP (AD 3000): "
           "its years begin by the equinox's side of noon, which needs the Earth's rotation (ΔT) to minutes, and beyond "
           "those years ΔT is uncertain by more";
}

std::vector<CalendarMonth> PersianCalendar::MonthsOf(std::int64_t year) const {
    std::vector<CalendarMonth> months;
    if (year < kFirstYear || year > kLastYear) return months;
    months.reserve(12);
    for (int m = 1; m <= 12; ++m) months.push_back({m, false, MonthLength(m, year), 1, kMonths[static_cast<std::size_t>(m - 1)]});
    return months;
}

std::vector<CalendarSystem::MonthName> PersianCalendar::MonthNames() const {
    std::vector<MonthName> names;
    for (int m = 1; m <= 12; ++m) names.push_back({m, false, kMonths[static_cast<std::size_t>(m - 1)]});
    names.push_back({5, false, "Amordad"});
    names.push_back({12, false, "Espand"});
    return names;
}

std::string PersianCalendar::DayName(DayNumber n) const {
    // JDN 0 was a Monday, two days after a Saturday.
    return kWeekdays[static_cast<std::size_t>(FloorRem(n + 2, 7))];
}

CalendarDay PersianCalendar::FromDayNumber(DayNumber n) const {
    const std::int64_t year = Starts().YearOf(n, GregorianYearOf(n) - kGregorianOffset);
    const int dayOfYear = static_cast<int>(n - Starts().Start(year));  // 0 on 1 Farvardin
    if (dayOfYear < 6 * 31) return {year, dayOfYear / 31 + 1, dayOfYear % 31 + 1, false};
    return {year, (dayOfYear - 6 * 31) / 30 + 7, (dayOfYear - 6 * 31) % 30 + 1, false};
}

DayNumber PersianCalendar::ToDayNumberUnchecked(const CalendarDay& d) const {
    const int before = d.month <= 7 ? 31 * (d.month - 1) : 6 * 31 + 30 * (d.month - 7);
    return Starts().Start(d.year) + before + d.day - 1;
}

std::string PersianCalendar::MonthNameIn(std::int64_t, int month, bool) const {
    return MonthNameFromTable(kMonths, month - 1, month);
}

}  // namespace chronel
