/*
 * Writes a local date's year the way the region's documents showed it. A second number is added
 * only when the date uses the Julian twelve months, its style passes StyleHasDualYears with no
 * year shift, and the day falls before that style's new year; otherwise LocalYearText gives the
 * plain year. HasJulianMonths decides whether month and day can be compared with the style's start
 * at all.
 */
#include "history/core/regions/year_as_written.h"

#include "history/core/regions/calendar_codes.h"
#include "history/core/written_dates/written_date.h"
#include "history/core/written_dates/written_date_text.h"

namespace chronel {

namespace {

// Styles are matched by the local date's style name; null when none matches, which leads to the
// plain year.
const CYearStyle* StyleNamed(std::span<const CYearStyle> styles, const std::string& name) {
    for (const CYearStyle& s : styles)
        if (s.m_name == name) return &s;
    return nullptr;
}

}  // namespace

bool HasJulianMonths(const LocalDate& local) {
    // Julian and Gregorian reckonings count the Julian months whenever there is a date.
    if (local.reckoning != LocalReckoning::Calendar) return local.HasDate();
    if (!local.calendar) return false;
    // A named calendar counts only if its key maps back to a code whose table entry sets
    // julianMonths.
    const std::optional<int> code = CodeOfCalendar(local.calendar->Key());
    const NamedCalendarCode* named = code ? FindNamedCalendarCode(*code) : nullptr;
    return named && named->julianMonths;
}

std::string LocalYearAsWritten(const LocalDate& local, std::span<const CYearStyle> styles) {
    const bool julianDays = local.reckoning == LocalReckoning::Julian ||
                            (local.reckoning == LocalReckoning::Calendar && HasJulianMonths(local));
    const CYearStyle* style = julianDays ? StyleNamed(styles, local.styleName) : nullptr;
    // With Old Style, which starts 25 March, 20 March 1516 lies before the new year and 25 March
    // does not.
    const bool beforeNewYear = style && (local.month < style->m_startMonth ||
                                         (local.month == style->m_startMonth && local.day < style->m_startDay));
    // The Christmas and Pisan styles carry m_yearShift 1 and so are never written double.
    if (!style || !StyleHasDualYears(*style) || style->m_yearShift != 0 || !beforeNewYear) return LocalYearText(local);
    WrittenDate w;
    w.day = local.day;
    w.month = local.month;
    w.year = local.year;
    // 20 March 1516 in Old Style gets 1517 as its second number and is written "1516/17".
    w.dualYear = local.year + 1;
    return WrittenYearText(w);
}

std::string LocalDateAsWritten(const LocalDate& local, std::span<const CYearStyle> styles,
                               std::span<const std::string, 12> monthNames) {
    if (!local.HasDate()) return std::string();
    const std::string month = LocalMonthText(local, monthNames);
    if (month.empty()) return std::string();
    return std::to_string(local.day) + " " + month + " " + LocalYearAsWritten(local, styles);
}

}  // namespace chronel
