#pragma once
// The Maya Long Count with the Tzolk'in and the Haab' of each day.
//
// Rules: the Long Count counts days from its zero in places of 20 kins (days) to the uinal,
// 18 uinals (360 days) to the tun, 20 tuns to the katun and 20 katuns (144 000 days) to the
// baktun. The Tzolk'in pairs a number 1..13 with one of 20 day names, both advancing daily;
// the Haab' has 18 months of 20 days (numbered 0 to 19) and Wayeb' of 5 (0 to 4).
// Correlation: Goodman-Martinez-Thompson, 584283: the zero is JDN 584283 = 11 August 3114 BC
// (Gregorian proleptic), 4 Ajaw 8 Kumk'u, and 21 December 2012 = JDN 2456283 is 13.0.0.0.0
// 4 Ajaw 3 K'ank'in (Reingold & Dershowitz, Calendrical Calculations, the chapter on the
// Mayan calendars, which uses the same correlation). The program applies the correlation
// 584285 by shifting this calendar (calendar/shifted_calendar.h).
//
// Units: CalendarDay.year = tuns since the zero (baktun * 400 + katun * 20 + tun, negative
// before it), .month = the uinal 0..17, .day = the kin 0..19; every "month" is a uinal of
// 20 days whose first kin is 0.
// Writing: "B.K.T.U.K" with the baktun counted from the zero, so the zero reads 0.0.0.0.0 (the
// inscriptions write that day 13.0.0.0.0, the end of the previous 13 baktuns) and 21 December
// 2012 reads 13.0.0.0.0. After 19.19.19.17.19 the baktun keeps counting (20.0.0.0.0, which the
// inscriptions would write 1.0.0.0.0.0, one piktun). Before the zero the baktun is negative and
// the lower places count forwards from it, as digits after a negative leading digit: the day
// before 0.0.0.0.0 is -1.19.19.17.19, and 1 March 4801 BC is -5.14.7.17.13. Every day of the
// range has one such writing, and ParseNumeric reads it back.
// Range: the program's whole range.

#include "calendar/calendar_system.h"

namespace chronel {

class MayanCalendar final : public CalendarSystem {
public:
    std::string_view Key() const override { return "mayan"; }
    std::string_view Name() const override { return "Maya Long Count"; }
    std::string_view MonthWord() const override { return "uinal"; }
    std::string_view YearNumbering() const override {
        return "tuns of 360 days since the Long Count's zero (11 August 3114 BC, correlation 584283), "
               "negative before it; written baktun.katun.tun.uinal.kin, 21 December 2012 = 13.0.0.0.0";
    }
    DayNumberRange Range() const override { return ChronelDayRange(); }
    std::vector<CalendarMonth> MonthsOf(std::int64_t year) const override;
    std::string MonthNameIn(std::int64_t year, int month, bool leapMonth) const override;
    std::vector<MonthName> MonthNames() const override;
    // The day's Tzolk'in ("4 Ajaw").
    std::string DayName(DayNumber n) const override;
    CalendarDay FromDayNumber(DayNumber n) const override;
    // "13.0.0.0.0 4 Ajaw 3 K'ank'in": the Long Count, the Tzolk'in and the Haab'.
    std::string Format(const CalendarDay& date) const override;
    // longCount ("13.0.0.0.0"), tzolkin ("4 Ajaw"), haab ("3 K'ank'in") and text (Format).
    std::vector<CalendarField> Fields(const CalendarDay& date) const override;
    // "B.K.T.U.K", the baktun may carry a minus sign: "9.12.11.5.18", "-1.19.19.17.19".
    std::optional<CalendarDay> ParseNumeric(std::string_view text) const override;
    std::string_view NumericForm() const override { return "B.K.T.U.K"; }
    // The Long Count ("13.0.0.0.0").
    std::string FormatNumeric(const CalendarDay& date) const override;

protected:
    DayNumber ToDayNumberUnchecked(const CalendarDay& date) const override;
};

}  // namespace chronel
