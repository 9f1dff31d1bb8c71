/*
 * Ties the shared Alexandrian year arithmetic to the Coptic epoch and month names. Month lengths
 * and conversions in both directions are passed to calendar/alexandrian_year.h together with
 * kCoptic. So this calendar differs from the Ethiopic only in that constant and in its extra
 * spellings.
 */
#include "calendar/coptic_calendar.h"

#include <utility>

#include "calendar/alexandrian_year.h"

namespace chronel {
namespace {

// The epoch day number fixes where year 1 begins. The thirteen names run in month order 1..13, the
// last being the epagomenal days.
constexpr AlexandrianYear kCoptic = {1825030,  // 1 Thout 1, 29 August 284 (Julian)
                                     {"Thout", "Paopi", "Hathor", "Koiak", "Tobi", "Meshir", "Paremhat", "Parmouti",
                                      "Pashons", "Paoni", "Epip", "Mesori", "Pi Kogi Enavot"}};

}  // namespace

std::span<const std::string_view> CopticCalendar::MonthNameTable() const { return kCoptic.monthNames; }
int CopticCalendar::MonthLength(std::int64_t year, int month) const { return AlexandrianMonthLength(year, month); }

std::vector<CalendarSystem::MonthName> CopticCalendar::OtherMonthNames() const {
    std::vector<MonthName> names;
    // Other usual spellings, Greek-Coptic and Egyptian Arabic.
    const std::pair<int, const char*> variants[] = {
        {1, "Thoout"},   {1, "Tout"},      {2, "Paope"},      {2, "Baba"},      {3, "Athor"},   {3, "Hatour"},
        {4, "Khoiak"},   {4, "Kiahk"},     {5, "Tybi"},       {5, "Toba"},      {6, "Mechir"},  {6, "Amshir"},
        {7, "Phamenoth"}, {7, "Baramhat"}, {8, "Pharmouthi"}, {8, "Baramouda"}, {9, "Pachon"},  {9, "Bashans"},
        {10, "Payni"},   {10, "Baouna"},   {11, "Epiph"},     {11, "Abib"},     {12, "Mesore"}, {12, "Mesra"},
        {13, "Nasie"},   {13, "Epagomenal days"}};
    // Every variant is marked as not a leap month. Each month has two spellings, so two names
    // share each month number.
    for (const auto& [m, name] : variants) names.push_back({m, false, name});
    return names;
}

CalendarDay CopticCalendar::FromDayNumber(DayNumber n) const { return AlexandrianDateOf(kCoptic, n); }

DayNumber CopticCalendar::ToDayNumberUnchecked(const CalendarDay& date) const { return AlexandrianDayOf(kCoptic, date); }

}  // namespace chronel
