/*
 * Implements the cal subcommand. Arguments become a CalCommand; CalMonths then builds SheetMonth
 * values from a region's history, a registered calendar, or both; WriteCalendarSheet renders them
 * as a text grid, JSON or a PDF page. RunCalCommand loads only the history tables, parses, turns
 * today's date into a day number and asks for the months. Moon phases are requested only for JSON
 * and PDF, and the PDF gets no today mark. The result goes to the Output buffer, or to a string
 * written atomically to the -o file. Printer failures become PrintError and status 1; bad
 * arguments are UsageError.
 */
#include "app/cli/cal_command.h"

#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <limits>
#include <unistd.h>

#include "app/cli/arguments.h"
#include "app/cli/calendar_options.h"
#include "app/cli/city_lookup.h"
#include "app/cli/json_sink.h"
#include "app/core/pdf_printer_module.h"
#include "app/cli/subcommand.h"
#include "app/core/sheet_notes.h"
#include "app/core/today.h"
#include "astro/core/lunar_phases.h"
#include "calendar/calendar_names.h"
#include "calendar/day_numbers.h"
#include "calendar_astro/calendar_registry.h"
#include "history/core/regions/region_lookup.h"
#include "history/core/regions/region_names.h"
#include "history/core/regions/transitions_file.h"
#include "history/core/written_dates/written_date.h"
#include "history/core/written_dates/written_date_text.h"
#include "platform/core/atomic_file.h"
#include "platform/core/data_dir.h"
#include "platform/core/quoted_argument.h"
#include "platform/core/trim_space.h"
#include "platform/core/whole_number.h"

