/*
 * Runs `chronel convert`: from a region's written date, a registered calendar's date, a set of
 * clues or a batch list to the days they name. RunConvertCommand parses the arguments into a
 * ConvertCommand, decides whether feasts are needed, loads the history catalogue once and hands
 * off: a batch goes to ConvertBatchFile, anything else to WriteConversion. WriteConversion sends
 * calendar and clue forms to their own writers and reads a region's date itself, falling back to
 * the regnal readers. Each writer renders text, JSON or CSV into the Output buffer, keeping the
 * same keys or columns whether or not a day was found, with problem saying why none was.
 */
#include "app/cli/convert_command.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

#include "app/cli/arguments.h"
#include "app/cli/calendar_options.h"
#include "app/cli/city_lookup.h"
#include "app/cli/clue_conversion.h"
#include "app/cli/csv_sink.h"
#include "app/cli/day_fields.h"
#include "app/cli/json_sink.h"
#include "app/cli/subcommand.h"
#include "app/core/catalogues.h"
#include "calendar/calendar_date_text.h"
#include "calendar/calendar_names.h"
#include "calendar/day_numbers.h"
#include "history/core/clues/dating_clue_readers.h"
#include "history/core/written_dates/written_calendar_date.h"
#include "history/core/regions/local_date_row.h"
#include "history/core/regions/region_lookup.h"
#include "history/core/regions/region_names.h"
#include "history/core/written_dates/date_text_reader.h"
#include "history/core/written_dates/written_date_batch.h"
#include "history/core/written_dates/written_date_text.h"
#include "platform/core/input_stream.h"
#include "platform/core/quoted_argument.h"
#include "platform/core/standard_output.h"

