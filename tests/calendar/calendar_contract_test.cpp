// The contract every registered calendar keeps, run over each of them: dates and day numbers
// undo each other, each day's date follows the day before's, a year's months add up to the
// days between its first day and the next year's, and each calendar meets a published date.
#include <algorithm>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "calendar/calendar_steps.h"
#include "calendar/fixed_month_calendar.h"
#include "calendar_astro/calendar_registry.h"

using namespace chronel;

namespace {

std::string Describe(const CalendarSystem& c, const CalendarDay& d) {
    return std::string(c.Key()) + " " + std::to_string(d.year) + "-" + std::to_string(d.month) + (d.leapMonth ? "L" : "") +
           "-" + std::to_string(d.day);
}

// The date after `d` by the calendar's own months: the next day of the month, else the first
// day of the next month, else the first day of the next year's first month.
CalendarDay NextDate(const CalendarSystem& c, const CalendarDay& d) {
    const std::vector<CalendarMonth> months = c.MonthsOf(d.year);
    const auto here = std::find_if(months.begin(), months.end(),
                                   [&](const CalendarMonth& m) { return m.month == d.month && m.leapMonth == d.leapMonth; });
    if (here == months.end()) return {d.year, -1000, -1000, false};  // not a month of its year
    if (d.day < here->firstDay + here->days - 1) return {d.year, d.month, d.day + 1, d.leapMonth};
    if (here + 1 != months.end()) return {d.year, here[1].month, here[1].firstDay, here[1].leapMonth};
    const std::vector<CalendarMonth> next = c.MonthsOf(d.year + 1);
    if (next.empty()) {  // a calendar without a year 0 goes from -1 to 1
        const std::vector<CalendarMonth> after = c.MonthsOf(d.year + 2);
        return {d.year + 2, after.front().month, after.front().firstDay, after.front().leapMonth};
    }
    return {d.year + 1, next.front().month, next.front().firstDay, next.front().leapMonth};
}

// Checks the days [first, last] one by one: round trip and succession. Stops at the first fault.
void CheckDays(const CalendarSystem& c, DayNumber first, DayNumber last) {
    const DayNumberRange range = c.Range();
    first = std::max(first, range.first);
    last = std::min(last, range.last);
    if (first > last) return;
    CalendarDay previous = c.FromDayNumber(first);
    for (DayNumber n = first; n <= last; ++n) {
        const CalendarDay d = c.FromDayNumber(n);
        if (n > first && !(d == NextDate(c, previous))) {
            ADD_FAILURE() << "day " << n << " is " << Describe(c, d) << ", the day before " << Describe(c, previous);
            return;
        }
        const DayLookup back = c.ToDayNumber(d);
        if (back.day != n) {
            ADD_FAILURE() << "day " << n << " is " << Describe(c, d) << ", which goes back to "
                          << (back.day ? std::to_string(*back.day) : back.problem);
            return;
        }
        previous = d;
    }
}

class CalendarContract : public testing::TestWithParam<const CalendarSystem*> {};

std::string KeyOf(const testing::TestParamInfo<const CalendarSystem*>& info) { return std::string(info.param->Key()); }

TEST_P(CalendarContract, EveryDayOfFourCenturiesGoesBackToItsDayNumber) {
    // 1 January 1800 to 31 December 2199 (Gregorian): every day.
    CheckDays(*GetParam(), 2378497, 2524593);
}

TEST_P(CalendarContract, EveryDayNearTheRangeEndsAndSampledBetween) {
    const CalendarSystem& c = *GetParam();
    const DayNumberRange range = c.Range();
    CheckDays(c, range.first, range.first + 800);
    CheckDays(c, range.last - 800, range.last);
    // Runs of forty days every 49999 days (no multiple of 7 or of a month, so the runs meet
    // every month and weekday over the range).
    for (DayNumber n = range.first; n < range.last; n += 49999) CheckDays(c, n, n + 40);
}

TEST_P(CalendarContract, MonthsAddUpToTheYear) {
    const CalendarSystem& c = *GetParam();
    const DayNumberRange range = c.Range();
    const std::int64_t firstYear = c.FromDayNumber(range.first).year + 1;
    const std::int64_t lastYear = c.FromDayNumber(range.last).year - 1;
    const std::int64_t step = std::max<std::int64_t>(1, (lastYear - firstYear) / 3000);
    for (std::int64_t y = firstYear; y < lastYear; y += step) {
        const std::vector<CalendarMonth> months = c.MonthsOf(y);
        if (months.empty()) continue;  // a year the calendar does not have (Julian 0)
        CalendarDay after = {y, months.back().month, months.back().firstDay + months.back().days - 1, months.back().leapMonth};
        after = NextDate(c, after);
        const DayLookup start = c.ToDayNumber({y, months.front().month, months.front().firstDay, months.front().leapMonth});
        const DayLookup next = c.ToDayNumber(after);
        if (!start.day || !next.day) continue;  // a year at the range's edge
        int sum = 0;
        for (const CalendarMonth& m : months) sum += m.days;
        ASSERT_EQ(*next.day - *start.day, sum) << c.Key() << " year " << y;
    }
}

TEST_P(CalendarContract, DatesThatDoNotExistAreRefusedWithASentence) {
    const CalendarSystem& c = *GetParam();
    const CalendarDay today = c.FromDayNumber(2461388);  // 13 December 2026
    for (CalendarDay bad : {CalendarDay{today.year, today.month, 0, today.leapMonth},
                            CalendarDay{today.year, today.month, 99, today.leapMonth},
                            CalendarDay{today.year, 77, 1, false},
                            CalendarDay{4000000000000LL, today.month, 1, false}}) {
        if (c.Key() == "mayan" && bad.day == 0) continue;  // the kin counts from 0
        const DayLookup r = c.ToDayNumber(bad);
        EXPECT_FALSE(r.day) << Describe(c, bad);
        EXPECT_FALSE(r.problem.empty()) << Describe(c, bad);
    }
    EXPECT_FALSE(c.DateOf(c.Range().last + 1));
    EXPECT_FALSE(c.DateOf(c.Range().first - 1));
}

TEST_P(CalendarContract, NamesAndTextsAreGiven) {
    const CalendarSystem& c = *GetParam();
    EXPECT_FALSE(c.Key().empty());
    EXPECT_FALSE(c.Name().empty());
    EXPECT_FALSE(c.YearNumbering().empty());
    EXPECT_FALSE(c.MonthNames().empty());
    const DayNumberRange all = ChronelDayRange();
    EXPECT_GE(c.Range().first, all.first);
    EXPECT_LE(c.Range().last, all.last);
    const CalendarDay today = c.FromDayNumber(2461388);
    EXPECT_FALSE(c.Format(today).empty());
    // The numeric form reads back what the calendar holds.
    for (const CalendarMonth& m : c.MonthsOf(today.year)) EXPECT_FALSE(m.name.empty()) << c.Key() << " " << m.month;
    // A month's name given directly is the one its year's list holds (leap and common years).
    for (std::int64_t y = today.year - 19; y <= today.year + 19; ++y)
        for (const CalendarMonth& m : c.MonthsOf(y)) EXPECT_EQ(c.MonthNameIn(y, m.month, m.leapMonth), m.name) << c.Key() << " " << y;
    // A calendar of fixed months tells its month lengths as its year's months give them.
    if (const auto* fixed = dynamic_cast<const FixedMonthCalendar*>(&c)) {
        for (std::int64_t y = today.year - 19; y <= today.year + 19; ++y) {
            const std::vector<CalendarMonth> months = c.MonthsOf(y);
            EXPECT_EQ(static_cast<std::size_t>(fixed->MonthCount()), months.empty() ? fixed->MonthCount() : months.size());
            for (const CalendarMonth& m : months) EXPECT_EQ(fixed->DaysInMonth(y, m.month), m.days) << c.Key() << " " << y;
        }
    }
}

// Days spread over the range, with the turn of 1 BC to AD 1 (Julian Day Number 1721424).
std::vector<DayNumber> SampleDays(const DayNumberRange& range) {
    std::vector<DayNumber> days;
    for (int i = 1; i < 40; ++i) days.push_back(range.first + (range.last - range.first) / 40 * i);
    for (DayNumber n : {1721058, 1721423, 1721424, 1721425, 2451545, 2461388})
        if (range.Contains(n)) days.push_back(n);
    return days;
}

const CalendarMonth* MonthOf(const std::vector<CalendarMonth>& months, const CalendarDay& d) {
    for (const CalendarMonth& m : months)
        if (m.month == d.month && m.leapMonth == d.leapMonth) return &m;
    return nullptr;
}

// The main window's arrows step through any calendar by calendar_steps.h: a month on from a
// month's first day is the day after its last, a year on from a year's first day is the day
// after its last, and each step taken back returns to where it began.
TEST_P(CalendarContract, StepsByMonthAndYearMoveByTheMonthsOfTheYear) {
    const CalendarSystem& c = *GetParam();
    for (DayNumber n : SampleDays(c.Range())) {
        const CalendarDay d = c.FromDayNumber(n);
        SCOPED_TRACE(Describe(c, d));
        const std::vector<CalendarMonth> months = c.MonthsOf(d.year);
        const CalendarMonth* month = MonthOf(months, d);
        ASSERT_NE(month, nullptr);
        const DayNumber monthStart = n - (d.day - month->firstDay);
        const CalendarDay first = c.FromDayNumber(monthStart);
        const std::optional<CalendarDay> next = StepMonths(c, first, 1);
        ASSERT_TRUE(next);
        const DayLookup nextDay = c.ToDayNumber(*next);
        if (nextDay.day) {
            EXPECT_EQ(*nextDay.day, monthStart + month->days);
            EXPECT_EQ(StepMonths(c, *next, -1), std::optional<CalendarDay>(first));
        }
        // The last day of the month, a month on: the last day the next month keeps of it.
        const CalendarDay last{d.year, d.month, month->firstDay + month->days - 1, d.leapMonth};
        if (const auto stepped = StepMonths(c, last, 1)) {
            const std::vector<CalendarMonth> reached = c.MonthsOf(stepped->year);
            const CalendarMonth* to = MonthOf(reached, *stepped);
            ASSERT_NE(to, nullptr);
            EXPECT_EQ(stepped->day, std::min(last.day, to->firstDay + to->days - 1));
        }
        // A year on from the year's first day, and back.
        const CalendarDay yearStart{d.year, months.front().month, months.front().firstDay, months.front().leapMonth};
        const DayLookup startDay = c.ToDayNumber(yearStart);
        const std::optional<CalendarDay> nextYear = StepYears(c, yearStart, 1);
        ASSERT_TRUE(nextYear);
        const DayLookup nextYearDay = c.ToDayNumber(*nextYear);
        if (startDay.day && nextYearDay.day) {
            EXPECT_EQ(*nextYearDay.day - *startDay.day, DaysInYear(c, d.year));
            EXPECT_EQ(StepYears(c, *nextYear, -1), std::optional<CalendarDay>(yearStart));
        }
        EXPECT_EQ(DayOfYear(c, d), DayOfYear(c, first) + d.day - month->firstDay);
    }
}

// A year without a year 0 is skipped by every step; one with it is an ordinary year.
TEST_P(CalendarContract, YearZeroIsAYearOnlyWhereTheCalendarHasIt) {
    const CalendarSystem& c = *GetParam();
    EXPECT_EQ(YearsOn(c, -1, 1), c.HasYearZero() ? 0 : 1);
    EXPECT_EQ(YearsOn(c, 1, -1), c.HasYearZero() ? 0 : -1);
    EXPECT_EQ(YearsOn(c, -50, 100), c.HasYearZero() ? 50 : 51);
    if (!c.HasYearZero()) {
        EXPECT_TRUE(c.MonthsOf(0).empty());
    }
}

// What the calendar writes in its numeric form it reads back as the same date.
TEST_P(CalendarContract, NumericFormReadsBack) {
    const CalendarSystem& c = *GetParam();
    for (DayNumber n : SampleDays(c.Range())) {
        const CalendarDay d = c.FromDayNumber(n);
        const std::string text = c.FormatNumeric(d);
        EXPECT_EQ(c.ParseNumeric(text), std::optional<CalendarDay>(d)) << Describe(c, d) << " written " << text;
    }
}

// A step past the range's ends gives a date the calendar refuses with a sentence, never a day
// outside the range.
TEST_P(CalendarContract, StepsPastTheRangeAreRefused) {
    const CalendarSystem& c = *GetParam();
    const DayNumberRange range = c.Range();
    for (const auto& [from, months] : {std::pair{range.last, std::int64_t{1}}, std::pair{range.first, std::int64_t{-1}}}) {
        const CalendarDay d = c.FromDayNumber(from);
        for (const std::optional<CalendarDay>& to : {StepMonths(c, d, months * 13), StepYears(c, d, months)}) {
            if (!to) continue;
            const DayLookup r = c.ToDayNumber(*to);
            if (r.day) {
                EXPECT_TRUE(range.Contains(*r.day)) << Describe(c, *to);
            } else {
                EXPECT_FALSE(r.problem.empty()) << Describe(c, *to);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Registered, CalendarContract, testing::ValuesIn(RegisteredCalendars().begin(), RegisteredCalendars().end()),
                         KeyOf);

TEST(CalendarRegistry, KeysAreUniqueAndFound) {
    std::map<std::string, int> seen;
    for (const CalendarSystem* c : RegisteredCalendars()) {
        EXPECT_EQ(++seen[std::string(c->Key())], 1) << c->Key();
        EXPECT_EQ(FindCalendar(c->Key()), c);
    }
    EXPECT_EQ(FindCalendar("klingon"), nullptr);
    // The older command-line names of the two panels' calendars.
    EXPECT_EQ(FindCalendar("greg"), &GregorianCalendarSystem());
    EXPECT_EQ(FindCalendar("jul"), &JulianCalendarSystem());
    EXPECT_EQ(GregorianCalendarSystem().Key(), "gregorian");
    EXPECT_EQ(JulianCalendarSystem().Key(), "julian");
}

// One published date for each calendar: day number, the date in that calendar, and its text.
// Sources are named per row.
struct Published {
    const char* key;
    DayNumber day;
    CalendarDay date;
    const char* text;
    const char* source;
};

const Published kPublished[] = {
    // The Gregorian reform: Thursday 4 October 1582 (Julian) was followed by Friday 15 October
    // (Gregorian); Inter gravissimas, 1582.
    {"gregorian", 2299161, {1582, 10, 15}, "15 October 1582", "Inter gravissimas (1582)"},
    {"julian", 2299160, {1582, 10, 4}, "4 October 1582", "Inter gravissimas (1582)"},
    // The Julian Day epoch: 1 January 4713 BC, Julian (Explanatory Supplement, 1992, 12.7).
    {"julian", 0, {-4713, 1, 1}, "1 January -4713", "Explanatory Supplement (1992)"},
    // The battle of Poltava, 28 June 1709 Swedish = 27 June Julian = 8 July Gregorian, and the
    // Swedish calendar's last day, 30 February 1712 = 11 March 1712 Gregorian (E. G. Richards,
    // Mapping Time, 1998, ch. 16).
    {"swedish", 2345448, {1709, 6, 28}, "28 June 1709", "Poltava (Richards, Mapping Time)"},
    {"swedish", 2346425, {1712, 2, 30}, "30 February 1712", "30 February 1712 (Richards, Mapping Time)"},
    // Sitka's last Russian day, Friday 6 October 1867 (Julian, Asian date), was followed by
    // Friday 18 October 1867 (Gregorian, JDN 2403258) at the transfer of Alaska.
    {"julianAsia", 2403257, {1867, 10, 6}, "6 October 1867", "transfer of Alaska, 18 October 1867"},
    // Manila's Monday 30 December 1844 (American date) was the Gregorian Tuesday 31 December
    // (JDN 2394932); Governor-General Clavería's decree of 16 August 1844 left out that Tuesday.
    {"gregorianAmerica", 2394932, {1844, 12, 30}, "30 December 1844", "Clavería's decree (Manila, 1844)"},
    // The Revised Julian calendar is set to agree with the Gregorian from 1 March 1600 to
    // 28 February 2800; it has no 29 February 2800 (Pan-Orthodox Congress of Constantinople, 1923).
    {"revisedJulian", 2451545, {2000, 1, 1}, "1 January 2000", "Gregorian 1 January 2000 (Congress of 1923)"},
    {"revisedJulian", 2743798, {2800, 3, 1}, "1 March 2800", "Gregorian 29 February 2800 (Congress of 1923)"},
    // Epochs (Reingold & Dershowitz, Calendrical Calculations, 3rd ed.: hebrew-epoch,
    // islamic-epoch, coptic-epoch, ethiopic-epoch as R.D. dates; day number = R.D. + 1721425).
    {"hebrew", 347998, {1, 7, 1}, "1 Tishrei 1", "Calendrical Calculations: 7 October 3761 BC (Julian)"},
    {"islamic", 1948440, {1, 1, 1}, "1 Muharram 1", "Calendrical Calculations: 16 July 622 (Julian)"},
    {"coptic", 1825030, {1, 1, 1}, "1 Thout 1", "Calendrical Calculations: 29 August 284 (Julian)"},
    {"ethiopic", 1724221, {1, 1, 1}, "1 Meskerem 1", "Calendrical Calculations: 29 August 8 (Julian)"},
    // Calendrical Calculations, Appendix C, sample dates (Gregorian): R.D. -214193 (24 July
    // 587 BC), R.D. -61387 (5 December 169 BC), R.D. 601716 (10 June 1648), R.D. 710347
    // (12 November 1945), R.D. 764652 (18 July 2094).
    {"hebrew", 1507232, {3174, 5, 10}, "10 Av 3174", "Calendrical Calculations, App. C, R.D. -214193"},
    {"hebrew", 1660038, {3593, 9, 25}, "25 Kislev 3593", "Calendrical Calculations, App. C, R.D. -61387"},
    {"hebrew", 2323141, {5408, 3, 20}, "20 Sivan 5408", "Calendrical Calculations, App. C, R.D. 601716"},
    {"hebrew", 2431772, {5706, 9, 7}, "7 Kislev 5706", "Calendrical Calculations, App. C, R.D. 710347"},
    {"hebrew", 2486077, {5854, 5, 5}, "5 Av 5854", "Calendrical Calculations, App. C, R.D. 764652"},
    {"islamic", 1507232, {-1245, 12, 9}, "9 Dhu al-Hijja -1245", "Calendrical Calculations, App. C, R.D. -214193"},
    {"islamic", 1660038, {-813, 2, 23}, "23 Safar -813", "Calendrical Calculations, App. C, R.D. -61387"},
    {"islamic", 2486077, {1518, 3, 5}, "5 Rabi' al-awwal 1518", "Calendrical Calculations, App. C, R.D. 764652"},
    {"coptic", 1507232, {-870, 12, 6}, "6 Mesori -870", "Calendrical Calculations, App. C, R.D. -214193"},
    {"coptic", 1660038, {-451, 4, 12}, "12 Koiak -451", "Calendrical Calculations, App. C, R.D. -61387"},
    {"coptic", 2431772, {1662, 3, 3}, "3 Hathor 1662", "Calendrical Calculations, App. C, R.D. 710347"},
    {"coptic", 2486077, {1810, 11, 11}, "11 Epip 1810", "Calendrical Calculations, App. C, R.D. 764652"},
    {"ethiopic", 1507232, {-594, 12, 6}, "6 Nehasse -594", "Calendrical Calculations, App. C, R.D. -214193"},
    {"ethiopic", 1660038, {-175, 4, 12}, "12 Tahsas -175", "Calendrical Calculations, App. C, R.D. -61387"},
    {"ethiopic", 2431772, {1938, 3, 3}, "3 Hidar 1938", "Calendrical Calculations, App. C, R.D. 710347"},
    {"ethiopic", 2486077, {2086, 11, 11}, "11 Hamle 2086", "Calendrical Calculations, App. C, R.D. 764652"},
    // The national calendar took effect on 1 Chaitra 1879 Saka = 22 March 1957 (Report of the
    // Calendar Reform Committee, Government of India, 1955).
    {"indian", 2435920, {1879, 1, 1}, "1 Chaitra 1879", "Calendar Reform Committee (1955)"},
    // The standard's own example of a week date: 1985-W15-5 is 12 April 1985 (ISO 8601:2004,
    // 4.1.4.2, beside the calendar date 1985-04-12 of 4.1.2.2).
    {"isoWeek", 2446168, {1985, 15, 5}, "1985-W15-5", "ISO 8601:2004, 4.1.4.2"},
    // The end of the 13th baktun, 21 December 2012, and Pakal's death at Palenque,
    // 9.12.11.5.18 6 Etz'nab' 11 Yax = 29 August 683 (Gregorian proleptic; 26 August Julian),
    // both with the correlation 584283 (Calendrical Calculations, the Mayan calendars).
    {"mayan", 2456283, {13 * 400, 0, 0}, "13.0.0.0.0 4 Ajaw 3 K'ank'in", "Calendrical Calculations, correlation 584283"},
    {"mayan", 1970761, {9 * 400 + 12 * 20 + 11, 5, 18}, "9.12.11.5.18 6 Etz'nab' 11 Yax", "Palenque, Temple of the Inscriptions"},
    // Iran's official new years: 1403 began on Wednesday 20 March 2024, 1405 on Saturday
    // 21 March 2026 (the official calendar of the Islamic Republic of Iran).
    {"persian", 2460390, {1403, 1, 1}, "1 Farvardin 1403", "official calendar of Iran, 1403"},
    {"persian", 2461121, {1405, 1, 1}, "1 Farvardin 1405", "official calendar of Iran, 1405"},
    // The fall of Robespierre, 27 July 1794; Bonaparte's coup, 9 November 1799; the last day of
    // the calendar, 31 December 1805 (senatus-consulte of 22 Fructidor XIII).
    {"frenchRepublican", 2376513, {2, 11, 9}, "9 Thermidor an II", "9 Thermidor II = 27 July 1794"},
    {"frenchRepublican", 2378444, {8, 2, 18}, "18 Brumaire an VIII", "18 Brumaire VIII = 9 November 1799"},
    {"frenchRepublican", 2380687, {14, 4, 10}, "10 Nivôse an XIV", "senatus-consulte of 22 Fructidor XIII"},
    // Naw-Rúz 182 BE on 20 March 2025 (Universal House of Justice, table of Naw-Rúz 172-221 BE)
    // and the era's first day, 21 March 1844.
    {"bahai", 2460755, {182, 1, 1}, "1 Bahá 182 BE", "Universal House of Justice, Naw-Rúz table"},
    {"bahai", 2394647, {1, 1, 1}, "1 Bahá 1 BE", "the Bahá'í Era from 21 March 1844"},
    // Chinese New Year 1984, the first day of cycle 78, and the leap fourth month of 2020 (23 May
    // 2020): Hong Kong Observatory, Gregorian-Lunar Calendar Conversion Tables.
    {"chinese", 2445733, {4621, 1, 1}, "Day 1 of month 1, year 1 of cycle 78 (jiazi)", "Hong Kong Observatory tables"},
    {"chinese", 2458993, {4657, 4, 1, true}, "Day 1 of leap month 4, year 37 of cycle 78 (gengzi)", "Hong Kong Observatory tables"},
    // 1 Ramadan 1445 = 11 March 2024, 1 Muharram 1446 = 7 July 2024, 1 Shawwal 1444 = 21 April
    // 2023: the Umm al-Qura calendar as published by the Saudi authorities.
    {"ummAlQura", 2460381, {1445, 9, 1}, "1 Ramadan 1445", "Umm al-Qura calendar (Saudi Arabia)"},
    {"ummAlQura", 2460499, {1446, 1, 1}, "1 Muharram 1446", "Umm al-Qura calendar (Saudi Arabia)"},
    {"ummAlQura", 2460056, {1444, 10, 1}, "1 Shawwal 1444", "Umm al-Qura calendar (Saudi Arabia)"},
};

TEST(CalendarRegistry, EachCalendarMeetsAPublishedDate) {
    for (const CalendarSystem* c : RegisteredCalendars()) {
        int rows = 0;
        for (const Published& p : kPublished) {
            if (c->Key() != p.key) continue;
            ++rows;
            SCOPED_TRACE(std::string(p.key) + ", " + p.source);
            EXPECT_EQ(c->FromDayNumber(p.day), p.date);
            EXPECT_EQ(c->ToDayNumber(p.date).day, p.day);
            EXPECT_EQ(c->Format(p.date), p.text);
        }
        EXPECT_GT(rows, 0) << c->Key() << " has no published date in this table";
    }
}

}  // namespace
