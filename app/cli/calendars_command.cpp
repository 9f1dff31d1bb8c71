/*
 * Lists every registered calendar for the `calendars` subcommand, as text or as a JSON array.
 * RunCalendarsCommand reads only --format, then WriteCalendarList walks RegisteredCalendars in
 * registry order. For each calendar it asks for the range of day numbers and shows the first and
 * last day both in the calendar's own Format and as a Gregorian date. MonthList folds the
 * calendar's month names by number so each month appears once with all its spellings.
 */
#include "app/cli/calendars_command.h"

#include <algorithm>

#include "app/cli/arguments.h"
#include "app/cli/json_sink.h"
#include "app/cli/subcommand.h"
#include "calendar/day_numbers.h"
#include "calendar_astro/calendar_registry.h"

namespace chronel {

const char kCalendarsUsage[] = "Usage: chronel calendars [--format text|json]\n";

const char kCalendarsHelp[] =
    "The registered calendars: the key that `chronel day --date KEY:DATE`, `--calendars` and\n"
    "`chronel convert --calendar KEY` take, the calendar's name, its months by number and name\n"
    "(other accepted spellings after a slash), how it counts years, and the first and last day\n"
    "it gives a date for, with their Gregorian dates (astronomical years).\n\n"
    "  --format F   text (default) or json (an array of objects)\n"
    "  --help       show this help\n";

namespace {

// MidnightOf turns the day number into the Julian Day JDToGregorian takes; month and day are
// padded to two digits and the year is not, so year 5, month 3, day 9 gives "5-03-09", and a
// negative year keeps its minus sign.
std::string GregorianText(DayNumber n) {
    const CalendarDate d = JDToGregorian(MidnightOf(n));
    return std::to_string(d.year) + "-" + (d.month < 10 ? "0" : "") + std::to_string(d.month) + "-" +
           (d.day < 10 ? "0" : "") + std::to_string(d.day);
}

// A leap month gets an "L" after its number, so a leap month 6 is "6L" and stays apart from the
// ordinary month 6 when MonthList groups by label.
std::string MonthLabel(const CalendarSystem::MonthName& m) {
    return std::to_string(m.month) + (m.leapMonth ? "L" : "");
}

// The months with every spelling, one entry a month in the calendar's own order of listing.
std::vector<std::pair<std::string, std::string>> MonthList(const CalendarSystem& c) {
    std::vector<std::pair<std::string, std::string>> months;
    for (const CalendarSystem::MonthName& m : c.MonthNames()) {
        const std::string label = MonthLabel(m);
        // A linear search keeps each label where it first appears; later names with the same label
        // join with " / " in listing order, so month 1 named A then B gives ("1", "A / B").
        auto same = std::find_if(months.begin(), months.end(), [&](const auto& e) { return e.first == label; });
        if (same == months.end())
            months.emplace_back(label, m.name);
        else
            same->second += " / " + m.name;
    }
    return months;
}

}  // namespace

// Both branches take the same data from each calendar; JSON gives the range both as Julian Day
// numbers and as text, text gives it as text only.
void WriteCalendarList(OutputFormat format, Output& out) {
    std::string& b = out.Buffer();
    if (format == OutputFormat::Json) {
        JsonSink json(b);
        json.BeginArray({});
        for (const CalendarSystem* c : RegisteredCalendars()) {
            const DayNumberRange r = c->Range();
            json.BeginObject({});
            json.Text("key", c->Key());
            json.Text("name", c->Name());
            json.Text("years", c->YearNumbering());
            json.Text("numericForm", c->NumericForm());
            json.BeginArray("months");
            for (const auto& [label, names] : MonthList(*c)) {
                json.BeginObject({});
                json.Text("month", label);
                json.Text("names", names);
                json.EndObject();
            }
            json.EndArray();
            json.Number("firstJulianDay", static_cast<double>(r.first));
            json.Number("lastJulianDay", static_cast<double>(r.last));
            json.Text("first", c->Format(c->FromDayNumber(r.first)));
            json.Text("last", c->Format(c->FromDayNumber(r.last)));
            json.Text("firstGregorian", GregorianText(r.first));
            json.Text("lastGregorian", GregorianText(r.last));
            json.EndObject();
        }
        json.EndArray();
        // The array is followed by a newline so the JSON output ends with a complete line.
        b += '\n';
        return;
    }
    for (const CalendarSystem* c : RegisteredCalendars()) {
        const DayNumberRange r = c->Range();
        b += std::string(c->Key()) + "  " + std::string(c->Name()) + "\n";
        b += "  years:   " + std::string(c->YearNumbering()) + "\n";
        // Where each form is read: `day --date` takes the numeric form alone.
        b += "  typed:   " + std::string(c->NumericForm()) + " (day --date " + std::string(c->Key()) + ":" +
             std::string(c->NumericForm()) + ", convert --calendar); \"D MONTH Y\" (convert --calendar)\n";
        b += "  range:   " + c->Format(c->FromDayNumber(r.first)) + " (" + GregorianText(r.first) + ") to " +
             c->Format(c->FromDayNumber(r.last)) + " (" + GregorianText(r.last) + ")\n";
        b += "  months: ";
        // column counts characters on the current line: "  months: " is 10 wide, and a
        // continuation line holds nine spaces before the item's own leading space; an item that
        // would pass 96 starts a new line first.
        std::size_t column = 10;
        for (const auto& [label, names] : MonthList(*c)) {
            const std::string item = " " + label + " " + names + ";";
            if (column + item.size() > 96) {
                b += "\n         ";
                column = 9;
            }
            b += item;
            column += item.size();
        }
        b += "\n";
        // Text may be flushed after each calendar; the JSON branch only returns after the whole
        // array is in the buffer.
        out.MaybeFlush();
    }
}

int RunCalendarsCommand(const std::vector<std::string>& args) {
    return RunSubcommand("calendars", kCalendarsUsage, kCalendarsHelp, args, [&](Output& out) {
        OutputFormat format = OutputFormat::Text;
        ArgumentReader in(args);
        while (!in.Done()) {
            if (auto v = in.Option("--format")) {
                format = ParseOutputFormat(*v);
                // ParseOutputFormat also accepts csv, which this list has no writer for, so it is
                // turned into a usage error here.
                if (format == OutputFormat::Csv) throw UsageError("--format takes text or json here");
            } else {
                // Any argument other than --format, including a bare word, ends the parse with a
                // usage error.
                throw UsageError("unknown argument '" + in.Peek() + "'");
            }
        }
        WriteCalendarList(format, out);
        return 0;
    });
}

}  // namespace chronel
