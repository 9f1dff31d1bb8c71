/*
 * Turns an Almanac's Julian Days into the strings the window, command line and JSON report show.
 * Phases and seasons are rounded to the whole minute in RoundedDateMinute, then split into a
 * Gregorian date and a minute of the day that DateText and TwoDigitsClock write out. Event rows
 * are read as a time within the almanac day instead, from clockHours where the instant has them,
 * else from jdClock against the day's midnight. FormatAlmanacTexts walks the twelve event rows
 * through the kAlmanacEventRows table, so its pairing of Almanac members with rows must follow
 * that table's order.
 */
#include "astro/core/almanac_texts.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <utility>

#include "astro/core/rise_set_texts.h"
#include "calendar/day_numbers.h"

namespace chronel {
namespace {

constexpr std::int64_t kMinutesPerDay = 1440;

double RoundToTenth(double x) { return std::round(x * 10.0) / 10.0; }

// Minute 1440 prints as "24:00" rather than wrapping, which the last-half-minute rule needs; 750
// gives "12:30".
std::string TwoDigitsClock(std::int64_t minutes) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d", static_cast<int>(minutes / 60),
                  static_cast<int>(minutes % 60));
    return buf;
}

// A negative year gets a minus before at least four digits (-1 is "-0001"); years from 10000 print
// five digits, which lets IcsUtc tell them apart by length.
std::string YearText(int year) {
    char buf[16];
    if (year < 0) {
        std::snprintf(buf, sizeof buf, "-%04d", -year);
    } else {
        std::snprintf(buf, sizeof buf, "%04d", year);
    }
    return buf;
}

// Date and minute of the day of a Julian Day rounded to the nearest minute.
struct DateMinute {
    CalendarDate date;
    std::int64_t minuteOfDay;
};

// Adding 0.5 moves the day boundary from noon to midnight before rounding to the nearest minute,
// so the quotient by 1440 is the JD of that date's noon and the remainder the minute. Example: jd
// 2451545.0 gives 3530225520 minutes, day 2451545 (2000-01-01), remainder 720, "12:00". A reading
// in a date's last half minute carries into the next date's 00:00.
DateMinute RoundedDateMinute(double jd) {
    const auto minutes = static_cast<std::int64_t>(std::floor((jd + 0.5) * kMinutesPerDay + 0.5));
    const std::int64_t dayNumber = FloorDiv(minutes, kMinutesPerDay);  // JD of that day's noon
    return {JDToGregorian(static_cast<double>(dayNumber)), FloorRem(minutes, kMinutesPerDay)};
}

// The clock time of day of an event row's instant: from the search's hours where the
// instant has them, the main window's reckoning.
std::string InstantTimeOfDay(const AlmanacInstant& at, double jdMidnight) {
    return at.clockHours ? FormatClockHours(*at.clockHours) : FormatClockTimeOfDay(at.jdClock, jdMidnight);
}

std::string DateText(const CalendarDate& d) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "-%02d-%02d", d.month, d.day);
    return YearText(d.year) + buf;
}

}  // namespace

std::string EventStateText(EventState state) {
    switch (state) {
        case EventState::kHappens: return {};
        case EventState::kNone: return "none";
        case EventState::kAlwaysAbove: return "always above";
        case EventState::kAlwaysBelow: return "always below";
    }
    return {};
}

std::string FormatUtInstant(double jdUt) {
    const DateMinute dm = RoundedDateMinute(jdUt);
    return DateText(dm.date) + "T" + TwoDigitsClock(dm.minuteOfDay) + "Z";
}

std::string FormatIsoDate(int year, int month, int day) { return DateText(CalendarDate{day, month, year}); }

std::string FormatClockInstant(double jdClock) {
    const DateMinute dm = RoundedDateMinute(jdClock);
    return DateText(dm.date) + " " + TwoDigitsClock(dm.minuteOfDay);
}

// Rounds against the given midnight rather than through the date, so 0.9997 day gives
// floor(1439.57 + 0.5) = 1440, "24:00", not the next day's "00:00"; a reading before the midnight
// or past the day falls back to its own rounded time of day.
std::string FormatClockTimeOfDay(double jdClock, double jdMidnight) {
    const double days = jdClock - jdMidnight;
    const auto minutes = static_cast<std::int64_t>(std::floor(days * kMinutesPerDay + 0.5));
    if (days >= 0 && days < 1 && minutes <= kMinutesPerDay) return TwoDigitsClock(minutes);  // 24:00 kept
    return TwoDigitsClock(RoundedDateMinute(jdClock).minuteOfDay);
}

