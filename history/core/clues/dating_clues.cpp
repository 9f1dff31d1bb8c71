#include "history/core/clues/dating_clues.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "calendar/calendar_names.h"
#include "calendar/day_numbers.h"
#include "history/core/regions/year_as_written.h"
#include "history/core/written_dates/written_date.h"
#include "history/core/written_dates/written_date_text.h"
#include "platform/core/ascii_case.h"
#include "platform/core/trim_space.h"
#include "platform/core/whole_number.h"

namespace chronel {

namespace {

std::vector<std::string_view> Words(std::string_view s) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && (std::isspace(static_cast<unsigned char>(s[i])) || s[i] == ',')) ++i;
        const std::size_t start = i;
        while (i < s.size() && !std::isspace(static_cast<unsigned char>(s[i])) && s[i] != ',') ++i;
        if (i > start) words.push_back(s.substr(start, i - start));
    }
    return words;
}

std::optional<int> WholeNumber(std::string_view s) {
    if (s.size() > 9) return std::nullopt;
    return ReadWholeInt(s, NumberSign::MinusOnly);
}

// I..XV in the usual (subtractive) form.
std::optional<int> SmallRomanNumber(std::string_view s) {
    const std::optional<int> value = ReadRomanNumeral(s);
    if (!value || *value > 15) return std::nullopt;
    return value;
}

// The date of the day in the calendar its local date is counted in: Julian for a Julian
// reckoning (and for a day before the region's history), Gregorian otherwise; astronomical
// year numbering (1 BC = 0) either way.
CalendarDate CivilDate(const ClueDay& d) {
    if (d.local.reckoning == LocalReckoning::Gregorian) return d.current.gregorian;
    CalendarDate date = d.current.julian;
    if (date.year < 0) ++date.year;
    return date;
}

// How the clues write a day back: the region's date with a dual year where it had one.
struct DateWriter {
    std::span<const CYearStyle> styles;
    std::span<const std::string, 12> monthNames;
    std::string operator()(const LocalDate& local) const { return LocalDateAsWritten(local, styles, monthNames); }
};

// 0 = Sunday: JD Number 0 was a Monday.
int WeekdayOfDay(DayNumber day) { return static_cast<int>(FloorRem(day + 1, 7)); }

std::string WeekdayName(DayNumber day) { return std::string(g_dayNames[static_cast<std::size_t>(WeekdayOfDay(day))]); }

// The next day's date: historical Julian years (1 BC is followed by AD 1), astronomical
// Gregorian years.
void StepJulian(CalendarDate& d) {
    if (++d.day <= JulianMonthLength(d.month, d.year)) return;
    d.day = 1;
    if (++d.month <= 12) return;
    d.month = 1;
    d.year = d.year == -1 ? 1 : d.year + 1;
}
void StepGregorian(CalendarDate& d) {
    if (++d.day <= GregorianMonthLength(d.month, d.year)) return;
    d.day = 1;
    if (++d.month <= 12) return;
    d.month = 1;
    ++d.year;
}

class WeekdayClue final : public DatingClue {
public:
    WeekdayClue(std::string text, int weekday) : DatingClue(std::move(text)), m_weekday(weekday) {}
    std::optional<std::vector<DayNumberRange>> Spans() const override { return std::nullopt; }
    bool Holds(const ClueDay& d) const override { return WeekdayOfDay(d.day) == m_weekday; }
    bool SurelyFails(DayNumber day, const CurrentDay&) const override { return WeekdayOfDay(day) != m_weekday; }
    std::string WhatTheDayWas(const ClueDay& d) const override { return "it was a " + WeekdayName(d.day); }

private:
    int m_weekday;
};

// A day and month without a year: holds on every day the region wrote with that day and month
// in the Julian or Gregorian reckoning.
class DayAndMonthClue final : public DatingClue {
public:
    DayAndMonthClue(std::string text, int day, int month, DateWriter write)
        : DatingClue(std::move(text)), m_day(day), m_month(month), m_write(write) {}
    std::optional<std::vector<DayNumberRange>> Spans() const override { return std::nullopt; }
    bool Holds(const ClueDay& d) const override {
        return (d.local.reckoning == LocalReckoning::Julian || d.local.reckoning == LocalReckoning::Gregorian) &&
               d.local.day == m_day && d.local.month == m_month;
    }
    bool SurelyFails(DayNumber, const CurrentDay& c) const override {
        return !(c.julian.day == m_day && c.julian.month == m_month) &&
               !(c.gregorian.day == m_day && c.gregorian.month == m_month);
    }
    std::string WhatTheDayWas(const ClueDay& d) const override {
        const std::string written = m_write(d.local);
        return written.empty() ? "the region wrote no date that day" : "the region wrote it " + written;
    }

private:
    int m_day;
    int m_month;
    DateWriter m_write;
};

