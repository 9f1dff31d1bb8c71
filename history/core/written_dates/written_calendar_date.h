#pragma once
// A date typed in a registered calendar as documents and the program's own output write it:
// what ParseCalendarDate reads ("4 Tevet 5787"), and besides
//  - the spellings of the catalogue (month_spellings.h: "4 Teveth 5787", "1 Ramazan 1445");
//  - the month before the day ("Yekatit 12 1929", "Tevet 4, 5787");
//  - an ordinal day ("1er", "10th", "the 10th of Tevet 5787");
//  - the calendar's era mark after the year ("AH", "A.H.", "BE", "E.C.", "AM"; era_marks below);
//    a mark of another calendar is refused with a sentence saying whose it is;
//  - the French Republic's "an II", "l'an II", Roman years, and complementary days by name
//    ("jour de la Vertu an II");
//  - the Chinese calendar's own form ("Day 5 of month 11, year 43 of cycle 78 (bingwu)");
//  - a Maya Long Count followed by its Calendar Round ("9.12.11.5.18 6 Etz'nab' 11 Yax"),
//    read when the Calendar Round is the Long Count's own, else refused with the one it has.

#include <string_view>

#include "calendar/calendar_date_text.h"
#include "calendar/calendar_system.h"

namespace chronel {

CalendarDateParse ReadCalendarDate(const CalendarSystem& calendar, std::string_view text);

}  // namespace chronel
