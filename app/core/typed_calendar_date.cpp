#include "app/core/typed_calendar_date.h"

#include "calendar/calendar_date_text.h"
#include "history/core/written_calendar_date.h"
#include "platform/core/trim_space.h"

#include <cctype>
#include <charconv>
#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

namespace chronel {
namespace {

std::optional<std::int64_t> ReadWhole(std::string_view text) {
    text = TrimSpace(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    std::int64_t v = 0;
    if (text.empty()) return std::nullopt;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return v;
}

std::string Quoted(std::string_view text) { return "'" + std::string(TrimSpace(text)) + "'"; }

// The numeric form split into groups of letters and the separators between them: "Y-Www-D"
// gives groups Y, Www, D and separators "-", "-".
struct FormGroups {
    std::vector<std::string> groups;
    std::vector<std::string> separators;  // separators[i] comes before groups[i]; [0] may be empty
};

FormGroups SplitForm(std::string_view form) {
    FormGroups f;
    std::string separator;
    for (std::size_t i = 0; i < form.size();) {
        if (!std::isalpha(static_cast<unsigned char>(form[i]))) {
            separator += form[i++];
            continue;
        }
        std::size_t end = i;
        while (end < form.size() && std::isalpha(static_cast<unsigned char>(form[end]))) ++end;
        f.separators.push_back(separator);
        f.groups.emplace_back(form.substr(i, end - i));
        separator.clear();
        i = end;
    }
    return f;
}

// A group's value: a group that starts with a capital before small letters ("Www") keeps the
// capital as written and pads the number to as many digits as small letters follow.
std::string GroupText(const std::string& group, std::int64_t value) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    std::string prefix;
    if (group.size() > 1 && std::isupper(static_cast<unsigned char>(group[0])) &&
        std::islower(static_cast<unsigned char>(group[1]))) {
        prefix = group.substr(0, 1);
        if (digits.size() < group.size() - 1) digits.insert(0, group.size() - 1 - digits.size(), '0');
    }
    return prefix + (value < 0 ? "-" : "") + digits;
}

std::optional<std::string> FromFields(const CalendarSystem& calendar, const CalendarDay& date) {
    std::vector<std::int64_t> values;
    for (const CalendarField& f : calendar.Fields(date))
        if (const auto* v = std::get_if<std::int64_t>(&f.value)) values.push_back(*v);
    const FormGroups form = SplitForm(calendar.NumericForm());
    if (form.groups.empty() || form.groups.size() != values.size()) return std::nullopt;
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i) text += form.separators[i] + GroupText(form.groups[i], values[i]);
    return text;
}

}  // namespace

bool TypedAsDayMonthYear(const CalendarSystem& calendar) { return calendar.NumericForm() == "Y-M-D"; }

std::string NumericText(const CalendarSystem& calendar, const CalendarDay& date) {
    // The first of these writings that reads back as the date, each made only when the ones
    // before it did not (the Calendars window asks at every change of day).
    const auto readsBack = [&](const std::string& text) { return calendar.ParseNumeric(text) == date; };
    std::string written = calendar.Format(date);
    if (readsBack(written)) return written;
    if (std::string ymd = std::to_string(date.year) + "-" + std::to_string(date.month) + (date.leapMonth ? "L" : "") + "-" +
                          std::to_string(date.day);
        readsBack(ymd))
        return ymd;
    if (auto fromFields = FromFields(calendar, date); fromFields && readsBack(*fromFields)) return *fromFields;
    // A calendar may give its numeric writing as a text value ("longCount": "13.0.0.0.0"), or
    // begin its written form with it ("13.0.0.0.0 4 Ajaw 3 K'ank'in").
    for (const CalendarField& f : calendar.Fields(date))
        if (const auto* text = std::get_if<std::string>(&f.value); text && readsBack(*text)) return *text;
    if (std::string firstWord = written.substr(0, written.find(' ')); readsBack(firstWord)) return firstWord;
    return written;
}

DayLookup LookUpTypedDate(const CalendarSystem& calendar, std::string_view dayText, int month, bool leapMonth,
                          std::string_view yearText) {
    const auto day = ReadWhole(dayText);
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
    if (const auto date = calendar.ParseNumeric(trimmed.substr(0, trimmed.find(' '))); date && calendar.Format(*date) == trimmed)
        return calendar.ToDayNumber(*date);
    return {std::nullopt, read.error};
}

}  // namespace chronel