// A clue that holds on a set of days: a whole written date, a feast with its year.
class DaysOnlyClue final : public DatingClue {
public:
    DaysOnlyClue(std::string text, std::vector<DayNumber> days, std::function<std::string(const ClueDay&)> what)
        : DatingClue(std::move(text)), m_days(std::move(days)), m_what(std::move(what)) {
        std::sort(m_days.begin(), m_days.end());
    }
    std::optional<std::vector<DayNumberRange>> Spans() const override {
        std::vector<DayNumberRange> spans;
        for (DayNumber n : m_days) spans.push_back({n, n});
        return spans;
    }
    bool Holds(const ClueDay& d) const override { return std::binary_search(m_days.begin(), m_days.end(), d.day); }
    bool SurelyFails(DayNumber day, const CurrentDay&) const override {
        return !std::binary_search(m_days.begin(), m_days.end(), day);
    }
    std::string WhatTheDayWas(const ClueDay& d) const override { return m_what(d); }

private:
    std::vector<DayNumber> m_days;  // ascending
    std::function<std::string(const ClueDay&)> m_what;
};

// A year of grace: holds when the region wrote that year number in the era of the Incarnation,
// or the day's January year (in the calendar then in force) is that year; so "1517" fits
// 20 March 1516/17, written 1516 under the Annunciation style.
class YearOfGraceClue final : public DatingClue {
public:
    YearOfGraceClue(std::string text, int year, std::optional<int> dualYear)
        : DatingClue(std::move(text)), m_year(year), m_dualYear(dualYear) {}
    std::optional<std::vector<DayNumberRange>> Spans() const override {
        // The written year lies within a year of the January year for every style of the
        // catalogue (they begin between 25 December before and 1 September), and a reform moves
        // a date by days; a margin of a year either side holds all of it.
        const int first = m_year - 1 == 0 ? -1 : m_year - 1;
        const int last = (m_dualYear ? *m_dualYear : m_year) + 1;
        return std::vector<DayNumberRange>{
            {DayNumberOf(JulianToJD(1, 1, first)) - 20, DayNumberOf(JulianToJD(31, 12, last == 0 ? 1 : last)) + 20}};
    }
    bool Holds(const ClueDay& d) const override {
        const int january = CivilDate(d).year;
        const bool written = d.local.HasDate() && d.local.reckoning != LocalReckoning::Calendar &&
                             d.local.eraName == "Anno Domini";
        if (m_dualYear) return written && d.local.year == m_year && january == *m_dualYear;
        return january == m_year || (written && d.local.year == m_year);
    }
    std::string WhatTheDayWas(const ClueDay& d) const override {
        if (d.local.HasDate())
            return "the region wrote the year " + LocalYearText(d.local) + " (" + d.local.eraName + ", " +
                   d.local.styleName + ")";
        return "it lay in the year " + std::to_string(CivilDate(d).year);
    }

private:
    int m_year;
    std::optional<int> m_dualYear;
};

class IndictionClue final : public DatingClue {
public:
    IndictionClue(std::string text, int indiction, int startMonth, int startDay, std::string styleText)
        : DatingClue(std::move(text)),
          m_indiction(indiction),
          m_startMonth(startMonth),
          m_startDay(startDay),
          m_styleText(std::move(styleText)) {}
    std::optional<std::vector<DayNumberRange>> Spans() const override { return std::nullopt; }
    bool Holds(const ClueDay& d) const override {
        return IndictionOf(CivilDate(d), m_startMonth, m_startDay) == m_indiction;
    }
    bool SurelyFails(DayNumber, const CurrentDay& c) const override {
        CalendarDate julian = c.julian;
        if (julian.year < 0) ++julian.year;
        return IndictionOf(julian, m_startMonth, m_startDay) != m_indiction &&
               IndictionOf(c.gregorian, m_startMonth, m_startDay) != m_indiction;
    }
    std::string WhatTheDayWas(const ClueDay& d) const override {
        return "it lay in indiction " + RomanNumeral(IndictionOf(CivilDate(d), m_startMonth, m_startDay)) + " (" +
               m_styleText + ")";
    }

private:
    int m_indiction;
    int m_startMonth;
    int m_startDay;
    std::string m_styleText;
};


