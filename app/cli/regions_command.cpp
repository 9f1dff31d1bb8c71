/*
 * Runs `chronel regions`. It reads an optional region name or number and --sources from the
 * arguments, loads the catalogues, and writes each region's number, name, parent and transitions
 * as text. RunRegionsCommand parses and resolves the name before anything is loaded, so a bad name
 * fails as a usage error without reading data. WriteRegionList walks g_regionNames, which may hold
 * more entries than the loaded catalogue; WriteRegion marks the extra ones as not loaded. Helpers
 * turn a transition's date, calendar code and era and style indexes into words.
 */
#include "app/cli/regions_command.h"

#include <iostream>

#include "app/cli/arguments.h"
#include "app/cli/subcommand.h"
#include "calendar/calendar_names.h"
#include "history/core/regions/calendar_codes.h"
#include "history/core/regions/region_lookup.h"
#include "history/core/regions/region_names.h"

namespace chronel {

const char kRegionsUsage[] = "Usage: chronel regions [NAME|NUMBER] [--sources]\n";

const char kRegionsHelp[] =
    "The regions of the local-date rows: each one's number (its block in Data/Transitions.txt),\n"
    "name, parent (the region whose list it inherits) and its transitions: the date (Julian\n"
    "calendar, as the file gives it), the calendar from then on, the era and the style of the\n"
    "year's beginning. A NAME (any case, accents or not, or a word of one name only) or a\n"
    "NUMBER shows that region alone.\n\n"
    "  --sources    also the sources of the region's facts (the notes of the transitions file)\n"
    "  --help       show this help\n";

namespace {

// Writes the date as "day month year". A month outside 1..12 is shown as its number rather than
// used to index the name table. A negative year gets BC, so year -44 becomes "44 BC". The long
// long cast lets the smallest int be negated without overflowing.
std::string JulianDateText(const CTransition& t) {
    std::string text = std::to_string(t.m_day) + " ";
    text += (t.m_month >= 1 && t.m_month <= 12) ? g_monthNames[static_cast<std::size_t>(t.m_month) - 1]
                                                 : std::to_string(t.m_month);
    text += t.m_year < 0 ? " " + std::to_string(-static_cast<long long>(t.m_year)) + " BC" : " " + std::to_string(t.m_year);
    return text;
}

// The Gregorian switch code is checked first. Any code that is not a named calendar reads as
// Julian. A named code that CalendarOfCode cannot map still gets a readable "calendar code N".
std::string CalendarText(int code) {
    if (code == kGregorianSwitchCode) return "Gregorian from the next day";
    if (!IsNamedCalendarCode(code)) return "Julian";
    if (const CalendarSystem* c = CalendarOfCode(code)) return std::string(c->Name());
    return "calendar code " + std::to_string(code);
}

// Looks up an era or style name by index. An index outside the catalogue prints as, for example,
// "#-1" instead of being read out of bounds.
template <class T>
std::string NameIn(const std::vector<T>& catalogue, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= catalogue.size()) return "#" + std::to_string(index);
    return catalogue[static_cast<std::size_t>(index)].m_name;
}

// number indexes g_regionNames directly, so callers pass only numbers below its size. The loaded
// catalogue may hold fewer regions, and those print as not loaded.
void WriteRegion(const Catalogues& c, std::size_t number, bool sources, std::string& b) {
    b += std::to_string(number) + "  " + std::string(g_regionNames[number]);
    if (number >= c.regions.size()) {
        b += "  (not loaded)\n";
        return;
    }
    const CRegion& r = c.regions[number];
    // A negative parent means the region has none. A parent number past the name table prints with
    // an empty name.
    if (r.m_parent >= 0) {
        const auto parent = static_cast<std::size_t>(r.m_parent);
        b += "  (parent " + std::to_string(parent) + " " + std::string(parent < g_regionNames.size() ? g_regionNames[parent] : "") + ")";
    }
    b += "\n";
    for (const CTransition& t : r.m_transitions) {
        b += "  " + JulianDateText(t) + " (Julian): " + CalendarText(t.m_calendar) + ", " + NameIn(c.eras, t.m_era) + ", " +
             NameIn(c.styles, t.m_style) + "\n";
    }
    // When sources are asked for, a region with no notes still gets a "none noted" line.
    if (sources) {
        if (r.m_notes.empty()) b += "  sources: none noted\n";
        for (const std::string& note : r.m_notes) b += "  | " + note + "\n";
    }
}

}  // namespace

void WriteRegionList(const Catalogues& c, std::optional<std::size_t> number, bool sources, Output& out) {
    std::string& b = out.Buffer();
    if (number) {
        WriteRegion(c, *number, sources, b);
        return;
    }
    // Output gets a chance to write after each region rather than only once at the end of the
    // whole list.
    for (std::size_t k = 0; k < g_regionNames.size(); ++k) {
        WriteRegion(c, k, sources, b);
        out.MaybeFlush();
    }
}

int RunRegionsCommand(const std::vector<std::string>& args) {
    return RunSubcommand("regions", kRegionsUsage, kRegionsHelp, args, [&](Output& out) {
        std::optional<std::string> name;
        bool sources = false;
        ArgumentReader in(args);
        // Any argument starting with '-' other than --sources is rejected, so a region name cannot
        // begin with a dash. A second bare word is also an error.
        while (!in.Done()) {
            if (in.Flag("--sources")) {
                sources = true;
            } else if (!in.Peek().empty() && in.Peek()[0] == '-') {
                throw UsageError("unknown argument '" + in.Peek() + "'");
            } else if (!name) {
                name = in.Take();
            } else {
                throw UsageError("one region name at most (quote a name with blanks)");
            }
        }
        std::optional<std::size_t> number;
        if (name) {
            // A region's number, or its name.
            const bool digits = !name->empty() && name->size() < 4 &&
                                name->find_first_not_of("0123456789") == std::string::npos;
            // With at most three digits, stoul cannot fail or overflow here.
            if (digits && std::stoul(*name) < g_regionNames.size()) {
                number = std::stoul(*name);
            } else {
                number = FindRegionNumber(*name);
            }
            // When neither the number nor the name finds a region, the usage error is extended
            // with names close to the one typed.
            if (!number) throw UsageError(WithCloseRegionNames("unknown region '" + *name + "'", *name));
        }
        // Loading happens only after every argument check has passed. The city catalogue is read
        // only as far as the default city.
        const Catalogues catalogues = LoadCatalogues(std::cerr, nullptr, CityNeed::DefaultCityOnly);
        WriteRegionList(catalogues, number, sources, out);
        return 0;
    });
}

}  // namespace chronel
