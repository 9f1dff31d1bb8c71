#include "calendar/shifted_calendar.h"

#include <algorithm>

namespace chronel {

ShiftedCalendar::ShiftedCalendar(const CalendarSystem& base, int days, std::string key, std::string name)
    : base_(base), days_(days), key_(std::move(key)), name_(std::move(name)) {}

DayNumberRange ShiftedCalendar::Range() const {
    // The base's days moved by the shift, kept inside the program's range.
    const DayNumberRange b = base_.Range();
    const DayNumberRange all = ChronelDayRange();
    return {std::max(all.first, b.first + days_), std::min(all.last, b.last + days_)};
}

DayNumber ShiftedCalendar::ToDayNumberUnchecked(const CalendarDay& date) const {
    // Through the base's checked lookup: the base's range may be narrower than the date's.
    const DayLookup b = base_.ToDayNumber(date);
    return b.day ? *b.day + days_ : Range().last + 1;  // a day outside the range is refused by the caller
}

}  // namespace chronel