// "ind. XIV", "indiction 14", "indictione XIV", with "Bede"/"Bedan", "Roman"/"pontifical", or
// "Greek"/"Constantinopolitan" anywhere after the number.
ClueParse ReadIndiction(std::string_view text, const std::vector<std::string_view>& words) {
    const std::string first = AsciiLowered(words.front());
    if (first != "ind." && first != "ind" && first != "indiction" && first != "indictione" && first != "indictio")
        return {};
    if (words.size() < 2) return RefusedClue("\"" + std::string(text) + "\": an indiction needs its number (1 to 15).");
    std::optional<int> n = WholeNumber(words[1]);
    if (!n) n = SmallRomanNumber(words[1]);
    if (!n || *n < 1 || *n > 15)
        return RefusedClue("\"" + std::string(words[1]) + "\" is no indiction: indictions run from I to XV.");
    int month = 9, day = 1;
    std::string style = "Greek, from 1 September";
    for (std::size_t i = 2; i < words.size(); ++i) {
        const std::string w = AsciiLowered(words[i]);
        if (w == "bede" || w == "bedan" || w == "bedae") {
            month = 9, day = 24, style = "Bede's, from 24 September";
        } else if (w == "roman" || w == "pontifical" || w == "romana") {
            month = 12, day = 25, style = "Roman, from 25 December";
        } else if (w == "greek" || w == "constantinopolitan" || w == "graeca") {
        } else {
            return RefusedClue("\"" + std::string(words[i]) +
                          "\" is no kind of indiction the reader knows (Greek, Bede, Roman).");
        }
    }
    return AcceptedClue(std::make_unique<IndictionClue>(std::string(text), *n, month, day, style));
}

// "1517", "AD 1517", "A.D. 1517", "anno domini 1517", "anno gratiae 1517", "1516/17".
ClueParse ReadYearOfGrace(std::string_view text, std::vector<std::string_view> words,
                          std::span<const std::string, 12> monthNames) {
    const std::string first = AsciiLowered(words.front());
    if (first == "ad" || first == "a.d." || first == "a.d") {
        words.erase(words.begin());
    } else if (words.size() >= 2 && first == "anno") {
        const std::string second = AsciiLowered(words[1]);
        if (second != "domini" && second != "gratiae" && second != "gracie" && second != "incarnationis") return {};
        words.erase(words.begin(), words.begin() + 2);
    }
    if (words.size() != 1) return {};
    const std::string_view y = words.front();
    if (y.empty() || !std::isdigit(static_cast<unsigned char>(y.front()))) return {};
    // Read the year as the year of a written date, so dual years follow the one rule.
    const WrittenDateParse parsed = ParseWrittenDate("1 1 " + std::string(y), {}, monthNames);
    if (!parsed.date) return RefusedClue("\"" + std::string(y) + "\" is no year of grace.");
    if (parsed.date->year < 1) return RefusedClue("A year of grace is counted from AD 1.");
    if (parsed.date->dualYear && *parsed.date->dualYear != parsed.date->year + 1)
        return RefusedClue(written_date_text::BadDualYear(*parsed.date));
    return AcceptedClue(std::make_unique<YearOfGraceClue>(std::string(text), parsed.date->year, parsed.date->dualYear));
}

