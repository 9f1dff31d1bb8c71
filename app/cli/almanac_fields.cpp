#include "app/cli/almanac_fields.h"

namespace chronel {
namespace {

// A day outside the almanac's span: every key, without a value. JSON holds null and the reason
// under "reason"; a table, whose columns are fixed, shows the reason in each text column (where
// a day's words such as "always above" stand) and leaves the numbers empty.
void WriteUnavailableAlmanac(FieldSink& sink, const std::string& reason) {
    const bool table = sink.Tabular();
    const auto text = [&](std::string_view key) {
        if (table)
            sink.Text(key, reason);
        else
            sink.Null(key);
    };
    for (const AlmanacEventRow& e : kAlmanacEventRows) text(e.key);
    for (const char* key : {"solarNoonAltitude", "dayLength", "moonIllumination", "moonAge", "moonWaxing", "deltaT"})
        sink.Null(key);
    if (table) {
        text("phases");
    } else {
        sink.BeginArray("phases");
        sink.EndArray();
    }
    sink.BeginObject("nextSeason");
    text("name");
    sink.Null("ut");
    sink.EndObject();
    for (const AlmanacEventRow& e : kAlmanacEventRows)
        if (e.secondKey) sink.Null(e.secondKey);
    if (!table) sink.Text("reason", reason);
}

}  // namespace

void WriteAlmanacObject(FieldSink& sink, std::string_view key, const AlmanacTexts& t, bool withDate) {
    sink.BeginObject(key);
    if (withDate) sink.Text("date", t.date);
    if (!t.unavailable.empty()) {
        WriteUnavailableAlmanac(sink, t.unavailable);
        sink.EndObject();
        return;
    }
    for (const AlmanacEventRow& e : kAlmanacEventRows) sink.Text(e.key, t.*e.text);
    if (t.solarNoonAltitude)
        sink.Number("solarNoonAltitude", *t.solarNoonAltitude);
    else
        sink.Null("solarNoonAltitude");
    sink.Text("dayLength", t.dayLength);
    sink.Number("moonIllumination", t.moonIllumination);
    sink.Number("moonAge", t.moonAge);
    sink.Bool("moonWaxing", t.moonWaxing);
    sink.Number("deltaT", t.deltaT);
    if (sink.Tabular()) {
        // "Full Moon 2026-06-29T23:57Z (2026-06-30 00:57); ..."
        std::string list;
        for (const AlmanacPhaseTexts& p : t.phases)
            list += (list.empty() ? "" : "; ") + p.phase + " " + p.ut + " (" + p.local + ")";
        sink.Text("phases", list);
    } else {
        sink.BeginArray("phases");
        for (const AlmanacPhaseTexts& p : t.phases) {
            sink.BeginObject({});
            sink.Text("phase", p.phase);
            sink.Text("ut", p.ut);
            sink.Text("local", p.local);
            sink.EndObject();
        }
        sink.EndArray();
    }
    sink.BeginObject("nextSeason");
    sink.Text("name", t.nextSeasonName);
    sink.Text("ut", t.nextSeasonUt);
    sink.EndObject();
    // The second event of a kind on a day with two, after the keys that were there before.
    for (const AlmanacEventRow& e : kAlmanacEventRows) {
        if (!e.secondKey) continue;
        if ((t.*e.second).empty())
            sink.Null(e.secondKey);
        else
            sink.Text(e.secondKey, t.*e.second);
    }
    sink.EndObject();
}

}  // namespace chronel
