#pragma once
// The first days of the years of an astronomical calendar, each worked out once (an equinox
// search costs some tens of microseconds) and then read without a lock: one atomic slot per
// year of the calendar's range. Two threads asking for the same new year may both work it out;
// they find the same day, so either store is right.

#include <atomic>
#include <cstdint>
#include <memory>

#include "calendar/calendar_system.h"

namespace chronel {

class YearStarts {
public:
    // Keeps the years first..last; start(year) works out a year's first day.
    YearStarts(std::int64_t first, std::int64_t last, DayNumber (*start)(std::int64_t year));

    std::int64_t First() const { return first_; }
    std::int64_t Last() const { return last_; }

    // The first day of `year`, which must lie within First()..Last().
    DayNumber Start(std::int64_t year) const;

    // The year that holds day n, searched from `estimate` (a year or so off at most); the
    // answer is kept within First()..Last() - 1, the years whose ends are known.
    std::int64_t YearOf(DayNumber n, std::int64_t estimate) const;

private:
    std::int64_t first_, last_;
    DayNumber (*start_)(std::int64_t);
    std::unique_ptr<std::atomic<DayNumber>[]> days_;
};

}  // namespace chronel
