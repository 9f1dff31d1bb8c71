// The registered calendars: one day's date in each calendar (warm caches), every calendar of
// one day together, and the day engine with and without them, side by side.
#include <iostream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/core/calendar_dates.h"
#include "app/core/catalogues.h"
#include "app/core/day_engine.h"
#include "calendar_astro/calendar_registry.h"

using namespace chronel;

namespace {

constexpr DayNumber kFirstDay = 2451545;  // 1 January 2000

void BM_OneCalendarDay(benchmark::State& state) {
    const CalendarSystem& c = *RegisteredCalendars()[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(std::string(c.Key()));
    DayNumber n = kFirstDay;
    for (auto _ : state) {
        benchmark::DoNotOptimize(c.DateOf(n));
        n = n == kFirstDay + 36524 ? kFirstDay : n + 1;  // a century, caches warm after the first pass
    }
}
BENCHMARK(BM_OneCalendarDay)->DenseRange(0, static_cast<int>(RegisteredCalendars().size()) - 1);

// The calendars whose days follow from arithmetic alone. The others (Umm al-Qura's table and
// the Chinese months from ICU; the Persian, French Republican and Bahá'í years from equinoxes)
// keep each year they have worked out, so a century of days mostly reads those caches.
const std::vector<std::string> kArithmeticCalendars = {"hebrew", "islamic", "coptic", "ethiopic", "indian", "isoWeek",
                                                       "mayan", "swedish", "julianAsia", "gregorianAmerica"};

// What the "calendars" of the day report add: every calendar beyond the two panels, with
// texts (Arg 0), or the arithmetic ones alone (Arg 1).
void BM_AllCalendarsOfOneDay(benchmark::State& state) {
    const RiseSetSearch sun{7.5, 16.0, false};
    const bool arithmetic = state.range(0) != 0;
    const std::vector<std::string> keys = arithmetic ? kArithmeticCalendars : std::vector<std::string>{};
    state.SetLabel(arithmetic ? "arithmetic calendars" : "every calendar");
    DayNumber n = kFirstDay;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ComputeCalendarDates(n, sun, "16:00", {}, keys));
        n = n == kFirstDay + 36524 ? kFirstDay : n + 1;
    }
}
BENCHMARK(BM_AllCalendarsOfOneDay)->Arg(0)->Arg(1);

// The whole day engine, without (baseline, Arg 0), with every calendar (Arg 1), with the
// arithmetic calendars alone (Arg 2; target: at most 10 us more than the baseline), and with
// the feasts of both rows as the window and `chronel day` compute them (Arg 3; the baseline
// has the rows' Roman dates only).
void BM_ComputeDay(benchmark::State& state) {
    static const Catalogues plain = LoadCatalogues(std::cerr, nullptr, CityNeed::DefaultCityOnly);
    static const Catalogues withFeasts =
        LoadCatalogues(std::cerr, nullptr, CityNeed::DefaultCityOnly, FeastNeed::Feasts);
    DayQuery q;
    q.options.calendars = state.range(0) == 1 || state.range(0) == 2;
    if (state.range(0) == 2) q.options.calendarKeys = kArithmeticCalendars;
    const bool feasts = state.range(0) == 3;
    state.SetLabel(state.range(0) == 0   ? "baseline"
                   : state.range(0) == 1 ? "with calendars"
                   : state.range(0) == 2 ? "with the arithmetic calendars"
                                         : "with feasts");
    double jd = 2451544.5;
    for (auto _ : state) {
        q.jd = jd;
        benchmark::DoNotOptimize(ComputeDay(q, feasts ? withFeasts : plain));
        jd = jd >= 2451544.5 + 36524 ? 2451544.5 : jd + 1.0;
    }
}
BENCHMARK(BM_ComputeDay)->Arg(0)->Arg(1)->Arg(2)->Arg(3);

}  // namespace