// "20 March" or "March 20".
ClueParse ReadDayAndMonth(std::string_view text, const std::vector<std::string_view>& words, DateWriter write) {
    const std::span<const std::string, 12> monthNames = write.monthNames;
    if (words.size() != 2) return {};
    std::optional<int> day = WholeNumber(words[0]);
    std::optional<int> month = ParseMonth(words[1], monthNames);
    if (!day || !month) {
        day = WholeNumber(words[1]);
        month = ParseMonth(words[0], monthNames);
    }
    if (!day || !month) return {};
    static constexpr int kLongest[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (*day < 1 || *day > kLongest[*month - 1]) return RefusedClue(written_date_text::NoSuchDay(*day, *month, monthNames));
    return AcceptedClue(std::make_unique<DayAndMonthClue>(std::string(text), *day, *month, write));
}

ClueParse ReadWrittenDate(std::string_view text, const ClueContext& c) {
    const WrittenDateParse parsed = ParseWrittenDate(text, c.eras, c.monthNames);
    if (!parsed.date) return {};
    const WrittenDateLookup lookup = FindWrittenDate(c.region, *parsed.date, c.eras, c.styles, c.monthNames);
    if (lookup.readings.empty()) return RefusedClue("\"" + std::string(text) + "\": " + lookup.explanation);
    std::vector<DayNumber> days;
    for (const Reading& r : lookup.readings) days.push_back(DayNumberOf(r.jd));
    const DateWriter write{c.styles, c.monthNames};
    return AcceptedClue(DaysClue(std::string(text), std::move(days), [write](const ClueDay& d) {
        const std::string written = write(d.local);
        return written.empty() ? std::string("the region wrote no date that day") : "the region wrote it " + written;
    }));
}

// The days to search: those inside at least `need` of the spans (all of them, or all but one).
std::vector<DayNumberRange> DaysInEnoughSpans(const std::vector<std::vector<DayNumberRange>>& spans, std::size_t need) {
    struct Edge {
        DayNumber at;
        int step;
    };
    std::vector<Edge> edges;
    for (const auto& list : spans)
        for (const DayNumberRange& r : list) {
            edges.push_back({r.first, +1});
            edges.push_back({r.last + 1, -1});
        }
    std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) {
        return a.at != b.at ? a.at < b.at : a.step < b.step;
    });
    std::vector<DayNumberRange> out;
    int depth = 0;
    std::optional<DayNumber> open;
    for (std::size_t i = 0; i < edges.size();) {
        const DayNumber at = edges[i].at;
        while (i < edges.size() && edges[i].at == at) depth += edges[i++].step;
        const bool inside = static_cast<std::size_t>(std::max(depth, 0)) >= need;
        if (inside && !open) open = at;
        if (!inside && open) {
            out.push_back({*open, at - 1});
            open.reset();
        }
    }
    return out;
}

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

}  // namespace

ClueParse AcceptedClue(std::unique_ptr<DatingClue> clue) {
    ClueParse p;
    p.clue = std::move(clue);
    p.recognised = true;
    return p;
}

ClueParse RefusedClue(std::string error) {
    ClueParse p;
    p.error = std::move(error);
    p.recognised = true;
    return p;
}

std::unique_ptr<DatingClue> DaysClue(std::string text, std::vector<DayNumber> days,
                                     std::function<std::string(const ClueDay&)> whatTheDayWas) {
    return std::make_unique<DaysOnlyClue>(std::move(text), std::move(days), std::move(whatTheDayWas));
}

int IndictionOf(const CalendarDate& date, int startMonth, int startDay) {
    int year = date.year;
    const bool newYearBegun =
        (startMonth != 1 || startDay != 1) &&
        (date.month > startMonth || (date.month == startMonth && date.day >= startDay));
    if (newYearBegun) ++year;
    return static_cast<int>(FloorRem(static_cast<std::int64_t>(year) + 2, 15)) + 1;
}

ClueParse ParseClue(std::string_view text, const ClueContext& context, std::span<const ClueReader> extraReaders) {
    text = TrimSpace(text);
    const std::vector<std::string_view> words = Words(text);
    if (words.empty()) {
        ClueParse p;
        p.error = "An empty clue says nothing; leave it out.";
        return p;
    }
    if (words.size() == 1) {
        if (const std::optional<int> weekday = ParseWeekday(words.front()))
            return AcceptedClue(std::make_unique<WeekdayClue>(std::string(text), *weekday));
    }
    if (ClueParse p = ReadIndiction(text, words); p.recognised) return p;
    if (ClueParse p = ReadYearOfGrace(text, words, context.monthNames); p.recognised) return p;
    if (ClueParse p = ReadDayAndMonth(text, words, DateWriter{context.styles, context.monthNames}); p.recognised)
        return p;
    if (ClueParse p = ReadWrittenDate(text, context); p.recognised) return p;
    for (const ClueReader& reader : extraReaders) {
        ClueParse p = reader(text, context);
        if (p.recognised) return p;
    }
    ClueParse p;
    p.error = Quoted(std::string(text)) +
              " is no clue the reader knows: a date (\"20 March 1517\" or \"20 March\"), a weekday (\"Friday\"), a "
              "year of grace (\"1517\"), an indiction (\"ind. XIV\")" +
              (extraReaders.empty() ? std::string() : std::string(", a feast or a regnal year")) + ".";
    return p;
}

