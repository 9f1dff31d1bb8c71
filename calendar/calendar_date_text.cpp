/*
 * Reads a typed date against one calendar. A single word is first tried as the calendar's numeric
 * form; otherwise the first word is the day, the last is the year, and the words between them are
 * the month, given as a number or a name. A month name must match the calendar's names word for
 * word, ignoring ASCII case, or be the only name it begins with, at three characters or more. Each
 * failure returns one sentence naming the text it could not read. A success is not yet checked
 * against the calendar's months, so callers must still check it, for instance with ToDayNumber.
 */
#include "calendar/calendar_date_text.h"

#include <charconv>
#include <vector>

#include "calendar/indefinite_article.h"
#include "platform/core/trim_space.h"
#include "platform/core/whole_number.h"

namespace chronel {
namespace {

// The length cap keeps a number to at most 18 digits, which is below the int64 limit. A leading
// '+' gets one extra character, while a '-' counts among the 18.
std::optional<std::int64_t> Integer(std::string_view text) {
    // At most 18 characters after a '+' (which from_chars took no part in).
    if (text.size() > (!text.empty() && text.front() == '+' ? 19u : 18u)) return std::nullopt;
    return ReadWholeNumber(text, NumberSign::PlusOrMinus);
}

// ASCII only: bytes of 0x80 and above, as in UTF-8 letters, must match exactly.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Words compared one by one, ASCII case ignored, any run of blanks equal to one.
bool SameName(const std::vector<std::string_view>& typed, std::string_view name) {
    // The name is split the same way as the typed text, so "Adar  II" matches "adar ii"; the word
    // counts and each word's length must agree.
    const std::vector<std::string_view> words = SplitDateWords(name);
    if (words.size() != typed.size()) return false;
    for (std::size_t w = 0; w < words.size(); ++w) {
        if (words[w].size() != typed[w].size()) return false;
        for (std::size_t i = 0; i < words[w].size(); ++i)
            if (Lower(words[w][i]) != Lower(typed[w][i])) return false;
    }
    return true;
}

// Bytes of 0x80 and above count as letters, so a UTF-8 month name is treated as a name and not as
// a number.
bool HasLetter(std::string_view text) {
    for (char c : text)
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || static_cast<unsigned char>(c) >= 0x80) return true;
    return false;
}

}  // namespace

CalendarDateParse ParseCalendarDate(const CalendarSystem& calendar, std::string_view text) {
    const std::string name(calendar.Name());
    if (text.size() > kMaxCalendarDateText)
        return {std::nullopt, "The date is longer than " + std::to_string(kMaxCalendarDateText) + " characters."};
    const std::vector<std::string_view> words = SplitDateWords(text);
    if (words.empty()) return {std::nullopt, "No date was given."};
    // A single word that fails the numeric form falls through only when it has a letter and the
    // form is Y-M-D; it then gets the "needs a day, a month and a year" message below. Any other
    // single word gets the numeric-form message.
    if (words.size() == 1) {
        if (auto numeric = calendar.ParseNumeric(words[0])) return {numeric, {}};
        if (!HasLetter(words[0]) || calendar.NumericForm() != "Y-M-D")
            return {std::nullopt, "'" + std::string(words[0]) + "' is not " + WithIndefiniteArticle(name) + " date in the form " +
                                      std::string(calendar.NumericForm()) + " or \"D MONTH Y\"."};
    }
    if (words.size() < 3)
        return {std::nullopt, "A" + WithIndefiniteArticle(name).substr(1) + " date needs a day, a month and a year (\"D MONTH Y\")."};
    const auto day = Integer(words.front());
    // The ±999 bound keeps the cast to int below exact; days the month lacks, such as 0 or 40, are
    // still accepted here.
    if (!day || *day < -999 || *day > 999)
        return {std::nullopt, "'" + std::string(words.front()) + "' is not a day number."};
    const auto year = Integer(words.back());
    if (!year) return {std::nullopt, "'" + std::string(words.back()) + "' is not a year number."};
    // "4 Adar II 5784" gives the month words {"Adar", "II"}.
    const std::vector<std::string_view> monthWords(words.begin() + 1, words.end() - 1);
    CalendarDay date{*year, 0, static_cast<int>(*day), false};
    // A month given by number never sets leapMonth; a leap month can only be reached by name.
    if (monthWords.size() == 1 && !HasLetter(monthWords[0])) {
        const auto month = Integer(monthWords[0]);
        if (!month || *month < -99 || *month > 99)
            return {std::nullopt, "'" + std::string(monthWords[0]) + "' is not a month number."};
        date.month = static_cast<int>(*month);
        return {date, {}};
    }
    const std::vector<CalendarSystem::MonthName> names = calendar.MonthNames();
    for (const CalendarSystem::MonthName& m : names) {
        // Exact names are tried before abbreviations, so a full name wins even when it also begins
        // another name.
        if (SameName(monthWords, m.name)) {
            date.month = m.month;
            date.leapMonth = m.leapMonth;
            return {date, {}};
        }
    }
    // An abbreviation of three letters or more that begins one month's names only ("Feb",
    // "Therm").
    if (monthWords.size() == 1 && monthWords[0].size() >= 3) {
        // Several names of the same month and leap flag count as one match; only names of
        // different months make the abbreviation ambiguous.
        const CalendarSystem::MonthName* only = nullptr;
        bool ambiguous = false;
        for (const CalendarSystem::MonthName& m : names) {
            if (m.name.size() < monthWords[0].size() || !SameName({monthWords[0]}, m.name.substr(0, monthWords[0].size())))
                continue;
            if (only && (only->month != m.month || only->leapMonth != m.leapMonth)) ambiguous = true;
            only = &m;
        }
        if (only && !ambiguous) {
            date.month = only->month;
            date.leapMonth = only->leapMonth;
            return {date, {}};
        }
    }
    // The month words are joined again with single spaces for the message.
    std::string typed;
    for (std::string_view w : monthWords) typed += (typed.empty() ? "" : " ") + std::string(w);
    return {std::nullopt, "'" + typed + "' is not a month of the " + name + " calendar (`chronel calendars` lists them)."};
}

}  // namespace chronel
