#pragma once
// The table of reigns (Data/Reigns.txt) and its reader.
//
// The file's first comment documents its format: region lines "region NAME = REALM, ..." and
// reign lines of seven fields split by '|' (realms, name, first day, last day, how the years
// begin, Latin genitive, abbreviations). Days are kept as day numbers (the Julian Day Number of
// the civil day, JD + 0.5 of its midnight); a date is read in the calendar it names (Julian or
// Gregorian), years AD.
//
// Unlike the transitions file, a faulty line does not stop the reading: it is left out, one
// line "<source>:<line>: <problem>" goes to the error stream, and the lines after it are read.
// Faults: a line of the wrong shape (not a region line, not seven fields), an empty field, a
// date that is no date of its calendar (or outside the years 1..9999, or a Julian date after
// 2 September 1752 or a Gregorian one before 14 September 1752), a last day before the first,
// a count that begins after the first day, a years field of no known form, years from Ascension
// Day whose first day is not an Ascension Day (Julian computus). Only a regular file
// is read, up to kMaxReignsFileBytes; a line may be up to 64 KiB long.

#include <cstddef>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/calendar_system.h"

namespace chronel {

// The shipped file is about 12 KB.
inline constexpr std::size_t kMaxReignsFileBytes = std::size_t{4} << 20;

// A date as the file gives it, in its own calendar.
struct ReignDate {
    int year = 1;
    int month = 1;
    int day = 1;
    bool gregorian = false;
    friend bool operator==(const ReignDate&, const ReignDate&) = default;
};

// How one count of regnal years begins its years.
struct RegnalCount {
    enum class Start {
        Anniversary,   // on each anniversary of epoch, in the epoch's calendar
        AscensionDay,  // on each Ascension Day (Julian computus), from epoch's year
    };
    Start start = Start::Anniversary;
    ReignDate epoch;  // the first day of year 1 (for AscensionDay: a day of the first year)
    friend bool operator==(const RegnalCount&, const RegnalCount&) = default;
};

// One period of one sovereign in some realms.
struct Reign {
    std::vector<std::string> realms;
    std::string name;               // "Charles I", "Philip and Mary"
    DayNumber first = 0;            // first day of the period
    DayNumber last = 0;             // last day (inclusive); see reigning
    bool reigning = false;          // no last day: the period runs on
    ReignDate firstDate;            // the first day as written in the file
    std::optional<ReignDate> lastDate;
    RegnalCount years;              // the count of the years
    std::optional<RegnalCount> jointYears;   // the second number of joint years ("1 & 2")
    // Where the sources count from another day: a second reading, whose period begins on the
    // earlier of first and its epoch (William I: from 14 October 1066 as well as from 25 December).
    std::optional<RegnalCount> otherReading;
    std::vector<std::string> latin;          // Latin genitives ("Caroli")
    std::vector<std::string> abbreviations;  // "Car.", "Chas."
    // Every folded form the reign is read by ("charles i", "car i", "caroli primi"), made once
    // by the reader (ReadingFormsOf, history/core/regnal_years/regnal_date.h).
    std::vector<std::string> forms;
    int line = 0;                   // line of the file
};

struct RegionRealms {
    std::string region;  // a name of g_regionNames
    std::vector<std::string> realms;
};

struct ReignTable {
    std::vector<RegionRealms> regions;
    std::vector<Reign> reigns;  // in file order
    bool Empty() const { return reigns.empty(); }
};

struct ReignsLoadResult {
    bool opened = false;  // false when the file could not be read: nothing loaded
    int reignsLoaded = 0;
    int regionsLoaded = 0;
    int faults = 0;            // lines left out
    int firstFaultLine = 0;    // 1-based, 0 without a fault
    std::string firstFault;    // its problem, as written after "<source>:<line>: "
};

// Appends the file's regions and reigns to table. A missing file appends nothing and says
// nothing; an unreadable one (not a regular file, a read error, too large) says why in one line.
ReignsLoadResult LoadReigns(const std::filesystem::path& path, ReignTable& table, std::ostream& errors);

// The same from text in memory; sourceName names it in the messages.
ReignsLoadResult LoadReigns(std::string_view text, std::string_view sourceName, ReignTable& table,
                            std::ostream& errors);

// The day number of a date of the file ("1625-03-27 Julian").
DayNumber DayNumberOf(const ReignDate& date);

}  // namespace chronel
