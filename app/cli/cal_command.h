#pragma once
// `chronel cal`: a month or a year as a calendar sheet, as a region wrote its days (a reform
// gap is days left out) or in a registered calendar.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/cli/output.h"
#include "app/core/catalogues.h"
#include "app/core/month_page_layout.h"
#include "app/core/region_month.h"

namespace chronel {

struct CalCommand {
    std::string region;    // a region's name as the table spells it; empty for a calendar
    // A registered calendar's key ("gregorian" when neither is given). With a region: empty for
    // its months of January to December, else the region's days in that calendar's months.
    std::string calendar;
    bool proleptic = true;        // neither --region nor --calendar: the proleptic Gregorian calendar
    std::optional<int> month;     // 1..12 for a region; the calendar's own number otherwise
    std::int64_t year = 1;
    bool mondayFirst = false;
    bool json = false;
    bool pdf = false;        // an A4 page (the month, or the year on one page) as PDF
    std::string outputFile;  // empty: standard output
};

extern const char kCalUsage[];
extern const char kCalHelp[];  // the whole help text

// Throws UsageError. The catalogues are read for the region's name.
CalCommand ParseCalCommand(const std::vector<std::string>& args, const Catalogues& catalogues);

// The months the command shows (a usage error when none has a day: a year out of range).
std::vector<SheetMonth> CalMonths(const CalCommand& command, const Catalogues& catalogues,
                                  std::optional<DayNumber> today);

// What the printed page of the sheet shows: its months, title and marks.
MonthPageSource CalPageSource(const CalCommand& command, const std::vector<SheetMonth>& months);

// The sheet as text, JSON or PDF. markToday: show today in reverse video (a terminal).
void WriteCalendarSheet(const CalCommand& command, const std::vector<SheetMonth>& months, std::string& out,
                        bool markToday);

int RunCalCommand(const std::vector<std::string>& args);

}  // namespace chronel
