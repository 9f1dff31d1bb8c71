#include "history/core/feasts/roman_date.h"

#include <array>
#include <string_view>

#include "calendar/day_numbers.h"
#include "history/core/regions/local_date.h"

namespace chronel {
namespace {

constexpr std::array<std::string_view, 12> kMonthAbbreviations = {
    "Ian.", "Feb.", "Mart.", "Apr.", "Mai.", "Iun.", "Iul.", "Aug.", "Sept.", "Oct.", "Nov.", "Dec."};

// count days before the fixed day, counted inclusively (2 is "prid.", 1 the day itself).
std::string Counted(int count, std::string_view fixedDay, int month) {
    const std::string target = std::string(fixedDay) + ' ' + std::string(kMonthAbbreviations[month - 1]);
    if (count == 1) return target;
    if (count == 2) return "prid. " + target;
    return "a.d. " + RomanNumeral(count) + ' ' + target;
}

}  // namespace

std::string RomanDateText(int day, int month, bool leapYear) {
    if (month < 1 || month > 12 || day < 1) return {};
    // The month lengths do not depend on the calendar: take a common and a leap Julian year.
    const int length = JulianMonthLength(month, leapYear ? 4 : 1);
    if (day > length) return {};
    const bool lateNones = month == 3 || month == 5 || month == 7 || month == 10;
    const int nones = lateNones ? 7 : 5;
    const int ides = nones + 8;
    if (day == 1) return Counted(1, "Kal.", month);
    if (day <= nones) return Counted(nones - day + 1, "Non.", month);
    if (day <= ides) return Counted(ides - day + 1, "Id.", month);
    const int next = month % 12 + 1;
    if (month == 2 && leapYear) {
        // The doubled sixth day: the count runs as in a common February but for 24 February,
        // the bissextum; from the 25th on each day counts as the day before it would
        // (see the header).
        if (day == 24) return "a.d. bis VI Kal. Mart.";
        return Counted(28 - (day > 24 ? day - 1 : day) + 2, "Kal.", next);
    }
    return Counted(length - day + 2, "Kal.", next);
}

}  // namespace chronel
