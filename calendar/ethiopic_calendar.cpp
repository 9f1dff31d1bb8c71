/*
 * Ties the shared Alexandrian year arithmetic to the Ethiopic epoch and month names. Month lengths
 * and conversions both ways are passed to calendar/alexandrian_year.h together with kEthiopic.
 */
#include "calendar/ethiopic_calendar.h"

#include <utility>

#include "calendar/alexandrian_year.h"

namespace chronel {
namespace {

// The epoch is 100809 days, 276 Julian years, before the Coptic one. Pagume is month 13.
constexpr AlexandrianYear kEthiopic = {1724221,  // 1 Meskerem 1, 29 August 8 (Julian)
                                       {"Meskerem", "Tikimt", "Hidar", "Tahsas", "Tir", "Yekatit", "Megabit", "Miazia",
                                        "Genbot", "Sene", "Hamle", "Nehasse", "Pagume"}};

}  // namespace

std::span<const std::string_view> EthiopicCalendar::MonthNameTable() const { return kEthiopic.monthNames; }
int EthiopicCalendar::MonthLength(std::int64_t year, int month) const { return AlexandrianMonthLength(year, month); }

std::vector<CalendarSystem::MonthName> EthiopicCalendar::OtherMonthNames() const {
    std::vector<MonthName> names;
    // Other usual spellings.
    const std::pair<int, const char*> variants[] = {
        {1, "Maskaram"}, {2, "Tekemt"}, {2, "Teqemt"},  {3, "Hedar"},  {3, "Khidar"},  {4, "Tahesas"}, {5, "Ter"},
        {6, "Yakatit"},  {7, "Maggabit"}, {8, "Miyazya"}, {9, "Ginbot"}, {10, "Sane"}, {12, "Nehase"},
        {13, "Pagumen"}, {13, "Paguemen"}};
    // Month 11, Hamle, has no variant here, so only its main name applies to it.
    for (const auto& [m, name] : variants) names.push_back({m, false, name});
    return names;
}

CalendarDay EthiopicCalendar::FromDayNumber(DayNumber n) const { return AlexandrianDateOf(kEthiopic, n); }

DayNumber EthiopicCalendar::ToDayNumberUnchecked(const CalendarDay& date) const { return AlexandrianDayOf(kEthiopic, date); }

}  // namespace chronel
