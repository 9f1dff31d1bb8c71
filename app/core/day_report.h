#pragma once
// Everything the main window and the Computus window show for one day, values and texts.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/core/date_state.h"
#include "app/core/day_query.h"
#include "astro/core/almanac.h"
#include "astro/core/almanac_texts.h"
#include "astro/core/lunar_phases.h"
#include "astro/core/moon_panel.h"
#include "astro/core/rise_set.h"
#include "astro/core/rise_set_texts.h"
#include "easter/core/computus_texts.h"
#include "history/core/regions/local_date_row.h"

namespace chronel {

struct MoonReport {
    int pictureIndex = 0;     // 0..7, MoonPictureIndex of the day
    int pictureResource = 0;  // resource number of that picture (133 ... 144)
    PrincipalPhase nextPhase;  // the phase the texts name (instant as a Julian Ephemeris Day)
    MoonPhaseTexts texts;      // name, date, time (fields 1038, 1064, 1065); the instant less
                               // ΔT when the phase is asked for in Universal Time. Outside the
                               // years -2000 to 6000: "No phase", "outside years -2000 to 6000", ""
};

struct LocalDateRowReport {
    std::string region;      // as asked
    LocalDateRowTexts texts;  // day, month, year, era, style; "-----" for no local date
    // The regnal years of the day in the region ("9 Charles I", "45 Elizabeth I; 1 James I");
    // empty for a region without realms (all but United Kingdom, Scotland, Ireland) and outside
    // reigns. In the line under the window's row, `chronel day` and its JSON.
    std::string regnal;
    // The English names of the feasts the region kept that day (Data/Feasts.txt), in the
    // file's order; empty when the feasts were not loaded.
    std::vector<std::string> feasts;
    std::string roman;       // the day's Roman date ("a.d. IV Non. Iul."); empty without one
    // What could not be shown for want of a data file, in the line under the row: "feasts not
    // loaded (Data/Feasts.txt is missing or holds no feast)"; empty when all is there.
    std::string notLoaded;
};

// Which offset the rise and set times were computed with.
struct ClockReport {
    bool zoneApplied = false;     // the zone's rules (clock time); otherwise the fixed offset
    bool zoneUnknown = false;     // the place has a zone id the database does not know
    double searchOffsetHours = 0.0;  // the offset of the day's search (hours east of Greenwich)
    std::string utcOffset;        // that offset as "+01:00"
    std::string tooltip;          // "Europe/London, +01:00"; both offsets on a change day;
                                  // empty with the fixed offset
};

struct DayReport {
    DateState dates;         // the day (in the program's range) and the time of day
    CalendarDay gregorian;   // the day's date in the registered Gregorian calendar
    CalendarDay julian;      // and in the Julian one (historical years, -1 is 1 BC)
    DatePanelTexts panels;   // the texts of both date panels and the day numbers
    bool astronomy = true;   // false: place, riseSet, clock, moon and almanac left empty
    DayPlace place;          // the observer the rise and set times are for
    RiseSetResult riseSet;   // local clock hours of the day (fixed offset, or the clock's)
    RiseSetTexts riseSetTexts;
    ClockReport clock;
    MoonReport moon;
    ComputusTexts easter;    // the Computus window's texts for the years shown
    std::array<LocalDateRowReport, 2> localDates;  // rows A and B
    std::optional<Almanac> almanac;       // when asked for
    std::optional<AlmanacTexts> almanacTexts;  // with a reason and no almanac outside its span
    std::vector<CalendarDateReport> calendars;  // when asked for: every calendar beyond the panels
};

}  // namespace chronel