namespace chronel {

const char kCalUsage[] =
    "Usage: chronel cal [--region NAME] [--calendar KEY] [MONTH] YEAR [--monday] [--format text|json|pdf] [-o FILE]\n";

const char kCalHelp[] =
    "A month (MONTH YEAR) or a whole year (YEAR, three months across) as a calendar sheet.\n"
    "With --region, the days as that region wrote them: MONTH 1..12 (or its name) of YEAR\n"
    "counted from 1 January (AD 1..9999); a reform gap is days left out (September 1752 in the\n"
    "United Kingdom runs 1, 2, 14, 15 ...). With --calendar, a month (its own number or name)\n"
    "and year of that calendar; with both, the days the region wrote in that calendar's month\n"
    "and year. With neither, the proleptic Gregorian calendar.\n\n"
    "  --region NAME   a region of the Local Historical Dates rows (\"United Kingdom\")\n"
    "  --calendar KEY  a registered calendar (`chronel calendars` lists them)\n"
    "  --monday        weeks begin on Monday (default Sunday)\n"
    "  --format F      text (default), json (an object: region, calendar, year, months) or\n"
    "                  pdf (an A4 page: the month, or the whole year on one page, with the\n"
    "                  ISO weeks, Easter Sunday, the Moon's principal phases and the gaps;\n"
    "                  not to a terminal: use -o FILE or redirect)\n"
    "  -o FILE         write to FILE instead of standard output (- is standard output); the\n"
    "                  file is replaced whole, or left as it was when writing fails\n"
    "  --help          show this help\n";

namespace {

// The PDF printer missing or failing: a message and status 1, not a usage error.
struct PrintError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The last YEAR a region sheet accepts; region years start at 1.
constexpr std::int64_t kLastRegionYear = 9999;
// Calendar years are clipped to ±1 000 000 even where a calendar's range reaches further.
constexpr std::int64_t kYearLimit = 1000000;
constexpr int kColumns = 20;  // width of one month: seven columns of two digits and a space


// A region as people type it (any case, accents or the table's umlaut mark, one word of the
// name): its name as the table spells it.
std::string RegionOption(const std::string& name, const Catalogues& c) {
    // An overlong name is refused before FindRegionNumber and the close-name search ever see it.
    CheckedName(name, "--region");
    const std::optional<std::size_t> number = FindRegionNumber(name);
    if (!number) throw UsageError(WithCloseRegionNames("unknown region " + QuotedArgument(name), name));
    // A name the region list knows but whose transitions were not loaded gets its own message,
    // distinct from an unknown name.
    if (*number >= c.regions.size() || c.regions[*number].m_transitions.empty())
        throw UsageError("no history of region " + QuotedArgument(name) + " was loaded (Data/Transitions.txt)");
    // The table's spelling is returned; CalMonths later looks the region up again by this name,
    // ignoring case.
    return c.regions[*number].m_name;
}

// Samples the calendar's year 2000 and is true only when it has exactly twelve months numbered 1
// to 12 and named as in g_monthNames.
bool HasJanuaryMonths(const CalendarSystem& calendar) {
    const std::vector<CalendarMonth> months = calendar.MonthsOf(2000);
    if (months.size() != 12) return false;
    for (std::size_t i = 0; i < months.size(); ++i)
        if (months[i].month != static_cast<int>(i) + 1 || months[i].name != g_monthNames[i]) return false;
    return true;
}

// MONTH of a region: 1..12 or an English month name or abbreviation.
int RegionMonthOption(const std::string& text) {
    if (const auto m = ParseMonth(text, g_monthNames)) return *m;
    throw UsageError("MONTH must be 1 to 12 or a month's name: " + QuotedArgument(text));
}

// MONTH of a calendar: its own number, or one of its month names.
int CalendarMonthOption(const CalendarSystem& calendar, std::int64_t year, const std::string& text) {
    // The months of the requested year are used, so a month number that only some years have is
    // accepted only in those years.
    const std::vector<CalendarMonth> months = calendar.MonthsOf(year);
    std::string_view number = text;
    while (!number.empty() && IsSpace(number.front())) number.remove_prefix(1);  // as strtol did
    if (const std::optional<std::int64_t> n = ReadWholeNumber(number, NumberSign::PlusOrMinus)) {
        // A number is accepted only if this year has a month with it; 13 in a twelve-month year
        // falls through to the error.
        for (const CalendarMonth& m : months)
            if (m.month == *n) return m.month;
    } else {
        // Names are checked against the calendar's full list of names, not the year's months. The
        // first name at distance 0 wins.
        for (const CalendarSystem::MonthName& m : calendar.MonthNames())
            if (NameDistance(text, m.name) == 0) return m.month;
    }
    throw UsageError("MONTH " + QuotedArgument(text) + " is no " + std::string(calendar.MonthWord()) + " of " +
                     std::string(calendar.Name()) + " year " + YearText(year));
}

// Pads on the left only, with half the spare width; callers pad the right side themselves. For
// example, "May 2026" (8 characters) in width 20 gets 6 leading spaces.
std::string Centered(const std::string& text, std::size_t width) {
    if (text.size() >= width) return text;
    return std::string((width - text.size()) / 2, ' ') + text;
}

void TrimRight(std::string& line) {
    while (!line.empty() && line.back() == ' ') line.pop_back();
}

// The lines of one month's grid: the weekday header, then the weeks. A day stands in its
// weekday's column; a new line begins when a day's column is not right of the one before, so a
// gap is missing days and never a blank week.
std::vector<std::string> MonthGrid(const SheetMonth& month, bool mondayFirst, bool markToday) {
    std::vector<std::string> lines;
    lines.push_back(mondayFirst ? "Mo Tu We Th Fr Sa Su" : "Su Mo Tu We Th Fr Sa");
    // Holds the two-character cells of the week being built, indexed by column; empty cells print
    // as two spaces.
    std::array<std::string, 7> week;
    int column = -1;  // column of the day before; -1 at the start of a line
    const auto endWeek = [&] {
        std::string line;
        for (std::size_t k = 0; k < week.size(); ++k) {
            if (k > 0) line.push_back(' ');
            if (week[k].empty())
                line.append(2, ' ');
            else
                line.append(week[k]);
        }
        TrimRight(line);
        lines.push_back(line);
        week.fill({});
    };
    for (const SheetDay& d : month.days) {
        // Weekday 0 is Sunday, as the Sunday-first header shows. For Monday-first sheets, (weekday
        // + 6) % 7 moves Sunday from 0 to 6 and Monday from 1 to 0.
        const int c = mondayFirst ? (d.weekday + 6) % 7 : d.weekday;
        // A day whose column is at or left of the previous day's starts a new line. A run of
        // missing days inside one week therefore leaves blank cells, not an extra row.
        if (column >= 0 && c <= column) endWeek();
        // "%2d", written by hand for the days of a month: snprintf was a twentieth of a year's sheet.
        char digits[16];
        // Day 5 becomes " 5" and day 14 becomes "14"; any value outside 0..99 falls back to
        // snprintf.
        if (d.day >= 0 && d.day <= 99) {
            digits[0] = d.day >= 10 ? static_cast<char>('0' + d.day / 10) : ' ';
            digits[1] = static_cast<char>('0' + d.day % 10);
            digits[2] = '\0';
        } else {
            std::snprintf(digits, sizeof digits, "%2d", d.day);
        }
        // Today's cell is wrapped in reverse-video escapes of 4 and 5 bytes, which is the 9 that
        // WriteText subtracts when padding columns.
        week[static_cast<std::size_t>(c)] = d.today && markToday ? "\x1b[7m" + std::string(digits) + "\x1b[27m" : digits;
        column = c;
    }
    // This flushes the last, partial week. A month with no days yields only the header.
    if (column >= 0) endWeek();
    return lines;
}

// The region's name is used if there is one; otherwise "proleptic Gregorian" when neither option
// was given; otherwise the calendar's name. The calendar key came from ParseCalCommand, which
// already found it.
std::string SourceName(const CalCommand& command) {
    if (!command.region.empty()) return command.region;
    if (command.proleptic) return "proleptic Gregorian";
    return std::string(FindCalendar(command.calendar)->Name());
}

// The year of the title: the number asked for, or, for a region's days in a calendar of other
// months, the year as the region wrote it ("II" of the French Republic).
std::string SheetYearText(const CalCommand& command, const std::vector<SheetMonth>& months) {
    // For a region shown in a calendar of other months, the title takes the year the region wrote
    // on the first day of the first non-empty month.
    if (!command.region.empty() && !command.calendar.empty())
        for (const SheetMonth& m : months)
            if (!m.days.empty()) return m.days.front().yearAsWritten;
    return YearText(command.year);
}

// A MONTH gives one titled grid per returned month. A whole year gives rows of three grids side by
// side, and every month's note is collected and printed after the sheet.
void WriteText(const CalCommand& command, const std::vector<SheetMonth>& months, std::string& b, bool markToday) {
    const std::string source = SourceName(command);
    const std::string year = SheetYearText(command, months);
    std::vector<std::string> notes;
    const auto noteFor = [&](const SheetMonth& m, bool named) {
        const std::string note = SheetMonthNote(m, year, source, !command.region.empty());
        if (!note.empty()) notes.push_back(named ? m.name + ": " + note : note);
    };
    if (command.month) {
        for (const SheetMonth& m : months) {
            b += Centered(m.name + (m.leapMonth ? " (leap)" : "") + " " + year + ", " + source, kColumns) + "\n";
            for (const std::string& l : MonthGrid(m, command.mondayFirst, markToday)) b += l + "\n";
            noteFor(m, false);
        }
    } else {
        // Three 20-column months with two 2-space gutters: 3 × 20 + 4 = 64.
        const std::size_t width = 3 * kColumns + 2 * 2;
        b += Centered(year + ", " + source, width) + "\n\n";
        for (std::size_t first = 0; first < months.size(); first += 3) {
            const std::size_t count = std::min<std::size_t>(3, months.size() - first);
            std::vector<std::vector<std::string>> grids;
            std::size_t rows = 0;
            std::string titles;
            for (std::size_t k = 0; k < count; ++k) {
                const SheetMonth& m = months[first + k];
                grids.push_back(MonthGrid(m, command.mondayFirst, markToday));
                rows = std::max(rows, grids.back().size());
                std::string t = Centered(m.name + (m.leapMonth ? " (leap)" : ""), kColumns);
                // Every title but the last in a row is padded to its column plus gutter; the last
                // is left short and trimmed.
                if (k + 1 < count) t.resize(kColumns + 2, ' ');
                titles += t;
                noteFor(m, true);
            }
            TrimRight(titles);
            b += titles + "\n";
            for (std::size_t r = 0; r < rows; ++r) {
                std::string line;
                for (std::size_t k = 0; k < count; ++k) {
                    // A grid with fewer rows than its neighbours contributes empty cells, so the
                    // other columns stay aligned.
                    std::string cell = r < grids[k].size() ? grids[k][r] : std::string();
                    // Escape sequences of a marked day take no room on the screen.
                    const std::size_t hidden = cell.find('\x1b') == std::string::npos ? 0 : 9;
                    // The last column of a row is not padded, and TrimRight removes any spaces
                    // left at the end of the line.
                    if (k + 1 < count) cell.resize(kColumns + 2 + hidden, ' ');
                    line += cell;
                }
                TrimRight(line);
                b += line + "\n";
            }
            // A blank line separates rows of months, but none follows the last row.
            if (first + 3 < months.size()) b += "\n";
        }
    }
    for (const std::string& n : notes) b += n + "\n";
}

// Writes one object holding the region (or null), the calendars used, the requested year, and each
// month's days with their numbers, names and flags.
void WriteJson(const CalCommand& command, const std::vector<SheetMonth>& months, std::string& b) {
    JsonSink json(b);
    json.BeginObject({});
    if (command.region.empty())
        json.Null("region");
    else
        json.Text("region", command.region);
    // The calendars the days were written in, in the order they were first used.
    std::string calendars;
    // Without a region, the chosen calendar leads the list. With a region, only the calendars that
    // days were actually written in are listed.
    if (command.region.empty()) calendars = command.calendar;
    for (const SheetMonth& m : months)
        for (const SheetDay& d : m.days)
            if (("," + calendars + ",").find("," + d.calendar + ",") == std::string::npos)
                calendars += (calendars.empty() ? "" : ",") + d.calendar;
    if (calendars.empty())
        json.Null("calendar");
    else
        json.Text("calendar", calendars);
    json.Number("year", static_cast<double>(command.year));
    json.BeginArray("months");
    for (const SheetMonth& m : months) {
        json.BeginObject({});
        json.Number("month", m.month);
        // The key is present only for a leap month; other months omit it rather than writing
        // false.
        if (m.leapMonth) json.Bool("leapMonth", true);
        json.Text("name", m.name);
        json.BeginArray("days");
        for (const SheetDay& d : m.days) {
            json.BeginObject({});
            json.Number("julianDay", d.julianDay);
            json.Text("weekday", g_dayNames[static_cast<std::size_t>(d.weekday)]);
            json.Number("isoWeek", d.isoWeek);
            json.Number("day", d.day);
            json.Number("month", d.month);
            json.Number("year", static_cast<double>(d.year));
            if (d.era.empty()) json.Null("era"); else json.Text("era", d.era);
            if (d.style.empty()) json.Null("style"); else json.Text("style", d.style);
            json.Text("yearAsWritten", d.yearAsWritten);
            json.Bool("yearBegins", d.yearBegins);
            json.Bool("today", d.today);
            json.Bool("easter", d.easter);
            if (d.phase) json.Text("phase", PhaseName(*d.phase)); else json.Null("phase");
            json.EndObject();
        }
        json.EndArray();
        json.EndObject();
    }
    json.EndArray();
    json.EndObject();
    b += '\n';
}

// Only the tables a sheet reads: the eras, the year styles and the regions (no city table,
// which would cost most of the run).
Catalogues HistoryTables() {
    // Fills the eras and year styles and loads the region transitions from the data directory.
    // Problems with the file are written to standard error.
    Catalogues c;
    FillEraList(c.eras);
    FillStyleList(c.styles);
    LoadTransitions(DataFile("Transitions.txt"), c.regions, std::cerr);
    return c;
}

}  // namespace

// Options may come in any order. Up to two positional arguments are collected, and the last one is
// always YEAR. The year's range depends on whether a region's own months or a calendar is shown,
// so the year and month are read only after the loop.
CalCommand ParseCalCommand(const std::vector<std::string>& args, const Catalogues& catalogues) {
    CalCommand command;
    std::vector<std::string> positional;
    std::optional<std::string> region, calendar;
    ArgumentReader in(args);
    while (!in.Done()) {
        if (auto v = in.Option("--region")) {
            region = RegionOption(*v, catalogues);
        } else if (auto v = in.Option("--calendar")) {
            calendar = std::string(CalendarOption(*v, "--calendar").Key());
        } else if (auto v = in.Option("--format")) {
            const std::string f = ParseChoice(*v, "--format", {"text", "json", "pdf"});
            command.json = f == "json";
            command.pdf = f == "pdf";
        } else if (auto v = in.Option("-o")) {
            if (v->empty()) throw UsageError("-o needs a file name (or - for standard output)");
            // "-" leaves outputFile empty, which later means standard output.
            if (*v != "-") command.outputFile = *v;
        } else if (in.Flag("--monday")) {
            command.mondayFirst = true;
        } else if (!in.Peek().empty() && (in.Peek()[0] != '-' || (in.Peek().size() > 1 && std::isdigit(static_cast<unsigned char>(in.Peek()[1]))))) {
            if (positional.size() == 2) throw UsageError("unknown argument " + QuotedArgument(in.Peek()));
            positional.push_back(in.Take());
        } else {
            throw UsageError("unknown argument " + QuotedArgument(in.Peek()));
        }
    }
    if (positional.empty()) throw UsageError("a YEAR is needed");
    const std::string& yearText = positional.back();
    // With neither option the sheet is Gregorian. A region alone leaves the calendar empty,
    // meaning the region's own months, and a calendar alone keeps its key.
    command.proleptic = !region && !calendar;
    command.calendar = calendar.value_or(region ? "" : "gregorian");
    // A calendar of the months January to December (Julian, Gregorian) names the region's own
    // months: its days in either calendar are one sheet.
    if (region && calendar && HasJanuaryMonths(*FindCalendar(*calendar))) command.calendar.clear();
    if (region) command.region = *region;
    if (region && command.calendar.empty()) {
        // A region's own months take YEAR 1 to 9999 and MONTH as 1 to 12 or an English name.
        command.year = ParseInteger(yearText, "YEAR", 1, kLastRegionYear);
        if (positional.size() == 2) command.month = RegionMonthOption(positional[0]);
    } else {
        // The years the calendar reaches (its first and last may be partial), within the limit.
        const CalendarSystem& shown = *FindCalendar(command.calendar);
        const DayNumberRange range = shown.Range();
        // The calendar's first and last years come from its day-number range, clipped to
        // ±kYearLimit.
        const std::int64_t first = std::max<std::int64_t>(-kYearLimit, shown.FromDayNumber(range.first).year);
        const std::int64_t last = std::min<std::int64_t>(kYearLimit, shown.FromDayNumber(range.last).year);
        // Any year within half the int64 range is read first, so that an out-of-range year gets a
        // meaningful message. A year inside ±kYearLimit but outside the calendar's reach is called
        // outside the calendar; a year beyond the limit (2000000, say) gets the from–to message.
        command.year = ParseInteger(yearText, "YEAR", std::numeric_limits<std::int64_t>::min() / 2,
                                    std::numeric_limits<std::int64_t>::max() / 2);
        if (command.year >= -kYearLimit && command.year <= kYearLimit && (command.year < first || command.year > last))
            throw UsageError("YEAR " + YearText(command.year) + " is outside the range of the " +
                             std::string(shown.Name()) + " calendar");
        if (command.year < first || command.year > last)
            throw UsageError("YEAR must be from " + YearText(first) + " to " + YearText(last) + ": " +
                             QuotedArgument(yearText));
        if (positional.size() == 2)
            command.month = CalendarMonthOption(*FindCalendar(command.calendar), command.year, positional[0]);
    }
    return command;
}

// With a region, the sheet is built from its transitions, in a calendar's months when a calendar
// is set, else as a month or a whole year of January-to-December months. Without a region it comes
// from the calendar alone. today marks a day, and phases asks for Moon phases.
std::vector<SheetMonth> CalMonths(const CalCommand& command, const Catalogues& c, std::optional<DayNumber> today,
                                  bool phases) {
    std::vector<SheetMonth> months;
    if (!command.region.empty()) {
        const auto i = FindRegionIgnoringCase(c.regions, command.region);
        // The region is looked up again ignoring case; it can only be missing if the tables passed
        // here differ from those used to parse.
        if (!i) throw UsageError("no history loaded for region " + QuotedArgument(command.region));
        const CRegion& region = c.regions[*i];
        if (!command.calendar.empty())
            return RegionCalendarMonths(region, c.eras, c.styles, *FindCalendar(command.calendar), command.year,
                                        command.month, today, phases);
        if (command.month)
            months.push_back(RegionMonth(region, c.eras, c.styles, command.year, *command.month, today, phases));
        else
            months = RegionYear(region, c.eras, c.styles, command.year, today, phases);
        return months;
    }
    const CalendarSystem& calendar = *FindCalendar(command.calendar);
    months = CalendarMonths(calendar, command.year, command.month, today, phases);
    // Every month coming back empty means the request fell in a part of a partial year that the
    // calendar does not reach, which is reported with the calendar's whole range.
    bool any = false;
    for (const SheetMonth& m : months) any = any || !m.days.empty();
    if (!any) {
        // A month of a partial first or last year that the calendar does not reach.
        const DayNumberRange range = calendar.Range();
        const auto dateText = [&](DayNumber day) { return calendar.Format(calendar.FromDayNumber(day)); };
        throw UsageError("the " + std::string(calendar.Name()) + " calendar runs from " + dateText(range.first) + " to " +
                         dateText(range.last) + ": that month lies outside it");
    }
    return months;
}

MonthPageSource CalPageSource(const CalCommand& command, const std::vector<SheetMonth>& months) {
    MonthPageSource source;
    // The months are copied, and the titles are built by the same helpers the text sheet uses.
    source.months = months;
    source.wholeYear = !command.month;
    source.sheetYear = SheetYearText(command, months);
    source.source = SourceName(command);
    source.regionSheet = !command.region.empty();
    source.mondayFirst = command.mondayFirst;
    return source;
}

namespace {

// U+05D0 (א), as a message names a character.
std::string CharacterName(char32_t c) {
    // Writes at least four hex digits, then the character itself encoded as UTF-8 by range: 1 byte
    // below 0x80, 2 below 0x800, 3 below 0x10000, else 4. For example, U+00E9 encodes as 0xC3
    // 0xA9.
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
    std::string utf8;
    const auto u = static_cast<unsigned>(c);
    if (u < 0x80) {
        utf8 += static_cast<char>(u);
    } else if (u < 0x800) {
        utf8 += static_cast<char>(0xC0 | (u >> 6));
        utf8 += static_cast<char>(0x80 | (u & 0x3F));
    } else if (u < 0x10000) {
        utf8 += static_cast<char>(0xE0 | (u >> 12));
        utf8 += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        utf8 += static_cast<char>(0x80 | (u & 0x3F));
    } else {
        utf8 += static_cast<char>(0xF0 | (u >> 18));
        utf8 += static_cast<char>(0x80 | ((u >> 12) & 0x3F));
        utf8 += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        utf8 += static_cast<char>(0x80 | (u & 0x3F));
    }
    return std::string(code) + " (" + utf8 + ")";
}

// The page laid out with the widths the printer will draw; the characters no installed font
// has are named once on standard error (the page shows a missing-glyph box for each).
void WritePdfSheet(const CalCommand& command, const std::vector<SheetMonth>& months, std::string& out) {
    std::string error;
    // The printer is loaded at run time; if it cannot be loaded, its error text becomes a
    // PrintError.
    const std::unique_ptr<PdfPrinter> printer = LoadPdfPrinter(&error);
    if (!printer) throw PrintError(error);
    std::u32string unshown;
    const PrintedPages pages = LayoutMonthPages(CalPageSource(command, months), *printer);
    // A runtime_error from writing is rethrown as PrintError so that RunCalCommand reports it with
    // status 1.
    try {
        out += printer->Write(pages, &unshown);
    } catch (const std::runtime_error& e) {
        throw PrintError(e.what());
    }
    // The characters that no installed font had are reported together in one message after the
    // page is written.
    if (unshown.empty()) return;
    std::string names;
    for (const char32_t c : unshown) names += (names.empty() ? "" : ", ") + CharacterName(c);
    std::cerr << "chronel cal: no installed font has " << names << "; printed as a missing-glyph box\n";
}

}  // namespace

void WriteCalendarSheet(const CalCommand& command, const std::vector<SheetMonth>& months, std::string& out,
                        bool markToday) {
    // Only one of pdf and json can be set, since both come from the same --format value.
    if (command.pdf)
        WritePdfSheet(command, months, out);
    else if (command.json)
        WriteJson(command, months, out);
    else
        WriteText(command, months, out, markToday);
}

int RunCalCommand(const std::vector<std::string>& args) {
    return RunSubcommand("cal", kCalUsage, kCalHelp, args, [&](Output& out) {
        // Only the history tables are loaded, not the city table.
        const Catalogues catalogues = HistoryTables();
        const CalCommand command = ParseCalCommand(args, catalogues);
        const CalendarDate t = Today();
        // Today is taken as a proleptic Gregorian day number, the form CalMonths compares days
        // against.
        const DayNumber today = GregorianDayNumber(t.day, t.month, t.year);
        // A printed page marks no today: it is read on other days.
        const std::vector<SheetMonth> months =
            CalMonths(command, catalogues, command.pdf ? std::nullopt : std::optional<DayNumber>(today),
                      command.json || command.pdf);  // the text sheet shows no Moon
        // This check comes after CalMonths, so an error in the request is reported first even when
        // writing to a terminal.
        if (command.pdf && command.outputFile.empty() && isatty(fileno(stdout)))
            throw UsageError("refusing to write PDF to a terminal; use -o FILE or redirect");
        std::string text;
        try {
            if (command.outputFile.empty()) {
                // Today is marked only in text written to a terminal; piped text and JSON get no
                // escape sequences.
                WriteCalendarSheet(command, months, out.Buffer(), !command.json && isatty(fileno(stdout)));
                return 0;
            }
            // For -o the whole sheet is built in memory first, unmarked, so nothing touches the
            // file until it is complete.
            WriteCalendarSheet(command, months, text, false);
        } catch (const PrintError& e) {
            std::cerr << "chronel cal: " << e.what() << '\n';
            return 1;
        }
        // A temporary file renamed over the target: a failure leaves the old file whole.
        if (const std::string why = WriteFileAtomically(command.outputFile, text); !why.empty()) {
            std::cerr << "chronel cal: cannot write " << QuotedArgument(command.outputFile) << ": " << why << '\n';
            return 1;
        }
        return 0;
    });
}

}  // namespace chronel
