/*
 * Builds the plain text of one day's report. Each line is a label, a colon and a value padded so
 * every value starts in the same character column. FormatDayText walks a DayReport in a fixed
 * order: dates, day numbers, astronomy when present, Easter, local historical dates, the almanac,
 * then other calendars. It appends every line through Line. The report's values arrive as text;
 * this code only joins and aligns them.
 */
#include "app/core/day_text.h"

#include <cstdio>

#include "astro/core/almanac_texts.h"

#include "calendar/calendar_names.h"

namespace chronel {
namespace {

constexpr int kValueColumn = 28;  // labels are padded to this width

// Characters, not bytes, of a UTF-8 text: the padding lines up names with accents too.
std::size_t Characters(const std::string& text) {
    std::size_t n = 0;
    // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), so the two bytes of "é"
    // count as one character.
    for (unsigned char c : text) n += (c & 0xC0) != 0x80;
    return n;
}

void Line(std::string& out, const std::string& label, const std::string& value) {
    out += label;
    out += ':';
    const std::size_t width = Characters(label);
    // Example: "Julian Day" is 10 characters, so 17 spaces follow the colon and the value starts
    // at character 28. A label of 27 or more characters gets a single space instead.
    out.append(width + 1 < kValueColumn ? kValueColumn - width - 1 : 1, ' ');
    out += value;
    out += '\n';
}

std::string DateText(const std::string& day, int monthItem, const std::string& year, int eraItem,
                         const std::string& leap) {
    // The month and era items index g_monthNames and g_eraItems directly, so each must be a valid
    // index into its table.
    return day + " " + g_monthNames[static_cast<std::size_t>(monthItem)] + " " + year + " " + g_eraItems[static_cast<std::size_t>(eraItem)] +
           " (" + leap + ")";
}

// "51.5000 N, 0.1167 W, UTC+0.00"
std::string PlaceText(const DayPlace& place) {
    const ObserverPlace& p = place.position;
    char buffer[128];
    // Prints absolute values with a hemisphere letter and the zone with its sign, e.g. longitude
    // -0.1167 becomes "0.1167 W" and -5 becomes "UTC-5.00".
    std::snprintf(buffer, sizeof buffer, "%.4f %c, %.4f %c, UTC%+.2f", p.latitude < 0 ? -p.latitude : p.latitude,
                  p.latitude < 0 ? 'S' : 'N', p.longitude < 0 ? -p.longitude : p.longitude, p.longitude < 0 ? 'W' : 'E',
                  p.timeZone);
    return place.name.empty() ? std::string(buffer) : place.name + ", " + buffer;
}

void AlmanacLines(std::string& out, const AlmanacTexts& a) {
    // When the almanac is unavailable, its reason replaces the whole section with one line.
    if (!a.unavailable.empty()) {
        Line(out, "Almanac", a.unavailable);
        return;
    }
    out += "Almanac\n";
    Line(out, "  Astronomical dawn", EventRowText(a, kAlmanacEventRows[0]));
    Line(out, "  Nautical dawn", EventRowText(a, kAlmanacEventRows[1]));
    Line(out, "  Civil dawn", EventRowText(a, kAlmanacEventRows[2]));
    Line(out, "  Sunrise", EventRowText(a, kAlmanacEventRows[3]));
    // Stays empty without an altitude, so the noon line is then just its time.
    char altitude[32] = "";
    if (a.solarNoonAltitude) std::snprintf(altitude, sizeof altitude, ", altitude %.1f\u00b0", *a.solarNoonAltitude);
    Line(out, "  Solar noon", a.solarNoon + altitude);
    Line(out, "  Sunset", EventRowText(a, kAlmanacEventRows[5]));
    Line(out, "  Civil dusk", EventRowText(a, kAlmanacEventRows[6]));
    Line(out, "  Nautical dusk", EventRowText(a, kAlmanacEventRows[7]));
    Line(out, "  Astronomical dusk", EventRowText(a, kAlmanacEventRows[8]));
    Line(out, "  Day length", a.dayLength);
    Line(out, "  Moonrise", EventRowText(a, kAlmanacEventRows[9]));
    // Moon transit and solar noon come from their own fields, not from EventRowText.
    Line(out, "  Moon transit", a.moonTransit);
    Line(out, "  Moonset", EventRowText(a, kAlmanacEventRows[11]));
    char moon[96];
    std::snprintf(moon, sizeof moon, "%.1f %% lit, %.1f days old, %s", a.moonIllumination, a.moonAge,
                  a.moonWaxing ? "waxing" : "waning");
    Line(out, "  Moon", moon);
    // One line per phase, labelled with the phase's own name.
    for (const AlmanacPhaseTexts& p : a.phases) Line(out, "  " + p.phase, p.ut + " (" + p.local + ")");
    Line(out, "  " + a.nextSeasonName, a.nextSeasonUt);
    char deltaT[32];
    std::snprintf(deltaT, sizeof deltaT, "%.1f s", a.deltaT);
    Line(out, "  Delta T", deltaT);
}

}  // namespace

std::string LocalDateFeastLine(const LocalDateRowReport& row) {
    std::string line;
    // Each separator is added only when text precedes it, so a row with no feasts and only a Roman
    // date gives just that date.
    for (const std::string& feast : row.feasts) line += (line.empty() ? "" : ", ") + feast;
    if (!row.roman.empty()) line += (line.empty() ? "" : "; ") + row.roman;
    if (!row.notLoaded.empty()) line += (line.empty() ? "" : "; ") + row.notLoaded;
    return line;
}

std::string FormatDayText(const DayReport& r) {
    const DatePanelTexts& p = r.panels;
    std::string out;
    Line(out, "Gregorian Date", DateText(p.gregDay, p.gregMonthItem, p.gregYear, p.gregEraItem, p.gregLeap));
    Line(out, "  Day of Year", p.gregDayOfYear);
    Line(out, "  Week of Year", p.gregWeekOfYear);
    Line(out, "Julian Date", DateText(p.julDay, p.julMonthItem, p.julYear, p.julEraItem, p.julLeap));
    Line(out, "  Day of Year", p.julDayOfYear);
    Line(out, "  Week of Year", p.julWeekOfYear);
    Line(out, "Day of week", p.weekday);
    Line(out, "Julian Day", p.julianDay);
    Line(out, "Modified Julian Day", p.modifiedJulianDay);
    // Location, clock and rise/set lines appear only for reports with astronomy; the clock line
    // also needs a zone applied.
    if (r.astronomy) {
        Line(out, "Location", PlaceText(r.place));
        if (r.clock.zoneApplied) Line(out, "Clock time", r.clock.tooltip);
        const RiseSetTexts& rs = r.riseSetTexts;
        Line(out, "Sunrise", rs.sunrise);
        Line(out, "Sunset", rs.sunset);
        Line(out, "Day Length", rs.dayLength);
        Line(out, "Moonrise", rs.moonrise);
        Line(out, "Moonset", rs.moonset);
        Line(out, "True Phase", r.moon.texts.name + ", " + r.moon.texts.date +
                                    (r.moon.texts.time.empty() ? "" : " " + r.moon.texts.time));
    }
    const ComputusTexts& e = r.easter;
    Line(out, "Easter, Catholic", e.catholicDay + " " + e.catholicMonth);
    Line(out, "Easter, Orthodox Julian", e.orthodoxJulianDay + " " + e.orthodoxJulianMonth);
    Line(out, "Easter, Orthodox Gregorian", e.orthodoxGregorianDay + " " + e.orthodoxGregorianMonth);
    if (e.noteVisible) Line(out, "  Note", e.note);
    // The heading is written even when there are no rows.
    out += "Local Historical Dates\n";
    for (const LocalDateRowReport& row : r.localDates) {
        const LocalDateRowTexts& t = row.texts;
        Line(out, "  " + row.region, t.day + " " + t.month + " " + t.year + ", " + t.era + ", " + t.style +
                                         (row.regnal.empty() ? "" : ", " + row.regnal));
        if (const std::string feasts = LocalDateFeastLine(row); !feasts.empty())
            Line(out, "    Feasts and Roman date", feasts);
    }
    if (r.almanacTexts) AlmanacLines(out, *r.almanacTexts);
    if (!r.calendars.empty()) {
        out += "Calendars\n";
        for (const CalendarDateReport& c : r.calendars) {
            // A calendar with no date for the day is shown as "none: " and its reason.
            std::string value = c.date ? c.text : "none: " + c.reason;
            if (!c.note.empty()) value += " (" + c.note + ")";
            // The calendar pointer is dereferenced, so each entry must carry one.
            Line(out, "  " + std::string(c.calendar->Name()), value);
        }
    }
    return out;
}


}  // namespace chronel
