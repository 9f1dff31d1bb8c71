/*
 * Parses the almanac subcommand's arguments into an AlmanacCommand, checks the year against the
 * almanac's span and the iCalendar year limits, and resolves the place from the catalogues. It
 * then writes one year of days into the Output buffer as text, CSV, JSON or iCalendar.
 * RunAlmanacCommand ties the steps together in a fixed order: it loads the catalogues (every city
 * only when the arguments name one), parses, takes the current instant as a Julian Day for the
 * iCalendar stamp, and writes. Bad input leaves the parse as a thrown UsageError.
 */
#include "app/cli/almanac_command.h"

#include <chrono>
#include <iostream>

#include "app/cli/almanac_fields.h"
#include "app/cli/arguments.h"
#include "app/cli/subcommand.h"
#include "app/cli/json_sink.h"
#include "app/cli/place_options.h"
#include "astro/core/almanac_texts.h"
#include "astro/core/almanac_year.h"
#include "platform/core/quoted_argument.h"

namespace chronel {

const char kAlmanacUsage[] =
    "Usage: chronel almanac --year Y [--city NAME | --lat DEG --lon DEG --tz HOURS] [--clock standard|local] "
    "[--format text|csv|json|ics]\n";


const char kAlmanacHelp[] =
    "Every day of a Gregorian year at one place: astronomical, nautical and civil dawn, sunrise,\n"
    "solar noon and the Sun's altitude then, sunset, the three dusks, the day length, moonrise,\n"
    "the Moon's transit and moonset, the Moon's light and age at local noon, the principal\n"
    "phases and the next equinox or solstice. Times in Universal Time where marked \"Z\", else\n"
    "at the place's clock.\n\n"
    "  --year Y        the year, within the almanac's span: -2000 to 6000 (astronomical\n"
    "                  numbering), where its series of the Sun and the Moon hold\n"
    "  --city NAME | --lat DEG --lon DEG --tz HOURS\n"
    "                  the place (none: the default city)\n"
    "  --clock C       standard (the fixed offset, default) or local (the zone's rules)\n"
    "  --format F      text (default), csv, json (an array of days), or ics (an iCalendar file\n"
    "                  with the year's principal phases, equinoxes and solstices; years 1\n"
    "                  to 9999 only)\n"
    "  --help          show this help\n";

namespace {

// Julian Day of the Unix epoch, for the time of export.
constexpr double kUnixEpochJD = 2440587.5;

}  // namespace

// Options may come in any order, and a repeated option keeps its last value. Any argument that is
// not --year, --clock or --format is offered to the place options; if they don't take it either,
// the argument is refused.
AlmanacCommand ParseAlmanacCommand(const std::vector<std::string>& args, const Catalogues& catalogues) {
    AlmanacCommand command;
    std::optional<int> year;
    PlaceOptions place;
    ArgumentReader in(args);
    while (!in.Done()) {
        if (auto v = in.Option("--year")) {
            // These bounds only keep the value within an int. Whether the almanac covers the year
            // is decided after the loop.
            year = static_cast<int>(ParseInteger(*v, "--year", -4000, 100000));
        } else if (auto v = in.Option("--clock")) {
            // clockTime is true only for "local"; "standard" leaves the default false.
            command.clockTime = ParseChoice(*v, "--clock", {"standard", "local"}) == "local";
        } else if (auto v = in.Option("--format")) {
            const std::string f = ParseChoice(*v, "--format", {"text", "csv", "json", "ics"});
            // Only "text" can reach the last branch, because ParseChoice has already refused every
            // other word.
            command.format = f == "csv"    ? AlmanacFormat::Csv
                             : f == "json" ? AlmanacFormat::Json
                             : f == "ics"  ? AlmanacFormat::ICalendar
                                           : AlmanacFormat::Text;
        } else if (!place.Take(in)) {
            throw UsageError("unknown argument " + QuotedArgument(in.Peek()));
        }
    }
    // The year is checked only after every argument is read, so --year may stand anywhere on the
    // line.
    if (!year) throw UsageError("--year is needed");
    command.year = *year;
    if (!InAlmanacSpan(command.year))
        throw UsageError("the year " + std::to_string(command.year) + " is " + OutsideAlmanacSpanText());
    // This runs after the span check, so a year outside the span gets the span message even with
    // --format ics.
    if (command.format == AlmanacFormat::ICalendar && !IcsHoldsYear(command.year))
        throw UsageError("an iCalendar file holds only the years " + std::to_string(kIcsFirstYear) + " to " +
                         std::to_string(kIcsLastYear) + ", not " + std::to_string(command.year) +
                         " (csv and json hold every year of the almanac's span)");
    // The place is resolved last, once every check on the year and format has passed.
    command.place = place.Resolve(catalogues);
    return command;
}

// The iCalendar format needs only the year and the stamp, so it returns before any clock or place
// is looked at. The other formats first compute every day of the year at the place.
void WriteAlmanacYear(const AlmanacCommand& command, double stampJdUt, Output& out) {
    if (command.format == AlmanacFormat::ICalendar) {
        out.Buffer() += AlmanacYearIcs(command.year, stampJdUt);
        return;
    }
    // The zone id is passed only for --clock local; with standard time it is left empty, and the
    // place's fixed offset is what remains.
    const PlaceClock clock = ResolvePlaceClock(command.clockTime ? command.place.zoneId : std::string(),
                                               command.place.position.timeZone);
    // An unknown zone is only reported on standard error; the days are still written.
    if (clock.zoneUnknown)
        std::cerr << "chronel almanac: " << UnknownZoneMessage(command.place, clock) << '\n';
    const ObserverPlace& p = command.place.position;
    const std::vector<Almanac> days = ComputeAlmanacYear(command.year, p.latitude, p.longitude, clock.offsetAt);
    switch (command.format) {
    case AlmanacFormat::Text: out.Buffer() += AlmanacYearText(days); break;
    case AlmanacFormat::Csv: out.Buffer() += AlmanacYearCsv(days); break;
    case AlmanacFormat::Json: {
        JsonSink json(out.Buffer());
        json.BeginArray({});
        for (const Almanac& day : days) {
            // Each day's object goes on its own line: a newline goes before every element except
            // the first.
            if (&day != &days.front()) out.Buffer() += '\n';
            WriteAlmanacObject(json, {}, FormatAlmanacTexts(day), true);
        }
        json.EndArray();
        out.Buffer() += '\n';
        break;
    }
    // This case is never reached, since iCalendar returned at the top. It keeps the switch
    // covering every enumerator.
    case AlmanacFormat::ICalendar: break;
    }
}

int RunAlmanacCommand(const std::vector<std::string>& args) {
    return RunSubcommand("almanac", kAlmanacUsage, kAlmanacHelp, args, [&](Output& out) {
        const Catalogues catalogues = LoadCatalogues(std::cerr, nullptr, NamesACity(args) ? CityNeed::AllCities : CityNeed::DefaultCityOnly);
        const AlmanacCommand command = ParseAlmanacCommand(args, catalogues);
        // Seconds since the Unix epoch divided by 86400 give days, added to the epoch's Julian
        // Day. For example, 43200 s after the epoch gives 2440587.5 + 0.5 = 2440588.0.
        const double now =
            kUnixEpochJD +
            std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count() / 86400.0;
        WriteAlmanacYear(command, now, out);
        return 0;
    });
}

}  // namespace chronel
