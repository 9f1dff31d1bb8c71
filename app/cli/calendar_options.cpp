/*
 * Turns command-line text into registered calendars and the days their dates name, throwing
 * UsageError with the option's name at the head of each message. CalendarOption looks a key up in
 * the registry and, on a miss, hands every registered key to WithCloseNames for the message. The
 * date readers go from text to a CalendarDay and then through ToDayNumber, so a date that reads
 * but names no day fails with the calendar's own sentence. KeyedDateOption and CalendarListOption
 * build on CalendarOption, so any key they return has been found in the registry.
 */
#include "app/cli/calendar_options.h"

#include <algorithm>

#include "app/cli/arguments.h"
#include "app/cli/city_lookup.h"
#include "calendar/calendar_date_text.h"
#include "calendar_astro/calendar_registry.h"
#include "calendar/indefinite_article.h"
#include "history/core/written_dates/written_calendar_date.h"

namespace chronel {

std::vector<std::string> CalendarKeys() {
    std::vector<std::string> keys;
    for (const CalendarSystem* c : RegisteredCalendars()) keys.emplace_back(c->Key());
    return keys;
}

// A key found by FindCalendar returns at once; otherwise the message lists close registered keys,
// built only on this failing path.
const CalendarSystem& CalendarOption(const std::string& key, std::string_view option) {
    if (const CalendarSystem* c = FindCalendar(key)) return *c;
    throw UsageError(WithCloseNames(std::string(option) + ": unknown calendar '" + key + "' (`chronel calendars` lists them)",
                                    CalendarKeys(), key));
}

// Two stages can fail: reading the text (parsed.error) and finding a day with that date
// (day.problem); either sentence follows the option's name in the message.
DayNumber CalendarDateOption(const CalendarSystem& calendar, const std::string& text, std::string_view option) {
    const CalendarDateParse parsed = ReadCalendarDate(calendar, text);
    if (!parsed.date) throw UsageError(std::string(option) + ": " + parsed.error);
    const DayLookup day = calendar.ToDayNumber(*parsed.date);
    if (!day.day) throw UsageError(std::string(option) + ": " + day.problem);
    return *day.day;
}

// The key is everything before the first colon, so "hebrew" (no colon) or ":5787-10-4" (empty key)
// is refused before any lookup; colons after the first stay part of the date text.
DayNumber KeyedDateOption(const std::string& value, std::string_view option) {
    const std::size_t colon = value.find(':');
    if (colon == std::string::npos || colon == 0)
        throw UsageError(std::string(option) + " needs KEY:DATE, such as hebrew:5787-10-4");
    return NumericDateOption(CalendarOption(value.substr(0, colon), option), value.substr(colon + 1), option);
}

// Unlike CalendarDateOption this reads only the numeric form; the message names the calendar with
// its article and quotes the form it expects.
DayNumber NumericDateOption(const CalendarSystem& calendar, const std::string& text, std::string_view option) {
    const std::optional<CalendarDay> date = calendar.ParseNumeric(text);
    if (!date)
        throw UsageError(std::string(option) + ": '" + text + "' is not " + WithIndefiniteArticle(calendar.Name()) + " date " +
                         std::string(calendar.NumericForm()));
    const DayLookup day = calendar.ToDayNumber(*date);
    if (!day.day) throw UsageError(std::string(option) + ": " + day.problem);
    return *day.day;
}

std::vector<std::string> CalendarListOption(const std::string& value, std::string_view option) {
    std::vector<std::string> keys;
    if (value == "all") return keys;  // empty: every calendar
    std::size_t start = 0;
    // Runs while start <= size, so a trailing comma or an empty value yields one empty key that
    // goes to CalendarOption like any other. Example "hebrew,islamic": comma 6, key "hebrew",
    // start 7; then find gives npos, min gives 14, key "islamic", start 15 ends the loop.
    while (start <= value.size()) {
        const std::size_t comma = std::min(value.find(',', start), value.size());
        const std::string key = value.substr(start, comma - start);
        const CalendarSystem& c = CalendarOption(key, option);
        // Gregorian and Julian are refused by key, with a message that their dates are always
        // shown.
        if (c.Key() == "gregorian" || c.Key() == "julian")
            throw UsageError(std::string(option) + ": the " + key + " date is always shown");
        keys.push_back(key);
        start = comma + 1;
    }
    return keys;
}

}  // namespace chronel
