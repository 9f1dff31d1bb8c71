#include "calendar/chinese_calendar.h"

#include <algorithm>
#include <array>

#include "calendar/day_numbers.h"
#include "calendar/lunar_year_table.h"
#include "platform/core/whole_number.h"

namespace chronel {
namespace {

// The range: Chinese New Year 1645 (year 22 of cycle 72) to the end of the year that begins in
// 2100 (year 14 of cycle 79).
constexpr std::int64_t kFirstYear = 4282;
constexpr std::int64_t kLastYear = 4737;
constexpr double kMeanYearDays = 365.2422;  // the tropical year, the mean of 12 and 13 months

// Months where ICU's astronomy departs from the rules: the month ICU begins on icuFirstDay
// begins on firstDay and is the month (year, month, leapMonth). Each row is a new moon within
// minutes of midnight at 120 degrees E, or a leap month that a solar term near a new moon
// moves. Made by comparing ICU 72 with two computations of the rules from modern ephemerides
// that agree on the month (PyEphem 4.1, VSOP87/ELP2000; lunar-javascript 1.7), which give the
// Hong Kong Observatory's published New Years and leap months that the tests check (recipe:
// tests/calendar/chinese_calendar_corrections.py). Where those two differ, ICU's month stays.
struct Correction {
    DayNumber icuFirstDay;
    DayNumber firstDay;
    std::int64_t year;
    int month;
    bool leapMonth;
};
constexpr Correction kCorrections[] = {
    {2333191, 2333192, 4312, 11, false},  // 1675-12-17 (ICU: 1675-12-16)
    {2349523, 2349522, 4357, 8, false},  // 1720-09-02 (ICU: 1720-09-03)
    {2355636, 2355635, 4374, 5, false},  // 1737-05-29 (ICU: 1737-05-30)
    {2356433, 2356432, 4376, 7, false},  // 1739-08-04 (ICU: 1739-08-05)
    {2364081, 2364080, 4397, 6, false},  // 1760-07-12 (ICU: 1760-07-13)
    {2368511, 2368510, 4409, 8, false},  // 1772-08-28 (ICU: 1772-08-29)
    {2370253, 2370252, 4414, 5, false},  // 1777-06-05 (ICU: 1777-06-06)
    {2371405, 2371404, 4417, 7, false},  // 1780-07-31 (ICU: 1780-08-01)
    {2373915, 2373914, 4424, 5, false},  // 1787-06-15 (ICU: 1787-06-16)
    {2376691, 2376691, 4432, 1, false},  // 1795-01-21
    {2376720, 2376720, 4432, 2, false},  // 1795-02-19
    {2376750, 2376750, 4432, 2, true},  // 1795-03-21
    {2377961, 2377960, 4435, 6, false},  // 1798-07-13 (ICU: 1798-07-14)
    {2378640, 2378640, 4437, 4, true},  // 1800-05-24
    {2378669, 2378669, 4437, 5, false},  // 1800-06-22
    {2380087, 2380086, 4441, 4, false},  // 1804-05-09 (ICU: 1804-05-10)
    {2380529, 2380529, 4442, 6, true},  // 1805-07-26
    {2380558, 2380558, 4442, 7, false},  // 1805-08-24
    {2381444, 2381445, 4445, 1, false},  // 1808-01-28 (ICU: 1808-01-27)
    {2383601, 2383601, 4450, 12, false},  // 1813-12-23
    {2383630, 2383630, 4451, 1, false},  // 1814-01-21
    {2383660, 2383660, 4451, 2, false},  // 1814-02-20
    {2383690, 2383690, 4451, 2, true},  // 1814-03-22
    {2384133, 2384132, 4452, 5, false},  // 1815-06-07 (ICU: 1815-06-08)
    {2386347, 2386346, 4458, 6, false},  // 1821-06-29 (ICU: 1821-06-30)
    {2388532, 2388532, 4464, 5, true},  // 1827-06-24
    {2388562, 2388562, 4464, 6, false},  // 1827-07-24
    {2411389, 2411389, 4527, 1, false},  // 1890-01-21
    {2411418, 2411418, 4527, 2, false},  // 1890-02-19
    {2411448, 2411448, 4527, 2, true},  // 1890-03-21
    {2414136, 2414135, 4534, 7, false},  // 1897-07-29 (ICU: 1897-07-30)
    {2421311, 2421311, 4554, 2, true},  // 1917-03-23
    {2421340, 2421340, 4554, 3, false},  // 1917-04-21
    {2423231, 2423231, 4559, 5, true},  // 1922-06-25
    {2423260, 2423260, 4559, 6, false},  // 1922-07-24
    {2434778, 2434777, 4591, 1, false},  // 1954-02-03 (ICU: 1954-02-04)
    {2435162, 2435161, 4592, 2, false},  // 1955-02-22 (ICU: 1955-02-23)
    {2447003, 2447003, 4624, 6, true},  // 1987-07-26
    {2447032, 2447032, 4624, 7, false},  // 1987-08-24
    {2451197, 2451196, 4635, 12, false},  // 1999-01-17 (ICU: 1999-01-18)
    {2456158, 2456157, 4649, 7, false},  // 2012-08-17 (ICU: 2012-08-18)
    {2458430, 2458431, 4655, 10, false},  // 2018-11-08 (ICU: 2018-11-07)
    {2461444, 2461443, 4664, 1, false},  // 2027-02-06 (ICU: 2027-02-07)
    {2462535, 2462536, 4667, 1, false},  // 2030-02-03 (ICU: 2030-02-02)
    {2477184, 2477183, 4707, 2, false},  // 2070-03-12 (ICU: 2070-03-13)
};

struct LabelledMonth {
    std::int64_t year;
    IcuMonth month;
};

std::vector<IcuMonth> IcuYear(std::int64_t year) { return IcuMonthsOfYear(IcuCalendarKind::kChinese, year); }

// ICU's own months, one year beyond each end so that a correction can move a month across.
const LunarYearTable& IcuYears() {
    static const LunarYearTable table(IcuYear, kFirstYear - 1, kLastYear + 1, kMeanYearDays);
    return table;
}

// Months 1..12 in order, each of 29 or 30 days, with at most one leap month right after the
// month it repeats.
bool IsChineseYear(const std::vector<IcuMonth>& months) {
    int expected = 1;
    bool leapSeen = false;
    for (const IcuMonth& m : months) {
        if (m.days != 29 && m.days != 30) return false;
        if (m.leapMonth) {
            if (leapSeen || m.month != expected - 1) return false;
            leapSeen = true;
        } else if (m.month != expected++) {
            return false;
        }
    }
    return expected == 13;
}

// A year's months: ICU's months of the year and its neighbours, corrected, those of the year
// kept; each month lasts until the next begins.
std::vector<IcuMonth> CorrectedYear(std::int64_t year) {
    std::vector<LabelledMonth> run;
    for (std::int64_t y = year - 1; y <= year + 1; ++y) {
        const std::vector<IcuMonth>* months = IcuYears().Months(y);
        if (!months) return {};
        for (const IcuMonth& m : *months) {
            LabelledMonth l{y, m};
            for (const Correction& c : kCorrections)
                if (c.icuFirstDay == m.firstDay) l = {c.year, {c.month, c.leapMonth, c.firstDay, 0}};
            run.push_back(l);
        }
    }
    std::sort(run.begin(), run.end(), [](const LabelledMonth& a, const LabelledMonth& b) { return a.month.firstDay < b.month.firstDay; });
    std::vector<IcuMonth> out;
    for (std::size_t i = 0; i + 1 < run.size(); ++i) {
        if (run[i].year != year) continue;
        IcuMonth m = run[i].month;
        m.days = static_cast<int>(run[i + 1].month.firstDay - m.firstDay);
        out.push_back(m);
    }
    if (!IsChineseYear(out)) return {};  // another ICU than the table was made with: no year
    return out;
}

const LunarYearTable& Years() {
    static const LunarYearTable table(CorrectedYear, kFirstYear, kLastYear, kMeanYearDays);
    return table;
}

constexpr std::array<const char*, 10> kStems = {"jia", "yi", "bing", "ding", "wu", "ji", "geng", "xin", "ren", "gui"};
constexpr std::array<const char*, 12> kBranches = {"zi", "chou", "yin", "mao", "chen", "si", "wu", "wei", "shen", "you", "xu", "hai"};

std::int64_t CycleOf(std::int64_t year) { return FloorDiv(year - 1, 60) + 1; }
std::int64_t YearOfCycle(std::int64_t year) { return FloorRem(year - 1, 60) + 1; }

std::string MonthText(int month, bool leap) { return (leap ? "Leap month " : "Month ") + std::to_string(month); }

}  // namespace

std::string_view ChineseCalendar::YearNumbering() const {
    return "continuous from 2637 BC: 60 x (cycle - 1) + year of the cycle (2024 began 4661, year 41 of cycle 78)";
}

// The table's first and last days as ICU 72 gives them, written here so that a day's date
// does not compute the table's two end years first (several milliseconds of ICU's astronomy);
// a test checks them against ComputedRange().
DayNumberRange ChineseCalendar::Range() const { return {2321912, 2488462}; }

DayNumberRange ChineseCalendar::ComputedRange() const { return Years().Days(); }

std::string ChineseCalendar::OutsideRangeReason() const {
    return "the Chinese calendar before 1645 followed other rules, and after 2100 no published table fixes its months";
}

std::vector<CalendarMonth> ChineseCalendar::MonthsOf(std::int64_t year) const {
    std::vector<CalendarMonth> out;
    const std::vector<IcuMonth>* months = Years().Months(year);
    if (!months) return out;
    for (const IcuMonth& m : *months) out.push_back({m.month, m.leapMonth, m.days, 1, MonthText(m.month, m.leapMonth)});
    return out;
}

std::vector<CalendarSystem::MonthName> ChineseCalendar::MonthNames() const {
    std::vector<MonthName> names;
    for (int m = 1; m <= 12; ++m) names.push_back({m, false, MonthText(m, false)});
    for (int m = 1; m <= 12; ++m) names.push_back({m, true, MonthText(m, true)});
    // The usual names of the first and the last two months (正月, 冬月, 腊月).
    names.push_back({1, false, "Zhengyue"});
    names.push_back({11, false, "Dongyue"});
    names.push_back({12, false, "Layue"});
    return names;
}

namespace {

// ICU's date of one day, where no correction touches its month or the start of the next.
std::optional<IcuDate> UncorrectedDateOf(DayNumber n) {
    const std::optional<IcuDate> d = IcuDateOf(IcuCalendarKind::kChinese, n);
    if (!d) return std::nullopt;
    const DayNumber monthStart = n - d->day + 1;
    for (const Correction& c : kCorrections)
        if (c.icuFirstDay >= monthStart && c.icuFirstDay <= monthStart + 31) return std::nullopt;
    return d;
}

}  // namespace

std::optional<CalendarDay> ChineseCalendar::SingleDayDate(DayNumber n) {
    const std::optional<IcuDate> d = UncorrectedDateOf(n);
    if (!d) return std::nullopt;
    return CalendarDay{d->extendedYear, d->month, d->day, d->leapMonth};
}

CalendarDay ChineseCalendar::FromDayNumber(DayNumber n) const {
    const DayNumberRange range = Range();
    n = std::clamp(n, range.first, range.last);
    static std::atomic<int> singleDays{0};
    if (TakeSingleDayLookup(singleDays))
        if (std::optional<CalendarDay> d = SingleDayDate(n)) return *d;
    // The year of the day asked for before, kept per thread: a run of days finds its day in
    // the same year's months without the table's search. The months are the table's own,
    // never changed or freed while the program runs.
    struct Memo {
        const std::vector<IcuMonth>* months = nullptr;
        std::int64_t year = 0;
    };
    thread_local Memo memo;
    if (memo.months && n >= memo.months->front().firstDay && n < memo.months->back().firstDay + memo.months->back().days) {
        const auto after = std::upper_bound(memo.months->begin(), memo.months->end(), n,
                                            [](DayNumber day, const IcuMonth& m) { return day < m.firstDay; });
        const IcuMonth& m = *(after - 1);
        return {memo.year, m.month, static_cast<int>(n - m.firstDay) + 1, m.leapMonth};
    }
    if (std::optional<IcuDate> d = Years().DateOf(n)) {
        memo = {Years().Months(d->extendedYear), d->extendedYear};
        return {d->extendedYear, d->month, d->day, d->leapMonth};
    }
    // Only when ICU fails: day 0 of month 0, which no lookup accepts.
    return {kFirstYear, 0, 0, false};
}

DayNumber ChineseCalendar::ToDayNumberUnchecked(const CalendarDay& date) const {
    for (const IcuMonth& m : *Years().Months(date.year))
        if (m.month == date.month && m.leapMonth == date.leapMonth) return m.firstDay + date.day - 1;
    return 0;  // not reached: ToDayNumber found the month in MonthsOf
}

std::string ChineseCalendar::StemBranch(std::int64_t year) {
    const std::int64_t k = YearOfCycle(year) - 1;
    return std::string(kStems[static_cast<std::size_t>(k % 10)]) + kBranches[static_cast<std::size_t>(k % 12)];
}

std::string ChineseCalendar::Format(const CalendarDay& date) const {
    std::string month = MonthText(date.month, date.leapMonth);
    month[0] = static_cast<char>(month[0] - 'A' + 'a');
    return "Day " + std::to_string(date.day) + " of " + month + ", year " + std::to_string(YearOfCycle(date.year)) + " of cycle " +
           std::to_string(CycleOf(date.year)) + " (" + StemBranch(date.year) + ")";
}

std::vector<CalendarField> ChineseCalendar::Fields(const CalendarDay& date) const {
    return {{"cycle", CycleOf(date.year)},
            {"year", YearOfCycle(date.year)},
            {"month", std::int64_t{date.month}},
            {"leapMonth", date.leapMonth},
            {"day", std::int64_t{date.day}},
            {"text", Format(date)}};
}

std::optional<CalendarDay> ChineseCalendar::ParseNumeric(std::string_view text) const {
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) return CalendarSystem::ParseNumeric(text);
    // cycle:year-M-D: read "year-M-D" by the common form, then count the year from the cycle.
    std::optional<CalendarDay> d = CalendarSystem::ParseNumeric(text.substr(colon + 1));
    const std::string_view cycleText = text.substr(0, colon);
    if (!d || cycleText.size() > 9 || d->year < 1 || d->year > 60) return std::nullopt;
    const std::optional<std::int64_t> cycle = ReadWholeNumber(cycleText, NumberSign::None);
    if (!cycle) return std::nullopt;
    d->year += 60 * (*cycle - 1);
    return d;
}

std::string ChineseCalendar::MonthNameIn(std::int64_t, int month, bool leapMonth) const {
    return MonthText(month, leapMonth);
}

}  // namespace chronel
