/*
 * Converts between day numbers and French Republican dates, whose years begin on the civil day
 * holding the September equinox at Paris apparent time. NewYear finds that day for one year.
 * Starts() holds those days for the years kFirstYear to kLastYear + 1, and every conversion, month
 * list and computed range reads year boundaries from it. A year is twelve 30-day months followed
 * by month 13, the complementary days, whose length is whatever the next start leaves. Format
 * writes years as Roman numerals through RepublicanYearText.
 */
#include "calendar_astro/french_republican_calendar.h"

#include <array>
#include <cmath>
#include <utility>

#include "astro/core/apparent_solar_time.h"
#include "astro/core/equinox.h"
#include "calendar/day_numbers.h"
#include "calendar_astro/year_starts.h"

namespace chronel {
namespace {

// Years -1191 to 1208 are those begun by the equinoxes of AD 600 to 2999 (year + 1791).
constexpr std::int64_t kFirstYear = -1191;
constexpr std::int64_t kLastYear = 1208;
constexpr std::int64_t kGregorianOffset = 1791;                          // year I began in 1792
// The Paris Observatory's meridian, 2°20'14" east, at whose local apparent time the equinox's day
// is read.
constexpr double kParisObservatory = 2.0 + 20.0 / 60 + 14.0 / 3600;  // degrees east

const std::array<const char*, 13> kMonths = {"Vendémiaire", "Brumaire", "Frimaire",  "Nivôse",    "Pluviôse",
                                             "Ventôse",     "Germinal", "Floréal",   "Prairial",  "Messidor",
                                             "Thermidor",   "Fructidor", "jours complémentaires"};

const std::array<const char*, 10> kDecadeDays = {"Primidi", "Duodi",   "Tridi",  "Quartidi", "Quintidi",
                                                 "Sextidi", "Septidi", "Octidi", "Nonidi",   "Décadi"};

const std::array<const char*, 6> kComplementaryDays = {"Jour de la vertu",   "Jour du génie",
                                                       "Jour du travail",    "Jour de l'opinion",
                                                       "Jour des récompenses", "Jour de la révolution"};

// Built on first use with starts for kFirstYear up to kLastYear + 1; the extra year supplies the
// end of kLastYear.
const YearStarts& Starts() {
    static const YearStarts starts(kFirstYear, kLastYear + 1, &FrenchRepublicanCalendar::NewYear);
    return starts;
}

std::int64_t GregorianYearOf(DayNumber n) { return JDToGregorian(MidnightOf(n)).year; }

}  // namespace

// Year 1 takes the September equinox of 1792. The UT instant is moved to Paris apparent solar
// time, and the day holding it is 1 Vendémiaire.
DayNumber FrenchRepublicanCalendar::NewYear(std::int64_t year) {
    const double equinox = SeptemberEquinox(static_cast<int>(year + kGregorianOffset)).jdUt;
    return DayNumberOf(LocalApparentJD(equinox, kParisObservatory));
}

// Written out so that a process need not search two equinoxes to learn the range; a test
// checks them against ComputedRange().
DayNumberRange FrenchRepublicanCalendar::Range() const { return {1940471, 2817051}; }

DayNumberRange FrenchRepublicanCalendar::ComputedRange() const {
    return {Starts().Start(kFirstYear), Starts().Start(kLastYear + 1) - 1};
}

std::string FrenchRepublicanCalendar::OutsideRangeReason() const {
    return "the French Republican calendar is given for the years begun by the equinoxes of AD 600 to 2999 (an -1191 to "
           "an 1208): its years begin on the day of the equinox at Paris, which needs the Earth's rotation (ΔT) to "
           "minutes, and beyond those years ΔT is uncertain by more";
}

std::vector<CalendarMonth> FrenchRepublicanCalendar::MonthsOf(std::int64_t year) const {
    std::vector<CalendarMonth> months;
    if (year < kFirstYear || year > kLastYear) return months;
    months.reserve(13);
    for (int m = 1; m <= 12; ++m) months.push_back({m, false, 30, 1, kMonths[static_cast<std::size_t>(m - 1)]});
    // The year's length less the twelve 30-day months: a 366-day year gives 6 complementary days
    // and a 365-day year gives 5.
    const int complementary = static_cast<int>(Starts().Start(year + 1) - Starts().Start(year)) - 360;
    months.push_back({13, false, complementary, 1, kMonths[12]});
    return months;
}

std::vector<CalendarSystem::MonthName> FrenchRepublicanCalendar::MonthNames() const {
    std::vector<MonthName> names;
    for (int m = 1; m <= 13; ++m) names.push_back({m, false, kMonths[static_cast<std::size_t>(m - 1)]});
    // Spellings without accents, and Sansculottides as another name for month 13, so that typed
    // input can match.
    const std::pair<int, const char*> ascii[] = {{1, "Vendemiaire"}, {4, "Nivose"}, {5, "Pluviose"}, {6, "Ventose"},
                                                 {8, "Floreal"},     {13, "jours complementaires"},
                                                 {13, "Sansculottides"}};
    for (const auto& [month, name] : ascii) names.push_back({month, false, name});
    return names;
}

std::string FrenchRepublicanCalendar::DayName(DayNumber n) const {
    // Outside the range there is no date to name, so the name is empty.
    if (!Range().Contains(n)) return {};
    const CalendarDay d = FromDayNumber(n);
    if (d.month == 13) return kComplementaryDays[static_cast<std::size_t>(d.day - 1)];
    // Each 30-day month holds three décades, so day 21 gives index 0, Primidi.
    return kDecadeDays[static_cast<std::size_t>((d.day - 1) % 10)];
}

CalendarDay FrenchRepublicanCalendar::FromDayNumber(DayNumber n) const {
    // The Gregorian year less 1791 is passed to YearOf as a guess. It is right from the year's
    // start to 31 December and one too high from 1 January until the next start; for example,
    // January 1800 gives 9 within year 8.
    const std::int64_t year = Starts().YearOf(n, GregorianYearOf(n) - kGregorianOffset);
    const int dayOfYear = static_cast<int>(n - Starts().Start(year));  // 0 on 1 Vendémiaire
    // Day 360 gives month 13, day 1; day 365 of a 366-day year gives month 13, day 6.
    return {year, dayOfYear / 30 + 1, dayOfYear % 30 + 1, false};
}

DayNumber FrenchRepublicanCalendar::ToDayNumberUnchecked(const CalendarDay& d) const {
    // Month 13 needs no special case, because its first day falls 360 days after the start.
    return Starts().Start(d.year) + 30 * (d.month - 1) + d.day - 1;
}

std::string RepublicanYearText(std::int64_t year) {
    // Years below 1 or above 3999 get no Roman numeral and are written in digits, for example
    // -1191.
    if (year < 1 || year > 3999) return std::to_string(year);
    static constexpr std::pair<int, const char*> kNumerals[] = {{1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"},
                                                                {100, "C"},  {90, "XC"},  {50, "L"},  {40, "XL"},
                                                                {10, "X"},   {9, "IX"},   {5, "V"},   {4, "IV"},
                                                                {1, "I"}};
    std::string text;
    int rest = static_cast<int>(year);
    for (const auto& [value, numeral] : kNumerals)
        for (; rest >= value; rest -= value) text += numeral;
    return text;
}

std::string FrenchRepublicanCalendar::Format(const CalendarDay& d) const {
    const std::string year = " an " + RepublicanYearText(d.year);
    // A complementary day is named without a month, as in "Jour de la vertu an II". The 1..6 check
    // keeps the index inside kComplementaryDays, and any other month-13 day falls through to the
    // numeric form.
    if (d.month == 13 && d.day >= 1 && d.day <= 6) return kComplementaryDays[static_cast<std::size_t>(d.day - 1)] + year;
    return std::to_string(d.day) + " " + MonthNameIn(d.year, d.month, false) + year;
}

// Month numbers count from 1 and the table from 0.
std::string FrenchRepublicanCalendar::MonthNameIn(std::int64_t, int month, bool) const {
    return MonthNameFromTable(kMonths, month - 1, month);
}

}  // namespace chronel