namespace chronel {

// One line listing the four forms of the subcommand, separated by " | ".
const char kConvertUsage[] =
    "Usage: chronel convert --region NAME [--era NAME] \"D MONTH Y\"|\"PHRASE\" [--format text|json|csv] | chronel "
    "convert --calendar KEY \"D MONTH Y\" [--format ...] | chronel convert --region NAME --clue TEXT [--clue TEXT "
    "...] [--format ...] | chronel convert --batch FILE|-\n";


const char kConvertHelp[] =
    "Which day a date written in a region's reckoning is: every day on which the region's\n"
    "local-date row showed that day, month and year (and era), with its Gregorian and Julian\n"
    "dates, weekday and Julian Day; or the sentence saying why no day matches (a reform gap, a\n"
    "year cut short, a day the month did not have, before the region's history).\n\n"
    "  --region NAME   the region, as the region lists name it (\"United Kingdom\")\n"
    "  --era NAME      only readings in that era (\"Byzantine Era\", \"AUC\", \"AD\" ...)\n"
    "  --calendar KEY  instead of a region, a registered calendar (`chronel calendars` lists the\n"
    "                  keys and month names): the civil day in whose daytime that date falls\n"
    "                  (\"4 Tevet 5787\", \"9 Thermidor 2\", \"2020-W53-4\", \"13.0.0.0.0\")\n"
    "  DATE            \"10 February 1750\", \"10 Feb 1750/51\" (a dual year), \"1 9 7208\"; or a\n"
    "                  Roman date, \"a.d. IV Non. Iul. 1776\", \"pridie Idus Martias 44 BC\",\n"
    "                  \"a.d. bis VI Kal. Mart. 1600\"; or a feast phrase in English, Latin or\n"
    "                  German, \"Wednesday after Martinmas 1619\", \"Mittwoch nach Martini 1619\",\n"
    "                  \"feria quarta post festum Martini 1619\", \"vigil of Epiphany 1500\",\n"
    "                  \"octave of ...\", \"infra octavam ...\", \"Laetare 1540\": the year as the\n"
    "                  region wrote it. A weekday after (before) a feast is never the feast\n"
    "                  day itself: a remark says so when the feast fell on that weekday; in the\n"
    "                  United Kingdom, Scotland and Ireland also a regnal year: \"3 June 9 Charles I\",\n"
    "                  \"9 Car. I\", \"1 & 2 Philip and Mary\", \"anno regni regis Caroli nono\", and a\n"
    "                  feast in a regnal year: \"Easter 11 Henry VIII\" (two days: it held two Easters)\n"
    "  --clue TEXT     instead of DATE, one clue of a dating, repeated for each clue: a date\n"
    "                  (\"20 March 1516/17\", or \"20 March\" without a year), a weekday (\"Friday\"),\n"
    "                  a year of grace (\"1517\", \"AD 1517\"), an indiction (\"ind. V\"; the year\n"
    "                  from 1 September, or from 24 September with \"Bede\", 25 December with\n"
    "                  \"Roman\"). Out come the days on which every clue holds (readings); when\n"
    "                  there is none, the days on which all but one hold (nearMisses, each with\n"
    "                  its failingClue) and a sentence naming the clue that fails (problem).\n"
    "                  At least one clue must fix the year\n"
    "  --format F      text (default), json, or csv (a row a reading)\n"
    "  --batch FILE    a CSV list with the columns region (or calendar, a calendar's key) and\n"
    "                  date (any DATE above; optionally era and weekday), or clues (several\n"
    "                  clues of one dating separated by ';', as --clue reads them); '-' reads\n"
    "                  standard input. Out comes the same rows with the\n"
    "                  columns readings, julian_day, gregorian, julian, others, weekday_matches,\n"
    "                  problem; a malformed row says so in its problem column\n"
    "  --help          show this help\n";

namespace {

// One day found for a written date, with every text the writers need; a default DayOfReading (no
// day) only lays down the CSV columns of a row without a reading.
struct DayOfReading {
    DatePanelTexts panels;
    std::optional<DayNumber> day;  // the day read (none in a table's blank row)
    LocalDateRowTexts local;
    std::string regnal;  // the regnal year a regnal date was read in ("9 Charles I"), else empty
};

// The panel texts and day number come from the date state at the reading's Julian Day; regnal is
// left empty for WriteConversion to fill by position.
DayOfReading Describe(const Reading& reading) {
    const DateState state = StateAtJd(reading.jd);
    return {FormatDatePanels(state), state.day, FormatLocalDateRow(reading.local, g_monthNames), {}};
}

// withRegnal: the date was a regnal one, and each reading names its regnal year.
void WriteReading(FieldSink& sink, const std::string& region, const DayOfReading& d, bool withRegnal) {
    // The regnal field is written only when asked, so a lookup that was not regnal has no regnal
    // key in JSON and no regnal column in CSV.
    WriteFoundDay(sink, d.panels, d.day);
    WriteLocalDateObject(sink, "localDate", region, d.local);
    if (withRegnal) sink.Text("regnal", d.regnal);
}

// Gregorian and Julian dates with their eras, weekday and Julian Day, then in parentheses the
// local era and style and, for a regnal date, its regnal year.
std::string TextLine(const DayOfReading& d) {
    const DatePanelTexts& p = d.panels;
    return "Gregorian " + p.gregDay + " " + g_monthNames[static_cast<std::size_t>(p.gregMonthItem)] + " " + p.gregYear +
           " " + g_eraItems[static_cast<std::size_t>(p.gregEraItem)] + ", Julian " + p.julDay + " " + g_monthNames[static_cast<std::size_t>(p.julMonthItem)] +
           " " + p.julYear + " " + g_eraItems[static_cast<std::size_t>(p.julEraItem)] + ", " + p.weekday + ", JD " + p.julianDay + " (" + d.local.era +
           ", " + d.local.style + (d.regnal.empty() ? "" : ", " + d.regnal) + ")\n";
}

int ConvertBatchFile(const std::string& path, const HistoryCatalogue& c) {
    // Read through a descriptor, so that a folder or a failing read (EIO) is a message, not an
    // exception out of a stream buffer.
    // Row by row: each piece of answers is written as soon as it is ready.
    InputStream input(path);
    // A path of "-" means standard input; messages then say "standard input" instead of a dash.
    const std::string name = path == "-" ? "standard input" : path;
    // An open failure shows in Problem rather than as an exception; nothing is converted and the
    // exit status is 1.
    if (!input.Problem().empty()) {
        std::cerr << "chronel convert: cannot read " << name << ": " << input.Problem() << "\n";
        return 1;
    }
    // ConvertBatch reads and writes only through these two callbacks; this function decides where
    // the bytes come from and go to.
    const ReadBytes read = [&input](char* buffer, std::size_t size) { return input.Read(buffer, size); };
    const WriteBytes write = [&input](std::string_view piece) {
        if (!input.Problem().empty()) return false;  // the rows after a failed read are not answered
        WriteStandardOutput(piece, "chronel convert");  // a failure ends the program, with a message
        return true;
    };
    ConvertBatch(read, write, c.regions, c.eras, c.styles, g_monthNames, c.feasts.get(), ReignsByNeed(std::cerr));
    // A read failure part-way through is checked again after the batch: rows answered before it
    // stay written, but the status is 1 with the same message as an open failure.
    if (!input.Problem().empty()) {
        std::cerr << "chronel convert: cannot read " << name << ": " << input.Problem() << "\n";
        return 1;
    }
    return 0;
}

}  // namespace

// Options come in any order; the checks after the loop then decide which form they make, in the
// order batch, clues, calendar, region, so the first form present decides which message a conflict
// gets.
ConvertCommand ParseConvertCommand(const std::vector<std::string>& args) {
    ConvertCommand command;
    ArgumentReader in(args);
    while (!in.Done()) {
        if (auto v = in.Option("--region")) {
            command.region = CheckedName(*v, "--region");
        } else if (auto v = in.Option("--era")) {
            command.era = CheckedName(*v, "--era");
        } else if (auto v = in.Option("--calendar")) {
            command.calendar = CheckedName(*v, "--calendar");
        } else if (auto v = in.Option("--clue")) {
            command.clues.push_back(*v);
        } else if (auto v = in.Option("--batch")) {
            // An empty value would look like no batch to the emptiness checks below, so it is
            // refused here.
            if (v->empty()) throw UsageError("--batch needs a file name (or - for standard input)");
            command.batch = *v;
        } else if (auto v = in.Option("--format")) {
            command.format = ParseOutputFormat(*v);
        } else if (command.date.empty() && !in.Peek().empty() && in.Peek()[0] != '-') {
            command.date = in.Take();
        } else {
            throw UsageError("unknown argument " + QuotedArgument(in.Peek()));
        }
    }
    if (!command.batch.empty()) {
        if (!command.region.empty() || !command.date.empty() || !command.era.empty() || !command.calendar.empty() ||
            !command.clues.empty())
            throw UsageError("--batch takes its regions and dates from the file");
        return command;
    }
    if (!command.clues.empty()) {
        if (!command.date.empty()) throw UsageError("--clue goes instead of a DATE (give the date as one more --clue)");
        if (!command.calendar.empty() || !command.era.empty()) throw UsageError("--clue goes with --region alone");
        if (command.region.empty()) throw UsageError("--clue needs --region");
        return command;
    }
    if (!command.calendar.empty()) {
        if (!command.region.empty() || !command.era.empty()) throw UsageError("--calendar goes without --region and --era");
        // The key is looked up now, so an unknown calendar is a usage error with close names
        // before any catalogue is loaded.
        CalendarOption(command.calendar, "--calendar");
    } else if (command.region.empty()) {
        throw UsageError("--region or --calendar is needed");
    }
    if (command.date.empty()) throw UsageError("a DATE such as \"10 February 1750\" is needed");
    return command;
}

// A date of a registered calendar: at most one day (calendars have no gaps or repeats).
void WriteCalendarConversion(const ConvertCommand& command, Output& out) {
    const CalendarSystem& calendar = CalendarOption(command.calendar, "--calendar");
    const CalendarDateParse parsed = ReadCalendarDate(calendar, command.date);
    // Text that cannot be read as this calendar's date is a usage error; a date that reads but
    // names no day is an answer, with lookup.problem as its problem.
    if (!parsed.date) throw UsageError(parsed.error);
    const DayLookup lookup = calendar.ToDayNumber(*parsed.date);
    std::optional<DatePanelTexts> day;
    // day has a value exactly when the calendar gives a day for the date; every branch below
    // decides on it.
    if (lookup.day) day = FormatDatePanelsAt(MidnightOf(*lookup.day));
    // write dereferences day, so it is called only once day has a value: the JSON branch checks
    // first, the CSV branch fills day with empty texts when none was found.
    const auto write = [&](FieldSink& sink) { WriteFoundDay(sink, *day, lookup.day); };
    std::string& b = out.Buffer();
    switch (command.format) {
    case OutputFormat::Text:
        if (!day) {
            b += lookup.problem + "\n";
        } else {
            const DatePanelTexts& p = *day;
            b += "Gregorian " + p.gregDay + " " + g_monthNames[static_cast<std::size_t>(p.gregMonthItem)] + " " + p.gregYear +
                 " " + g_eraItems[static_cast<std::size_t>(p.gregEraItem)] + ", Julian " + p.julDay + " " +
                 g_monthNames[static_cast<std::size_t>(p.julMonthItem)] + " " + p.julYear + " " +
                 g_eraItems[static_cast<std::size_t>(p.julEraItem)] + ", " + p.weekday + ", JD " + p.julianDay + " (" +
                 calendar.Format(*parsed.date) + ")\n";
        }
        break;
    case OutputFormat::Json: {
        JsonSink json(b);
        json.BeginObject({});
        json.Text("calendar", calendar.Key());
        json.Text("input", command.date);
        json.BeginArray("readings");
        if (day) {
            json.BeginObject({});
            write(json);
            json.EndObject();
        }
        json.EndArray();
        if (day)
            json.Null("problem");
        else
            json.Text("problem", lookup.problem);
        json.EndObject();
        b += '\n';
        break;
    }
    case OutputFormat::Csv: {
        CsvSink csv;
        csv.BeginRecord();
        csv.BeginObject({});
        csv.Text("calendar", calendar.Key());
        csv.Text("input", command.date);
        const std::size_t firstOfReading = csv.FieldCount();
        if (day) {
            write(csv);
        } else {
            // With no day, empty panel texts are written only for their column names, and
            // BlankValues then clears those cells, so the header matches the one for a found day.
            day = DatePanelTexts{};
            write(csv);
            csv.BlankValues(firstOfReading, csv.FieldCount());
        }
        // problem is empty when a day was found, so the column is there either way.
        csv.Text("problem", lookup.day ? std::string() : lookup.problem);
        csv.EndObject();
        csv.AppendHeader(b);
        csv.AppendRow(b);
        break;
    }
    }
}

// Calendar and clue forms go to their own writers; otherwise the region name is resolved to its
// canonical spelling and the date is read against the region's history.
void WriteConversion(const ConvertCommand& command, const HistoryCatalogue& c, Output& out) {
    if (!command.calendar.empty()) return WriteCalendarConversion(command, out);
    if (!command.clues.empty()) return WriteClueConversion(command.region, command.clues, command.format, c, out);
    const auto number = FindRegionNumber(command.region);
    if (!number) throw UsageError(WithCloseRegionNames("unknown region " + QuotedArgument(command.region), command.region));
    const std::string region(g_regionNames[*number]);
    // The era is checked against the catalogue first, so a misspelt era is a usage error rather
    // than a date with no reading.
    if (!command.era.empty() && !FindEraByName(c.eras, command.era)) throw UsageError("unknown era " + QuotedArgument(command.era));
    const DateTextLookup read = LookUpDateText(c.regions, region, command.date, command.era, c.feasts.get(), c.eras, c.styles,
                                               g_monthNames);
    // Not a written date, a Roman date or a feast phrase: perhaps a regnal date, or a feast
    // dated by a regnal year. The table of reigns is read only when the text has a regnal form.
    std::vector<std::string> regnal;  // the regnal year of each reading of a regnal date
    // The regnal readers run only when the ordinary reading failed and no --era was given; they
    // fill regnal with the regnal year of each reading.
    const std::optional<WrittenDateLookup> regnalLookup =
        read.lookup || !command.era.empty()
            ? std::nullopt
            : TryRegnalText(ReignsByNeed(std::cerr), c.feasts.get(), c.regions, region, command.date, c.eras, c.styles,
                            g_monthNames, &regnal);
    // When both fail, the message is the ordinary reader's error.
    if (!read.lookup && !regnalLookup) throw UsageError(read.error);
    const WrittenDateLookup& lookup = read.lookup ? *read.lookup : *regnalLookup;

    std::vector<DayOfReading> days;
    for (const Reading& r : lookup.readings) days.push_back(Describe(r));
    // Regnal years are paired with readings by position, and the pairing stops at the shorter of
    // the two lists.
    for (std::size_t i = 0; i < regnal.size() && i < days.size(); ++i) days[i].regnal = regnal[i];
    std::string& b = out.Buffer();
    switch (command.format) {
    case OutputFormat::Text:
        // The explanation is printed only when no day matched, the remark only after at least one
        // day.
        if (days.empty()) b += lookup.explanation + "\n";
        for (const DayOfReading& d : days) b += TextLine(d);
        if (!days.empty() && !lookup.remark.empty()) b += lookup.remark + "\n";
        break;
    case OutputFormat::Json: {
        JsonSink json(b);
        json.BeginObject({});
        json.Text("region", region);
        json.Text("input", command.date);
        json.BeginArray("readings");
        for (const DayOfReading& d : days) {
            json.BeginObject({});
            // Each reading object carries a regnal key only when the date was read as a regnal
            // one.
            WriteReading(json, region, d, regnalLookup.has_value());
            json.EndObject();
        }
        json.EndArray();
        // problem is always present: the explanation when nothing matched, null otherwise.
        if (days.empty())
            json.Text("problem", lookup.explanation);
        else
            json.Null("problem");
        // remark, unlike problem, is left out entirely when empty.
        if (!lookup.remark.empty()) json.Text("remark", lookup.remark);
        json.EndObject();
        b += '\n';
        break;
    }
    case OutputFormat::Csv: {
        // One row a reading; without a reading one row that names the problem.
        CsvSink csv;
        // first decides the header: it is appended once, built from the first row's fields, just
        // before that row.
        const auto row = [&](const DayOfReading* d, bool first) {
            csv.BeginRecord();
            csv.BeginObject({});
            csv.Text("region", region);
            csv.Text("input", command.date);
            const std::size_t firstOfReading = csv.FieldCount();
            WriteReading(csv, region, d ? *d : DayOfReading{}, regnalLookup.has_value());
            if (!d) csv.BlankValues(firstOfReading, csv.FieldCount());
            csv.Text("problem", d ? std::string() : lookup.explanation);
            // remark is a column only when non-empty; it is the same for every row of one lookup,
            // so the header and every row still agree.
            if (!lookup.remark.empty()) csv.Text("remark", lookup.remark);
            csv.EndObject();
            if (first) csv.AppendHeader(b);
            csv.AppendRow(b);
        };
        // With no reading, a single row with blank reading cells carries the explanation.
        if (days.empty()) row(nullptr, true);
        for (std::size_t i = 0; i < days.size(); ++i) row(&days[i], i == 0);
        break;
    }
    }
}

int RunConvertCommand(const std::vector<std::string>& args) {
    return RunSubcommand("convert", kConvertUsage, kConvertHelp, args, [&](Output& out) {
        const ConvertCommand command = ParseConvertCommand(args);
        // The feasts are read only for a text that may be a feast phrase: a batch list (any row
        // may be one), a region's date that is no plain written date.
        bool phrase = !command.batch.empty();
        // (A date with an era in its text, "1 9 7208 Byzantine", is taken for one too: no harm.)
        if (command.batch.empty() && command.calendar.empty()) phrase = !ParseWrittenDate(command.date, {}, g_monthNames).date;
        // The catalogue is loaded once, after the arguments were parsed, so a usage error never
        // waits on loading; loading messages go to standard error.
        const HistoryCatalogue catalogues = LoadHistoryCatalogue(std::cerr, phrase ? FeastNeed::Feasts : FeastNeed::None);
        // A batch returns its own exit status and writes its rows straight to standard output, not
        // through the Output buffer.
        if (!command.batch.empty()) return ConvertBatchFile(command.batch, catalogues);
        WriteConversion(command, catalogues, out);
        return 0;
    });
}

}  // namespace chronel
