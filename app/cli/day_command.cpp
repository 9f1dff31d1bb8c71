/*
 * Parses the arguments of `chronel day` into a DayCommand and writes one or more consecutive days
 * as text, JSON or CSV. RunDayCommand loads the catalogues first, because resolving the place
 * needs them. It then parses the arguments against today's date, warns about a clock zone it
 * cannot find, and hands the command to WriteDays. The parser reads the options in any order and
 * settles everything that depends on several of them only after the loop. WriteDays computes each
 * day from the day shown before it.
 */
#include "app/cli/day_command.h"

#include <iostream>

#include "app/cli/arguments.h"
#include "app/cli/calendar_options.h"
#include "app/cli/city_lookup.h"
#include "app/cli/csv_sink.h"
#include "app/cli/day_fields.h"
#include "app/cli/json_sink.h"
#include "app/cli/place_options.h"
#include "app/cli/subcommand.h"
#include "app/core/date_steps.h"
#include "app/core/day_engine.h"
#include "app/core/day_text.h"
#include "app/core/today.h"
#include "calendar/day_numbers.h"
#include "calendar_astro/calendar_registry.h"
#include "history/core/regions/region_lookup.h"
#include "history/core/regions/region_names.h"
#include "platform/core/quoted_argument.h"

namespace chronel {

const char kDayUsage[] =
    "Usage: chronel day [DATE] [PLACE] [--region-a NAME] [--region-b NAME] [--clock standard|local] [--days N] "
    "[--delta-t] [--almanac] [--no-astronomy] [--calendars all|KEY,...] [--format text|json|csv]\n";

const char kDayHelp[] =
    "Shows a day as the main window does: both calendar dates, the day numbers, sunrise, sunset,\n"
    "moonrise and moonset, the Moon's next phase, the Easter dates and two local historical dates.\n\n"
    "DATE (at most one; none: today):\n"
    "  --greg Y-M-D     Gregorian date, astronomical year (-43-03-15 is 15 March 44 BC);\n"
    "                   the same as --date gregorian:Y-M-D\n"
    "  --julian Y-M-D   Julian date, historical year (-44-03-15 is 15 March 44 BC; there is no\n"
    "                   year 0); the same as --date julian:Y-M-D\n"
    "  --jd NUMBER      Julian Day (a fraction of the day is kept)\n"
    "  --mjd NUMBER     Modified Julian Day\n"
    "  --date KEY:DATE  a date of a registered calendar in its numeric form, the month in the\n"
    "                   calendar's own numbering: hebrew:5787-10-4, isoWeek:2020-W53-4,\n"
    "                   mayan:13.0.0.0.0 (`chronel calendars` lists the keys and months)\n"
    "                   A date the calendar does not have (30 February) is refused.\n"
    "PLACE (none: the default city):\n"
    "  --city NAME      a city of the table, by its name as the Locations window lists it\n"
    "  --lat DEG --lon DEG --tz HOURS\n"
    "                   decimal degrees, north and east positive; hours east of Greenwich\n"
    "Local historical dates:\n"
    "  --region-a NAME  first row's region (default \"Russia\")\n"
    "  --region-b NAME  second row's region (default \"Diocese of Augsburg\")\n"
    "Clock:\n"
    "  --clock standard rise and set at the place's fixed standard offset (default)\n"
    "  --clock local    at the time the place's clocks showed: its time zone's rules (daylight\n"
    "                   saving, historical offsets); a city without a zone keeps its offset\n"
    "  --delta-t        the Moon's next phase in Universal Time (the dynamical instant less\n"
    "                   Delta T) instead of the dynamical time the window shows by default\n"
    "Calendars:\n"
    "  --calendars all|KEY,KEY\n"
    "                   add the day in those registered calendars to text and CSV; JSON always\n"
    "                   has every one under \"calendars\" (or those named)\n"
    "  --islamic-shift N  the Islamic (tabular) date written N days later (-2..2), as local\n"
    "                   practice keeps it\n"
    "  --mayan-correlation N\n"
    "                   Julian Day Number of the Long Count's 13.0.0.0.0: 584283 (default,\n"
    "                   Goodman-Martinez-Thompson) or 584285\n"
    "Output:\n"
    "  --almanac        add the almanac (twilights, noon, the Moon's light, phases, seasons)\n"
    "                   to text and CSV; JSON always has it under \"almanac\". Outside the\n"
    "                   years -2000 to 6000, where its series hold, it says so instead\n"
    "  --no-astronomy   leave out the place, sunrise to moonset, the Moon's phase, the almanac and\n"
    "                   the evening dates of the calendars whose day begins at sunset: the\n"
    "                   dates alone, for long runs (--days 36525 --calendars all --format csv)\n"
    "  --days N         N consecutive days from the day given (1 to 1000000)\n"
    "  --format F       text (default), json (an object, or an array for --days), or csv\n"
    "                   (a header row, then one row a day; columns named like the JSON keys)\n"
    "  --help           show this help\n";

namespace {

// The upper bound of --days, as the help text states it.
constexpr int kMaxDays = 1000000;


// The table's name of the region typed (any case, with or without accents).
std::string RegionOption(const std::string& name, std::string_view option) {
    CheckedName(name, option);
    // The table's own spelling is returned, so the output names the region the same way whatever
    // the user typed.
    if (const auto number = FindRegionNumber(name)) return std::string(g_regionNames[*number]);
    // The error names the option, and WithCloseRegionNames adds names near the one given.
    throw UsageError(WithCloseRegionNames(std::string(option) + ": unknown region " + QuotedArgument(name), name));
}

}  // namespace

DayCommand ParseDayCommand(const std::vector<std::string>& args, const Catalogues& catalogues, CalendarDate today) {
    DayCommand command;
    std::optional<double> jd;
    std::string dateOption;
    PlaceOptions place;
    ArgumentReader in(args);
    // At most one date option is allowed, and the first one's name is kept for the error. For
    // example, --greg 2020-1-1 --jd 2459000 throws "two days given: --greg and --jd".
    auto setDate = [&](const std::string& option, double value) {
        if (jd) throw UsageError("two days given: " + dateOption + " and " + option);
        jd = value;
        dateOption = option;
    };
    while (!in.Done()) {
        if (auto v = in.Option("--greg")) {
            // A calendar date becomes MidnightOf its day, whereas --jd and --mjd keep the fraction
            // the user typed.
            setDate("--greg", MidnightOf(NumericDateOption(GregorianCalendarSystem(), *v, "--greg")));
        } else if (auto v = in.Option("--julian")) {
            setDate("--julian", MidnightOf(NumericDateOption(JulianCalendarSystem(), *v, "--julian")));
        } else if (auto v = in.Option("--date")) {
            setDate("--date", MidnightOf(KeyedDateOption(*v, "--date")));
        } else if (auto v = in.Option("--calendars")) {
            command.first.options.calendars = true;
            command.first.options.calendarKeys = CalendarListOption(*v, "--calendars");
        } else if (auto v = in.Option("--islamic-shift")) {
            command.first.options.calendarSettings.islamicShiftDays = static_cast<int>(ParseInteger(*v, "--islamic-shift", -2, 2));
        } else if (auto v = in.Option("--mayan-correlation")) {
            // The two correlations the window's Settings menu offers, and no other.
            const std::string correlation = ParseChoice(*v, "--mayan-correlation", {"584283", "584285"});
            // The result of ParseChoice is one of the two listed strings, so std::stoi always gets
            // a plain integer.
            command.first.options.calendarSettings.mayanCorrelation = std::stoi(correlation);
        } else if (auto v = in.Option("--jd")) {
            // The text is first checked as a number under the option's name; EnterJulianDay then
            // reads the text itself into a fresh DateState.
            ParseNumber(*v, "--jd");
            DateState s;
            EnterJulianDay(s, *v);
            setDate("--jd", s.Jd());
        } else if (auto v = in.Option("--mjd")) {
            ParseNumber(*v, "--mjd");
            DateState s;
            EnterModifiedJulianDay(s, *v);
            setDate("--mjd", s.Jd());
        } else if (place.Take(in)) {
        } else if (in.Flag("--delta-t")) {
            command.first.options.phaseInUniversalTime = true;
        } else if (in.Flag("--almanac")) {
            command.first.options.almanac = true;
        } else if (in.Flag("--no-astronomy")) {
            command.first.options.astronomy = false;
        } else if (auto v = in.Option("--region-a")) {
            command.first.regionA = RegionOption(*v, "--region-a");
        } else if (auto v = in.Option("--region-b")) {
            command.first.regionB = RegionOption(*v, "--region-b");
        } else if (auto v = in.Option("--clock")) {
            // Any choice other than "local" is the standard offset.
            command.first.options.clockTime = ParseChoice(*v, "--clock", {"standard", "local"}) == "local";
        } else if (auto v = in.Option("--days")) {
            command.days = static_cast<int>(ParseInteger(*v, "--days", 1, kMaxDays));
        } else if (auto v = in.Option("--format")) {
            command.format = ParseOutputFormat(*v);
        } else {
            // Every argument that no branch took is refused, and the error quotes it as it stands.
            throw UsageError("unknown option " + QuotedArgument(in.Peek()));
        }
    }

    // The almanac is astronomy, so asking for both it and no astronomy is refused rather than one
    // silently winning.
    if (!command.first.options.astronomy && command.first.options.almanac)
        throw UsageError("--almanac and --no-astronomy exclude each other");
    // Resolving the place after the loop makes the order of the place options irrelevant.
    command.first.place = place.Resolve(catalogues);
    // JSON always holds the almanac; text and CSV when asked (it triples a day's work).
    if (command.format == OutputFormat::Json) command.first.options.almanac = command.first.options.astronomy;
    // JSON always includes calendars; any keys from --calendars still limit which ones.
    if (command.format == OutputFormat::Json) command.first.options.calendars = true;
    // JSON and CSV write each calendar's own fields, not the texts of the text output.
    command.first.options.calendarTexts = command.format == OutputFormat::Text;
    // The time-zone clock is resolved only for --clock local and needs the place already resolved,
    // so this step must come after the place.
    if (command.first.options.clockTime) command.first.clock = ResolveDayClock(command.first.place);
    // With no date option the day is the today passed in, not one read here from the system clock.
    if (!jd) {
        DateState s;
        SetToday(s, today);
        jd = s.Jd();
    }
    command.first.jd = *jd;
    return command;
}

void WriteDays(const DayCommand& command, const Catalogues& catalogues, Output& out) {
    // The query is copied so that its jd can advance day by day while the command stays unchanged.
    DayQuery query = command.first;
    // The JSON sink writes straight into the output buffer; the CSV sink gathers one row, which is
    // then appended.
    JsonSink json(out.Buffer());
    CsvSink csv;
    // Several days form a JSON array, whereas a single day is a bare object.
    if (command.format == OutputFormat::Json && command.days > 1) out.Buffer() += '[';
    for (int i = 0; i < command.days; ++i) {
        const DayReport report = ComputeDay(query, catalogues);
        switch (command.format) {
        case OutputFormat::Text:
            // Text days are separated by an extra newline.
            if (i) out.Buffer() += '\n';
            out.Buffer() += FormatDayText(report);
            break;
        case OutputFormat::Json:
            if (i) out.Buffer() += ",\n";
            WriteDayFields(report, json);
            break;
        case OutputFormat::Csv:
            csv.BeginRecord();
            // The first day's fields also fix the CSV column names, so the header can be written
            // only after WriteDayFields and before the first row.
            WriteDayFields(report, csv);
            if (i == 0) csv.AppendHeader(out.Buffer());
            csv.AppendRow(out.Buffer());
            break;
        }
        // Gives Output a chance to flush after each day, so a long run need not hold all its text
        // at once.
        out.MaybeFlush();
        // The next day from the one shown (after the range's end the last day repeats).
        query.jd = report.dates.Jd() + 1.0;
    }
    // Closes the array for several days; a single object just ends its line.
    if (command.format == OutputFormat::Json) out.Buffer() += command.days > 1 ? "]\n" : "\n";
}

int RunDayCommand(const std::vector<std::string>& args) {
    return RunSubcommand("day", kDayUsage, kDayHelp, args, [&](Output& out) {
        // Loading all cities happens only when the arguments name a city; otherwise only the
        // default city is loaded. Feasts are always loaded.
        const Catalogues catalogues = LoadCatalogues(
            std::cerr, nullptr, NamesACity(args) ? CityNeed::AllCities : CityNeed::DefaultCityOnly, FeastNeed::Feasts);
        const DayCommand command = ParseDayCommand(args, catalogues, Today());
        // An unknown zone is a warning on standard error only. The days are still written, and the
        // command returns 0.
        if (command.first.clock && command.first.clock->zoneUnknown)
            std::cerr << "chronel day: " << UnknownZoneMessage(command.first.place, *command.first.clock) << '\n';
        WriteDays(command, catalogues, out);
        return 0;
    });
}

}  // namespace chronel
