#include "history/core/written_dates/written_date.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "calendar/calendar_names.h"
#include "calendar/day_numbers.h"
#include "history/core/regions/calendar_codes.h"
#include "history/core/regions/region_lookup.h"
#include "history/core/regions/region_names.h"
#include "history/core/written_dates/written_date_text.h"

namespace chronel {
namespace {

// The era name of a Gregorian row (ComputeLocalDate writes it for every Gregorian day).
constexpr std::string_view kGregorianEraName = "Anno Domini";

// Astronomical years far enough outside the supported range (4801 BC .. AD 1 000 000) that a
// candidate there needs no day number: it is simply out of range.
constexpr std::int64_t kLowestYear = -10000;
constexpr std::int64_t kHighestYear = 1100000;

// A run of consecutive days over which the written form follows one rule.
struct Span {
    double first = 0.0;  // midnights, inclusive
    double last = 0.0;
    bool gregorian = false;
    const CEra* era = nullptr;         // Julian and named-calendar spans
    const CYearStyle* style = nullptr;
    const CalendarSystem* calendar = nullptr;  // a named calendar's span (calendar_codes.h)
    const NamedCalendarCode* code = nullptr;
};

template <typename T>
const T* CatalogueEntry(std::span<const T> catalogue, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= catalogue.size()) return nullptr;
    return &catalogue[static_cast<std::size_t>(index)];
}

// The spans of region inside the supported range, in ascending order. Day jd is governed by
// entry i when d(L[0]) <= jd, d(L[i]) <= jd and every later entry is dated after jd (the
// backward scan of ComputeLocalDate), which holds even for a list out of date order.
std::vector<Span> SpansOf(const CRegion& region, std::span<const CEra> eras, std::span<const CYearStyle> styles) {
    std::vector<Span> spans;
    const std::vector<CTransition>& list = region.m_transitions;
    if (list.empty()) return spans;
    const double firstDay = TransitionDayNumber(list.front());
    const double maxJd = MaxSupportedJD();
    // laterMin[i]: the earliest date among the entries after i (exclusive end of i's rule), in
    // one pass from the back, so the spans cost linear time in the length of the list.
    std::vector<double> laterMin(list.size(), maxJd + 1.0);
    for (std::size_t i = list.size() - 1; i > 0; --i) laterMin[i - 1] = std::min(laterMin[i], TransitionDayNumber(list[i]));
    for (std::size_t i = 0; i < list.size(); ++i) {
        const CTransition& t = list[i];
        const double own = TransitionDayNumber(t);
        const double end = laterMin[i];
        const double lo = std::max({firstDay, own, kMinSupportedJD});
        const double hi = std::min(end - 1.0, maxJd);
        if (lo > hi) continue;

        const CEra* era = CatalogueEntry(eras, t.m_era);
        const CYearStyle* style = CatalogueEntry(styles, t.m_style);
        const bool julianValid = era != nullptr && style != nullptr;
        if (IsNamedCalendarCode(t.m_calendar)) {
            const CalendarSystem* calendar = CalendarOfCode(t.m_calendar);
            if (!julianValid || calendar == nullptr) continue;
            // Days outside the calendar's range have no local date.
            const DayNumberRange range = calendar->Range();
            const double from = std::max(lo, MidnightOf(range.first));
            const double to = std::min(hi, MidnightOf(range.last));
            if (from <= to) spans.push_back({from, to, false, era, style, calendar, FindNamedCalendarCode(t.m_calendar)});
        } else if (list.size() > 1 && t.m_calendar == kGregorianSwitchCode) {
            // The switch's own date keeps the Julian reckoning; the Gregorian date from the next day.
            if (own == lo && julianValid) spans.push_back({lo, lo, false, era, style});
            const double gregorianFirst = std::max(lo, own + 1.0);
            if (gregorianFirst <= hi) spans.push_back({gregorianFirst, hi, true, nullptr, nullptr});
        } else if (julianValid) {
            spans.push_back({lo, hi, false, era, style});
        }
    }
    std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.first < b.first; });
    // Neighbours with the same rule are one span (a switch's own day continues the Julian
    // reckoning before it), so that explanations name whole periods.
    std::vector<Span> merged;
    for (const Span& s : spans) {
        if (!merged.empty()) {
            Span& last = merged.back();
            if (last.last + 1.0 == s.first && last.gregorian == s.gregorian && last.era == s.era && last.style == s.style &&
                last.calendar == s.calendar) {
                last.last = s.last;
                continue;
            }
        }
        merged.push_back(s);
    }
    return merged;
}

