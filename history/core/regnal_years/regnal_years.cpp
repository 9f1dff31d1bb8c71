/*
 * Works out regnal years from a count's epoch and its start rule, which is either the epoch's
 * anniversary or Ascension Day. StartInYear gives the day a count's year begins in one calendar
 * year. From it, RegnalYearNumber maps a day to a year number, and RegnalYearStart maps a year
 * number back to its first day. ReignsOfRegion selects the reigns of a region's realms.
 * RegnalYearsOfDay and RegnalYearSpan then go from day to years and from year to days, clipping to
 * each reign's period and merging repeated lines. The formatting helpers write days in the Julian
 * calendar before kFirstBritishGregorianDay and in the Gregorian calendar from it.
 */
#include "history/core/regnal_years/regnal_years.h"

#include <algorithm>
#include <cmath>

#include "calendar/calendar_names.h"
#include "calendar/day_numbers.h"
#include "easter/core/easter_dates.h"

namespace chronel {
namespace {

// The year (AD, from 1 January) of day in the calendar of the count's epoch.
int YearInCalendarOf(const RegnalCount& count, DayNumber day) {
    // The calendar follows the epoch's flag, so a Gregorian-dated count is numbered by Gregorian
    // years.
    const CalendarDate d = count.epoch.gregorian ? JDToGregorian(MidnightOf(day)) : JDToJulian(MidnightOf(day));
    return d.year;
}

// The day the count's year begins within calendar year y.
DayNumber StartInYear(const RegnalCount& count, int y) {
    // An Ascension count starts at Ascension Day of that Julian year, whatever the epoch's day.
    if (count.start == RegnalCount::Start::AscensionDay) return AscensionDay(y);
    const ReignDate& e = count.epoch;
    int day = e.day;
    int month = e.month;
    const int length = e.gregorian ? GregorianMonthLength(month, y) : JulianMonthLength(month, y);
    // An epoch of 29 February starts a common year's regnal year on 1 March. December never
    // overflows, so the month cannot pass 12.
    if (day > length) day = 1, ++month;  // 29 February in a common year: 1 March
    return DayNumberOf(e.gregorian ? GregorianToJD(day, month, y) : JulianToJD(day, month, y));
}

// The first day of the period: a reading that counts from an earlier day begins there.
DayNumber PeriodFirst(const Reign& r, bool otherReading) {
    // Another reading may begin before the reign's own first day, and its period then starts at
    // that earlier epoch.
    return otherReading && r.otherReading ? std::min(r.first, DayNumberOf(r.otherReading->epoch)) : r.first;
}

// A reigning sovereign's period has no end, so last is ignored.
bool Holds(const Reign& r, DayNumber day) { return day >= r.first && (r.reigning || day <= r.last); }

const RegnalCount& CountOf(const RegnalYear& y) { return y.otherReading ? *y.reign->otherReading : y.reign->years; }

}  // namespace

DayNumber AscensionDay(int julianYear) {
    const EasterDate easter = OrthodoxJulianEaster(julianYear);
    // Ascension Day is 39 days after Easter Sunday.
    return DayNumberOf(JulianToJD(easter.day, easter.month, julianYear)) + 39;  // the 40th day of Easter
}

int RegnalYearNumber(const RegnalCount& count, DayNumber day) {
    const int y = YearInCalendarOf(count, day);
    // With an epoch of 30 January 1649, 1 January 1650 gives 1650 - 1649 + 0 = 1 and 30 January
    // 1650 gives 2. Days before the epoch give 0 or less.
    return y - count.epoch.year + (day >= StartInYear(count, y) ? 1 : 0);
}

DayNumber RegnalYearStart(const RegnalCount& count, int n) {
    // Year 1 begins at whichever is earlier, the epoch or the start day in the epoch's calendar
    // year. Year n then begins at the start day of the calendar year epoch.year + n - 1.
    if (n == 1) return DayNumberOf(count.epoch) < StartInYear(count, count.epoch.year) ? DayNumberOf(count.epoch)
                                                                                     : StartInYear(count, count.epoch.year);
    return StartInYear(count, count.epoch.year + n - 1);
}

const std::vector<std::string>* RealmsOfRegion(const ReignTable& table, std::string_view region) {
    // An exact, case-sensitive match. nullptr means the table has no such region, which is
    // different from a region with no realms.
    for (const RegionRealms& r : table.regions)
        if (r.region == region) return &r.realms;
    return nullptr;
}

std::vector<const Reign*> ReignsOfRegion(const ReignTable& table, std::string_view region) {
    std::vector<const Reign*> out;
    const std::vector<std::string>* realms = RealmsOfRegion(table, region);
    if (!realms) return out;
    for (const Reign& reign : table.reigns) {
        // A reign is included when any of its realms is one of the region's, and reigns keep table
        // order.
        const bool shown = std::any_of(reign.realms.begin(), reign.realms.end(), [&](const std::string& realm) {
            return std::find(realms->begin(), realms->end(), realm) != realms->end();
        });
        if (shown) out.push_back(&reign);
    }
    return out;
}

std::vector<RegnalYear> RegnalYearsOfDay(const ReignTable& table, std::string_view region, DayNumber day) {
    std::vector<RegnalYear> out;
    for (const Reign* reign : ReignsOfRegion(table, region)) {
        const bool main = Holds(*reign, day);
        // The other reading can hold days before the reign's own first day, by PeriodFirst.
        const bool other = reign->otherReading && day >= PeriodFirst(*reign, true) && (reign->reigning || day <= reign->last);
        if (!main && !other) continue;
        RegnalYear y{reign, RegnalYearNumber(reign->years, day), 0, false};
        if (reign->jointYears) y.jointYear = RegnalYearNumber(*reign->jointYears, day);
        // A reign listed for two realms of the region (a period on two lines) is one year.
        const bool repeated = std::find_if(out.begin(), out.end(), [&](const RegnalYear& o) {
                                  return o.reign->name == reign->name && o.year == y.year && o.jointYear == y.jointYear;
                              }) != out.end();
        // A reign on two lines is listed once for the main count.
        if (main && !repeated) out.push_back(y);
        if (other) {
            const int number = RegnalYearNumber(*reign->otherReading, day);
            // (Before its own epoch, where the reading begins later than the period, it has no year.)
            if (number >= 1 && (!main || number != y.year)) out.push_back({reign, number, 0, true});
        }
    }
    return out;
}

std::optional<RegnalSpan> RegnalYearSpan(const RegnalYear& y) {
    if (y.year < 1) return std::nullopt;
    const Reign& r = *y.reign;
    const RegnalCount& count = CountOf(y);
    // Year n runs from its start to the day before year n + 1 starts.
    RegnalSpan span{RegnalYearStart(count, y.year), RegnalYearStart(count, y.year + 1) - 1};
    if (y.jointYear != 0 && r.jointYears && !y.otherReading) {
        if (y.jointYear < 1) return std::nullopt;
        // A joint year is intersected with the span of the joint count's year, so "1 & 2" is the
        // days both counts agree on.
        span.first = std::max(span.first, RegnalYearStart(*r.jointYears, y.jointYear));
        span.last = std::min(span.last, RegnalYearStart(*r.jointYears, y.jointYear + 1) - 1);
    }
    span.first = std::max(span.first, PeriodFirst(r, y.otherReading));
    if (!r.reigning) span.last = std::min(span.last, r.last);
    // Clipping to the period can leave nothing, for example a year wholly after the reign ended.
    if (span.first > span.last) return std::nullopt;
    return span;
}

std::string FormatRealmDay(DayNumber day) {
    const CalendarDate d = day >= kFirstBritishGregorianDay ? JDToGregorian(MidnightOf(day)) : JDToJulian(MidnightOf(day));
    return std::to_string(d.day) + " " + g_monthNames[static_cast<std::size_t>(d.month - 1)] + " " +
           std::to_string(d.year);
}

std::string FormatRegnalYear(const RegnalYear& y) {
    std::string text = std::to_string(y.year);
    if (y.jointYear != 0) text += " & " + std::to_string(y.jointYear);
    text += " " + y.reign->name;
    if (y.otherReading) text += " (years from " + FormatRealmDay(DayNumberOf(y.reign->otherReading->epoch)) + ")";
    return text;
}

std::string RegnalYearsText(const ReignTable& table, std::string_view region, DayNumber day) {
    std::string text;
    for (const RegnalYear& y : RegnalYearsOfDay(table, region, day)) {
        if (!text.empty()) text += "; ";
        text += FormatRegnalYear(y);
    }
    return text;
}

std::string OrdinalNumber(int n) {
    // Adding 100 keeps negative n in 0..99. 11, 12 and 13 take "th", so 112 gives "112th", while
    // 21 gives "21st".
    const int lastTwo = ((n % 100) + 100) % 100;
    const int last = lastTwo % 10;
    const char* suffix = "th";
    if (lastTwo < 11 || lastTwo > 13) suffix = last == 1 ? "st" : last == 2 ? "nd" : last == 3 ? "rd" : "th";
    return std::to_string(n) + suffix;
}

}  // namespace chronel
