#include "calendar_astro/bahai_calendar.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "astro/core/equinox.h"
#include "astro/core/sunset_instant.h"
#include "calendar/day_numbers.h"
#include "calendar_astro/year_starts.h"

namespace chronel {
namespace {

constexpr std::int64_t kGregorianOffset = 1843;  // 1 BE began in 1844
constexpr std::int64_t kFirstAstronomicalYear = 172;
constexpr std::int64_t kLastYear = 1156;
constexpr double kTehranLatitude = 35.0 + 42.0 / 60;
constexpr double kTehranLongitude = 51.0 + 25.0 / 60;
constexpr double kTehranZone = 3.5;  // hours east of Greenwich: the civil day the equinox is first placed in
constexpr int kAyyamIHa = 0;
constexpr int kAla = 19;

// Months 1..19 at their numbers; Ayyám-i-Há at 0.
const std::array<const char*, 20> kMonths = {"Ayyám-i-Há", "Bahá",     "Jalál",     "Jamál", "ʻAẓamat",
                                             "Núr",        "Raḥmat",   "Kalimát",   "Kamál", "Asmáʼ",
                                             "ʻIzzat",     "Mashíyyat", "ʻIlm",     "Qudrat", "Qawl",
                                             "Masáʼil",    "Sharaf",   "Sulṭán",    "Mulk",  "ʻAláʼ"};
const std::array<const char*, 20> kAsciiMonths = {"Ayyam-i-Ha", "Baha",   "Jalal",     "Jamal", "Azamat",
                                                  "Nur",        "Rahmat", "Kalimat",   "Kamal", "Asma",
                                                  "Izzat",      "Mashiyyat", "Ilm",    "Qudrat", "Qawl",
                                                  "Masail",     "Sharaf", "Sultan",    "Mulk",  "Ala"};

// Saturday first.
const std::array<const char*, 7> kWeekdays = {"Jalál", "Jamál", "Kamál", "Fiḍál", "ʻIdál", "Istijlál", "Istiqlál"};

// The Universal House of Justice's table of the dates of Naw-Rúz for 172-221 BE (2015-2064):
// the day in March. Our computation agrees in every year; in 183 BE (2026) the equinox
// (14:45:55.6 UT, with the measured ΔT) and Tehran's sunset (14:45:49.7 UT by our Sun at
// 51°25' E) are only 5.9 s apart, closer than any ephemeris can decide, so the table is kept.
constexpr std::int64_t kFirstTabulatedYear = 172;
constexpr std::uint8_t kTabulatedMarchDay[50] = {21, 20, 20, 21, 21, 20, 20, 21, 21, 20, 20, 21, 21, 20, 20, 20, 21,
                                                 20, 20, 20, 21, 20, 20, 20, 21, 20, 20, 20, 21, 20, 20, 20, 21, 20,
                                                 20, 20, 21, 20, 20, 20, 21, 20, 20, 20, 20, 20, 20, 20, 20, 20};

DayNumber TwentyFirstOfMarch(std::int64_t gregorianYear) {
    return DayNumberOf(GregorianToJD(21, 3, static_cast<int>(gregorianYear)));
}

DayNumber NawRuzOfYear(std::int64_t year) {
    const std::int64_t row = year - kFirstTabulatedYear;
    if (row >= 0 && row < 50) return TwentyFirstOfMarch(year + kGregorianOffset) - 21 + kTabulatedMarchDay[row];
    return BahaiCalendar::NawRuzByEquinox(year);
}

}  // namespace

DayNumber BahaiCalendar::NawRuzByEquinox(std::int64_t year) {
    const double equinox = MarchEquinox(static_cast<int>(year + kGregorianOffset)).jdUt;
    // The civil day at Tehran's clock that holds the equinox; if the equinox comes after that
    // day's sunset, it falls in the Bahá'í day that the sunset begins, the next civil day's.
    const auto day = DayNumberOf(equinox + kTehranZone / 24);
    const std::optional<double> sunset = SunsetUt(day, kTehranZone, kTehranLatitude, kTehranLongitude);
    return sunset && equinox >= *sunset ? day + 1 : day;
}

namespace {

const YearStarts& Starts() {
    static const YearStarts starts(kFirstAstronomicalYear, kLastYear + 1, &NawRuzOfYear);
    return starts;
}

std::int64_t FirstYear() { return JDToGregorian(MidnightOf(ChronelDayRange().first)).year - 1 - kGregorianOffset; }

std::int64_t GregorianYearOf(DayNumber n) { return JDToGregorian(MidnightOf(n)).year; }

}  // namespace

DayNumber BahaiCalendar::NawRuz(std::int64_t year) {
    if (year < kFirstAstronomicalYear) return TwentyFirstOfMarch(year + kGregorianOffset);
    return Starts().Start(year);
}

// The last day written out so that a process need not search an equinox and a sunset to learn
// the range; a test checks it against ComputedRange().
DayNumberRange BahaiCalendar::Range() const { return {ChronelDayRange().first, 2816866}; }

DayNumberRange BahaiCalendar::ComputedRange() const { return {ChronelDayRange().first, NawRuz(kLastYear + 1) - 1}; }

std::string BahaiCalendar::OutsideRangeReason() const {
    if (Range().last < ChronelDayRange().last)
        return "the Bahá'í calendar is given to the end of 1156 BE (AD 3000): from 172 BE its years begin by the "
               "equinox's side of a sunset in Tehran, which needs the Earth's rotation (ΔT) to minutes, and beyond AD "
               "3000 ΔT is uncertain by more";
    return CalendarSystem::OutsideRangeReason();
}

std::vector<CalendarMonth> BahaiCalendar::MonthsOf(std::int64_t year) const {
    std::vector<CalendarMonth> months;
    if (year < FirstYear() || year > kLastYear) return months;
    months.reserve(20);
    for (int m = 1; m <= 18; ++m) months.push_back({m, false, 19, 1, kMonths[static_cast<std::size_t>(m)]});
    const int intercalary = static_cast<int>(NawRuz(year + 1) - NawRuz(year)) - 19 * 19;
    months.push_back({kAyyamIHa, false, intercalary, 1, kMonths[0]});
    months.push_back({kAla, false, 19, 1, kMonths[19]});
    return months;
}

std::vector<CalendarSystem::MonthName> BahaiCalendar::MonthNames() const {
    std::vector<MonthName> names;
    for (int m = 1; m <= 18; ++m) names.push_back({m, false, kMonths[static_cast<std::size_t>(m)]});
    names.push_back({kAyyamIHa, false, kMonths[0]});
    names.push_back({kAla, false, kMonths[19]});
    for (int m = 0; m <= 19; ++m)
        if (std::string_view(kAsciiMonths[static_cast<std::size_t>(m)]) != kMonths[static_cast<std::size_t>(m)])
            names.push_back({m, false, kAsciiMonths[static_cast<std::size_t>(m)]});
    return names;
}

std::string BahaiCalendar::DayName(DayNumber n) const {
    // JDN 0 was a Monday, two days after a Saturday.
    return kWeekdays[static_cast<std::size_t>(FloorRem(n + 2, 7))];
}

CalendarDay BahaiCalendar::FromDayNumber(DayNumber n) const {
    std::int64_t year = GregorianYearOf(n) - kGregorianOffset;
    if (n < NawRuz(std::min(year, kLastYear + 1))) --year;
    const DayNumber start = NawRuz(year);
    const int dayOfYear = static_cast<int>(n - start);  // 0 on 1 Bahá
    if (dayOfYear < 18 * 19) return {year, dayOfYear / 19 + 1, dayOfYear % 19 + 1, false};
    const int alaFirst = static_cast<int>(NawRuz(year + 1) - start) - 19;
    if (dayOfYear >= alaFirst) return {year, kAla, dayOfYear - alaFirst + 1, false};
    return {year, kAyyamIHa, dayOfYear - 18 * 19 + 1, false};
}

DayNumber BahaiCalendar::ToDayNumberUnchecked(const CalendarDay& d) const {
    if (d.month == kAla) return NawRuz(d.year + 1) - 19 + d.day - 1;
    if (d.month == kAyyamIHa) return NawRuz(d.year) + 18 * 19 + d.day - 1;
    return NawRuz(d.year) + 19 * (d.month - 1) + d.day - 1;
}

std::string BahaiCalendar::Format(const CalendarDay& d) const {
    return std::to_string(d.day) + " " + MonthNameIn(d.year, d.month, false) + " " + YearText(d.year) + " BE";
}

std::string BahaiCalendar::MonthNameIn(std::int64_t, int month, bool) const {
    return MonthNameFromTable(kMonths, month, month);  // the table starts with Ayyám-i-Há, month 0
}

}  // namespace chronel