int HistoricalYear(std::int64_t astronomical) {
    return static_cast<int>(astronomical > 0 ? astronomical : astronomical - 1);
}

bool BeforeNewYear(int day, int month, const CYearStyle& style) {
    return month < style.m_startMonth || (month == style.m_startMonth && day < style.m_startDay);
}

// Where the written day falls under one span's rule, whether or not the span contains it.
struct Candidate {
    // NoMonth: the span's calendar has no month of that name or number (in that year).
    enum class Place { FarBefore, Computed, FarAfter, NoMonth } place = Place::Computed;
    double jd = 0.0;          // day number of the date; for a day the month lacks, where it would be
    bool exists = true;       // the month has that many days in that year of the span's calendar
    double monthFirst = 0.0;  // first and last day of the written month in that year
    double monthLast = 0.0;
    int monthLength = 0;
    int month = 0;            // the month number in the span's calendar
    bool leapMonth = false;
    std::int64_t countedYear = 0;  // the calendar's own year of the reading
};

bool EqualIgnoringCase(std::string_view a, std::string_view b);

// The month a written date names in a calendar: its number, or the name looked up among the
// calendar's names.
std::optional<std::pair<int, bool>> MonthIn(const CalendarSystem& calendar, const WrittenDate& w) {
    if (w.monthName.empty()) {
        // "July" is month 7 only in a calendar that calls its month 7 July.
        if (w.monthNamed && w.month >= 1 && w.month <= 12) {
            const std::string& name = g_monthNames[static_cast<std::size_t>(w.month) - 1];
            const std::vector<CalendarSystem::MonthName> names = calendar.MonthNames();
            if (std::none_of(names.begin(), names.end(), [&](const CalendarSystem::MonthName& m) {
                    return m.month == w.month && !m.leapMonth && EqualIgnoringCase(m.name, name);
                }))
                return std::nullopt;
        }
        return std::pair{w.month, false};
    }
    for (const CalendarSystem::MonthName& m : calendar.MonthNames())
        if (EqualIgnoringCase(m.name, w.monthName)) return std::pair{m.month, m.leapMonth};
    return std::nullopt;
}

// The calendar year (in the calendar's own numbering) in which a named calendar's span writes
// year `writtenYear` on month/day, from the astronomical year.
std::int64_t CalendarYear(const Span& span, std::int64_t astronomical) {
    return span.code->historicalYears && astronomical <= 0 ? astronomical - 1 : astronomical;
}

Candidate CandidateInCalendar(const Span& span, const WrittenDate& w) {
    Candidate c;
    const auto month = MonthIn(*span.calendar, w);
    if (!month) {
        c.place = Candidate::Place::NoMonth;
        return c;
    }
    c.month = month->first;
    c.leapMonth = month->second;
    const bool beforeNewYear =
        c.month < span.style->m_startMonth || (c.month == span.style->m_startMonth && w.day < span.style->m_startDay);
    const std::int64_t astronomical =
        std::int64_t{w.year} + span.era->m_yearOffset - span.style->m_yearShift + (beforeNewYear ? 1 : 0);
    if (astronomical < kLowestYear) {
        c.place = Candidate::Place::FarBefore;
        return c;
    }
    if (astronomical > kHighestYear) {
        c.place = Candidate::Place::FarAfter;
        return c;
    }
    c.countedYear = CalendarYear(span, astronomical);
    const DayNumberRange range = span.calendar->Range();
    const std::int64_t firstYear = span.calendar->FromDayNumber(range.first).year;
    const std::int64_t lastYear = span.calendar->FromDayNumber(range.last).year;
    if (c.countedYear < firstYear || c.countedYear > lastYear) {
        c.place = c.countedYear < firstYear ? Candidate::Place::FarBefore : Candidate::Place::FarAfter;
        return c;
    }
    const std::vector<CalendarMonth> months = span.calendar->MonthsOf(c.countedYear);
    const auto found = std::find_if(months.begin(), months.end(), [&](const CalendarMonth& m) {
        return m.month == c.month && m.leapMonth == c.leapMonth;
    });
    if (found == months.end()) {
        c.place = Candidate::Place::NoMonth;
        return c;
    }
    const DayLookup first = span.calendar->ToDayNumber({c.countedYear, c.month, found->firstDay, c.leapMonth});
    if (!first.day) {
        // The month's first day lies outside the calendar's range: so does the reading, nearly.
        c.place = c.countedYear <= firstYear ? Candidate::Place::FarBefore : Candidate::Place::FarAfter;
        return c;
    }
    c.monthFirst = MidnightOf(*first.day);
    c.monthLength = found->days;
    c.monthLast = c.monthFirst + c.monthLength - 1;
    c.jd = c.monthFirst + (w.day - found->firstDay);
    c.exists = w.day >= found->firstDay && w.day < found->firstDay + found->days;
    return c;
}