ClueLookup ResolveClues(std::span<const std::unique_ptr<DatingClue>> clues, const ClueContext& context) {
    ClueLookup out;
    if (clues.empty()) {
        out.problem = "Give at least one clue.";
        return out;
    }
    std::vector<std::vector<DayNumberRange>> spans;
    std::vector<bool> fixesTime;
    for (const auto& clue : clues) {
        auto s = clue->Spans();
        fixesTime.push_back(s.has_value());
        if (s) spans.push_back(std::move(*s));
    }
    if (spans.empty()) {
        out.problem =
            "No clue fixes the time: add a year, a written date with its year, a regnal year or a feast with its year.";
        return out;
    }
    // Near misses are looked for among the days that fail one clue; with a single clue that
    // fixes the time, only among the days inside it.
    const std::size_t need = spans.size() >= 2 ? spans.size() - 1 : 1;
    std::vector<DayNumberRange> search = DaysInEnoughSpans(spans, need);
    const DayNumber first = DayNumberOf(kMinSupportedJD);
    const DayNumber last = DayNumberOf(MaxSupportedJD());
    DayNumber total = 0;
    for (DayNumberRange& r : search) {
        r.first = std::max(r.first, first);
        r.last = std::min(r.last, last);
        if (r.last >= r.first) total += r.last - r.first + 1;
    }
    if (total > kMaxClueSearchDays) {
        out.problem = "The clues together leave more than " + std::to_string(kMaxClueSearchDays) +
                      " days to search; give a year or a narrower clue.";
        return out;
    }
    for (const DayNumberRange& r : search) {
        if (r.last < r.first) continue;
        CurrentDay current = CurrentDayAt(MidnightOf(r.first));
        for (DayNumber n = r.first; n <= r.last; ++n) {
            if (n > r.first) {
                current.jd += 1.0;
                StepJulian(current.julian);
                StepGregorian(current.gregorian);
            }
            // Most days fail two clues on their face: no local date needed for them.
            int surelyFailing = 0;
            for (const auto& clue : clues)
                if (clue->SurelyFails(n, current) && ++surelyFailing == 2) break;
            if (surelyFailing == 2) continue;
            const LocalDate local = ComputeLocalDate(context.region, current, context.eras, context.styles);
            const ClueDay day{n, current, local};
            std::optional<std::size_t> failing;
            bool twoFail = false;
            for (std::size_t i = 0; i < clues.size(); ++i) {
                if (clues[i]->Holds(day)) continue;
                if (failing) {
                    twoFail = true;
                    break;
                }
                failing = i;
            }
            if (twoFail) continue;
            // A day that fails the only clue that fixes the time could lie anywhere: not one
            // of the near misses looked for.
            if (failing && spans.size() == 1 && fixesTime[*failing]) continue;
            if (!failing) {
                out.readings.push_back({n, local, std::nullopt});
            } else if (out.readings.empty()) {
                out.nearMisses.push_back({n, local, failing});
            }
        }
    }
    if (!out.readings.empty()) {
        out.nearMisses.clear();
        return out;
    }
    if (out.nearMisses.empty()) {
        out.problem = "No day fits every clue, nor every clue but one.";
        return out;
    }
    // The near misses that fail the clue fewest days fail come first: where all the other
    // clues meet on a handful of days, the clue that fails there is the likely slip ("7 Henry
    // VIII" where the rest agree on 20 March 1516/17), while a clue that fails on most days of
    // a year (a Thursday for a Friday) says less about which day was meant.
    std::vector<std::size_t> failures(clues.size(), 0);
    for (const ClueMatch& m : out.nearMisses) ++failures[*m.failingClue];
    std::stable_sort(out.nearMisses.begin(), out.nearMisses.end(), [&](const ClueMatch& a, const ClueMatch& b) {
        return failures[*a.failingClue] < failures[*b.failingClue];
    });
    const std::size_t found = out.nearMisses.size();
    if (found > kMaxNearMisses) out.nearMisses.resize(kMaxNearMisses);
    // One sentence for the first near miss; the rest are listed by the caller.
    const ClueMatch& m = out.nearMisses.front();
    const CurrentDay current = CurrentDayAt(MidnightOf(m.day));
    const ClueDay day{m.day, current, m.local};
    std::string written = LocalDateAsWritten(m.local, context.styles, context.monthNames);
    if (written.empty()) written = "day " + std::to_string(m.day);
    out.problem = "No day fits every clue. " + written + " (a " + WeekdayName(m.day) + ") fits all but " +
                  Quoted(clues[*m.failingClue]->Text()) + ": " + clues[*m.failingClue]->WhatTheDayWas(day) + ".";
    if (found > 1)
        out.problem += " " + std::to_string(found - 1) + " more day" + (found > 2 ? "s" : "") +
                       " fit all clues but one" +
                       (found > kMaxNearMisses ? " (the first " + std::to_string(kMaxNearMisses) + " are listed)" : "") +
                       ".";
    return out;
}

}  // namespace chronel
