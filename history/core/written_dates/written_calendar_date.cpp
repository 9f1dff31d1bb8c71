/*
 * Reads a date typed for one calendar: ParseCalendarDate is tried on the raw text first, and on
 * failure the words are rewritten step by step towards "day month year" and parsed again. The
 * steps run in a fixed order: special forms for the Mayan and Chinese calendars, removal of a
 * trailing era mark, the French Republic's named complementary days, moving a leading month after
 * the day, dropping "of", "an" and Roman-numeral years, then mapping the month words through the
 * shared spelling catalogue. When the second parse also fails, the first parse's error is returned
 * with up to three close month spellings appended.
 */
#include "history/core/written_dates/written_calendar_date.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

#include "calendar_astro/calendar_registry.h"
#include "history/core/regions/local_date.h"
#include "history/core/written_dates/month_spellings.h"
#include "history/core/written_dates/written_date_text.h"
#include "platform/core/trim_space.h"

namespace chronel {
namespace {

// Words [from, to) joined with single spaces; an empty range gives an empty string.
std::string Joined(const std::vector<std::string>& words, std::size_t from, std::size_t to) {
    std::string s;
    for (std::size_t i = from; i < to; ++i) s += (i > from ? " " : "") + words[i];
    return s;
}

// ASCII digits only; other Unicode digits are not counted.
bool HasDigit(std::string_view w) {
    return std::any_of(w.begin(), w.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool AllDigits(std::string_view w) {
    return !w.empty() && std::all_of(w.begin(), w.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Era marks written after the year, folded (FoldSpelling), with the calendars whose years they
// mark. AM is Anno Mundi in the Hebrew calendar and Anno Martyrum in the Coptic.
struct EraMark {
    std::string_view folded;
    std::string_view keys[3];
};
// Unused key slots stay empty and are skipped by MarksCalendar; marks are stored already folded,
// so FindEraMark compares folded words.
constexpr EraMark kEraMarks[] = {
    {"ah", {"islamic", "ummAlQura"}},  {"\xD9\x87\xD9\x80", {"islamic", "ummAlQura"}},  // هـ
    {"ap", {"persian"}},               {"sh", {"persian"}},
    {"hs", {"persian"}},               {"be", {"bahai"}},
    {"ec", {"ethiopic"}},              {"am", {"hebrew", "coptic"}},
    {"ad", {"gregorian", "julian"}},   {"ce", {"gregorian", "julian"}},
    {"se", {"indian"}},                {"saka", {"indian"}},
};

const EraMark* FindEraMark(std::string_view word) {
    const std::string folded = FoldSpelling(word);
    for (const EraMark& m : kEraMarks)
        if (m.folded == folded) return &m;
    return nullptr;
}

bool MarksCalendar(const EraMark& mark, std::string_view key) {
    for (std::string_view k : mark.keys)
        if (!k.empty() && k == key) return true;
    return false;
}

// The catalogue key whose months a calendar uses: "julian" for the twelve of the Julian and
// Gregorian calendars and their variants, else the calendar's own key.
std::string SpellingKey(const CalendarSystem& calendar) {
    const std::vector<CalendarSystem::MonthName> names = calendar.MonthNames();
    // A calendar whose first month is "January" shares the catalogue's julian spellings.
    if (!names.empty() && names.front().name == "January") return "julian";
    return std::string(calendar.Key());
}

// "Day 5 of month 11, year 43 of cycle 78 (bingwu)", "Day 1 of leap month 4, ...": the
// Chinese calendar's written form.
std::optional<CalendarDay> ChineseWrittenForm(const std::vector<std::string>& w) {
    // Day D of [leap] month M year Y of cycle C [(name)]
    std::size_t i = 0;
    // Each step consumes one word only on a match, so failed optional words such as "leap" leave i
    // in place.
    const auto word = [&](std::string_view expected) {
        if (i < w.size() && FoldSpelling(w[i]) == expected) {
            ++i;
            return true;
        }
        return false;
    };
    const auto number = [&](std::int64_t& out) {
        // At most nine digits, so from_chars always fits the value in int64_t.
        if (i >= w.size() || !AllDigits(w[i]) || w[i].size() > 9) return false;
        std::from_chars(w[i].data(), w[i].data() + w[i].size(), out);
        ++i;
        return true;
    };
    std::int64_t day = 0, month = 0, year = 0, cycle = 0;
    if (!word("day") || !number(day) || !word("of")) return std::nullopt;
    const bool leap = word("leap");
    if (!word("month") || !number(month) || !word("year") || !number(year) || !word("of") || !word("cycle") ||
        !number(cycle))
        return std::nullopt;
    // After the cycle only one word may remain, and it must begin with "(", so a two-word cycle
    // name is refused.
    if (i + 1 < w.size() || (i < w.size() && w[i].front() != '(')) return std::nullopt;
    if (year < 1 || year > 60 || month < 1 || month > 12 || day < 1 || day > 30) return std::nullopt;
    // Years run on through the cycles: cycle 78, year 43 gives 60 × 77 + 43 = 4663.
    return CalendarDay{60 * (cycle - 1) + year, static_cast<int>(month), static_cast<int>(day), leap};
}

std::string_view JourName(std::size_t day) {
    static constexpr std::string_view kNames[] = {"jourdelavertu",  "jourdugenie",        "jourdutravail",
                                                  "jourdelopinion", "jourdesrecompenses", "jourdelarevolution"};
    // d in 0..5 is complementary day d + 1, which the caller writes as month 13.
    return kNames[day];
}

}  // namespace

CalendarDateParse ReadCalendarDate(const CalendarSystem& calendar, std::string_view text) {
    CalendarDateParse first = ParseCalendarDate(calendar, text);
    // Text longer than kMaxCalendarDateText is never rewritten; the first result stands.
    if (first.date || text.size() > kMaxCalendarDateText) return first;
    std::vector<std::string> w;
    for (const std::string_view word : SplitDateWords(text)) w.emplace_back(word);
    if (w.empty()) return first;
    const std::string_view key = calendar.Key();

    // A Long Count and its Calendar Round.
    if (key == "mayan" && w.size() > 1) {
        if (const auto longCount = calendar.ParseNumeric(w[0])) {
            const std::string own = calendar.Format(*longCount);
            // The Calendar Round is the calendar's own formatting after its first space; with no
            // space, npos + 1 wraps to 0 and the whole text is used.
            const std::string round = own.substr(std::min(own.size(), own.find(' ') + 1));
            if (FoldSpelling(Joined(w, 1, w.size())) == FoldSpelling(round)) return {longCount, {}};
            return {std::nullopt, "The Long Count " + w[0] + " falls on " + round + ", not on " + Joined(w, 1, w.size()) + "."};
        }
    }
    if (key == "chinese") {
        if (const auto chinese = ChineseWrittenForm(w)) return {chinese, {}};
    }
    // The era mark after the year: the calendar's own is left out, another's refused.
    if (w.size() >= 2) {
        if (const EraMark* mark = FindEraMark(w.back())) {
            if (!MarksCalendar(*mark, key)) {
                // The mark's first calendar names its owner; an unregistered key is quoted as
                // written.
                const CalendarSystem* owner = FindCalendar(mark->keys[0]);
                return {std::nullopt, "\"" + w.back() + "\" marks years of the " +
                                          std::string(owner ? owner->Name() : mark->keys[0]) + " calendar, not of the " +
                                          std::string(calendar.Name()) + " calendar."};
            }
            // The calendar's own era mark adds nothing, so it is dropped before the day and month
            // are read.
            w.pop_back();
        }
    }
    if (!w.empty() && FoldSpelling(w.front()) == "the") w.erase(w.begin());
    // A complementary day of the French Republic by its name.
    if (key == "frenchRepublican" && !w.empty() && FoldSpelling(w.front()) == "jour") {
        bool named = false;
        // A name of three or four words must be followed by at least one more word (the year):
        // "Jour du travail an II" becomes "3 13 an II".
        for (std::size_t n = 3; n <= 4 && n < w.size() && !named; ++n) {
            const std::string folded = FoldSpelling(Joined(w, 0, n));
            for (std::size_t d = 0; d < 6 && !named; ++d) {
                if (folded != JourName(d)) continue;
                w.erase(w.begin(), w.begin() + static_cast<std::ptrdiff_t>(n));
                w.insert(w.begin(), {std::to_string(d + 1), "13"});
                named = true;
            }
        }
    }
    // The month first: "Yekatit 12 1929", "February 10, 1750".
    if (w.size() >= 3 && !HasDigit(w.front())) {
        for (std::size_t i = 1; i + 1 < w.size(); ++i) {
            if (!HasDigit(w[i])) continue;
            std::string day = w[i];
            w.erase(w.begin() + static_cast<std::ptrdiff_t>(i));
            w.insert(w.begin(), std::move(day));
            break;
        }
    }
    if (w.empty()) return first;
    w.front() = std::string(WithoutOrdinalEnding(w.front()));
    // Only with more than three words, so a bare "5 of 1750" keeps its "of" and fails as it was
    // written.
    if (w.size() > 3 && FoldSpelling(w[1]) == "of") w.erase(w.begin() + 1);
    // "an II", "l'an II"; the Republic's years in Roman numerals.
    if (w.size() > 3) {
        const std::string an = FoldSpelling(w[w.size() - 2]);
        // "an" or "l'an" directly before the year is dropped, leaving the year (often Roman) last.
        if (an == "an" || an == "lan") w.erase(w.end() - 2);
    }
    if (w.size() >= 3) {
        // Only the last word is read as a Roman numeral, so "12 Brumaire II" becomes "12 Brumaire
        // 2".
        if (const auto roman = ReadRomanNumeral(w.back())) w.back() = std::to_string(*roman);
    }
    // The month's words by the catalogue.
    if (w.size() >= 3) {
        const std::string spellingKey = SpellingKey(calendar);
        // The words between the day and the year are looked up as one spelling; the first meaning
        // for this calendar's key wins, e.g. "12 Teveth 5600" becomes "12 Tevet 5600", and julian
        // meanings become a month number.
        for (const MonthSpelling& m : SharedMonthSpellings().Find(Joined(w, 1, w.size() - 1))) {
            if (m.calendarKey != spellingKey) continue;
            const std::string day = w.front(), year = w.back();
            w = {day, m.calendarKey == "julian" ? std::to_string(m.month) : m.name, year};
            break;
        }
    }
    CalendarDateParse second = ParseCalendarDate(calendar, Joined(w, 0, w.size()));
    if (second.date) return second;
    // Suggestions go on the first parse's error; for three they read ' Did you mean "A", "B" or
    // "C"?', for two ' Did you mean "A" or "B"?'.
    if (w.size() >= 3 && !AllDigits(w[1])) {
        const std::vector<std::string> close = SharedMonthSpellings().Closest(Joined(w, 1, w.size() - 1), 3);
        for (std::size_t i = 0; i < close.size(); ++i)
            first.error += (i == 0 ? " Did you mean \"" : i + 1 == close.size() ? "\" or \"" : "\", \"") + close[i];
        if (!close.empty()) first.error += "\"?";
    }
    // The error of the untouched text is returned, not that of the rewritten one.
    return first;
}

}  // namespace chronel