Candidate CandidateIn(const Span& span, const WrittenDate& w) {
    if (span.calendar != nullptr) return CandidateInCalendar(span, w);
    Candidate c;
    if (!w.monthName.empty()) {
        c.place = Candidate::Place::NoMonth;
        return c;
    }
    if (w.month < 1 || w.month > 12) {
        c.place = Candidate::Place::NoMonth;
        return c;
    }
    c.month = w.month;
    std::int64_t astronomical = w.year;
    if (!span.gregorian) {
        // Inverse of year = A - offset + shift (one less before the new year).
        astronomical += std::int64_t{span.era->m_yearOffset} - span.style->m_yearShift +
                        (BeforeNewYear(w.day, w.month, *span.style) ? 1 : 0);
    }
    if (astronomical < kLowestYear) {
        c.place = Candidate::Place::FarBefore;
        return c;
    }
    if (astronomical > kHighestYear) {
        c.place = Candidate::Place::FarAfter;
        return c;
    }
    const int year = static_cast<int>(astronomical);
    c.countedYear = span.gregorian ? astronomical : HistoricalYear(astronomical);
    if (span.gregorian) {
        c.monthLength = GregorianMonthLength(w.month, year);
        c.monthFirst = GregorianToJD(1, w.month, year);
    } else {
        c.monthLength = JulianMonthLength(w.month, HistoricalYear(astronomical));
        c.monthFirst = JulianToJD(1, w.month, HistoricalYear(astronomical));
    }
    c.monthLast = c.monthFirst + c.monthLength - 1;
    c.jd = c.monthFirst + (w.day - 1);
    c.exists = w.day <= c.monthLength;
    return c;
}

bool Inside(const Span& span, double jd) { return jd >= span.first && jd <= span.last; }

// The first and last day (midnights) of year w.year as a named calendar's span counts it; none
// when the calendar does not reach them.
std::optional<std::pair<double, double>> CalendarStyleYear(const Span& span, int writtenYear) {
    const std::int64_t astronomical = std::int64_t{writtenYear} + span.era->m_yearOffset - span.style->m_yearShift;
    if (astronomical < kLowestYear || astronomical > kHighestYear) return std::nullopt;
    const DayLookup start = span.calendar->ToDayNumber(
        {CalendarYear(span, astronomical), span.style->m_startMonth, span.style->m_startDay, false});
    const DayLookup next = span.calendar->ToDayNumber(
        {CalendarYear(span, astronomical + 1), span.style->m_startMonth, span.style->m_startDay, false});
    if (!start.day || !next.day) return std::nullopt;
    return std::pair{MidnightOf(*start.day), MidnightOf(*next.day - 1)};
}

// The first and last day (midnights) of year w.year as a Julian span's style and era count it.
std::pair<double, double> StyleYear(const Span& span, int writtenYear) {
    const std::int64_t astronomical = std::int64_t{writtenYear} + span.era->m_yearOffset - span.style->m_yearShift;
    const double start = JulianToJD(span.style->m_startDay, span.style->m_startMonth, HistoricalYear(astronomical));
    const double next = JulianToJD(span.style->m_startDay, span.style->m_startMonth, HistoricalYear(astronomical + 1));
    return {start, next - 1.0};
}

class Finder {
public:
    Finder(const CRegion& region, const WrittenDate& written, std::span<const CEra> eras,
           std::span<const CYearStyle> styles, std::span<const std::string, 12> monthNames)
        : m_region(region), m_written(written), m_eras(eras), m_styles(styles), m_monthNames(monthNames) {}

