/*
 * Writes a day's values as typed fields into a FieldSink: the day numbers, ISO dates, the four
 * rise and set events, and the next Moon phase in Universal Time. WriteRiseSetEvents calls
 * WriteEvent once per event and passes the whole body search each time. That is how an event that
 * did not happen that day is told apart from a body that never crossed the horizon.
 */
#include "app/cli/typed_day_fields.h"

#include <optional>
#include <string>

#include "astro/core/almanac.h"
#include "astro/core/almanac_texts.h"
#include "calendar/day_numbers.h"

namespace chronel {
namespace {

// When at is empty, the body's other crossing decides the state. If the body rises or sets at all
// that day, the state is "none"; otherwise the above flag chooses between always above and always
// below.
void WriteEvent(FieldSink& sink, const char* key, const char* happens, const RiseSetSearch& search,
                const std::optional<double>& at, const std::string& text) {
    sink.BeginObject(key);
    if (at) {
        sink.Text("time", text);  // "HH:MM", as the field shows it
        sink.Text("state", happens);
    } else {
        sink.Null("time");
        if (search.rise || search.set)
            sink.Text("state", "none");
        else
            sink.Text("state", search.above ? "always above" : "always below");
    }
    sink.EndObject();
}

}  // namespace

void WriteDayNumbers(FieldSink& sink, const DayReport& r) {
    sink.Number("julianDayNumber", r.dates.Jd());
    // The Modified Julian Day is the fractional Julian Day minus kMjdOffset. With the header's
    // 2400000.5, JD 2460000.5 gives 60000.
    sink.Number("modifiedJulianDayNumber", r.dates.Jd() - kMjdOffset);
}

std::string IsoDate(const CalendarDay& d) { return FormatIsoDate(static_cast<int>(d.year), d.month, d.day); }

void WriteRiseSetEvents(FieldSink& sink, const RiseSetResult& e, const RiseSetTexts& t) {
    sink.BeginObject("events");
    WriteEvent(sink, "sunrise", "rises", e.sun, e.sun.rise, t.sunrise);
    WriteEvent(sink, "sunset", "sets", e.sun, e.sun.set, t.sunset);
    WriteEvent(sink, "moonrise", "rises", e.moon, e.moon.rise, t.moonrise);
    WriteEvent(sink, "moonset", "sets", e.moon, e.moon.set, t.moonset);
    sink.EndObject();
}

std::string NextPhaseUt(const MoonReport& moon) { return FormatUtInstant(PhaseInstantUt(moon.nextPhase.k)); }

}  // namespace chronel
