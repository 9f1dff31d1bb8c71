/*
 * Keeps the first day of each year of a calendar, filling a slot only on first request. Start()
 * memoises the start function for one year; YearOf() walks from a guessed year, calling Start()
 * until the day lies between two consecutive starts.
 */
#include "calendar_astro/year_starts.h"

#include <algorithm>
#include <limits>

namespace chronel {
namespace {

// Marks a slot not yet worked out; each slot holds it from construction until its first Start().
constexpr DayNumber kNotYet = std::numeric_limits<DayNumber>::min();

}  // namespace

YearStarts::YearStarts(std::int64_t first, std::int64_t last, DayNumber (*start)(std::int64_t))
    : first_(first), last_(last), start_(start), days_(new std::atomic<DayNumber>[static_cast<std::size_t>(last - first + 1)]) {
    for (std::int64_t y = first; y <= last; ++y) days_[static_cast<std::size_t>(y - first)].store(kNotYet, std::memory_order_relaxed);
}

DayNumber YearStarts::Start(std::int64_t year) const {
    // A year outside first..last is clamped, so it reads and fills the nearest end year's slot.
    std::atomic<DayNumber>& slot = days_[static_cast<std::size_t>(std::clamp(year, first_, last_) - first_)];
    DayNumber day = slot.load(std::memory_order_relaxed);
    if (day == kNotYet) {
        day = start_(std::clamp(year, first_, last_));
        slot.store(day, std::memory_order_relaxed);
    }
    return day;
}

std::int64_t YearStarts::YearOf(DayNumber n, std::int64_t estimate) const {
    // The answer stays at or below last - 1, because Start(y + 1) must exist to close year y.
    std::int64_t y = std::clamp(estimate, first_, last_ - 1);
    while (y > first_ && n < Start(y)) --y;
    while (y < last_ - 1 && n >= Start(y + 1)) ++y;
    return y;
}

}  // namespace chronel