    WrittenDateLookup Run();

private:
    WrittenDateLookup Problem(WrittenDateProblem kind, std::string sentence) const {
        WrittenDateLookup r;
        r.problem = kind;
        r.explanation = std::move(sentence);
        return r;
    }
    LocalDate Forward(double jd) const { return ComputeLocalDate(m_region, CurrentDayAt(jd), m_eras, m_styles); }
    std::string Text(double jd) const { return FormatLocalDate(Forward(jd), m_monthNames); }
    std::string WrittenText() const { return FormatWrittenDate(m_written, m_monthNames); }
    std::string MonthText() const {
        if (!m_written.monthName.empty()) return m_written.monthName;
        if (m_written.month >= 1 && m_written.month <= 12) return m_monthNames[static_cast<std::size_t>(m_written.month) - 1];
        return "month " + std::to_string(m_written.month);
    }
    bool Confirms(const LocalDate& local, const Candidate& c) const {
        if (!local.HasDate() || local.day != m_written.day || local.month != c.month ||
            local.leapMonth != c.leapMonth || local.year != m_written.year) {
            return false;
        }
        return !m_written.era || local.eraName == m_eras[static_cast<std::size_t>(*m_written.era)].m_name;
    }
    bool EraMatches(const Span& span) const {
        if (!m_written.era) return true;
        const std::string& name = m_eras[static_cast<std::size_t>(*m_written.era)].m_name;
        return span.gregorian ? name == kGregorianEraName : span.era->m_name == name;
    }
    bool WrittenDouble(const Span& span) const {
        return !span.gregorian && (span.calendar == nullptr || span.code->julianMonths) && StyleHasDualYears(*span.style) &&
               BeforeNewYear(m_written.day, m_written.month, *span.style);
    }
    std::optional<WrittenDateLookup> CheckDate(bool ownMonths) const;
    WrittenDateLookup Explain(const std::vector<Span>& spans, double historyFirst) const;
    // The checks of Explain, in its order: each gives the reason it finds for the day's absence.
    std::optional<WrittenDateLookup> GapOfGregorianReform(const std::vector<Span>& spans) const;
    std::optional<WrittenDateLookup> MonthNowhere(const std::vector<Candidate>& candidates) const;
    std::optional<WrittenDateLookup> MonthOfAnotherCalendar(const std::vector<Span>& spans,
                                                            const std::vector<Candidate>& candidates) const;
    std::optional<WrittenDateLookup> GapOfCalendarChange(const std::vector<Span>& spans,
                                                         const std::vector<Candidate>& candidates) const;
    std::optional<WrittenDateLookup> MonthShorter(const std::vector<Span>& spans,
                                                  const std::vector<Candidate>& candidates) const;
    std::optional<WrittenDateLookup> YearCut(const std::vector<Span>& spans, const std::vector<Candidate>& candidates) const;
    std::optional<WrittenDateLookup> OutsideHistory(const std::vector<Candidate>& candidates, double historyFirst) const;
    std::optional<WrittenDateLookup> BetweenTwoEras(const std::vector<Span>& spans,
                                                    const std::vector<Candidate>& candidates) const;
    WrittenDateLookup YearNotInUse(const std::vector<Span>& spans, const std::vector<Candidate>& candidates) const;

    const CRegion& m_region;
    const WrittenDate& m_written;
    std::span<const CEra> m_eras;
    std::span<const CYearStyle> m_styles;
    std::span<const std::string, 12> m_monthNames;
};

