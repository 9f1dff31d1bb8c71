#pragma once
// The months of each year of a calendar whose months come from ICU, computed once per year on
// first use and kept, so that a day's date costs a lookup instead of ICU's astronomy. Any
// thread may read: a year is published with an atomic pointer; two threads that compute the
// same year at once keep the first and drop the second.

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "calendar/calendar_system.h"
#include "calendar/icu_calendar_adapter.h"

namespace chronel {

// The first few days asked of a calendar are answered by asking ICU for the day alone (tens of
// microseconds) instead of computing its year (a millisecond or more of ICU's astronomy for the
// year and its neighbours): a command that shows one day needs no year. From the
// kSingleDayLookups-th day on, years are computed and kept, for runs of many days.
inline constexpr int kSingleDayLookups = 16;
bool TakeSingleDayLookup(std::atomic<int>& taken);

class LunarYearTable {
public:
    // `compute` gives a year's months in order (empty when it cannot); the table holds the
    // years firstYear..lastYear. meanYearDays guesses the year of a day before the lookup.
    using Compute = std::vector<IcuMonth> (*)(std::int64_t year);
    LunarYearTable(Compute compute, std::int64_t firstYear, std::int64_t lastYear, double meanYearDays);
    ~LunarYearTable();
    LunarYearTable(const LunarYearTable&) = delete;
    LunarYearTable& operator=(const LunarYearTable&) = delete;

    std::int64_t FirstYear() const { return firstYear_; }
    std::int64_t LastYear() const { return lastYear_; }
    // The months of a year of the table; none outside it or where `compute` failed.
    const std::vector<IcuMonth>* Months(std::int64_t year) const;
    // The days from the first day of the first year to the last day of the last year; an empty
    // range (first > last) when either year could not be computed.
    DayNumberRange Days() const;
    // The date of day n: its year, month, leap flag and day; none outside the table's years.
    std::optional<IcuDate> DateOf(DayNumber n) const;

private:
    Compute compute_;
    std::int64_t firstYear_, lastYear_;
    double meanYearDays_;
    std::unique_ptr<std::atomic<const std::vector<IcuMonth>*>[]> years_;
};

}  // namespace chronel
