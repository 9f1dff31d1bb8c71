/*
 * Writes one day's fields into a FieldSink, turning the texts of a DayReport into nested objects
 * and arrays: the date panels, place, Sun and Moon, Easter, local dates, almanac and calendars.
 * WriteDayFields is the entry point. It opens one unnamed object and calls the other writers in a
 * fixed order, so the keys come out in that order for every sink. Whether the sink is Tabular
 * decides the typed extras: JSON also gets iso dates, calendar values, day numbers, rise and set
 * events and the next phase, while a table gets only the texts. Each Begin call here is paired
 * with its End call in the same function, so the sink's nesting stays balanced.
 */
#include "app/cli/day_fields.h"

#include "app/cli/almanac_fields.h"
#include "app/cli/calendar_fields.h"
#include "calendar/calendar_names.h"
#include "calendar_astro/calendar_registry.h"
#include "app/cli/typed_day_fields.h"

namespace chronel {
namespace {

// Lets one writer serve both the gregorian and the julian object: the members refer to the
// matching fields of a DatePanelTexts, and monthItem and eraItem are indices, not texts.
struct CalendarTexts {
    const std::string& day;
    int monthItem;
    const std::string& year;
    int eraItem;
    const std::string& leap;
    const std::string& dayOfYear;
    const std::string& weekOfYear;
    // Null in a table, or when no day is known; the object then holds only the panel texts.
    const CalendarDay* date;  // with it, "iso" and "values"
    const CalendarSystem& calendar;
};

void WriteCalendar(FieldSink& sink, const char* key, const CalendarTexts& t) {
    sink.BeginObject(key);
    sink.Text("day", t.day);
    // The item is used as an index without a check, so it must lie inside g_monthNames; the same
    // holds for eraItem and g_eraItems.
    sink.Text("month", g_monthNames[static_cast<std::size_t>(t.monthItem)]);
    sink.Text("year", t.year);
    sink.Text("era", g_eraItems[static_cast<std::size_t>(t.eraItem)]);
    sink.Text("leapYear", t.leap);
    sink.Text("dayOfYear", t.dayOfYear);
    sink.Text("weekOfYear", t.weekOfYear);
    if (t.date) {
        sink.Text("iso", IsoDate(*t.date));
        sink.BeginObject("values");
        WriteCalendarValues(sink, t.calendar, *t.date);
        sink.EndObject();
    }
    sink.EndObject();
}

void WriteEasterDate(FieldSink& sink, const char* key, const std::string& day, const std::string& month) {
    sink.BeginObject(key);
    sink.Text("day", day);
    sink.Text("month", month);
    sink.EndObject();
}

// The place and its Sun and Moon of the day.
void WriteAstronomyFields(FieldSink& sink, const DayReport& r, bool typed) {
    sink.BeginObject("place");
    sink.Text("name", r.place.name);
    sink.Number("latitude", r.place.position.latitude);
    sink.Number("longitude", r.place.position.longitude);
    sink.Number("timeZone", r.place.position.timeZone);
    // A place without a zone id writes null rather than an empty text, so scripts can test for it.
    if (r.place.zoneId.empty())
        sink.Null("zone");
    else
        sink.Text("zone", r.place.zoneId);
    sink.Text("utcOffset", r.clock.utcOffset);
    sink.EndObject();

    const RiseSetTexts& rs = r.riseSetTexts;
    sink.Text("sunrise", rs.sunrise);
    sink.Text("sunset", rs.sunset);
    sink.Text("dayLength", rs.dayLength);
    sink.Text("moonrise", rs.moonrise);
    sink.Text("moonset", rs.moonset);
    // The typed events follow the texts, so the text keys stay the same in both formats.
    if (typed) WriteRiseSetEvents(sink, r.riseSet, rs);

    sink.BeginObject("moon");
    sink.Number("picture", r.moon.pictureIndex);
    sink.Text("phase", r.moon.texts.name);
    sink.Text("phaseDate", r.moon.texts.date);
    sink.Text("phaseTime", r.moon.texts.time);
    if (typed) sink.Text("nextPhaseUt", NextPhaseUt(r.moon));
    sink.EndObject();
}

}  // namespace

void WriteCalendarObject(FieldSink& sink, const char* key, const DatePanelTexts& p, bool gregorian, const CalendarDay* date) {
    if (gregorian)
        WriteCalendar(sink, key,
                      {p.gregDay, p.gregMonthItem, p.gregYear, p.gregEraItem, p.gregLeap, p.gregDayOfYear, p.gregWeekOfYear, date,
                       GregorianCalendarSystem()});
    else
        WriteCalendar(sink, key,
                      {p.julDay, p.julMonthItem, p.julYear, p.julEraItem, p.julLeap, p.julDayOfYear, p.julWeekOfYear, date,
                       JulianCalendarSystem()});
}

void WriteEasterDateObjects(FieldSink& sink, const ComputusTexts& e) {
    WriteEasterDate(sink, "catholic", e.catholicDay, e.catholicMonth);
    WriteEasterDate(sink, "orthodoxJulian", e.orthodoxJulianDay, e.orthodoxJulianMonth);
    WriteEasterDate(sink, "orthodoxGregorian", e.orthodoxGregorianDay, e.orthodoxGregorianMonth);
}

void WriteFoundDay(FieldSink& sink, const DatePanelTexts& panels, std::optional<DayNumber> day) {
    sink.Text("julianDay", panels.julianDay);
    sink.Text("weekday", panels.weekday);
    std::optional<CalendarDay> gregorian, julian;
    // A table never gets iso or values, so the dates are not computed for one; without a day
    // number, both pointers stay null.
    if (day && !sink.Tabular()) {
        gregorian = GregorianCalendarSystem().DateOf(*day);
        julian = JulianCalendarSystem().DateOf(*day);
    }
    // The pointers refer into the optionals, which outlive both calls.
    WriteCalendarObject(sink, "gregorian", panels, true, gregorian ? &*gregorian : nullptr);
    WriteCalendarObject(sink, "julian", panels, false, julian ? &*julian : nullptr);
}

void WriteLocalDateObject(FieldSink& sink, const char* key, const std::string& region, const LocalDateRowTexts& row,
                          const LocalDateRowReport* day) {
    sink.BeginObject(key);
    sink.Text("region", region);
    sink.Text("day", row.day);
    sink.Text("month", row.month);
    sink.Text("year", row.year);
    sink.Text("era", row.era);
    sink.Text("style", row.style);
    // A table cell holds one text, so the feasts are joined: for {"A", "B"}, list becomes "A" and
    // then "A; B". JSON gets an array instead.
    if (day && sink.Tabular()) {
        std::string list;
        for (const std::string& feast : day->feasts) list += (list.empty() ? "" : "; ") + feast;
        sink.Text("feasts", list);
    } else if (day) {
        sink.BeginArray("feasts");
        for (const std::string& feast : day->feasts) sink.Text("", feast);
        sink.EndArray();
    }
    if (day) sink.Text("roman", day->roman);
    // Exactly one of these two lines writes regnal for a day's row: null in JSON when it is empty,
    // and its text otherwise, or always in a table, so the column is kept.
    if (day && day->regnal.empty() && !sink.Tabular()) sink.Null("regnal");
    if (day && (!day->regnal.empty() || sink.Tabular())) sink.Text("regnal", day->regnal);
    sink.EndObject();
}

void WriteDayFields(const DayReport& r, FieldSink& sink) {
    const DatePanelTexts& p = r.panels;
    // The values for scripts (typed_day_fields.h) go in JSON only; a table keeps its columns.
    const bool typed = !sink.Tabular();
    sink.BeginObject({});
    WriteCalendarObject(sink, "gregorian", p, true, typed ? &r.gregorian : nullptr);
    WriteCalendarObject(sink, "julian", p, false, typed ? &r.julian : nullptr);
    sink.Text("weekday", p.weekday);
    sink.Text("julianDay", p.julianDay);
    sink.Text("modifiedJulianDay", p.modifiedJulianDay);
    // The day numbers are written only for JSON, after the texts they match.
    if (typed) WriteDayNumbers(sink, r);
    if (r.astronomy) WriteAstronomyFields(sink, r, typed);

    const ComputusTexts& e = r.easter;
    sink.BeginObject("easter");
    WriteEasterDateObjects(sink, e);
    // A hidden note is written as null, so the key "note" is always present.
    if (e.noteVisible)
        sink.Text("note", e.note);
    else
        sink.Null("note");
    sink.EndObject();

    sink.BeginArray("localDates");
    // Each row passes itself as the day, so feasts, roman and regnal are always written here.
    for (const LocalDateRowReport& row : r.localDates) WriteLocalDateObject(sink, "", row.region, row.texts, &row);
    sink.EndArray();
    if (r.almanacTexts) WriteAlmanacObject(sink, "almanac", *r.almanacTexts, false);
    if (!r.calendars.empty()) WriteCalendarsObject(sink, r.calendars, r.astronomy);
    sink.EndObject();
}

}  // namespace chronel