// The written numbers alone, before the region's reckonings are looked at. ownMonths: the region
// used a named calendar, whose months may be numbered and sized otherwise (the French
// Republican's thirteen, the Swedish 30 February 1712): that calendar judges them.
std::optional<WrittenDateLookup> Finder::CheckDate(bool ownMonths) const {
    namespace t = written_date_text;
    const WrittenDate& w = m_written;
    if (w.monthName.empty() && !ownMonths && (w.month < 1 || w.month > 12))
        return Problem(WrittenDateProblem::InvalidDate, t::NoSuchMonth(w.month));
    // The longest each month ever is in the Julian and Gregorian calendars (February in a leap year).
    constexpr int kLongest[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (w.day < 1) return Problem(WrittenDateProblem::InvalidDate, t::NoSuchDay(w.day, 1, m_monthNames));
    if (w.monthName.empty() && !ownMonths && w.day > kLongest[w.month - 1]) {
        return Problem(WrittenDateProblem::InvalidDate, t::NoSuchDay(w.day, w.month, m_monthNames));
    }
    if (w.era && !CatalogueEntry(m_eras, *w.era)) return Problem(WrittenDateProblem::UnknownEra, t::UnknownEra(*w.era));
    if (w.dualYear && std::int64_t{*w.dualYear} != std::int64_t{w.year} + 1) {
        return Problem(WrittenDateProblem::BadDualYear, t::BadDualYear(w));
    }
    return std::nullopt;
}

WrittenDateLookup Finder::Run() {
    const std::vector<Span> all = SpansOf(m_region, m_eras, m_styles);
    const bool ownMonths = std::any_of(all.begin(), all.end(), [](const Span& s) { return s.calendar != nullptr; });
    if (auto bad = CheckDate(ownMonths)) return *bad;
    if (all.empty()) return Problem(WrittenDateProblem::NoHistory, written_date_text::NoHistory(m_region.m_name));
    std::vector<Span> spans;
    for (const Span& s : all) {
        if (EraMatches(s)) spans.push_back(s);
    }
    if (spans.empty()) {
        return Problem(WrittenDateProblem::EraNotUsed,
                       written_date_text::EraNotUsed(m_region.m_name,
                                                     m_eras[static_cast<std::size_t>(*m_written.era)].m_name));
    }

    WrittenDateLookup found;
    std::optional<Reading> singleOnly;  // a reading rejected because it was not written double
    const CYearStyle* singleStyle = nullptr;
    for (const Span& s : spans) {
        const Candidate c = CandidateIn(s, m_written);
        if (c.place != Candidate::Place::Computed || !c.exists || !Inside(s, c.jd)) continue;
        Reading reading{c.jd, Forward(c.jd)};
        if (!Confirms(reading.local, c)) continue;
        if (m_written.dualYear && !WrittenDouble(s)) {
            if (!singleOnly) {
                singleOnly = reading;
                singleStyle = s.style;
            }
            continue;
        }
        found.readings.push_back(std::move(reading));
    }
    if (!found.readings.empty()) {
        std::sort(found.readings.begin(), found.readings.end(),
                  [](const Reading& a, const Reading& b) { return a.jd < b.jd; });
        return found;
    }
    if (singleOnly) {
        WrittenDate plain = m_written;
        plain.dualYear.reset();
        return Problem(WrittenDateProblem::NotADualDate,
                       written_date_text::NotADualDate(WrittenText(), m_region.m_name,
                                                       FormatWrittenDate(plain, m_monthNames), singleStyle,
                                                       m_monthNames));
    }
    return Explain(spans, all.front().first);
}

// No span holds the written day: find the most telling reason, trying the checks below in
// this order. historyFirst: the region's first day inside the supported range.
WrittenDateLookup Finder::Explain(const std::vector<Span>& spans, double historyFirst) const {
    if (auto why = GapOfGregorianReform(spans)) return *why;
    std::vector<Candidate> candidates;
    for (const Span& s : spans) candidates.push_back(CandidateIn(s, m_written));
    if (auto why = MonthNowhere(candidates)) return *why;
    if (auto why = MonthOfAnotherCalendar(spans, candidates)) return *why;
    if (auto why = GapOfCalendarChange(spans, candidates)) return *why;
    if (auto why = MonthShorter(spans, candidates)) return *why;
    if (auto why = YearCut(spans, candidates)) return *why;
    if (auto why = OutsideHistory(candidates, historyFirst)) return *why;
    if (auto why = BetweenTwoEras(spans, candidates)) return *why;
    return YearNotInUse(spans, candidates);
}

// The days a switch to the Gregorian calendar skipped: read as a Julian date the written
// day comes after the last Julian day, read as a Gregorian date before the first Gregorian one.
std::optional<WrittenDateLookup> Finder::GapOfGregorianReform(const std::vector<Span>& spans) const {
    namespace t = written_date_text;
    const WrittenDate& w = m_written;
    const std::string& region = m_region.m_name;
    if (w.monthName.empty() && w.month >= 1 && w.month <= 12 && w.year >= 1 && w.year < kHighestYear) {
        for (const Span& s : spans) {
            if (!s.gregorian || s.first - 1.0 < kMinSupportedJD) continue;
            const double lastJulian = s.first - 1.0;
            const LocalDate before = Forward(lastJulian);
            if (before.reckoning != LocalReckoning::Julian) continue;
            // A day the month lacks in one calendar (29 February 1700) is placed just after its
            // last day, so that it falls in the gap too (Denmark went from 18 February to 1 March).
            const auto place = [&](double monthFirst, int monthLength) {
                return monthFirst + std::min(w.day - 1.0, monthLength - 0.5);
            };
            const double asJulian = place(JulianToJD(1, w.month, w.year), JulianMonthLength(w.month, w.year));
            const double asGregorian = place(GregorianToJD(1, w.month, w.year), GregorianMonthLength(w.month, w.year));
            if (asJulian > lastJulian && asGregorian < s.first) {
                return Problem(WrittenDateProblem::ReformGap,
                               t::ReformGap(region, FormatLocalDate(before, m_monthNames), Text(s.first)));
            }
        }
    }
    return std::nullopt;
}

// No reckoning of the region has the month written.
std::optional<WrittenDateLookup> Finder::MonthNowhere(const std::vector<Candidate>& candidates) const {
    namespace t = written_date_text;
    const std::string& region = m_region.m_name;

    if (std::all_of(candidates.begin(), candidates.end(),
                    [](const Candidate& c) { return c.place == Candidate::Place::NoMonth; })) {
        return Problem(WrittenDateProblem::InvalidDate, t::NoMonthInRegion(region, MonthText()));
    }
    return std::nullopt;
}

// A month of the Julian and Gregorian calendars named for a year the region wrote in a
// calendar without it (July in year II of the French Republic): that calendar is named.
std::optional<WrittenDateLookup> Finder::MonthOfAnotherCalendar(const std::vector<Span>& spans,
                                                                const std::vector<Candidate>& candidates) const {
    const WrittenDate& w = m_written;
    if (!w.monthNamed) return std::nullopt;
    const std::string& region = m_region.m_name;
    for (std::size_t i = 0; i < spans.size(); ++i) {
        const Span& s = spans[i];
        if (s.calendar == nullptr || candidates[i].place != Candidate::Place::NoMonth) continue;
        const auto year = CalendarStyleYear(s, w.year);
        if (!year || year->second < s.first || year->first > s.last) continue;
        return Problem(WrittenDateProblem::InvalidDate,
                       "In " + region + " no day was written " + WrittenText() + ": the year " + std::to_string(w.year) +
                           " was written there in the " + std::string(s.calendar->Name()) +
                           " calendar, which has no month " + MonthText() + ".");
    }
    return std::nullopt;
}

// The days a change into or out of a named calendar left out (Sweden's 29 February
// 1700, the Philippines' 31 December 1844): read in the reckoning before the change the
// written day comes after its last day, read in the one after it before its first.
std::optional<WrittenDateLookup> Finder::GapOfCalendarChange(const std::vector<Span>& spans,
                                                             const std::vector<Candidate>& candidates) const {
    namespace t = written_date_text;
    const std::string& region = m_region.m_name;
    for (std::size_t i = 1; i < spans.size(); ++i) {
        const Span& before = spans[i - 1];
        const Span& after = spans[i];
        if (before.calendar == nullptr && after.calendar == nullptr) continue;
        if (before.last + 1.0 != after.first) continue;
        // Only between calendars whose months are the same twelve, where the written date names
        // the same month on both sides.
        const auto julianMonths = [](const Span& span) { return span.calendar == nullptr || span.code->julianMonths; };
        if (!julianMonths(before) || !julianMonths(after)) continue;
        const Candidate& early = candidates[i - 1];
        const Candidate& late = candidates[i];
        // A gap is days: the written day must fall just after the one reckoning and just before
        // the other (Sweden's was a day, a Gregorian reform's at most 13). A year that one reckoning
        // places long after the change and the other long before it lies between two eras.
        constexpr double kLongestGap = 31.0;
        const bool pastEarly = early.place == Candidate::Place::Computed && early.exists && early.jd > before.last &&
                               early.jd - before.last <= kLongestGap;
        const bool beforeLate =
            (late.place == Candidate::Place::Computed && late.exists && late.jd < after.first &&
             after.first - late.jd <= kLongestGap) ||
            late.place == Candidate::Place::FarBefore;
        if (pastEarly && beforeLate) {
            return Problem(WrittenDateProblem::ReformGap, t::ReformGap(region, Text(before.last), Text(after.first)));
        }
    }
    return std::nullopt;
}

// The month was shorter in the calendar of a span that covers (part of) it. The month is
// named with the year the calendar counted it in when the region wrote another number
// (February 1704 under the Lady Day year is February 1705 of the Julian calendar).
std::optional<WrittenDateLookup> Finder::MonthShorter(const std::vector<Span>& spans,
                                                      const std::vector<Candidate>& candidates) const {
    namespace t = written_date_text;
    const WrittenDate& w = m_written;
    const std::string& region = m_region.m_name;
    for (std::size_t i = 0; i < spans.size(); ++i) {
        const Candidate& c = candidates[i];
        const Span& s = spans[i];
        if (c.place != Candidate::Place::Computed || c.exists) continue;
        if (c.monthLast < s.first || c.monthFirst > s.last) continue;
        const std::string calendar = s.calendar != nullptr ? std::string(s.calendar->Name()) : s.gregorian ? "Gregorian" : "Julian";
        const std::string month = MonthText();
        std::string reckoning;  // empty when the written year is the calendar's own
        if (!s.gregorian && c.countedYear != w.year) reckoning = s.era->m_name + ", " + s.style->m_name;
        const bool commonFebruary = (s.calendar == nullptr || s.code->julianMonths) && c.month == 2;
        // The year as that calendar writes it ("Thermidor II").
        const std::string year = s.calendar != nullptr && s.code->romanYears ? RomanNumeral(w.year) : std::to_string(w.year);
        return Problem(WrittenDateProblem::MonthTooShort,
                       t::MonthTooShort(region, month, year, reckoning, c.countedYear, c.monthLength, calendar,
                                        commonFebruary));
    }
    return std::nullopt;
}

// The year was counted in a span but cut short before (or begun after) the written day.
std::optional<WrittenDateLookup> Finder::YearCut(const std::vector<Span>& spans,
                                                 const std::vector<Candidate>& candidates) const {
    namespace t = written_date_text;
    const WrittenDate& w = m_written;
    const std::string& region = m_region.m_name;
    std::optional<std::size_t> cut;
    double cutDistance = std::numeric_limits<double>::infinity();
    std::pair<double, double> cutPart;
    for (std::size_t i = 0; i < spans.size(); ++i) {
        const Span& s = spans[i];
        const Candidate& c = candidates[i];
        if (c.place != Candidate::Place::Computed || !c.exists) continue;
        std::pair<double, double> year;
        if (s.gregorian) {
            year = {GregorianToJD(1, 1, w.year), GregorianToJD(31, 12, w.year)};
        } else if (s.calendar != nullptr) {
            const auto counted = CalendarStyleYear(s, w.year);
            if (!counted) continue;
            year = *counted;
        } else {
            year = StyleYear(s, w.year);
        }
        const double first = std::max(year.first, s.first);
        const double last = std::min(year.second, s.last);
        if (first > last) continue;
        const double distance = c.jd < first ? first - c.jd : c.jd - last;
        if (distance < cutDistance) {
            cut = i;
            cutDistance = distance;
            cutPart = {first, last};
        }
    }
    if (cut) {
        const Span& s = spans[*cut];
        const std::string dayAndMonth = std::to_string(w.day) + " " + MonthText();
        return Problem(WrittenDateProblem::YearCutShort,
                       t::YearCutShort(region, w.year, s.gregorian ? "Gregorian calendar" : s.style->m_name,
                                       Text(cutPart.first), Text(cutPart.second), dayAndMonth));
    }
    return std::nullopt;
}

// Every reading before the region's first day, or outside the supported range.
std::optional<WrittenDateLookup> Finder::OutsideHistory(const std::vector<Candidate>& candidates,
                                                        double historyFirst) const {
    namespace t = written_date_text;
    const std::string& region = m_region.m_name;
    const double maxJd = MaxSupportedJD();
    bool allBeforeHistory = true;
    bool allOutside = true;
    for (const Candidate& c : candidates) {
        const bool before = c.place == Candidate::Place::FarBefore ||
                            (c.place == Candidate::Place::Computed && c.jd < historyFirst);
        const bool outside = c.place != Candidate::Place::Computed || c.jd < kMinSupportedJD || c.jd > maxJd;
        allBeforeHistory = allBeforeHistory && before;
        allOutside = allOutside && outside;
    }
    if (allBeforeHistory && historyFirst > kMinSupportedJD) {
        return Problem(WrittenDateProblem::BeforeHistory, t::BeforeHistory(region, Text(historyFirst), WrittenText()));
    }
    if (allOutside) return Problem(WrittenDateProblem::OutsideRange, t::OutsideRange(WrittenText()));
    return std::nullopt;
}

// The year number falls between two eras the region counted in one after the other: the
// earlier era's reading comes after that era ended, the later one's before it began (Turkey
// 1600: Rumi 1600 would be AD 2184, long after the Rumi years; AD 1600 long before 1926).
std::optional<WrittenDateLookup> Finder::BetweenTwoEras(const std::vector<Span>& spans,
                                                        const std::vector<Candidate>& candidates) const {
    const WrittenDate& w = m_written;
    const std::string& region = m_region.m_name;
    const auto eraName = [](const Span& span) {
        return span.gregorian ? std::string(kGregorianEraName) : span.era != nullptr ? span.era->m_name : std::string();
    };
    for (std::size_t i = 0; i + 1 < spans.size(); ++i) {
        const Span& early = spans[i];
        const Span& late = spans[i + 1];
        if (early.last + 1.0 != late.first || eraName(early) == eraName(late)) continue;
        const Candidate& a = candidates[i];
        const Candidate& b = candidates[i + 1];
        const bool afterEarly = a.place == Candidate::Place::FarAfter ||
                                (a.place == Candidate::Place::Computed && a.jd > early.last);
        const bool beforeLate = b.place == Candidate::Place::FarBefore ||
                                (b.place == Candidate::Place::Computed && b.jd < late.first);
        if (!afterEarly || !beforeLate) continue;
        return Problem(WrittenDateProblem::NotWrittenThen,
                       "In " + region + " no day was written " + WrittenText() + ": the year " + std::to_string(w.year) +
                           " falls between two eras there: " + eraName(early) + " years ended with " +
                           Text(early.last) + ", " + eraName(late) + " years began with " + Text(late.first) + ".");
    }
    return std::nullopt;
}

// Otherwise the year number was not in use when the region counted that way: name the
// reckoning whose span comes nearest to its reading.
WrittenDateLookup Finder::YearNotInUse(const std::vector<Span>& spans, const std::vector<Candidate>& candidates) const {
    namespace t = written_date_text;
    const std::string& region = m_region.m_name;
    const double maxJd = MaxSupportedJD();
    std::size_t nearest = 0;
    double nearestDistance = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < spans.size(); ++i) {
        const Candidate& c = candidates[i];
        if (c.place != Candidate::Place::Computed) continue;
        const double distance = c.jd < spans[i].first ? spans[i].first - c.jd : c.jd - spans[i].last;
        if (distance < nearestDistance) {
            nearest = i;
            nearestDistance = distance;
        }
    }
    const Span& s = spans[nearest];
    const std::string last = s.last >= maxJd ? std::string() : Text(s.last);
    return Problem(WrittenDateProblem::NotWrittenThen,
                   t::NotWrittenThen(region, WrittenText(), s.gregorian, s.gregorian ? kGregorianEraName : s.era->m_name,
                                     s.gregorian ? std::string_view("New Style") : s.style->m_name, Text(s.first), last));
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char ch) { return (ch >= 'A' && ch <= 'Z') ? static_cast<char>(ch - 'A' + 'a') : ch; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

}  // namespace

