// What the program writes, it reads: every date text a region's row or a registered calendar
// writes, typed back through the reader the command line uses, gives the same day.
//
// The walk takes every 37th day (so that every day of the month and of the week comes round)
// over the first three centuries after each of a region's transitions, and over a spread of
// centuries in each calendar's range. Failures are gathered per kind of written form, so one
// report names every form that is still refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "calendar/calendar_date_text.h"
#include "history/core/written_dates/written_calendar_date.h"
#include "calendar_astro/calendar_registry.h"
#include "calendar/day_numbers.h"
#include "history/core/written_dates/date_text_reader.h"
#include "history/core/written_dates/written_date_text.h"
#include "history_test_util.h"

using namespace chronel;
using namespace chronel::testing_history;

namespace {

constexpr double kStep = 37.0;
constexpr double kCenturies = 3.0;
constexpr double kDaysPerCentury = 36524.25;

// The failures of one kind of written form: how many, and the first few texts.
struct Failures {
    int count = 0;
    std::vector<std::string> examples;
    void Add(const std::string& text) {
        if (count++ < 5) examples.push_back(text);
    }
};

std::string Report(const std::map<std::string, Failures>& failures) {
    std::string s;
    for (const auto& [kind, f] : failures) {
        s += kind + ": " + std::to_string(f.count) + " refused or misread, e.g.";
        for (const std::string& e : f.examples) s += "\n    " + e;
        s += "\n";
    }
    return s;
}

// The midnights walked in a region: every 37th day in the three centuries after each of its
// transitions, inside the supported range and the history.
std::vector<double> RegionDays(const CRegion& r) {
    std::vector<double> days;
    const double first = std::max(TransitionDayNumber(r.m_transitions.front()), kMinSupportedJD);
    const double end = std::min(GregorianToJD(31, 12, 2100), MaxSupportedJD());
    double covered = first - 1.0;  // the last day already walked
    std::vector<double> starts;
    for (const CTransition& t : r.m_transitions) starts.push_back(std::max(TransitionDayNumber(t), first));
    std::sort(starts.begin(), starts.end());
    for (double start : starts) {
        double jd = std::max(start, covered + kStep);
        const double stop = std::min(start + kCenturies * kDaysPerCentury, end);
        for (; jd <= stop; jd += kStep) days.push_back(jd);
        covered = std::max(covered, jd - kStep);
    }
    return days;
}

TEST(WrittenFormsRoundTrip, EveryRegionRowTypedBackIsItsDay) {
    const Catalogues c;
    const std::vector<CRegion>& regions = ShippedRegions();
    ASSERT_FALSE(regions.empty());
    std::map<std::string, Failures> failures;
    int read = 0;
    for (const CRegion& r : regions) {
        if (r.m_transitions.empty()) continue;
        for (double jd : RegionDays(r)) {
            const LocalDate shown = ComputeLocalDate(r, CurrentDayAt(jd), c.eras, c.styles);
            if (!shown.HasDate()) continue;
            const std::string text = FormatLocalDate(shown, kMonthNames);
            // The row's date alone, and with the era it names.
            for (const std::string& era : {std::string(), shown.eraName}) {
                const DateTextLookup found =
                    LookUpDateText(regions, r.m_name, text, era, nullptr, c.eras, c.styles, kMonthNames);
                const std::string calendar = shown.calendar != nullptr ? std::string(shown.calendar->Key())
                                             : shown.reckoning == LocalReckoning::Gregorian ? "gregorian"
                                                                                            : "julian";
                const std::string kind = calendar + (era.empty() ? "" : " with era");
                bool ok = found.lookup.has_value();
                if (ok) {
                    const auto& readings = found.lookup->readings;
                    ok = std::any_of(readings.begin(), readings.end(), [&](const Reading& x) { return x.jd == jd; });
                }
                if (!ok) {
                    const std::string why = found.lookup ? found.lookup->explanation : found.error;
                    failures[kind].Add(r.m_name + ": \"" + text + (era.empty() ? "" : "\" era \"" + era) + "\": " + why);
                }
                ++read;
            }
        }
    }
    EXPECT_GT(read, 100000);
    EXPECT_TRUE(failures.empty()) << Report(failures);
}

// Every registered calendar's written date (Format, also the "text" field of JSON and CSV)
// read back by the reader of `convert --calendar` (ReadCalendarDate).
TEST(WrittenFormsRoundTrip, EveryCalendarDateTypedBackIsItsDay) {
    std::map<std::string, Failures> failures;
    int read = 0;
    // Walked: three centuries from AD 1500, and three from the calendar's first century on.
    const DayNumber modern = static_cast<DayNumber>(GregorianToJD(1, 1, 1500) + 0.5);
    for (const CalendarSystem* calendar : RegisteredCalendars()) {
        const DayNumberRange range = calendar->Range();
        const auto span = static_cast<DayNumber>(kCenturies * kDaysPerCentury);
        for (const DayNumber start : {std::max(range.first, modern), range.first + static_cast<DayNumber>(kDaysPerCentury)}) {
            for (DayNumber n = start; n <= std::min(range.last, start + span); n += static_cast<DayNumber>(kStep)) {
                const CalendarDay date = calendar->FromDayNumber(n);
                const std::string text = calendar->Format(date);
                const CalendarDateParse parsed = ReadCalendarDate(*calendar, text);
                const DayLookup back = parsed.date ? calendar->ToDayNumber(*parsed.date) : DayLookup{};
                if (!back.day || *back.day != n) {
                    failures[std::string(calendar->Key())].Add(
                        "\"" + text + "\": " + (parsed.date ? back.problem : parsed.error));
                }
                ++read;
            }
        }
    }
    EXPECT_GT(read, 10000);
    EXPECT_TRUE(failures.empty()) << Report(failures);
}

}  // namespace
