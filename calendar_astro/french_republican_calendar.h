#pragma once
// The French Republican calendar, by the equinox rule of its decree.
//
// Rule (decree of the National Convention of 4 Frimaire an II / 24 November 1793, art. III):
// "each year begins at midnight with the day in which the true autumn equinox falls for the
// Paris Observatory". The day is taken in the local apparent (true solar) time of the
// Observatory's meridian, 2°20'14" E: apparent time was Paris's civil time until 1816, and the
// decree's own figure for the first equinox (art. I), 9 h 18 min 30 s in the morning of
// 22 September 1792, is apparent time (ours: 9:17:30 apparent, 9:09:53 mean). Local mean time
// would name another day only when the equinox falls less than the equation of time (about
// +7 to +8 minutes in late September) after apparent midnight: 8 of the range's 2400 years.
//
// Twelve months of 30 days, Vendémiaire to Fructidor, each of three décades (Primidi ..
// Décadi), then the complementary days (jours complémentaires, month 13), 5, or 6 in a leap
// (sextile) year, when the next year begins a day later. So years III, VII and XI are leap,
// as the Republic kept them; the calendar was given up after 10 Nivôse XIV (31 December
// 1805), and the same rule is applied before year I and after year XIV (proleptic both ways).
//
// Units: the equinox instant is the apparent Sun's (astro/core/equinox.h, in UT through ΔT).
// Year numbering: years of the Republic from 1 Vendémiaire I = 22 September 1792 (Gregorian),
// JDN 2375840; year 0 precedes year I and earlier years are negative (astronomical counting).
//
// Range: years -1191 to 1208, those begun by the September equinoxes of AD 600 to 2999; the
// rule's choice of day needs the equinox to minutes in UT, and the standard error of ΔT grows
// beyond about 2 minutes outside these years (Morrison & Stephenson, 2004: 0.8 t² s, t
// centuries from 1820: 119 s in 600, 111 s in 3000). Inside the range the closest call is an
// 1037 (AD 2828): the equinox 6 s after apparent midnight, which no ephemeris can decide.
//
// Sources: the decree of the National Convention of 4 Frimaire II; Reingold & Dershowitz,
// Calendrical Calculations (3rd ed., 2008), the French Revolutionary calendar.

#include "calendar/calendar_system.h"

namespace chronel {

class FrenchRepublicanCalendar final : public CalendarSystem {
public:
    std::string_view Key() const override { return "frenchRepublican"; }
    std::string_view Name() const override { return "French Republican"; }
    std::string_view YearNumbering() const override {
        return "years of the Republic from 1 Vendémiaire I = 22 September 1792; year 0 precedes I, earlier years are negative";
    }
    DayNumberRange Range() const override;
    // The range as the equinox computation gives it (for the test that checks Range()).
    DayNumberRange ComputedRange() const;
    std::string OutsideRangeReason() const override;
    std::vector<CalendarMonth> MonthsOf(std::int64_t year) const override;
    std::string MonthNameIn(std::int64_t year, int month, bool leapMonth) const override;
    std::vector<MonthName> MonthNames() const override;
    std::string DayName(DayNumber n) const override;
    CalendarDay FromDayNumber(DayNumber n) const override;
    // "9 Thermidor an II"; a complementary day by its name, "Jour de la vertu an II"; years
    // before I in Arabic numerals ("1 Vendémiaire an -5").
    std::string Format(const CalendarDay& date) const override;

    // The day of 1 Vendémiaire of `year` (-1191..1209): the day at the Paris Observatory's
    // apparent time that holds the September equinox of Gregorian year `year` + 1791.
    static DayNumber NewYear(std::int64_t year);

protected:
    DayNumber ToDayNumberUnchecked(const CalendarDay& date) const override;
};

// The year in Roman numerals ("XIV") for 1..3999; in Arabic numerals otherwise.
std::string RepublicanYearText(std::int64_t year);

}  // namespace chronel