bool StyleHasDualYears(const CYearStyle& style) {
    const bool afterFirstJanuary = style.m_startMonth > 1 || style.m_startDay > 1;
    return afterFirstJanuary && style.m_startMonth <= 6;
}

WrittenDateLookup FindWrittenDate(const CRegion& region, const WrittenDate& written, std::span<const CEra> eras,
                                  std::span<const CYearStyle> styles, std::span<const std::string, 12> monthNames) {
    return Finder(region, written, eras, styles, monthNames).Run();
}

std::optional<std::size_t> FindRegionIgnoringCase(std::span<const CRegion> regions, std::string_view text) {
    if (auto exact = FindRegionByName(regions, text)) return exact;
    const std::string folded = FoldRegionName(text);
    for (std::size_t i = 0; i < regions.size(); ++i) {
        if (FoldRegionName(regions[i].m_name) == folded) return i;
    }
    return std::nullopt;
}

WrittenDateLookup FindWrittenDateIn(std::span<const CRegion> regions, std::string_view regionName,
                                    const WrittenDate& written, std::span<const CEra> eras,
                                    std::span<const CYearStyle> styles, std::span<const std::string, 12> monthNames) {
    const auto index = FindRegionIgnoringCase(regions, regionName);
    if (!index) {
        // One of the fixed names whose block was not loaded (a missing or short file) has no
        // history; any other name is no region at all.
        const bool known = FindRegionNumber(regionName).has_value();
        WrittenDateLookup r;
        r.problem = known ? WrittenDateProblem::NoHistory : WrittenDateProblem::UnknownRegion;
        r.explanation = known ? written_date_text::NoHistory(regionName) : written_date_text::UnknownRegion(regionName);
        return r;
    }
    return FindWrittenDate(regions[*index], written, eras, styles, monthNames);
}

}  // namespace chronel
