#include "app/cli/calendar_fields.h"

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace chronel {
namespace {

void WriteField(FieldSink& sink, const CalendarField& f) {
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::int64_t>)
                sink.Number(f.key, static_cast<double>(v));
            else if constexpr (std::is_same_v<T, bool>)
                sink.Bool(f.key, v);
            else
                sink.Text(f.key, v);
        },
        f.value);
}

// The keys of a calendar's form (those of its first day's fields), worked out once per
// calendar and thread: a run of days outside a calendar's range asks for them every day.
const std::vector<std::string>& FormKeys(const CalendarSystem& c) {
    thread_local std::vector<std::pair<const CalendarSystem*, std::vector<std::string>>> known;
    for (const auto& [calendar, keys] : known)
        if (calendar == &c) return keys;
    std::vector<std::string> keys;
    for (CalendarField& f : c.Fields(c.FromDayNumber(c.Range().first))) keys.push_back(std::move(f.key));
    return known.emplace_back(&c, std::move(keys)).second;
}

// A table needs the same columns in every row: a missing date writes the keys of the
// calendar's form with empty values.
void WriteDate(FieldSink& sink, const CalendarSystem& c, const std::optional<CalendarDay>& date) {
    if (date) {
        for (const CalendarField& f : c.Fields(*date)) WriteField(sink, f);
    } else if (sink.Tabular()) {
        for (const std::string& key : FormKeys(c)) sink.Null(key);
    }
}

}  // namespace

void WriteCalendarValues(FieldSink& sink, const CalendarSystem& calendar, const CalendarDay& date) {
    for (const CalendarField& f : calendar.Fields(date)) WriteField(sink, f);
}

void WriteCalendarsObject(FieldSink& sink, const std::vector<CalendarDateReport>& calendars, bool evenings) {
    sink.BeginObject("calendars");
    for (const CalendarDateReport& r : calendars) {
        const CalendarSystem& c = *r.calendar;
        sink.BeginObject(c.Key());
        WriteDate(sink, c, r.date);
        if (!r.date || sink.Tabular()) {
            if (r.date)
                sink.Null("reason");
            else
                sink.Text("reason", r.reason);
        }
        if (r.beginsAtSunset && evenings) {
            if (r.afterSunset || sink.Tabular()) {
                sink.BeginObject("afterSunset");
                WriteDate(sink, c, r.afterSunset);
                if (r.afterSunset)
                    sink.Text("sunset", r.sunset);
                else
                    sink.Null("sunset");
                sink.EndObject();
            } else {
                sink.Null("afterSunset");
            }
        }
        sink.EndObject();
    }
    sink.EndObject();
}

}  // namespace chronel
