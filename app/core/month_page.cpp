#include "app/core/month_page.h"

#include <array>
#include <cstdio>

#include "app/core/sheet_notes.h"
#include "astro/core/lunar_phases.h"
#include "calendar/calendar_names.h"
#include "calendar/day_numbers.h"
#include "calendar_astro/calendar_registry.h"
#include "history/core/regions/local_date.h"

namespace chronel {
namespace {

const CRegion* RegionOf(const HistoryCatalogue& history, const std::string& name) {
    const std::optional<std::size_t> i = FindRegionByName(history.regions, name);
    return i ? &history.regions[*i] : nullptr;
}

std::size_t IndexIn(const std::vector<CalendarMonth>& months, int month, bool leapMonth) {
    for (std::size_t i = 0; i < months.size(); ++i)
        if (months[i].month == month && months[i].leapMonth == leapMonth) return i;
    for (std::size_t i = 0; i < months.size(); ++i)
        if (months[i].month == month) return i;
    return months.size();
}

// "2 September 1752" as the region wrote a local date.
std::string LocalDateText(const LocalDate& local) {
    return std::to_string(local.day) + " " + LocalMonthText(local, g_monthNames) + " " + LocalYearText(local);
}

// The sentence for two days that follow each other when the second's date comes later than
// the day after the first's in the first's calendar (England's 14 September 1752 after
// 2 September; Russia's 14 February 1918 after 31 January), both written in months of January
// to December; else empty. The year numbers are not compared: a year style may begin a new number on any day.
std::string GapSentence(const HistoryCatalogue& history, const CRegion& region, DayNumber first) {
    const CurrentDay dayA = CurrentDayAt(MidnightOf(first));
    const CurrentDay dayB = CurrentDayAt(static_cast<double>(first) + 0.5);
    const LocalDate a = ComputeLocalDate(region, dayA, history.eras, history.styles);
    const LocalDate b = ComputeLocalDate(region, dayB, history.eras, history.styles);
    const std::optional<LocalMonthKey> keyA = MonthKeyOf(a, dayA), keyB = MonthKeyOf(b, dayB);
    if (!keyA || !keyB || !keyA->calendar.empty() || !keyB->calendar.empty()) return {};
    CalendarDate expected;  // the second day in the first day's calendar
    if (a.reckoning == LocalReckoning::Julian)
        expected = dayB.julian;
    else if (a.reckoning == LocalReckoning::Gregorian)
        expected = dayB.gregorian;
    else if (a.calendar) {
        const CalendarDay own = a.calendar->FromDayNumber(first + 1);
        expected.day = own.day;
        expected.month = own.month;
    }
    // Only dates left out make a gap: a day written again or added (Sweden's 30 February 1712,
    // which put the Swedish calendar back a day to the Julian) is no gap. A date in a month
    // well before the expected one is in the next year (Belgium's 1 January 1583 after
    // 21 December 1582).
    int months = b.month - expected.month;
    if (months < -6) months += 12;
    if (months < 0 || (months == 0 && b.day <= expected.day)) return {};
    return "The day after " + LocalDateText(a) + " was " + LocalDateText(b) + ".";
}

std::string CalendarName(const std::string& key) {
    const CalendarSystem* c = FindCalendar(key);
    return c ? std::string(c->Name()) : key;
}

}  // namespace

std::optional<LocalMonthKey> MonthOfDay(const HistoryCatalogue& history, const MonthSource& source, DayNumber day) {
    if (!source.region.empty()) {
        const CRegion* region = RegionOf(history, source.region);
        if (!region) return std::nullopt;
        const double jd = MidnightOf(day);
        if (jd < kMinSupportedJD || jd > MaxSupportedJD()) return std::nullopt;
        const CurrentDay current = CurrentDayAt(jd);
        return MonthKeyOf(ComputeLocalDate(*region, current, history.eras, history.styles), current);
    }
    if (!source.calendar) return std::nullopt;
    const std::optional<CalendarDay> date = source.calendar->DateOf(day);
    if (!date) return std::nullopt;
    return LocalMonthKey{std::string(source.calendar->Key()), date->year, date->month, date->leapMonth};
}

LocalMonthKey StepMonths(const LocalMonthKey& key, int months) {
    LocalMonthKey k = key;
    if (k.calendar.empty()) {
        const std::int64_t index = k.year * 12 + (k.month - 1) + months;
        k.year = FloorDiv(index, 12);
        k.month = static_cast<int>(FloorRem(index, 12)) + 1;
        return k;
    }
    const CalendarSystem* calendar = FindCalendar(k.calendar);
    if (!calendar) return k;
    std::vector<CalendarMonth> list = calendar->MonthsOf(k.year);
    std::size_t i = IndexIn(list, k.month, k.leapMonth);
    if (i == list.size()) return k;
    for (int step = months; step != 0; step += step > 0 ? -1 : 1) {
        if (step > 0 && i + 1 < list.size()) {
            ++i;
        } else if (step < 0 && i > 0) {
            --i;
        } else {
            k.year += step > 0 ? 1 : -1;
            list = calendar->MonthsOf(k.year);
            if (list.empty()) return key;
            i = step > 0 ? 0 : list.size() - 1;
        }
    }
    k.month = list[i].month;
    k.leapMonth = list[i].leapMonth;
    return k;
}

LocalMonthKey StepYears(const LocalMonthKey& key, int years) {
    LocalMonthKey k = key;
    k.year += years;
    if (k.calendar.empty()) return k;
    const CalendarSystem* calendar = FindCalendar(k.calendar);
    if (!calendar) return k;
    const std::vector<CalendarMonth> list = calendar->MonthsOf(k.year);
    if (list.empty()) return key;
    std::size_t i = IndexIn(list, k.month, k.leapMonth);
    if (i == list.size()) i = list.size() - 1;
    k.month = list[i].month;
    k.leapMonth = list[i].leapMonth;
    return k;
}

MonthPage MakeMonthPage(const HistoryCatalogue& history, const MonthSource& source, const LocalMonthKey& key,
                        std::optional<DayNumber> today) {
    MonthPage page;
    page.key = key;
    const CRegion* region = source.region.empty() ? nullptr : RegionOf(history, source.region);
    const CalendarSystem* calendar = key.calendar.empty() ? nullptr : FindCalendar(key.calendar);
    const auto pick = [&](std::vector<SheetMonth> months) {
        for (SheetMonth& m : months)
            if (m.month == key.month && m.leapMonth == key.leapMonth) return std::move(m);
        SheetMonth none;
        none.month = key.month;
        none.leapMonth = key.leapMonth;
        none.name = calendar ? calendar->MonthNameIn(key.year, key.month, key.leapMonth) : std::string();
        return none;
    };
    if (region && !calendar)
        page.sheet = RegionMonth(*region, history.eras, history.styles, key.year, key.month, today);
    else if (region && calendar)
        page.sheet = pick(RegionCalendarMonths(*region, history.eras, history.styles, *calendar, key.year, key.month, today));
    else if (calendar)
        page.sheet = pick(CalendarMonths(*calendar, key.year, key.month, today));
    const SheetMonth& sheet = page.sheet;

    // A region's page of a calendar of other months is titled with the year as the region
    // wrote it (the French Republic's "II"); every other with the year counted from its start.
    page.year = region && calendar && !sheet.days.empty() ? sheet.days.front().yearAsWritten : YearText(key.year);
    page.title = sheet.name + (sheet.leapMonth ? " (leap)" : "") + " " + page.year;

    const std::string where = region ? region->m_name : calendar ? std::string(calendar->Name()) : std::string();
    if (sheet.days.empty()) page.notes.push_back("No day of " + page.title + " was written in " + where + ".");
    if (region && !sheet.days.empty()) {
        // A gap inside the month is two days that follow each other with dates that do not;
        // at its ends, the day before the first and the day after the last.
        std::vector<DayNumber> firsts{sheet.days.front().dayNumber - 1};
        for (std::size_t i = 1; i < sheet.days.size(); ++i)
            if (DateJumpsAfter(sheet, i - 1)) firsts.push_back(sheet.days[i - 1].dayNumber);
        firsts.push_back(sheet.days.back().dayNumber);
        const DayNumberRange range = ChronelDayRange();
        for (const DayNumber first : firsts) {
            if (!range.Contains(first) || !range.Contains(first + 1)) continue;
            if (std::string s = GapSentence(history, *region, first); !s.empty()) page.notes.push_back(std::move(s));
        }
        if (const std::string y = WrittenYearsNote(sheet, page.year); !y.empty()) page.notes.push_back(y);
    }
    for (const std::string& other : sheet.otherCalendars)
        page.notes.push_back(std::string(sheet.days.empty() ? "Its days" : "Other days of it") + " were written in the " +
                             CalendarName(other) + " calendar.");
    return page;
}

std::vector<SheetCell> LayOutSheet(const SheetMonth& sheet, bool mondayFirst) {
    std::vector<SheetCell> cells;
    cells.reserve(sheet.days.size());
    int row = 0, column = -1;
    for (const SheetDay& d : sheet.days) {
        const int c = mondayFirst ? (d.weekday + 6) % 7 : d.weekday;
        if (column >= 0 && c <= column) ++row;
        cells.push_back({row, c});
        column = c;
    }
    return cells;
}

int SheetRows(const std::vector<SheetCell>& cells) { return cells.empty() ? 0 : cells.back().row + 1; }

std::string WeekdayName(int weekday) { return std::string(g_dayNames[static_cast<std::size_t>(FloorRem(weekday, 7))]); }

std::string DayDateText(const SheetDay& d, const SheetMonth& sheet) {
    std::string text = WeekdayName(d.weekday) + " " + std::to_string(d.day) + " " + sheet.name + " " + d.yearAsWritten;
    if (!d.era.empty()) text += " " + d.era;
    if (!d.style.empty()) text += ", " + d.style;
    if (!d.calendar.empty()) text += " (" + CalendarName(d.calendar) + ")";
    return text;
}

std::string DayTip(const SheetDay& d, const SheetMonth& sheet) {
    char jd[48];
    std::snprintf(jd, sizeof jd, "Julian Day %.1f (from midnight)", d.julianDay);
    std::string tip = DayDateText(d, sheet) + "\n" + jd + "\nISO week " + std::to_string(d.isoWeek);
    if (d.easter) tip += "\nEaster Sunday";
    if (d.phase) tip += "\n" + std::string(PhaseName(*d.phase));
    if (d.today) tip += "\nToday";
    return tip;
}

std::string DayLine(const SheetDay& d, const SheetMonth& sheet) {
    char jd[48];
    std::snprintf(jd, sizeof jd, " JD %.2f", d.julianDay);
    std::string line = WeekdayName(d.weekday).substr(0, 3) + " " + std::to_string(d.day) + " " + sheet.name + " " +
                       d.yearAsWritten + jd;
    if (d.today) line += " today";
    if (d.easter) line += " Easter";
    if (d.phase) line += " " + std::string(PhaseName(*d.phase));
    if (d.yearBegins) line += " year " + d.yearAsWritten;
    return line;
}

}  // namespace chronel
