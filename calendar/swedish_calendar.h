#pragma once
// The Swedish calendar of 1700-1712.
//
// Rules: Sweden (with Finland) meant to reach the Gregorian calendar by leaving out the leap
// days of 1700 to 1740; only the first was left out: 1700 had no 29 February, so from
// 1 March 1700 the Swedish date ran one day ahead of the Julian one (Swedish 1 March 1700 was
// Julian 29 February). In 1711 King Charles XII ordered the return to the Julian calendar by
// adding a day: February 1712 had 30 days, and 30 February 1712 (Julian 29 February, Gregorian
// 11 March) was followed by Julian 1 March 1712. Months and their names as the Julian
// calendar's; February has 28 days in 1700, 29 in 1704 and 1708, 30 in 1712.
//
// Year numbering: Anno Domini, historical (the years 1700 to 1712 only).
// Range: the days it was used, 1 March 1700 to 30 February 1712 (Swedish), i.e. JDN 2342042
// to 2346425. Outside them a day has no Swedish date (FromDayNumber gives the Julian date there,
// which is what Sweden wrote before and after).
//
// Sources: E. G. Richards, Mapping Time (1998), ch. 16; "Swedish calendar" (Wikipedia; the
// royal ordinances of 1699 and 1711); the battle of Poltava, 28 June 1709 Swedish = 27 June
// Julian = 8 July Gregorian.

#include "calendar/fixed_month_calendar.h"

namespace chronel {

class SwedishCalendar final : public FixedMonthCalendar {
public:
    std::string_view Key() const override { return "swedish"; }
    std::string_view Name() const override { return "Swedish"; }
    std::string_view YearNumbering() const override { return "Anno Domini, the years 1700 to 1712"; }
    DayNumberRange Range() const override;
    std::string OutsideRangeReason() const override;
    std::string DayName(DayNumber n) const override;
    CalendarDay FromDayNumber(DayNumber n) const override;

protected:
    DayNumber ToDayNumberUnchecked(const CalendarDay& date) const override;
    std::span<const std::string_view> MonthNameTable() const override { return JanuaryToDecember(); }
    int MonthLength(std::int64_t year, int month) const override;
    bool HasYear(std::int64_t year) const override;
};

}  // namespace chronel
