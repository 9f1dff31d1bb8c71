/*
 * Converts between day numbers and the Long Count and writes each day's Long Count, Tzolk'in and
 * Haab'. A day is stored as tuns, uinal and kin counted from the correlation's zero. Every writing
 * starts from days since the zero, either DaysFromZero or n minus kCorrelation, and reduces it
 * with floor division and remainders. Because of that, days before the zero keep non-negative
 * lower places. ParseNumeric folds the five written places back into tuns. The Written template
 * turns any Append function into a function that returns a new string.
 */
#include "calendar/mayan_calendar.h"

#include <array>
#include <charconv>

#include "calendar/day_numbers.h"
#include "platform/core/whole_number.h"

namespace chronel {
namespace {

constexpr DayNumber kCorrelation = 584283;  // JDN of the Long Count's zero (GMT)
constexpr std::int64_t kKinsPerUinal = 20;
constexpr std::int64_t kUinalsPerTun = 18;
constexpr std::int64_t kDaysPerTun = 360;
constexpr std::int64_t kDaysPerKatun = 7200;
constexpr std::int64_t kDaysPerBaktun = 144000;

// Day and month names in the modern orthography of Maya studies (K'an, not Kan; Kumk'u, not
// Cumku).
const std::array<const char*, 20> kTzolkinNames = {"Imix",  "Ik'",    "Ak'bal", "K'an", "Chikchan", "Kimi",   "Manik'",
                                                   "Lamat", "Muluk",  "Ok",     "Chuwen", "Eb",     "Ben",    "Ix",
                                                   "Men",   "Kib'",   "Kab'an", "Etz'nab'", "Kawak", "Ajaw"};
const std::array<const char*, 19> kHaabMonths = {"Pop", "Wo'",     "Sip",   "Sotz'", "Sek",  "Xul", "Yaxk'in",
                                                 "Mol", "Ch'en",   "Yax",   "Sak'",  "Keh",  "Mak", "K'ank'in",
                                                 "Muwan", "Pax",   "K'ayab", "Kumk'u", "Wayeb'"};

// At the zero the Tzolk'in stood at 4 Ajaw (number 4, name 19 counted from Imix = 0) and the
// Haab' at 8 Kumk'u (day 8 of month 17 counted from Pop = 0: 348 days into the Haab').
constexpr std::int64_t kTzolkinNumberAtZero = 4;
constexpr std::int64_t kTzolkinNameAtZero = 19;
constexpr std::int64_t kHaabDayAtZero = 17 * 20 + 8;

// Tuns are kept within this magnitude so that tuns * 360 stays far inside 64 bits.
constexpr std::int64_t kTunLimit = 4000000000000000LL;

// Expects month in 0..17 and day in 0..19. For example, 13.0.0.0.0 is 5200 tuns, which is 1 872
// 000 days.
std::int64_t DaysFromZero(const CalendarDay& d) { return d.year * kDaysPerTun + d.month * kKinsPerUinal + d.day; }

void AppendNumber(std::string& out, std::int64_t value) {
    char digits[24];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

// The three writings of a day `days` after the zero, each appended to `out` (Format writes all
// three into one string for every day shown).
void AppendTzolkin(std::string& out, std::int64_t days) {
    // Subtracting 1 and adding 1 keeps the number in 1..13 rather than 0..12. For 13.0.0.0.0,
    // (1872000 + 3) mod 13 = 3, plus 1 gives 4.
    AppendNumber(out, FloorRem(days + kTzolkinNumberAtZero - 1, 13) + 1);
    out += ' ';
    // For 13.0.0.0.0, (1872000 + 19) mod 20 = 19, which is Ajaw.
    out += kTzolkinNames[static_cast<std::size_t>(FloorRem(days + kTzolkinNameAtZero, 20))];
}

void AppendHaab(std::string& out, std::int64_t days) {
    // Position runs from 0 to 364. With 20-day months, position / 20 is the month and position %
    // 20 the day, so 360..364 become Wayeb' days 0..4. For 13.0.0.0.0, (1872000 + 348) mod 365 =
    // 263, which is day 3 of month 13, K'ank'in.
    const std::int64_t position = FloorRem(days + kHaabDayAtZero, 365);
    AppendNumber(out, position % 20);
    out += ' ';
    out += kHaabMonths[static_cast<std::size_t>(position / 20)];
}

void AppendLongCount(std::string& out, std::int64_t days) {
    // FloorDiv makes the baktun negative before the zero and leaves rest in 0..143999, so the
    // lower places can use plain / and %. For example, days -1 gives baktun -1 and rest 143999,
    // then 19, 19, 17 and 19.
    const std::int64_t baktun = FloorDiv(days, kDaysPerBaktun);
    std::int64_t rest = days - baktun * kDaysPerBaktun;
    const std::int64_t katun = rest / kDaysPerKatun;
    rest %= kDaysPerKatun;
    const std::int64_t tun = rest / kDaysPerTun;
    rest %= kDaysPerTun;
    for (const std::int64_t place : {baktun, katun, tun, rest / kKinsPerUinal}) {
        AppendNumber(out, place);
        out += '.';
    }
    AppendNumber(out, rest % kKinsPerUinal);
}

// The append function is a template argument, so each Written instance returns one writing as its
// own string.
template <void (*Append)(std::string&, std::int64_t)>
std::string Written(std::int64_t days) {
    std::string out;
    Append(out, days);
    return out;
}

std::optional<std::int64_t> ReadPlace(std::string_view text, bool signAllowed, std::int64_t limit) {
    if (text.size() > 13) return std::nullopt;
    // Only the baktun may carry a minus sign. The bounds exclude limit itself, so katun and tun
    // stay below 20, the uinal below 18 and the kin below 20.
    return ReadWholeNumber(text, signAllowed ? NumberSign::MinusOnly : NumberSign::None, -limit + 1, limit - 1);
}

}  // namespace

std::vector<CalendarMonth> MayanCalendar::MonthsOf(std::int64_t year) const {
    std::vector<CalendarMonth> uinals;
    // A year at or beyond kTunLimit in magnitude has no uinals.
    if (year <= -kTunLimit || year >= kTunLimit) return uinals;
    uinals.reserve(kUinalsPerTun);
    for (int u = 0; u < kUinalsPerTun; ++u) uinals.push_back({u, false, kKinsPerUinal, 0, "uinal " + std::to_string(u)});
    return uinals;
}

std::vector<CalendarSystem::MonthName> MayanCalendar::MonthNames() const {
    std::vector<MonthName> names;
    for (int u = 0; u < kUinalsPerTun; ++u) names.push_back({u, false, "uinal " + std::to_string(u)});
    // The second spelling, winal, repeats the same numbers, giving 36 names in all.
    for (int u = 0; u < kUinalsPerTun; ++u) names.push_back({u, false, "winal " + std::to_string(u)});
    return names;
}

std::string MayanCalendar::DayName(DayNumber n) const { return Written<AppendTzolkin>(n - kCorrelation); }

CalendarDay MayanCalendar::FromDayNumber(DayNumber n) const {
    const std::int64_t days = n - kCorrelation;
    // Floor division keeps the uinal and kin non-negative. For example, n = kCorrelation - 1 gives
    // tun -1, 359 days into it, which is uinal 17, kin 19.
    const std::int64_t inTun = FloorRem(days, kDaysPerTun);
    return {FloorDiv(days, kDaysPerTun), static_cast<int>(inTun / kKinsPerUinal), static_cast<int>(inTun % kKinsPerUinal), false};
}

DayNumber MayanCalendar::ToDayNumberUnchecked(const CalendarDay& d) const { return kCorrelation + DaysFromZero(d); }

std::string MayanCalendar::Format(const CalendarDay& d) const {
    const std::int64_t days = DaysFromZero(d);
    std::string text;
    text.reserve(48);  // "13.0.0.0.0 4 Ajaw 3 K'ank'in": 28 characters; far years a few more
    AppendLongCount(text, days);
    text += ' ';
    AppendTzolkin(text, days);
    text += ' ';
    AppendHaab(text, days);
    return text;
}

std::string MayanCalendar::FormatNumeric(const CalendarDay& d) const { return Written<AppendLongCount>(DaysFromZero(d)); }

std::vector<CalendarField> MayanCalendar::Fields(const CalendarDay& d) const {
    const std::int64_t days = DaysFromZero(d);
    return {{"longCount", Written<AppendLongCount>(days)}, {"tzolkin", Written<AppendTzolkin>(days)}, {"haab", Written<AppendHaab>(days)}, {"text", Format(d)}};
}

std::optional<CalendarDay> MayanCalendar::ParseNumeric(std::string_view text) const {
    std::array<std::int64_t, 5> places{};
    // kTunLimit / 400 bounds the baktun so that baktun * 400 stays within kTunLimit tuns.
    const std::array<std::int64_t, 5> limits = {kTunLimit / 400, 20, 20, kUinalsPerTun, kKinsPerUinal};
    for (std::size_t i = 0; i < places.size(); ++i) {
        // The first four places must each end at a dot, so a missing dot fails. The last place
        // runs to the end of the text, so anything after the kin is read as part of it.
        const std::size_t dot = i + 1 < places.size() ? text.find('.') : text.size();
        if (dot == std::string_view::npos) return std::nullopt;
        const auto v = ReadPlace(text.substr(0, dot), i == 0, limits[i]);
        if (!v) return std::nullopt;
        places[i] = *v;
        // On the last place dot equals the size, so the whole rest is removed.
        text.remove_prefix(dot == text.size() ? dot : dot + 1);
    }
    // For example, -1.19.19.17.19 gives -400 + 380 + 19 = -1 tuns, uinal 17, kin 19, the day
    // before the zero.
    return CalendarDay{places[0] * 400 + places[1] * 20 + places[2], static_cast<int>(places[3]), static_cast<int>(places[4]), false};
}

// The year and leap flag are ignored, since every tun has the same 18 uinals.
std::string MayanCalendar::MonthNameIn(std::int64_t, int uinal, bool) const { return "uinal " + std::to_string(uinal); }

}  // namespace chronel
