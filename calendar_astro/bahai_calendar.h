#pragma once
// The Bahá'í (Badí') calendar.
//
// Rules: 19 months of 19 days, Bahá (1) to Mulk (18), then the intercalary days Ayyám-i-Há
// (month 0 here, 4 or 5 days), then ʻAláʼ (19), the month of the fast, which ends the day
// before the next Naw-Rúz; so MonthsOf runs 1..18, 0, 19. Until 171 BE the year began on
// 21 March (Gregorian), and Ayyám-i-Há had 5 days before a Gregorian leap day. From 172 BE
// (2015) Naw-Rúz is the day, beginning at sunset in Tehran, in which the March equinox falls
// (Universal House of Justice, letter of 10 July 2014); Ayyám-i-Há fills what the next
// Naw-Rúz leaves.
//
// Civil days: a Bahá'í day runs from sunset to sunset; a date is given to the civil day whose
// daylight it holds (DayBeginsAtSunset). So Naw-Rúz is the Gregorian day D when the equinox
// falls after the sunset that ends D - 1 and before the one that ends D, sunsets at Tehran
// (35°42' N, 51°25' E, as the program's city list has it) with the Sun's centre at -50'.
//
// Units: the equinox instant is the apparent Sun's (astro/core/equinox.h, in UT through ΔT).
// Year numbering: Bahá'í Era (BE) from 1 Bahá 1 = 21 March 1844 (Gregorian); year 0 precedes 1
// and earlier years are negative, under the 21 March rule (astronomical counting).
//
// Range: from the program's first day (1 March 4801 BC, under the fixed 21 March rule before
// 172 BE) to the end of 1156 BE (the year begun by the equinox of AD 2999): beyond AD 3000
// the standard error of ΔT grows beyond about 2 minutes (Morrison & Stephenson, 2004: 0.8 t²
// s, t centuries from 1820: 111 s in 3000), and the day is decided by the equinox's distance
// from a sunset. Inside the range the closest calls after the table are 575 BE (AD 2418,
// equinox and sunset 8 s apart) and 773 BE (2616, 34 s).
//
// For 172-221 BE the days are those of the Universal House of Justice's published table; the
// rule computed here agrees with it in every year, the closest call being 183 BE (2026),
// where the equinox comes 5.9 s after sunset (see bahai_calendar.cpp).
//
// Sources: Universal House of Justice, letter of 10 July 2014 to the Bahá'ís of the World, and
// its table of the dates of Naw-Rúz for 172-221 BE (2015-2064).

#include "calendar/calendar_system.h"

namespace chronel {

class BahaiCalendar final : public CalendarSystem {
public:
    std::string_view Key() const override { return "bahai"; }
    std::string_view Name() const override { return "Bahá'í (Badí')"; }
    std::string_view YearNumbering() const override {
        return "Bahá'í Era (BE) from 1 Bahá 1 = 21 March 1844; year 0 precedes 1, earlier years are negative";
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
    // "1 Bahá 183 BE".
    std::string Format(const CalendarDay& date) const override;
    bool DayBeginsAtSunset() const override { return true; }

    // The civil day of Naw-Rúz, 1 Bahá of `year`: 21 March before 172 BE, the Universal House
    // of Justice's table for 172-221 BE, the equinox rule after (years up to 1157 BE).
    static DayNumber NawRuz(std::int64_t year);
    // The equinox rule alone for `year` (Gregorian year `year` + 1843), uncached.
    static DayNumber NawRuzByEquinox(std::int64_t year);

protected:
    DayNumber ToDayNumberUnchecked(const CalendarDay& date) const override;
};

}  // namespace chronel
