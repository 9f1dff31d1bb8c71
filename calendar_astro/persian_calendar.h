#pragma once
// The Persian (Solar Hijri) calendar of Iran, astronomical form.
//
// Rule (the astronomical rule of Iran's official calendar, in force since the calendar law of
// 11 Farvardin 1304 AP / 31 March 1925): the year begins on the day of the March equinox if
// the equinox falls before true (apparent) noon on the meridian of 52.5° E, which is Iran
// Standard Time's meridian (UT+3:30), else on the next day.
// Months: Farvardin to Shahrivar 31 days, Mehr to Bahman 30 days, Esfand 29, or 30 when the
// next year begins a day later (365 or 366 days in all).
//
// Units: the equinox instant is the apparent Sun's (astro/core/equinox.h, Meeus ch. 25 with
// VSOP87, in UT through ΔT); true noon is the moment the local apparent time at 52.5° E is
// 12:00 (astro/core/apparent_solar_time.h).
//
// Year numbering: years of the Hijra, AP; 1 Farvardin 1 AP = JDN 1948321, which is 19 March
// 622 in the Julian calendar, 22 March 622 in the proleptic Gregorian (Reingold & Dershowitz,
// Calendrical Calculations, "persian-epoch"). The rule itself gives that day: the equinox of
// AD 622 fell on 18 March (Julian) at 08:59 UT, 21 minutes after true noon at 52.5° E
// (08:38 UT, with ΔT taken as 4529 s), so the year began the next day. Year N begins in
// Gregorian year N + 621; no years before 1 AP are given.
//
// Range: years 1 to 2378 AP, AD 622 to 3000 (the years begun by the March equinoxes of 622 to
// 2999). The rule decides between two days by the equinox's distance from noon, so the instant
// must be known in UT to minutes: the standard error of ΔT is about 2 minutes at either end
// (Morrison & Stephenson, 2004: 0.8 t² s with t centuries from 1820: 115 s in 622, 111 s in
// 3000, already an optimistic figure for the future) and grows with the square of the time
// beyond. The Hijra is also the calendar's own beginning. Inside the range four years are
// decided by less than a minute (equinox to noon: 752 AP, AD 1373, 28 s; 1602 AP, 2223, 17 s;
// 2027 AP, 2648, 51 s; 2093 AP, 2714, 22 s), where the Sun's place (about 1", 24 s of time)
// and ΔT could each tip the day.
//
// Sources: Reingold & Dershowitz, Calendrical Calculations (3rd ed., 2008), the Persian
// calendar; the official Iranian new years (1403: Wednesday 20 March 2024; 1404: Friday
// 21 March 2025; 1405: Saturday 21 March 2026).

#include "calendar/calendar_system.h"

namespace chronel {

class PersianCalendar final : public CalendarSystem {
public:
    std::string_view Key() const override { return "persian"; }
    std::string_view Name() const override { return "Persian (Solar Hijri)"; }
    std::string_view YearNumbering() const override {
        return "years of the Hijra (AP) from 1 Farvardin 1 = 22 March 622 (Gregorian); no earlier years are given";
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

    // The day of 1 Farvardin of `year` (1..2379 AP); the rule applied to the March equinox of
    // Gregorian year `year` + 621.
    static DayNumber NewYear(std::int64_t year);

protected:
    DayNumber ToDayNumberUnchecked(const CalendarDay& date) const override;
};

}  // namespace chronel
