#pragma once
// The Hebrew calendar in its fixed, arithmetic form, as Maimonides sets it out (Mishneh Torah,
// Laws of the Sanctification of the New Moon, ch. 6-8).
//
// Rules: a year of 12 months, or 13 in years 3, 6, 8, 11, 14, 17 and 19 of the 19-year cycle.
// A year begins on 1 Tishrei, the day of the mean conjunction (molad) of Tishrei, unless one of
// four postponements (dehiyyot) moves it: the molad at or after noon (molad zaken); the day a
// Sunday, Wednesday or Friday (lo ADU rosh); in a common year, the molad on a Tuesday at or
// after 9 h 204 p (GaTaRaD); in a year after a leap year, the molad on a Monday at or after
// 15 h 589 p (BeTUTaKPaT). Heshvan and Kislev take 29 or 30 days so that a year has 353, 354
// or 355 days (383, 384 or 385 in a leap year).
//
// Units: time of the molad in parts (halakim), 1080 to the hour and 25 920 to the day, the
// hours counted from 6 pm of the evening that begins the day; a mean month of 29 d 12 h 793 p.
// The molad of Tishrei AM 1 (BaHaRaD) fell on day 2 (Monday) at 5 h 204 p.
//
// Months numbered from Nisan = 1: Nisan 1, Iyyar 2, Sivan 3, Tammuz 4, Av 5, Elul 6,
// Tishrei 7, Heshvan 8, Kislev 9, Tevet 10, Shevat 11, Adar 12 (Adar I in a leap year),
// Adar II 13 (leap years only). A year runs from Tishrei (7) to Elul (6).
//
// Year numbering: years of the world, Anno Mundi; 1 Tishrei AM 1 is 7 October 3761 BC
// (Julian), day number 347998. Proleptic before it: year 0 is the year before AM 1, -1 the
// year before that. Range: the program's whole range.
//
// The arithmetic is our own rather than ICU's Hebrew calendar because ICU 72 makes AM 5806
// one day too long. Sources: Maimonides (above); E. M. Reingold and N. Dershowitz, Calendrical
// Calculations, ch. 8, for the epoch and sample dates.

#include "calendar/calendar_system.h"

namespace chronel {

class HebrewCalendar final : public CalendarSystem {
public:
    std::string_view Key() const override { return "hebrew"; }
    std::string_view Name() const override { return "Hebrew"; }
    std::string_view YearNumbering() const override {
        return "years of the world, Anno Mundi (AM 1 began 7 October 3761 BC, Julian); year 0 is the year before AM 1";
    }
    DayNumberRange Range() const override { return ChronelDayRange(); }
    std::vector<CalendarMonth> MonthsOf(std::int64_t year) const override;
    std::vector<MonthName> MonthNames() const override;
    // As MonthsOf names the month, without building the year's months (asked for every date shown).
    std::string MonthNameIn(std::int64_t year, int month, bool leapMonth) const override;
    CalendarDay FromDayNumber(DayNumber n) const override;
    bool DayBeginsAtSunset() const override { return true; }

    static bool IsLeapYear(std::int64_t year);
    // The day number of 1 Tishrei of `year`, after the postponements.
    static DayNumber NewYearDay(std::int64_t year);
    // 353, 354, 355, 383, 384 or 385.
    static int DaysInYear(std::int64_t year);

protected:
    DayNumber ToDayNumberUnchecked(const CalendarDay& date) const override;
};

}  // namespace chronel
