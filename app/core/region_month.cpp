#include "app/core/region_month.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "astro/core/lunar_phases.h"
#include "calendar/calendar_names.h"
#include "calendar/day_numbers.h"
#include "calendar_astro/calendar_registry.h"
#include "easter/core/easter_dates.h"
#include "history/core/regions/calendar_codes.h"
#include "history/core/regions/year_as_written.h"
#include "history/core/written_dates/written_date.h"
#include "history/core/written_dates/written_date_text.h"

namespace chronel {

namespace {

int IsoWeekOf(DayNumber n) {
    static const CalendarSystem* const isoWeek = FindCalendar("isoWeek");
    return isoWeek->FromDayNumber(n).month;
}

// The principal phases whose instants fall in days first..last, as (day number, kind).
std::vector<std::pair<DayNumber, int>> PhasesBetween(DayNumber first, DayNumber last) {
    std::vector<std::pair<DayNumber, int>> phases;
    // A true phase lies within about half a day of its mean one: start a quarter-step early.
    const PrincipalPhase start = NextPrincipalPhase(static_cast<double>(first) - 1.5);
    for (double k = start.k - 0.25;; k += 0.25) {
        if (MeanPhaseJDE(k) > static_cast<double>(last) + 2.0) break;
        const double jde = TruePhaseJDE(k);
        const DayNumber n = DayNumberOf(jde);
        if (n < first || n > last) continue;
        const double turn = k - std::floor(k);
        phases.emplace_back(n, static_cast<int>(std::lround(turn * 4.0)) % 4);
    }
    return phases;
}

std::optional<int> PhaseOn(const std::vector<std::pair<DayNumber, int>>& phases, DayNumber n) {
    for (const auto& [day, kind] : phases)
        if (day == n) return kind;
    return std::nullopt;
}

// For a calendar kept a day off across the date line (Russian Alaska's Julian, the Spanish
// Philippines' Gregorian), the day number of the date it wrote in the calendar it follows;
// none for every other day.
std::optional<DayNumber> DateLineDayNumber(const LocalDate& local, DayNumber n) {
    if (local.reckoning != LocalReckoning::Calendar || !local.calendar) return std::nullopt;
    const std::string_view key = local.calendar->Key();
    const CalendarSystem* followed = key == "julianAsia"         ? &JulianCalendarSystem()
                                     : key == "gregorianAmerica" ? &GregorianCalendarSystem()
                                                                 : nullptr;
    if (!followed) return std::nullopt;
    return followed->ToDayNumber(local.calendar->FromDayNumber(n)).day;
}

std::string CalendarKeyOf(const LocalDate& local) {
    if (local.reckoning == LocalReckoning::Calendar && local.calendar) return std::string(local.calendar->Key());
    return local.reckoning == LocalReckoning::Julian ? "julian" : "gregorian";
}

// Easter Sunday of the computus the region followed: the Julian while its days were Julian
// (also the Swedish calendar's, which moved no feast from its Julian day), the Gregorian after
// its reform. A calendar kept a day behind across the date line keeps its computus on its own
// dates. Other calendars have no Easter of their own.
bool IsEasterSunday(const LocalDate& local, const CurrentDay& day) {
    if (local.reckoning == LocalReckoning::Calendar && local.calendar) {
        const std::string_view key = local.calendar->Key();
        const DayNumber n = DayNumberOf(day.jd);
        if (key == "julian" || key == "swedish")
            return OrthodoxJulianEaster(day.julian.year) == EasterDate{day.julian.day, day.julian.month};
        if (key == "gregorian")
            return CatholicEaster(day.gregorian.year) == EasterDate{day.gregorian.day, day.gregorian.month};
        const CalendarDay own = local.calendar->FromDayNumber(n);
        if (key == "julianAsia")
            return OrthodoxJulianEaster(static_cast<int>(own.year)) == EasterDate{own.day, own.month};
        if (key == "gregorianAmerica")
            return CatholicEaster(static_cast<int>(own.year)) == EasterDate{own.day, own.month};
        return false;
    }
    if (local.reckoning == LocalReckoning::Julian)
        return OrthodoxJulianEaster(day.julian.year) == EasterDate{day.julian.day, day.julian.month};
    if (local.reckoning == LocalReckoning::Gregorian)
        return CatholicEaster(day.gregorian.year) == EasterDate{day.gregorian.day, day.gregorian.month};
    return false;
}

void FillCommon(SheetDay& d, DayNumber n, const std::vector<std::pair<DayNumber, int>>& phases,
                std::optional<DayNumber> today) {
    d.dayNumber = n;
    d.julianDay = MidnightOf(n);
    d.weekday = static_cast<int>(FloorRem(n + 1, 7));  // JDN 0 was a Monday
    d.isoWeek = IsoWeekOf(n);
    d.today = today && *today == n;
    d.phase = PhaseOn(phases, n);
}

}  // namespace

std::optional<LocalMonthKey> MonthKeyOf(const LocalDate& local, const CurrentDay& day) {
    switch (local.reckoning) {
    case LocalReckoning::Julian:
        return LocalMonthKey{{}, day.julian.year, local.month, false};
    case LocalReckoning::Gregorian:
        return LocalMonthKey{{}, day.gregorian.year, local.month, false};
    case LocalReckoning::Calendar: {
        // The calendar's own year and month; one of the Julian twelve months is a month of
        // January to December like the Julian and Gregorian ones.
        if (!local.calendar) return std::nullopt;
        const CalendarDay own = local.calendar->FromDayNumber(DayNumberOf(day.jd));
        if (HasJulianMonths(local)) return LocalMonthKey{{}, own.year, own.month, false};
        return LocalMonthKey{std::string(local.calendar->Key()), own.year, own.month, own.leapMonth};
    }
    default:
        return std::nullopt;
    }
}

namespace {

// The days from first to last (midnights) whose local date belongs to `wanted`, appended to
// sheet in day order.
void ScanRegionDays(const CRegion& region, std::span<const CEra> eras, std::span<const CYearStyle> styles,
                    double first, double last, const LocalMonthKey& wanted, std::optional<DayNumber> today,
                    bool moonPhases, SheetMonth& sheet) {
    first = std::max(first, kMinSupportedJD);
    last = std::min(last, MaxSupportedJD());
    if (first > last) return;
    const auto phases = moonPhases ? PhasesBetween(DayNumberOf(first), DayNumberOf(last))
                                   : std::vector<std::pair<DayNumber, int>>{};
    std::optional<int> yearBefore;
    if (first > kMinSupportedJD) {
        const LocalDate before = ComputeLocalDate(region, CurrentDayAt(first - 1.0), eras, styles);
        if (before.HasDate()) yearBefore = before.year;
    }
    for (double jd = first; jd <= last; jd += 1.0) {
        const CurrentDay day = CurrentDayAt(jd);
        const LocalDate local = ComputeLocalDate(region, day, eras, styles);
        const std::optional<int> yearNow = local.HasDate() ? std::optional<int>(local.year) : std::nullopt;
        const bool yearChanged = yearBefore && yearNow && *yearBefore != *yearNow;
        yearBefore = yearNow;
        const std::optional<LocalMonthKey> key = MonthKeyOf(local, day);
        if (key != wanted) {
            // A day of the span written in another calendar's months: named, once, for the sheet.
            const bool elsewhere = key && key->calendar != wanted.calendar && jd >= first + 3.0 && jd <= last - 3.0;
            if (elsewhere && std::find(sheet.otherCalendars.begin(), sheet.otherCalendars.end(),
                                       CalendarKeyOf(local)) == sheet.otherCalendars.end())
                sheet.otherCalendars.push_back(CalendarKeyOf(local));
            continue;
        }
        SheetDay d;
        FillCommon(d, DayNumberOf(jd), phases, today);
        if (const std::optional<DayNumber> named = DateLineDayNumber(local, d.dayNumber)) {
            // Across the date line the region named its weekday with its date (Alaska had two
            // Fridays in October 1867): the weekday and ISO week of the date it wrote.
            d.weekday = static_cast<int>(FloorRem(*named + 1, 7));
            d.isoWeek = IsoWeekOf(*named);
        }
        d.calendar = CalendarKeyOf(local);
        d.day = local.day;
        d.month = local.month;
        d.year = local.year;
        d.era = local.eraName;
        d.style = local.styleName;
        d.yearAsWritten = LocalYearAsWritten(local, styles);
        d.yearBegins = yearChanged;
        d.easter = IsEasterSunday(local, day);
        sheet.days.push_back(std::move(d));
    }
}

}  // namespace

SheetMonth RegionMonth(const CRegion& region, std::span<const CEra> eras, std::span<const CYearStyle> styles,
                       std::int64_t year, int month, std::optional<DayNumber> today, bool moonPhases) {
    SheetMonth sheet;
    sheet.month = month;
    sheet.name = g_monthNames[static_cast<std::size_t>(std::clamp(month, 1, 12) - 1)];
    if (month < 1 || month > 12 || year < 1 || year > 999980) return sheet;
    const int y = static_cast<int>(year);
    // Every day the month can fall on: its Julian and its Gregorian dates, a few days either
    // side for a calendar of the same months that runs a day or two off both.
    const double first = std::min(JulianToJD(1, month, y), GregorianToJD(1, month, y)) - 3.0;
    const double last = std::max(JulianToJD(JulianMonthLength(month, y), month, y),
                                 GregorianToJD(GregorianMonthLength(month, y), month, y)) + 3.0;
    ScanRegionDays(region, eras, styles, first, last, LocalMonthKey{{}, year, month, false}, today, moonPhases,
                   sheet);
    return sheet;
}

std::vector<SheetMonth> RegionCalendarMonths(const CRegion& region, std::span<const CEra> eras,
                                             std::span<const CYearStyle> styles, const CalendarSystem& calendar,
                                             std::int64_t year, std::optional<int> month,
                                             std::optional<DayNumber> today, bool moonPhases) {
    std::vector<SheetMonth> months;
    for (const CalendarMonth& m : calendar.MonthsOf(year)) {
        if (month && m.month != *month) continue;
        SheetMonth sheet{m.month, m.leapMonth, m.name, {}, {}};
        const DayLookup first = calendar.ToDayNumber({year, m.month, m.firstDay, m.leapMonth});
        const DayLookup last = calendar.ToDayNumber({year, m.month, m.firstDay + m.days - 1, m.leapMonth});
        if (first.day && last.day)
            ScanRegionDays(region, eras, styles, MidnightOf(*first.day),
                           MidnightOf(*last.day),
                           LocalMonthKey{std::string(calendar.Key()), year, m.month, m.leapMonth}, today,
                           moonPhases, sheet);
        months.push_back(std::move(sheet));
    }
    return months;
}

std::vector<SheetMonth> RegionYear(const CRegion& region, std::span<const CEra> eras,
                                   std::span<const CYearStyle> styles, std::int64_t year,
                                   std::optional<DayNumber> today, bool moonPhases) {
    std::vector<SheetMonth> months;
    for (int m = 1; m <= 12; ++m) months.push_back(RegionMonth(region, eras, styles, year, m, today, moonPhases));
    return months;
}

std::vector<SheetMonth> CalendarMonths(const CalendarSystem& calendar, std::int64_t year, std::optional<int> month,
                                       std::optional<DayNumber> today, bool moonPhases) {
    std::vector<SheetMonth> months;
    const DayNumberRange range = ChronelDayRange();
    const bool julian = calendar.Key() == JulianCalendarSystem().Key();
    const std::vector<CalendarMonth> all = calendar.MonthsOf(year);
    for (std::size_t i = 0; i < all.size(); ++i) {
        const CalendarMonth& m = all[i];
        if (month && m.month != *month) continue;
        SheetMonth sheet{m.month, m.leapMonth, m.name, {}, {}};
        std::vector<DayNumber> numbers;
        for (int day = m.firstDay; day < m.firstDay + m.days; ++day) {
            const DayLookup found = calendar.ToDayNumber({year, m.month, day, m.leapMonth});
            if (found.day && range.Contains(*found.day)) numbers.push_back(*found.day);
        }
        if (!numbers.empty()) {
            const auto phases = moonPhases ? PhasesBetween(numbers.front(), numbers.back())
                                           : std::vector<std::pair<DayNumber, int>>{};
            for (std::size_t j = 0; j < numbers.size(); ++j) {
                const DayNumber n = numbers[j];
                SheetDay d;
                FillCommon(d, n, phases, today);
                const CalendarDay date = calendar.FromDayNumber(n);
                d.day = date.day;
                d.month = date.month;
                d.calendar = std::string(calendar.Key());
                d.year = date.year;
                d.yearAsWritten = YearText(date.year);
                d.yearBegins = i == 0 && j == 0 && date.day == m.firstDay;  // the first day of the year
                const CurrentDay cd = CurrentDayAt(MidnightOf(n));
                d.easter = julian ? OrthodoxJulianEaster(cd.julian.year) == EasterDate{cd.julian.day, cd.julian.month}
                                  : CatholicEaster(cd.gregorian.year) == EasterDate{cd.gregorian.day, cd.gregorian.month};
                sheet.days.push_back(std::move(d));
            }
        }
        months.push_back(std::move(sheet));
    }
    return months;
}

}  // namespace chronel
