/*
 * Caches each year's months, as given by a Compute function, and answers day lookups from that
 * cache. Months fills a year's slot on first use and publishes it with compare-and-swap. DateOf
 * guesses the year from the mean year length, steps the guess until the day lies inside the year,
 * then binary-searches that year's months. Days spans the first and last years. The table owns
 * every published list. TakeSingleDayLookup is a separate counter that callers share.
 */
#include "calendar/lunar_year_table.h"

#include <algorithm>
#include <cmath>

namespace chronel {

LunarYearTable::LunarYearTable(Compute compute, std::int64_t firstYear, std::int64_t lastYear, double meanYearDays)
    : compute_(compute),
      firstYear_(firstYear),
      lastYear_(lastYear),
      meanYearDays_(meanYearDays),
      years_(new std::atomic<const std::vector<IcuMonth>*>[static_cast<std::size_t>(lastYear - firstYear + 1)]) {
    // A null slot means the year has not been computed yet. An empty list means the year was
    // computed and failed.
    for (std::int64_t y = firstYear; y <= lastYear; ++y) years_[static_cast<std::size_t>(y - firstYear)].store(nullptr);
}

LunarYearTable::~LunarYearTable() {
    // Only published lists are deleted here. A list that lost the race in Months was already freed
    // by its unique_ptr.
    for (std::int64_t y = firstYear_; y <= lastYear_; ++y) delete years_[static_cast<std::size_t>(y - firstYear_)].load();
}

const std::vector<IcuMonth>* LunarYearTable::Months(std::int64_t year) const {
    if (year < firstYear_ || year > lastYear_) return nullptr;
    std::atomic<const std::vector<IcuMonth>*>& slot = years_[static_cast<std::size_t>(year - firstYear_)];
    const std::vector<IcuMonth>* months = slot.load(std::memory_order_acquire);
    if (!months) {
        // A failed year is kept as an empty list, so that it is not asked for again.
        auto made = std::make_unique<const std::vector<IcuMonth>>(compute_(year));
        const std::vector<IcuMonth>* expected = nullptr;
        // With acq_rel, the winning thread's finished vector is visible to readers that load with
        // acquire. A losing thread gets the winner's pointer in expected, and its own list is
        // freed when made goes out of scope.
        if (slot.compare_exchange_strong(expected, made.get(), std::memory_order_acq_rel))
            months = made.release();
        else
            months = expected;  // another thread was first
    }
    return months->empty() ? nullptr : months;
}

std::optional<IcuDate> LunarYearTable::DateOf(DayNumber n) const {
    const std::vector<IcuMonth>* first = Months(firstYear_);
    if (!first) return std::nullopt;
    // The mean year puts the guess at most a year off; a few steps correct it.
    const double yearsIn = std::floor(static_cast<double>(n - first->front().firstDay) / meanYearDays_);
    // The negated test also rejects NaN. For example, with meanYearDays 354.37 and n 1000 days
    // after the first year's first day, yearsIn is 2 and the guess is firstYear + 2. A guess of -1
    // lands before firstYear, so Months returns null and there is no date.
    if (!(yearsIn >= -1.0 && yearsIn <= static_cast<double>(lastYear_ - firstYear_) + 1.0)) return std::nullopt;
    std::int64_t year = firstYear_ + static_cast<std::int64_t>(yearsIn);
    for (int step = 0; step < 4; ++step) {
        const std::vector<IcuMonth>* months = Months(year);
        if (!months) return std::nullopt;
        if (n < months->front().firstDay) {
            --year;
            continue;
        }
        if (n >= months->back().firstDay + months->back().days) {
            ++year;
            continue;
        }
        // upper_bound finds the first month that begins after n. The month before it holds n, and
        // it exists because n is at or after the front month's first day.
        const auto after = std::upper_bound(months->begin(), months->end(), n,
                                            [](DayNumber day, const IcuMonth& m) { return day < m.firstDay; });
        const IcuMonth& m = *(after - 1);
        return IcuDate{year, m.month, m.leapMonth, static_cast<int>(n - m.firstDay) + 1};
    }
    return std::nullopt;
}

DayNumberRange LunarYearTable::Days() const {
    const std::vector<IcuMonth>* first = Months(firstYear_);
    const std::vector<IcuMonth>* last = Months(lastYear_);
    if (!first || !last || first->empty() || last->empty()) return {0, -1};  // ICU failed: no day has a date
    return {first->front().firstDay, last->back().firstDay + last->back().days - 1};
}

bool TakeSingleDayLookup(std::atomic<int>& taken) {
    // The relaxed load stops the counter from being incremented once the allowance is spent, so it
    // stops growing. fetch_add returns the old value, so at most kSingleDayLookups calls return
    // true, even when threads race.
    return taken.load(std::memory_order_relaxed) < kSingleDayLookups &&
           taken.fetch_add(1, std::memory_order_relaxed) < kSingleDayLookups;
}

}  // namespace chronel
