#include "history/core/written_dates/written_date_text.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <limits>
#include <unordered_map>
#include <vector>

#include "calendar/calendar_names.h"
#include "calendar/day_numbers.h"
#include "history/core/regions/calendar_codes.h"
#include "history/core/written_dates/month_spellings.h"
#include "platform/core/ascii_case.h"
#include "platform/core/trim_space.h"
#include "platform/core/whole_number.h"

namespace chronel {
namespace {

// A whole number with an optional sign, the whole text; nullopt when it is none or does not
// fit an int.
std::optional<int> WholeNumber(std::string_view text) { return ReadWholeInt(text, NumberSign::PlusOrMinus); }

bool AllDigits(std::string_view s) {
    if (s.empty()) return false;
    for (char ch : s) {
        if (ch < '0' || ch > '9') return false;
    }
    return true;
}

struct YearParse {
    std::optional<int> year;
    std::optional<int> dualYear;
    int dualDigits = 0;
    std::string error;
};

// "1750", "-43", "1750/51", "1750/1751", "1699/00", "II" (a Roman-numbered year).
YearParse ParseYear(std::string_view text) {
    YearParse r;
    if (const auto roman = ReadRomanNumeral(text)) {
        r.year = roman;
        return r;
    }
    const std::size_t slash = text.find('/');
    const std::string_view first = text.substr(0, slash);
    r.year = WholeNumber(first);
    if (!r.year) {
        r.error = "\"" + std::string(first) + "\" is not a year.";
        return r;
    }
    if (slash == std::string_view::npos) return r;
    const std::string_view second = text.substr(slash + 1);
    if (!AllDigits(second)) {
        r.error = "\"" + std::string(text) + "\" is not a dual year such as 1750/51.";
        r.year.reset();
        return r;
    }
    if (*r.year < 1) {
        r.error = "A dual year such as 1750/51 needs a first year of at least 1.";
        r.year.reset();
        return r;
    }
    // The second part replaces as many final digits of the first year as it has; when that
    // gives no later year, it belongs to the next century (1699/00 is 1700, 99/00 is 100).
    // Only a second part of three digits or more as long as the first year is a whole year
    // ("1750/1751"); two digits are always the last two ("99/00" is not 99 and 0).
    const std::string firstDigits = std::to_string(*r.year);
    std::int64_t value = 0;
    r.dualDigits = static_cast<int>(std::min<std::size_t>(second.size(), 12));
    if (second.size() > 2 && second.size() >= firstDigits.size()) {
        const auto parsed = WholeNumber(second);
        if (!parsed) {
            r.error = "\"" + std::string(text) + "\" is not a dual year such as 1750/51.";
            r.year.reset();
            return r;
        }
        value = *parsed;
    } else {
        std::int64_t power = 1;
        for (std::size_t i = 0; i < second.size(); ++i) power *= 10;
        value = *r.year - *r.year % power + *WholeNumber(second);
        if (value <= *r.year) value += power;
    }
    if (value > std::numeric_limits<int>::max()) {
        r.error = "\"" + std::string(text) + "\" is not a dual year such as 1750/51.";
        r.year.reset();
        return r;
    }
    r.dualYear = static_cast<int>(value);
    return r;
}

constexpr std::string_view kEraSuffix = " era";

// The most words a month name has ("jour de la Vertu" has four).
constexpr std::size_t kMaxMonthWords = 5;

// The French Republican calendar's name of its thirteenth month, and its complementary days by
// name, folded (FoldSpelling), from the first ("jour de la Vertu").
constexpr std::string_view kComplementaryMonth = "jours complémentaires";
constexpr std::string_view kComplementaryDays[] = {"jourdelavertu",  "jourdugenie",        "jourdutravail",
                                                   "jourdelopinion", "jourdesrecompenses", "jourdelarevolution"};

// The word "an" or "l'an" before a French Republican year.
bool IsYearWord(std::string_view word) {
    const std::string folded = FoldSpelling(word);
    return folded == "an" || folded == "lan";
}

// words[first .. first + count) joined by single spaces.
std::string JoinWords(const std::vector<std::string_view>& words, std::size_t first, std::size_t count) {
    std::string joined;
    for (std::size_t i = first; i < first + count; ++i) {
        if (i > first) joined += ' ';
        joined += words[i];
    }
    return joined;
}

// Usual short names of the catalogue's eras. "BC" is left out on purpose: a year written
// "44 BC" counts backwards, which no era offset of the catalogue does.
struct EraAlias {
    std::string_view alias;
    std::string_view name;
};
constexpr EraAlias kEraAliases[] = {
    {"AD", "Anno Domini"},       {"A.D.", "Anno Domini"},     {"CE", "Anno Domini"},
    {"C.E.", "Anno Domini"},     {"AM", "Anno Mundi"},        {"A.M.", "Anno Mundi"},
    {"AUC", "Ab Urbe condita"},  {"A.U.C.", "Ab Urbe condita"}, {"Olympic", "Olympic Games Era"},
    {"AH", "Hijri Era"},         {"A.H.", "Hijri Era"}};

struct ComplementaryName {
    int day = 0;            // 1..6
    std::size_t words = 0;  // words of the name
};

// A complementary day named at the start of words ("jour de la Vertu", "Jour du génie").
std::optional<ComplementaryName> ComplementaryDay(const std::vector<std::string_view>& words) {
    if (words.empty() || (words[0].front() != 'j' && words[0].front() != 'J') || FoldSpelling(words[0]) != "jour")
        return std::nullopt;
    for (std::size_t n = 3; n <= 4 && n <= words.size(); ++n) {
        const std::string folded = FoldSpelling(JoinWords(words, 0, n));
        for (std::size_t d = 0; d < std::size(kComplementaryDays); ++d)
            if (folded == kComplementaryDays[d]) return ComplementaryName{static_cast<int>(d) + 1, n};
    }
    return std::nullopt;
}

// The months a month word names, as WrittenDate fields: month (1..12) or monthName.
struct MonthMeaning {
    int month = 0;
    std::string monthName;
};

std::vector<MonthMeaning> MonthMeanings(std::string_view text, std::span<const std::string, 12> monthNames) {
    std::vector<MonthMeaning> meanings;
    text = TrimSpace(text);
    if (const auto month = ParseMonth(text, monthNames)) return {{*month, {}}};
    if (IsNamedCalendarMonth(text)) meanings.push_back({0, std::string(text)});
    // The catalogue: only for a word that is no English month, so that plain dates never load it.
    for (const MonthSpelling& m : SharedMonthSpellings().Find(text)) {
        MonthMeaning meaning = m.calendarKey == "julian" ? MonthMeaning{m.month, {}} : MonthMeaning{0, m.name};
        const bool known = std::any_of(meanings.begin(), meanings.end(), [&](const MonthMeaning& k) {
            return k.month == meaning.month && EqualIgnoringAsciiCase(k.monthName, meaning.monthName);
        });
        if (!known) meanings.push_back(std::move(meaning));
    }
    return meanings;
}

// A run of words that names a month. No run in which a word but the first begins with a digit
// or a sign (a year) does, so that a date with its era ("10 February 1750 AD", "10 February
// 1750 Anno Domini") never loads the catalogue for "February 1750".
bool NamesAMonth(std::string_view text, std::span<const std::string, 12> monthNames) {
    for (std::size_t space = text.find(' '); space != std::string_view::npos; space = text.find(' ', space + 1)) {
        const char next = space + 1 < text.size() ? text[space + 1] : '\0';
        if ((next >= '0' && next <= '9') || next == '-' || next == '+') return false;
    }
    return ParseMonth(text, monthNames) || IsNamedCalendarMonth(text) || !SharedMonthSpellings().Find(text).empty();
}

// The sentence for a month word no reader knows, with the closest names the catalogue and the
// calendars know.
std::string NotAMonth(std::string_view typed) {
    std::string s = "\"" + std::string(typed) + "\" is not a month: give its name, an abbreviation such as Feb, or 1 to 12.";
    // A list of dates repeats its faults: the closest names of the last words refused are kept
    // (per thread, a few hundred at most), so that a batch pays for each word once.
    thread_local std::unordered_map<std::string, std::vector<std::string>> recent;
    if (recent.size() > 256) recent.clear();
    auto [entry, added] = recent.try_emplace(std::string(typed));
    if (added) entry->second = SharedMonthSpellings().Closest(typed, 3);
    const std::vector<std::string>& close = entry->second;
    for (std::size_t i = 0; i < close.size(); ++i)
        s += (i == 0 ? " Did you mean \"" : i + 1 == close.size() ? "\" or \"" : "\", \"") + close[i];
    if (!close.empty()) s += "\"?";
    return s;
}

}  // namespace

std::string_view WithoutOrdinalEnding(std::string_view day) {
    std::size_t digits = 0;
    while (digits < day.size() && day[digits] >= '0' && day[digits] <= '9') ++digits;
    if (digits == 0 || digits == day.size()) return day;
    const std::string ending = AsciiLowered(day.substr(digits));
    for (std::string_view e : {"er", "re", "st", "nd", "rd", "th"})
        if (ending == e) return day.substr(0, digits);
    return day;
}

std::optional<int> ParseMonth(std::string_view text, std::span<const std::string, 12> monthNames) {
    text = TrimSpace(text);
    if (AllDigits(text)) {
        const auto n = WholeNumber(text);
        if (n && *n >= 1 && *n <= 12) return *n;
        return std::nullopt;
    }
    if (!text.empty() && text.back() == '.') text.remove_suffix(1);
    for (std::size_t i = 0; i < 12; ++i) {
        const std::string_view name = monthNames[i];
        if (EqualIgnoringAsciiCase(text, name)) return static_cast<int>(i) + 1;
    }
    static constexpr std::string_view kAbbreviations[12] = {"jan", "feb", "mar", "apr", "may", "jun",
                                                            "jul", "aug", "sep", "oct", "nov", "dec"};
    for (std::size_t i = 0; i < 12; ++i) {
        if (EqualIgnoringAsciiCase(text, kAbbreviations[i])) return static_cast<int>(i) + 1;
    }
    if (EqualIgnoringAsciiCase(text, "sept")) return 9;
    return std::nullopt;
}

std::optional<int> FindEraByName(std::span<const CEra> eras, std::string_view text) {
    text = TrimSpace(text);
    if (text.empty()) return std::nullopt;
    for (const EraAlias& a : kEraAliases) {
        if (EqualIgnoringAsciiCase(text, a.alias)) {
            text = a.name;
            break;
        }
    }
    for (std::size_t i = 0; i < eras.size(); ++i) {
        std::string_view name = eras[i].m_name;
        if (EqualIgnoringAsciiCase(text, name)) return static_cast<int>(i);
        if (name.size() > kEraSuffix.size() && EqualIgnoringAsciiCase(name.substr(name.size() - kEraSuffix.size()), kEraSuffix)) {
            name.remove_suffix(kEraSuffix.size());
            if (EqualIgnoringAsciiCase(text, name)) return static_cast<int>(i);
        }
    }
    return std::nullopt;
}

std::optional<int> ParseWeekday(std::string_view text) {
    text = TrimSpace(text);
    for (std::size_t i = 0; i < g_dayNames.size(); ++i) {
        if (EqualIgnoringAsciiCase(text, g_dayNames[i]) || EqualIgnoringAsciiCase(text, g_dayNames[i].substr(0, 3))) {
            return static_cast<int>(i);
        }
    }
    return std::nullopt;
}

int WeekdayOf(double jd) {
    const CalendarDate g = JDToGregorian(jd);
    return DayOfWeek(g.day, g.month, g.year);
}

WrittenDateParse ParseWrittenDate(std::string_view text, std::span<const CEra> eras,
                                  std::span<const std::string, 12> monthNames) {
    const std::vector<std::string_view> words = SplitWords(text);
    // A complementary day of the French Republic by its name stands for day and month.
    if (const auto complementary = ComplementaryDay(words)) {
        std::vector<std::string_view> rest(words.begin() + static_cast<std::ptrdiff_t>(complementary->words), words.end());
        if (rest.size() >= 2 && IsYearWord(rest.front())) rest.erase(rest.begin());
        if (!rest.empty()) {
            const std::string_view yearWord = rest.front();
            std::string_view era;
            if (rest.size() > 1) era = TrimSpace(text.substr(static_cast<std::size_t>(rest[1].data() - text.data())));
            return ParseWrittenFields(std::to_string(complementary->day), kComplementaryMonth, yearWord, era, eras,
                                      monthNames);
        }
    }
    if (words.size() < 3) {
        WrittenDateParse r;
        r.error = "\"" + std::string(TrimSpace(text)) + "\" is not a date written as day, month and year, such as 10 February 1750.";
        return r;
    }
    // A month name may be several words ("Dhu al-Qa'da", "Adar I", "Teşrin-i evvel"): the
    // longest run of words after the day that names a month, so that "Adar I 5784" is not read
    // as Adar of the year I. One word when no run does, for the sentence that says why.
    // (Only after a day: a text that begins otherwise, a phrase or a Roman date, costs nothing here.)
    std::size_t monthWords = 1;
    const bool day = WholeNumber(WithoutOrdinalEnding(words[0])).has_value();
    const std::size_t longest = day ? std::min<std::size_t>(kMaxMonthWords, words.size() - 2) : 1;
    for (std::size_t n = longest; n >= 2; --n) {
        if (NamesAMonth(JoinWords(words, 1, n), monthNames)) {
            monthWords = n;
            break;
        }
    }
    const std::string month = JoinWords(words, 1, monthWords);
    std::size_t yearAt = 1 + monthWords;
    // "an II", "l'an II": the French Republic's year.
    if (words.size() > yearAt + 1 && IsYearWord(words[yearAt])) ++yearAt;
    const std::string_view yearWord = words[yearAt];
    // The era: the rest of the text as typed, from its first word.
    std::string_view era;
    if (words.size() > yearAt + 1) {
        const std::string_view first = words[yearAt + 1];
        era = TrimSpace(text.substr(static_cast<std::size_t>(first.data() - text.data())));
    }
    return ParseWrittenFields(words[0], month, yearWord, era, eras, monthNames);
}

WrittenDateParse ParseWrittenFields(std::string_view dayText, std::string_view monthText, std::string_view yearText,
                                    std::string_view eraText, std::span<const CEra> eras,
                                    std::span<const std::string, 12> monthNames) {
    WrittenDateParse r;
    dayText = TrimSpace(dayText);
    yearText = TrimSpace(yearText);
    eraText = TrimSpace(eraText);
    const auto day = WholeNumber(WithoutOrdinalEnding(dayText));
    if (!day || *day < 1 || *day > 31) {
        r.error = "\"" + std::string(dayText) + "\" is not a day of the month (1 to 31).";
        return r;
    }
    const std::vector<MonthMeaning> months = MonthMeanings(monthText, monthNames);
    if (months.empty()) {
        r.error = NotAMonth(TrimSpace(monthText));
        return r;
    }
    const YearParse year = ParseYear(yearText);
    if (!year.year) {
        r.error = year.error;
        return r;
    }
    WrittenDate w;
    w.day = *day;
    w.month = months.front().month;
    w.monthName = months.front().monthName;
    // A month of the Julian and Gregorian calendars given by its name, not its number.
    w.monthNamed = w.month != 0 && !AllDigits(TrimSpace(monthText));
    w.year = *year.year;
    w.dualYear = year.dualYear;
    w.dualDigits = year.dualDigits;
    if (!eraText.empty()) {
        w.era = FindEraByName(eras, eraText);
        if (!w.era) {
            r.error = "\"" + std::string(eraText) + "\" is not an era.";
            return r;
        }
    }
    for (std::size_t i = 1; i < months.size(); ++i) {
        WrittenDate other = w;
        other.month = months[i].month;
        other.monthName = months[i].monthName;
        r.otherMeanings.push_back(std::move(other));
    }
    r.date = w;
    return r;
}

std::string FormatWrittenDate(const WrittenDate& w, std::span<const std::string, 12> monthNames) {
    std::string s = std::to_string(w.day) + " ";
    if (!w.monthName.empty()) {
        s += w.monthName;
    } else {
        s += (w.month >= 1 && w.month <= 12) ? monthNames[static_cast<std::size_t>(w.month) - 1] : std::to_string(w.month);
    }
    return s + " " + WrittenYearText(w);
}

std::string WrittenYearText(const WrittenDate& w) {
    std::string s = std::to_string(w.year);
    if (!w.dualYear) return s;
    const std::string second = std::to_string(*w.dualYear);
    if (w.dualDigits > 0) {
        // As read: the last dualDigits digits, with the zeros the document wrote ("1699/00").
        const auto digits = static_cast<std::size_t>(w.dualDigits);
        if (digits <= second.size()) return s + "/" + second.substr(second.size() - digits);
        return s + "/" + std::string(digits - second.size(), '0') + second;
    }
    // The usual short form, "1750/51", "1699/00", when the second year is the next one.
    if (w.year >= 10 && std::int64_t{*w.dualYear} == std::int64_t{w.year} + 1) {
        const int lastTwo = *w.dualYear % 100;
        return s + (lastTwo < 10 ? "/0" : "/") + std::to_string(lastTwo);
    }
    return s + "/" + second;
}

std::string FormatLocalDate(const LocalDate& local, std::span<const std::string, 12> monthNames) {
    if (!local.HasDate()) return std::string();
    const std::string month = LocalMonthText(local, monthNames);
    if (month.empty()) return std::string();
    return std::to_string(local.day) + " " + month + " " + LocalYearText(local);
}

namespace written_date_text {

std::string NoSuchMonth(int month) { return "There is no month " + std::to_string(month) + "; months run from 1 to 12."; }

std::string NoSuchDay(int day, int month, std::span<const std::string, 12> monthNames) {
    if (day < 1) return "Days of the month are counted from 1.";
    const std::string& name = monthNames[static_cast<std::size_t>(month) - 1];
    if (day > 31) return "No month has " + std::to_string(day) + " days.";
    return name + " never has " + std::to_string(day) + " days, so there is no " + std::to_string(day) + " " +
           name + ".";
}

std::string UnknownRegion(std::string_view name) { return "There is no region named \"" + std::string(name) + "\"."; }

std::string NoHistory(std::string_view region) {
    return "No calendar history is loaded for " + std::string(region) + ".";
}

std::string UnknownEra(int era) { return "There is no era number " + std::to_string(era) + "."; }

std::string EraNotUsed(std::string_view region, std::string_view eraName) {
    return std::string(region) + " never counted years in the " + std::string(eraName) + ".";
}

std::string BadDualYear(const WrittenDate& w) {
    return "In the dual year " + WrittenYearText(w) + " the second number must be the year counted from 1 January, " +
           std::to_string(std::int64_t{w.year} + 1) + ".";
}

std::string NotADualDate(std::string_view written, std::string_view region, std::string_view plain,
                         const CYearStyle* style, std::span<const std::string, 12> monthNames) {
    std::string s = std::string(written) + " is not a dual date: in " + std::string(region) + " " + std::string(plain) +
                    " was written in the ";
    if (style == nullptr) return s + "Gregorian calendar, whose year begins on 1 January.";
    s += style->m_name;
    if (style->m_startMonth == 1 && style->m_startDay == 1) return s + ", whose year begins on 1 January.";
    if (!StyleHasDualYears(*style)) return s + ", whose year begins before the January year and is not written double.";
    // The last day before the style's new year, when the two counts of the year still differ.
    const CalendarDate eve = JDToJulian(JulianToJD(style->m_startDay, style->m_startMonth, 1001) - 1.0);
    return s + ", where the two counts of the year differ only from 1 January to " + std::to_string(eve.day) + " " +
           monthNames[static_cast<std::size_t>(eve.month) - 1] + ".";
}

std::string ReformGap(std::string_view region, std::string_view lastJulian, std::string_view firstGregorian) {
    return "In " + std::string(region) + " the day after " + std::string(lastJulian) + " was " +
           std::string(firstGregorian) + ".";
}

std::string MonthTooShort(std::string_view region, std::string_view month, std::string_view writtenYear,
                          std::string_view reckoning, std::int64_t countedYear, int days, std::string_view calendar,
                          bool commonFebruary) {
    const std::string written = std::string(month) + " " + std::string(writtenYear);
    const std::string length = " had only " + std::to_string(days) + " days";
    if (reckoning.empty()) {
        return "In " + std::string(region) + " " + written + length + ": the " + std::string(calendar) +
               " calendar was in force.";
    }
    // The written year is not the calendar's: say which year of the calendar the month fell in.
    const std::string counted = std::string(month) + " " + std::to_string(countedYear);
    return "In " + std::string(region) + " " + written + " (" + std::string(reckoning) + ") was " + counted + " of the " +
           std::string(calendar) + " calendar" + (commonFebruary ? ", not a leap year, and" : ", which") + length + ".";
}

std::string NoMonthInRegion(std::string_view region, std::string_view month) {
    return "\"" + std::string(month) + "\" is no month of the calendars " + std::string(region) + " used.";
}

std::string YearCutShort(std::string_view region, int year, std::string_view styleName, std::string_view first,
                         std::string_view last, std::string_view dayAndMonth) {
    return "In " + std::string(region) + " the year " + std::to_string(year) + " (" + std::string(styleName) +
           ") ran from " + std::string(first) + " to " + std::string(last) + ", so it had no " +
           std::string(dayAndMonth) + ".";
}

std::string NotWrittenThen(std::string_view region, std::string_view written, bool gregorian,
                           std::string_view eraName, std::string_view styleName, std::string_view first,
                           std::string_view last) {
    std::string s = "In " + std::string(region) + " no day was written " + std::string(written) + ": ";
    if (gregorian) {
        s += "the Gregorian calendar was in force there from " + std::string(first);
    } else {
        s += "years were counted there in the " + std::string(eraName) + " (" + std::string(styleName) + ") from " +
             std::string(first);
    }
    if (!last.empty()) s += " to " + std::string(last);
    return s + ".";
}

std::string BeforeHistory(std::string_view region, std::string_view firstDay, std::string_view written) {
    return "The calendar history of " + std::string(region) + " begins on " + std::string(firstDay) + "; " +
           std::string(written) + " lies before it.";
}

std::string OutsideRange(std::string_view written) {
    return "Days are kept from 1 March 4801 BC to 31 December 1000000 (Gregorian); " + std::string(written) +
           " lies outside.";
}

}  // namespace written_date_text

}  // namespace chronel
