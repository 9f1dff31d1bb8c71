/*
 * Turns text typed into the Calendars window into a DayLookup through the given calendar.
 * LookUpTypedDate reads day and year as signed whole numbers and passes them, with the picked
 * month, to ToDayNumber. LookUpNumericText tries ReadCalendarDate first, then the calendar's own
 * written form. A failure quotes the trimmed text in its sentence.
 */
#include "app/core/typed_calendar_date.h"

#include "calendar/calendar_date_text.h"
#include "history/core/written_dates/written_calendar_date.h"
#include "platform/core/trim_space.h"
#include "platform/core/whole_number.h"

#include <cstdint>
#include <optional>

namespace chronel {
namespace {

std::optional<std::int64_t> ReadWhole(std::string_view text) {
    return ReadWholeNumber(TrimSpace(text), NumberSign::PlusOrMinus);
}

std::string Quoted(std::string_view text) { return "'" + std::string(TrimSpace(text)) + "'"; }

}  // namespace

bool TypedAsDayMonthYear(const CalendarSystem& calendar) { return calendar.NumericForm() == "Y-M-D"; }

DayLookup LookUpTypedDate(const CalendarSystem& calendar, std::string_view dayText, int month, bool leapMonth,
                          std::string_view yearText) {
    const auto day = ReadWhole(dayText);
    // Limiting the day to -999..999 keeps the int cast safe. "1000" gives "'1000' is not a day
    // number."; the year is not range-checked here.
    if (!day || *day < -999 || *day > 999) return {std::nullopt, Quoted(dayText) + " is not a day number."};
    const auto year = ReadWhole(yearText);
    if (!year) return {std::nullopt, Quoted(yearText) + " is not a year number."};
    return calendar.ToDayNumber(CalendarDay{*year, month, static_cast<int>(*day), leapMonth});
}

DayLookup LookUpNumericText(const CalendarSystem& calendar, std::string_view text) {
    const CalendarDateParse read = ReadCalendarDate(calendar, text);
    if (read.date) return calendar.ToDayNumber(*read.date);
    // The written form as the row's note shows it ("13.0.0.0.0 4 Ajaw 3 K'ank'in"): its first
    // word names the date, the rest must be what the calendar writes after it.
    const std::string_view trimmed = TrimSpace(text);
    // Text with no space is parsed whole, because find returns npos. Format must give back the
    // trimmed text exactly; otherwise ReadCalendarDate's error is returned.
    if (const auto date = calendar.ParseNumeric(trimmed.substr(0, trimmed.find(' '))); date && calendar.Format(*date) == trimmed)
        return calendar.ToDayNumber(*date);
    return {std::nullopt, read.error};
}

}  // namespace chronel
