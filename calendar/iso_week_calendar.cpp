#include "calendar/iso_week_calendar.h"

#include <array>
#include <charconv>

#include "calendar/calendar_names.h"
#include "calendar/day_numbers.h"
#include "platform/core/whole_number.h"

namespace chronel {
namespace {

// Gregorian years handled as int by calendar/day_numbers.h; the range ends far inside.
constexpr std::int64_t kYearLimit = 2000000000;

DayNumber GregorianDay(int day, int month, std::int64_t year) {
    return DayNumberOf(GregorianToJD(day, month, static_cast<int>(year)));
}

// 0 = Monday ... 6 = Sunday: JDN 0 was a Monday.
int WeekdayIndex(DayNumber n) { return static_cast<int>(FloorRem(n, 7)); }

// The Monday that begins week 1: the Monday on or before 4 January.
DayNumber WeekOneMonday(std::int64_t year) {
    const DayNumber fourth = GregorianDay(4, 1, year);
    return fourth - WeekdayIndex(fourth);
}

// "W01" .. "W53", made once: MonthsOf runs for every date looked up.
const std::string& WeekName(int week) {
    static const std::array<std::string, 53> names = [] {
        std::array<std::string, 53> made;
        for (int w = 1; w <= 53; ++w) made[static_cast<std::size_t>(w - 1)] = (w < 10 ? "W0" : "W") + std::to_string(w);
        return made;
    }();
    return names[static_cast<std::size_t>(week - 1)];
}

// Digits only, at most `maxDigits` of them, the whole text.
std::optional<std::int64_t> ReadDigits(std::string_view text, std::size_t maxDigits) {
    if (text.size() > maxDigits) return std::nullopt;
    return ReadWholeNumber(text, NumberSign::None);
}

}  // namespace

std::vector<CalendarMonth> IsoWeekCalendar::MonthsOf(std::int64_t year) const {
    std::vector<CalendarMonth> weeks;
    if (year < -kYearLimit || year > kYearLimit) return weeks;
    const int count = static_cast<int>((WeekOneMonday(year + 1) - WeekOneMonday(year)) / 7);  // 52 or 53
    weeks.reserve(static_cast<std::size_t>(count));
    for (int w = 1; w <= count; ++w) weeks.push_back({w, false, 7, 1, WeekName(w)});
    return weeks;
}

std::vector<CalendarSystem::MonthName> IsoWeekCalendar::MonthNames() const {
    std::vector<MonthName> names;
    for (int w = 1; w <= 53; ++w) names.push_back({w, false, WeekName(w)});
    return names;
}

std::string IsoWeekCalendar::DayName(DayNumber n) const { return std::string(g_dayNames[FloorRem(n + 1, 7)]); }

CalendarDay IsoWeekCalendar::FromDayNumber(DayNumber n) const {
    const int weekday = WeekdayIndex(n);
    // A week belongs to the year that holds its Thursday.
    const DayNumber thursday = n - weekday + 3;
    const std::int64_t year = JDToGregorian(MidnightOf(thursday)).year;
    const int week = static_cast<int>((thursday - GregorianDay(1, 1, year)) / 7) + 1;
    return {year, week, weekday + 1, false};
}

DayNumber IsoWeekCalendar::ToDayNumberUnchecked(const CalendarDay& d) const {
    return WeekOneMonday(d.year) + 7 * std::int64_t{d.month - 1} + (d.day - 1);
}

std::string IsoWeekCalendar::Format(const CalendarDay& d) const {
    // ISO 8601 writes at least four year digits; a year before 1 BC takes a minus sign.
    const std::uint64_t magnitude = d.year < 0 ? 0 - static_cast<std::uint64_t>(d.year) : static_cast<std::uint64_t>(d.year);
    const auto append = [](std::string& out, auto value) {
        char digits[24];
        out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
    };
    std::string year;
    append(year, magnitude);
    std::string text;
    if (d.year < 0) text += '-';
    if (year.size() < 4) text.append(4 - year.size(), '0');
    text += year;
    text += "-W";
    if (d.month >= 0 && d.month < 10) text += '0';  // two digits, as "%02d" (a sign counts as one)
    append(text, d.month);
    text += '-';
    append(text, d.day);
    return text;
}

std::vector<CalendarField> IsoWeekCalendar::Fields(const CalendarDay& d) const {
    return {{"year", d.year}, {"week", std::int64_t{d.month}}, {"weekday", std::int64_t{d.day}}, {"text", Format(d)}};
}

std::optional<CalendarDay> IsoWeekCalendar::ParseNumeric(std::string_view text) const {
    // [+|-]YYYY-Www-D: a sign, the year's digits, "-W" (or "-w"), one or two week digits,
    // "-" and the weekday digit.
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    const std::size_t w = text.find_first_of("Ww");
    if (w == std::string_view::npos || w < 2 || text[w - 1] != '-') return std::nullopt;
    const std::size_t dash = text.find('-', w);
    if (dash == std::string_view::npos) return std::nullopt;
    const auto year = ReadDigits(text.substr(0, w - 1), 15);
    const auto week = ReadDigits(text.substr(w + 1, dash - w - 1), 2);
    const auto weekday = ReadDigits(text.substr(dash + 1), 1);
    if (!year || !week || !weekday) return std::nullopt;
    return CalendarDay{negative ? -*year : *year, static_cast<int>(*week), static_cast<int>(*weekday), false};
}

std::string IsoWeekCalendar::MonthNameIn(std::int64_t, int week, bool) const {
    if (week < 1 || week > 53) return "week " + std::to_string(week);
    return WeekName(week);
}

}  // namespace chronel
