#include "app/core/date_steps.h"

#include "calendar_astro/calendar_registry.h"
#include "calendar/calendar_steps.h"
#include "platform/core/edit_number.h"

namespace chronel {
namespace {

const CalendarSystem& Gregorian() { return GregorianCalendarSystem(); }
const CalendarSystem& Julian() { return JulianCalendarSystem(); }

CalendarDay DateIn(const CalendarSystem& calendar, const DateState& s) { return calendar.FromDayNumber(s.day); }

// Goes to `date` of `calendar`, a date its months have. A date beyond the range stops at the
// end its year lies at; where the calendar has no such year at all (no months), at the end
// `towardsLater` names.
void GoTo(DateState& s, const CalendarSystem& calendar, const std::optional<CalendarDay>& date, bool towardsLater) {
    const DayNumberRange range = ChronelDayRange();
    DayNumber n = towardsLater ? range.last : range.first;
    if (date) {
        if (const DayLookup found = calendar.ToDayNumber(*date); found.day)
            n = *found.day;
        else
            n = date->year <= calendar.FromDayNumber(range.first).year ? range.first : range.last;
    }
    s = DateState{StateAtDay(n).day, 0.0, s.gregDayOfYear, s.julDayOfYear};
}

// A date whose day may lie beyond its month (typed, or a month or era picked): the days beyond
// are counted on, as a date written out would be read. A year beyond the range stops at its end.
void GoToCountedOn(DateState& s, const CalendarSystem& calendar, CalendarDay date) {
    const bool later = date.year >= DateIn(calendar, s).year;
    GoTo(s, calendar, BringIntoMonth(calendar, date, BeyondMonth::CountOn), later);
}

int MonthLength(const CalendarSystem& calendar, const CalendarDay& date) {
    for (const CalendarMonth& m : calendar.MonthsOf(date.year))
        if (m.month == date.month && m.leapMonth == date.leapMonth) return m.days;
    return 31;
}

void SelectMonth(DateState& s, const CalendarSystem& calendar, int listPosition) {
    CalendarDay date = DateIn(calendar, s);
    const bool later = listPosition + 1 >= date.month;
    date.month = listPosition + 1;
    GoTo(s, calendar, BringIntoMonth(calendar, date, BeyondMonth::LastDay), later);
}

// BC/AD choice: "BC" makes a year of AD negative (0 stays 0), "AD" makes a negative year positive.
void SelectEra(DateState& s, const CalendarSystem& calendar, int listPosition) {
    CalendarDay date = DateIn(calendar, s);
    if ((listPosition == 0 && date.year > 0) || (listPosition == 1 && date.year < 0)) date.year = -date.year;
    GoToCountedOn(s, calendar, date);
}

void StepMonth(DateState& s, const CalendarSystem& calendar, int delta) {
    GoTo(s, calendar, StepMonths(calendar, DateIn(calendar, s), delta, BeyondMonth::LastDay), delta > 0);
}

void StepByYears(DateState& s, const CalendarSystem& calendar, int years) {
    GoTo(s, calendar, StepYears(calendar, DateIn(calendar, s), years, BeyondMonth::CountOn), years > 0);
}

// A typed day (brought into 1 .. the length of the month shown, in the year shown) and year
// (as typed, in the panel's own numbering; "BC" makes a year of AD negative).
void EnterDate(DateState& s, const CalendarSystem& calendar, std::string_view dayText, std::string_view yearText, bool bc) {
    CalendarDay date = DateIn(calendar, s);
    date.day = ReadEditInt(dayText, 1, MonthLength(calendar, date), true);
    date.year = ReadEditInt(yearText, 0, 0, false);
    if (bc && date.year >= 0) date.year = -date.year;
    // The Julian panel reads a typed year 0 as 1 BC, as the conversion of its dates always has.
    if (!calendar.HasYearZero() && date.year == 0) date.year = -1;
    GoToCountedOn(s, calendar, date);
}

// Day n of the year shown, 0 being the last day of the year before; beyond the year its last day.
void EnterDayOfYear(DateState& s, const CalendarSystem& calendar, std::string_view text, int& typed) {
    const CalendarDay date = DateIn(calendar, s);
    const int n = ReadEditInt(text, 0, DaysInYear(calendar, date.year), true);
    typed = n;
    const DayNumber firstDay = s.day - DayOfYear(calendar, date) + 1;
    s = DateState{StateAtDay(firstDay + (n - 1)).day, 0.0, s.gregDayOfYear, s.julDayOfYear};
}

}  // namespace

void SetToday(DateState& s, CalendarDate today) {
    GoToCountedOn(s, Gregorian(), CalendarDay{today.year, today.month, today.day, false});
}

void SelectGregorianMonth(DateState& s, int listPosition) { SelectMonth(s, Gregorian(), listPosition); }
void SelectJulianMonth(DateState& s, int listPosition) { SelectMonth(s, Julian(), listPosition); }
void SelectGregorianEra(DateState& s, int listPosition) { SelectEra(s, Gregorian(), listPosition); }
void SelectJulianEra(DateState& s, int listPosition) { SelectEra(s, Julian(), listPosition); }

void StepDay(DateState& s, int delta) { s = DateState{StateAtDay(s.day + delta).day, 0.0, s.gregDayOfYear, s.julDayOfYear}; }
void StepGregorianMonth(DateState& s, int delta) { StepMonth(s, Gregorian(), delta); }
void StepJulianMonth(DateState& s, int delta) { StepMonth(s, Julian(), delta); }
void StepGregorianYears(DateState& s, int years) { StepByYears(s, Gregorian(), years); }
void StepJulianYear(DateState& s, int delta) { StepByYears(s, Julian(), delta > 0 ? 1 : -1); }
void StepJulianCentury(DateState& s, int delta) { StepByYears(s, Julian(), delta > 0 ? 100 : -100); }

void EnterGregorianDate(DateState& s, std::string_view dayText, std::string_view yearText, bool bc) {
    EnterDate(s, Gregorian(), dayText, yearText, bc);
}

void EnterJulianDate(DateState& s, std::string_view dayText, std::string_view yearText, bool bc) {
    EnterDate(s, Julian(), dayText, yearText, bc);
}

void EnterJulianDay(DateState& s, std::string_view text) {
    const DateState at = StateAtJd(ReadEditDouble(text, 0, 0, false));
    s.day = at.day;
    s.timeOfDay = at.timeOfDay;
}

void EnterModifiedJulianDay(DateState& s, std::string_view text) {
    const DateState at = StateAtJd(ReadEditDouble(text, 0, 0, false) + kMjdOffset);
    s.day = at.day;
    s.timeOfDay = at.timeOfDay;
}

void EnterGregorianDayOfYear(DateState& s, std::string_view text) { EnterDayOfYear(s, Gregorian(), text, s.gregDayOfYear); }
void EnterJulianDayOfYear(DateState& s, std::string_view text) { EnterDayOfYear(s, Julian(), text, s.julDayOfYear); }

}  // namespace chronel