std::string FormatEvent(const AlmanacEvent& event, double jdMidnight) {
    if (!event.at) return EventStateText(event.state);
    std::string text = InstantTimeOfDay(*event.at, jdMidnight);
    if (event.second) text += ", " + InstantTimeOfDay(*event.second, jdMidnight);
    return text;
}

std::string EventRowText(const AlmanacTexts& t, const AlmanacEventRow& row) {
    // text and second are pointers to AlmanacTexts members; second is null for noon and the Moon's
    // transit, and empty on a day with one event, and either way the first text stands alone.
    const std::string& first = t.*row.text;
    if (!row.second || (t.*row.second).empty()) return first;
    return first + ", " + t.*row.second;
}

std::string MoonLookDescription(double percent, bool waxing) {
    const char* look = nullptr;
    // The tests run in order, so under 1 % and over 99 % win before the quarter band; 45 to 55 %
    // inclusive is a quarter, and the rest splits at 45 into crescent or gibbous: 60 % waning is
    // "Waning gibbous, 60.0 % lit".
    if (percent < 1.0) {
        look = "New Moon";
    } else if (percent > 99.0) {
        look = "Full Moon";
    } else if (percent >= 45.0 && percent <= 55.0) {
        look = waxing ? "First quarter" : "Last quarter";
    } else if (percent < 45.0) {
        look = waxing ? "Waxing crescent" : "Waning crescent";
    } else {
        look = waxing ? "Waxing gibbous" : "Waning gibbous";
    }
    char buf[64];
    std::snprintf(buf, sizeof buf, "%s, %.1f %% lit", look, percent);
    return buf;
}

AlmanacTexts FormatAlmanacTexts(const Almanac& a) {
    const double midnight = GregorianToJD(a.day, a.month, a.year);
    AlmanacTexts t;
    t.date = DateText(CalendarDate{a.day, a.month, a.year});
    // Each event is paired with its row by index, so this list must follow kAlmanacEventRows'
    // order or one event's time lands under another's label.
    const std::pair<const AlmanacEvent*, const AlmanacEventRow*> rows[] = {
        {&a.astronomicalDawn, &kAlmanacEventRows[0]}, {&a.nauticalDawn, &kAlmanacEventRows[1]},
        {&a.civilDawn, &kAlmanacEventRows[2]},        {&a.sunrise, &kAlmanacEventRows[3]},
        {&a.solarNoon, &kAlmanacEventRows[4]},        {&a.sunset, &kAlmanacEventRows[5]},
        {&a.civilDusk, &kAlmanacEventRows[6]},        {&a.nauticalDusk, &kAlmanacEventRows[7]},
        {&a.astronomicalDusk, &kAlmanacEventRows[8]}, {&a.moonrise, &kAlmanacEventRows[9]},
        {&a.moonTransit, &kAlmanacEventRows[10]},     {&a.moonset, &kAlmanacEventRows[11]},
    };
    for (const auto& [event, row] : rows) {
        t.*row->text = event->at ? InstantTimeOfDay(*event->at, midnight) : EventStateText(event->state);
        // Only rows with a second member receive one, so noon and the Moon's transit keep a single
        // text.
        if (row->second && event->second) t.*row->second = InstantTimeOfDay(*event->second, midnight);
    }
    if (a.solarNoonAltitude) t.solarNoonAltitude = RoundToTenth(*a.solarNoonAltitude);
    // Hours to whole minutes: 12.5 h gives 750, "12:30"; a Sun up all day gives "24:00".
    t.dayLength = TwoDigitsClock(static_cast<std::int64_t>(std::floor(a.dayLengthHours * 60 + 0.5)));
    t.moonIllumination = RoundToTenth(a.moonIlluminatedPercent);
    t.moonAge = RoundToTenth(a.moonAgeDays);
    t.moonWaxing = a.moonWaxing;
    t.deltaT = RoundToTenth(a.deltaTSeconds);
    for (const AlmanacPhase& p : a.phases) {
        t.phases.push_back({std::string(PhaseName(p.kind)), FormatUtInstant(p.at.jdUt),
                            FormatClockInstant(p.at.jdClock)});
    }
    t.nextSeasonName = std::string(SeasonName(a.nextSeason.kind));
    t.nextSeasonUt = FormatUtInstant(a.nextSeason.at.jdUt);
    return t;
}

std::string OutsideAlmanacSpanText() {
    return "outside the almanac's span (years " + std::to_string(kAlmanacFirstYear) + " to " +
           std::to_string(kAlmanacLastYear) + ")";
}

// Only the date and the reason are set; every other member keeps its default.
AlmanacTexts OutsideAlmanacSpanTexts(int year, int month, int day) {
    AlmanacTexts t;
    t.date = FormatIsoDate(year, month, day);
    t.unavailable = OutsideAlmanacSpanText();
    return t;
}

}  // namespace chronel
