#pragma once
// Texts of the almanac of a day, as the window, the command line and the JSON report show them.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "astro/core/almanac.h"

namespace chronel {

struct AlmanacPhaseTexts {
    std::string phase;  // "New Moon", "First Quarter", "Full Moon", "Last Quarter"
    std::string ut;     // "YYYY-MM-DDTHH:MMZ"
    std::string local;  // "YYYY-MM-DD HH:MM", the place's clock time
};

struct AlmanacTexts {
    std::string date;  // "YYYY-MM-DD" (Gregorian, astronomical year)
    // Why the day has no almanac (OutsideAlmanacSpanText); empty when it has one. With a
    // reason every other member is empty or zero.
    std::string unavailable;

    // Each: the clock time "HH:MM" (00:00 to 24:00) of the day's first event of the kind, or
    // "always above", "always below" or "none".
    std::string astronomicalDawn, nauticalDawn, civilDawn, sunrise, solarNoon, sunset;
    std::string civilDusk, nauticalDusk, astronomicalDusk;
    std::string moonrise, moonTransit, moonset;
    // The second event of the kind the same day, "HH:MM", where the day has one (a dusk just
    // after midnight, the evening before's, and the day's own before the next); else empty.
    // The Sun's noon and the Moon's transit happen at most once a day.
    std::string astronomicalDawnSecond, nauticalDawnSecond, civilDawnSecond, sunriseSecond;
    std::string sunsetSecond, civilDuskSecond, nauticalDuskSecond, astronomicalDuskSecond;
    std::string moonriseSecond, moonsetSecond;

    std::optional<double> solarNoonAltitude;  // degrees, one decimal; none without a noon
    std::string dayLength;                    // "HH:MM", 00:00 to 24:00

    double moonIllumination = 0.0;  // percent, one decimal
    double moonAge = 0.0;           // days, one decimal
    bool moonWaxing = false;
    double deltaT = 0.0;  // seconds, one decimal

    std::vector<AlmanacPhaseTexts> phases;
    std::string nextSeasonName;  // "March equinox", "June solstice", ...
    std::string nextSeasonUt;    // "YYYY-MM-DDTHH:MMZ"
};

// The twelve event rows in the order the almanac lists them (the Sun's nine, then the Moon's
// three): the key of the command line's JSON and CSV, the label of the window, the text; and
// the key and text of the row's second event of a day (none for noon and the Moon's transit).
struct AlmanacEventRow {
    const char* key;
    const char* label;
    std::string AlmanacTexts::*text;
    const char* secondKey;
    std::string AlmanacTexts::*second;
};
inline constexpr std::array<AlmanacEventRow, 12> kAlmanacEventRows = {{
    {"astronomicalDawn", "Astronomical dawn", &AlmanacTexts::astronomicalDawn, "astronomicalDawnSecond",
     &AlmanacTexts::astronomicalDawnSecond},
    {"nauticalDawn", "Nautical dawn", &AlmanacTexts::nauticalDawn, "nauticalDawnSecond",
     &AlmanacTexts::nauticalDawnSecond},
    {"civilDawn", "Civil dawn", &AlmanacTexts::civilDawn, "civilDawnSecond", &AlmanacTexts::civilDawnSecond},
    {"sunrise", "Sunrise", &AlmanacTexts::sunrise, "sunriseSecond", &AlmanacTexts::sunriseSecond},
    {"solarNoon", "Solar noon", &AlmanacTexts::solarNoon, nullptr, nullptr},
    {"sunset", "Sunset", &AlmanacTexts::sunset, "sunsetSecond", &AlmanacTexts::sunsetSecond},
    {"civilDusk", "Civil dusk", &AlmanacTexts::civilDusk, "civilDuskSecond", &AlmanacTexts::civilDuskSecond},
    {"nauticalDusk", "Nautical dusk", &AlmanacTexts::nauticalDusk, "nauticalDuskSecond",
     &AlmanacTexts::nauticalDuskSecond},
    {"astronomicalDusk", "Astronomical dusk", &AlmanacTexts::astronomicalDusk, "astronomicalDuskSecond",
     &AlmanacTexts::astronomicalDuskSecond},
    {"moonrise", "Moonrise", &AlmanacTexts::moonrise, "moonriseSecond", &AlmanacTexts::moonriseSecond},
    {"moonTransit", "Moon's transit", &AlmanacTexts::moonTransit, nullptr, nullptr},
    {"moonset", "Moonset", &AlmanacTexts::moonset, "moonsetSecond", &AlmanacTexts::moonsetSecond},
}};
inline constexpr std::size_t kAlmanacSunEventRows = 9;  // the rest are the Moon's

AlmanacTexts FormatAlmanacTexts(const Almanac& almanac);

// A row as the window and the text table show it: the first event's text, and the second's
// after a comma on a day with two ("00:01, 23:56").
std::string EventRowText(const AlmanacTexts& texts, const AlmanacEventRow& row);

// "outside the almanac's span (years -2000 to 6000)"
std::string OutsideAlmanacSpanText();

// The texts of a date outside the span: the date and the reason, nothing else.
AlmanacTexts OutsideAlmanacSpanTexts(int year, int month, int day);

// "always above", "always below", "none"; empty for kHappens.
std::string EventStateText(EventState state);

// The instant rounded to the nearest minute: "YYYY-MM-DDTHH:MMZ" of a UT Julian Day and
// "YYYY-MM-DD HH:MM" of a clock reading. Gregorian calendar, astronomical year: four digits,
// a minus sign before year 0 (-0001 is 2 BC), more digits when needed.
std::string FormatUtInstant(double jdUt);
std::string FormatClockInstant(double jdClock);
// The date alone in the same form, "YYYY-MM-DD" (ISO 8601 with a sign and at least four
// year digits); year as given, of whichever calendar and numbering the caller uses.
std::string FormatIsoDate(int year, int month, int day);

// "HH:MM" of the clock reading jdClock within the day that begins at the clock's midnight
// jdMidnight, rounded to the nearest minute: 00:00 to 24:00, a reading in the day's last half
// minute is "24:00" of its own day, as in the main window's rise and set fields; a reading
// outside that day (a clock that changed its offset) shows its own time of day.
std::string FormatClockTimeOfDay(double jdClock, double jdMidnight);

// The Moon's look in words, for the picture's accessible name: "New Moon" (under 1 % lit),
// "Waxing crescent", "First quarter" (45-55 % lit), "Waxing gibbous", "Full Moon" (over 99 %),
// "Waning gibbous", "Last quarter", "Waning crescent"; then ", 23.4 % lit".
std::string MoonLookDescription(double illuminatedPercent, bool waxing);

// The text of an event row: its clock time within the day ("21:14"; both times when the day
// has two events of the kind, "00:08, 23:56"), or its state. An instant with clockHours is
// written from them (FormatClockHours, as the main window writes its fields), else from
// jdClock (FormatClockTimeOfDay).
std::string FormatEvent(const AlmanacEvent& event, double jdMidnight);

}  // namespace chronel
