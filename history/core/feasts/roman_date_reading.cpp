#include "history/core/feasts/roman_date_reading.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

#include "history/core/regions/local_date.h"
#include "history/core/written_dates/written_date_text.h"
#include "platform/core/ascii_case.h"
#include "platform/core/trim_space.h"

namespace chronel {
namespace {

// The Nones and Ides: the 7th and 15th in March, May, July and October, else the 5th and 13th.
int NonesOf(int month) { return (month == 3 || month == 5 || month == 7 || month == 10) ? 7 : 5; }
int IdesOf(int month) { return NonesOf(month) + 8; }

// Days of a month in a common year (February 28); the leap day is handled apart.
int CommonMonthLength(int month) {
    constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return kDays[month - 1];
}

int PreviousMonth(int month) { return month == 1 ? 12 : month - 1; }

// Lower case, I for J, without a final full stop: the form words are compared in.
std::string Folded(std::string_view word) {
    std::string s;
    for (char ch : word) {
        char c = AsciiLower(ch);
        if (c == 'j') c = 'i';
        s += c;
    }
    while (!s.empty() && (s.back() == '.' || s.back() == ',')) s.pop_back();
    return s;
}

bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// "Kal.", "Kalendas", "Kl.", "Cal.": prefixes of the full forms (at least two letters).
std::optional<RomanMarker> MarkerOf(std::string_view word) {
    const std::string w = Folded(word);
    if (w == "kl" || w == "kal" || w == "cal") return RomanMarker::Kalends;
    const auto prefixOfAny = [&](std::initializer_list<std::string_view> forms, std::size_t least) {
        if (w.size() < least) return false;
        return std::any_of(forms.begin(), forms.end(), [&](std::string_view f) { return StartsWith(f, w); });
    };
    if (prefixOfAny({"kalendas", "kalendis", "kalendae", "kalendarum", "calendas", "calendis", "calendae"}, 3))
        return RomanMarker::Kalends;
    if (prefixOfAny({"nonas", "nonis", "nonae", "nonarum"}, 3)) return RomanMarker::Nones;
    if (prefixOfAny({"idus", "idibus", "iduum"}, 2)) return RomanMarker::Ides;
    return std::nullopt;
}

// "Iul.", "Jul.", "Iulias", "Iulii", "Quint.": the month 1..12. A full form is the stem with a
// Latin ending; an abbreviation is a prefix of the stem of at least three letters.
std::optional<int> LatinMonth(std::string_view word) {
    struct Stem {
        std::string_view stem;
        int month;
    };
    static constexpr Stem kStems[] = {{"ianuari", 1}, {"februari", 2}, {"marti", 3},    {"april", 4},
                                      {"mai", 5},     {"iuni", 6},     {"iuli", 7},     {"quintil", 7},
                                      {"august", 8},  {"sextil", 8},   {"septembr", 9}, {"octobr", 10},
                                      {"novembr", 11}, {"decembr", 12}};
    static constexpr std::string_view kEndings[] = {"as", "is", "ae", "us", "um", "i", "ii", "es", "ibus", "a", "o", "e"};
    const std::string w = Folded(word);
    if (w.size() < 3) return std::nullopt;
    for (const Stem& s : kStems) {
        if (StartsWith(s.stem, w)) return s.month;
        if (!StartsWith(w, s.stem)) continue;
        const std::string_view ending = std::string_view(w).substr(s.stem.size());
        if (std::find(std::begin(kEndings), std::end(kEndings), ending) != std::end(kEndings)) return s.month;
    }
    // Abbreviations shorter than the stem's spelling: "Sept.", "Oct.", "Nov.", "Dec." are
    // prefixes already; "Mar." too. Nothing else.
    return std::nullopt;
}

// A Roman numeral in its usual form ("XIV"), 1..39; none for anything else.
std::optional<int> RomanCount(std::string_view word) {
    const std::optional<int> value = ReadRomanNumeral(Folded(word));
    if (!value || *value > 39) return std::nullopt;
    return value;
}

// Latin ordinals in the accusative, as "ante diem ... " takes them ("tertium" .. "undevicesimum"),
// the two-word forms "tertium decimum" .. "septimum decimum" included. Returns the count and
// the number of words used.
std::optional<std::pair<int, std::size_t>> LatinOrdinal(std::span<const std::string_view> words) {
    static constexpr std::string_view kUnits[] = {"", "primum", "secundum", "tertium", "quartum", "quintum",
                                                  "sextum", "septimum", "octavum", "nonum", "decimum"};
    if (words.empty()) return std::nullopt;
    const std::string first = Folded(words[0]);
    if (first == "undecimum") return std::pair{11, std::size_t{1}};
    if (first == "duodecimum") return std::pair{12, std::size_t{1}};
    if (first == "duodevicesimum") return std::pair{18, std::size_t{1}};
    if (first == "undevicesimum") return std::pair{19, std::size_t{1}};
    for (int n = 1; n <= 10; ++n) {
        if (first != kUnits[n]) continue;
        if (n >= 3 && n <= 7 && words.size() > 1 && Folded(words[1]) == "decimum") return std::pair{n + 10, std::size_t{2}};
        return std::pair{n, std::size_t{1}};
    }
    return std::nullopt;
}

const char* MarkerName(RomanMarker m) {
    switch (m) {
        case RomanMarker::Kalends: return "Kalends";
        case RomanMarker::Nones: return "Nones";
        case RomanMarker::Ides: return "Ides";
    }
    return "";
}

RomanDateParse Failure(std::string error, bool looksRoman) {
    RomanDateParse r;
    r.error = std::move(error);
    r.looksRoman = looksRoman;
    return r;
}

bool IsBcWord(std::string_view word) {
    const std::string w = Folded(word);
    return w == "bc" || w == "b.c" || w == "bce" || w == "a.c" || w == "a. c" || w == "ac";
}

}  // namespace

int LongestRomanCount(RomanMarker marker, int month) {
    switch (marker) {
        case RomanMarker::Kalends: {
            const int before = PreviousMonth(month);
            // a.d. n Kal. = day (length + 2 - n) of the month before, after its Ides.
            return CommonMonthLength(before) + 1 - IdesOf(before);
        }
        case RomanMarker::Nones: return NonesOf(month) - 1;          // back to the 2nd
        case RomanMarker::Ides: return IdesOf(month) - NonesOf(month);  // back to the day after the Nones
    }
    return 1;
}

std::vector<RomanDayReading> RomanDayReadings(const RomanDay& d) {
    if (d.marker == RomanMarker::Nones) return {{NonesOf(d.month) + 1 - d.count, d.month, LeapRequirement::Any}};
    if (d.marker == RomanMarker::Ides) return {{IdesOf(d.month) + 1 - d.count, d.month, LeapRequirement::Any}};
    if (d.count == 1) return {{1, d.month, LeapRequirement::Any}};
    const int before = PreviousMonth(d.month);
    if (d.month != 3) return {{CommonMonthLength(before) + 2 - d.count, before, LeapRequirement::Any}};
    // Before the Kalends of March: the leap day is bis VI (24 February), and the five days
    // from VI on fall one day later in a leap year.
    if (d.bissextum) return {{24, 2, LeapRequirement::LeapYear}};
    if (d.count > 6) return {{30 - d.count, 2, LeapRequirement::Any}};
    return {{30 - d.count, 2, LeapRequirement::CommonYear}, {31 - d.count, 2, LeapRequirement::LeapYear}};
}

RomanDateParse ParseRomanDate(std::string_view text, std::span<const CEra> eras,
                              std::span<const std::string, 12> monthNames) {
    const std::vector<std::string_view> words = SplitWords(text);
    std::size_t i = 0;
    const auto word = [&](std::size_t k) { return k < words.size() ? Folded(words[k]) : std::string(); };

    RomanDay day;
    bool counted = false;   // "a.d." or a count was written: the marker is not the day itself
    bool looksRoman = false;
    if (word(i) == "a.d" || word(i) == "ad") {
        ++i;
        counted = looksRoman = true;
    } else if (word(i) == "a" && word(i + 1) == "d") {
        i += 2;
        counted = looksRoman = true;
    } else if (word(i) == "ante" && word(i + 1) == "diem") {
        i += 2;
        counted = looksRoman = true;
    }
    if (word(i) == "pridie" || word(i) == "prid" || word(i) == "pr") {
        ++i;
        day.count = 2;
        looksRoman = true;
    } else {
        if (word(i) == "bis") {
            ++i;
            day.bissextum = true;
            counted = looksRoman = true;
        }
        std::optional<int> count;
        if (i < words.size()) {
            if ((count = RomanCount(words[i]))) {
                ++i;
            } else if (const auto ordinal = LatinOrdinal(std::span(words).subspan(i))) {
                count = ordinal->first;
                i += ordinal->second;
            }
        }
        if (count) {
            day.count = *count;
            counted = true;
        } else if (counted) {
            if (i < words.size() && MarkerOf(words[i]))
                return Failure("\"" + std::string(text) + "\" gives no count of days after \"a.d.\"; write it as a.d. IV Non. Iul.", true);
            return Failure("\"" + std::string(i < words.size() ? words[i] : std::string_view()) +
                               "\" is no Roman count of days (II to XIX, or quartum, quintum ...).",
                           true);
        }
    }
    const std::optional<RomanMarker> marker = i < words.size() ? MarkerOf(words[i]) : std::nullopt;
    if (!marker) {
        if (looksRoman)
            return Failure("A Roman date names the Kalends, Nones or Ides (Kal., Non., Id.) after its count of days.", true);
        return Failure("\"" + std::string(text) + "\" is no Roman date such as a.d. IV Non. Iul. 1776.", false);
    }
    looksRoman = true;
    day.marker = *marker;
    ++i;
    const std::optional<int> month = i < words.size() ? LatinMonth(words[i]) : std::nullopt;
    if (!month) {
        if (i >= words.size())
            return Failure(std::string("A Roman date names the month of its ") + MarkerName(day.marker) +
                               " (Kal. Ian., Non. Iul., Id. Mart.).",
                           true);
        return Failure("\"" + std::string(words[i]) + "\" is no Latin month (Ian., Feb., Mart. ... Dec., or Ianuarias ...).",
                       true);
    }
    day.month = *month;
    ++i;

    // The count the month has.
    const std::string marked = std::string(MarkerName(day.marker)) + " of " + monthNames[static_cast<std::size_t>(day.month) - 1];
    if (day.count == 1 && counted)
        return Failure("\"a.d. I\" is no Roman count: the " + marked + " are written on their own.", true);
    if (day.bissextum && !(day.marker == RomanMarker::Kalends && day.month == 3 && day.count == 6))
        return Failure("Only the sixth day before the Kalends of March is doubled (a.d. bis VI Kal. Mart.).", true);
    const int longest = LongestRomanCount(day.marker, day.month);
    if (day.count > longest) {
        return Failure("The " + marked + " are counted back at most " + std::to_string(longest) + " days (a.d. " +
                           RomanNumeral(longest) + "), so there is no a.d. " + RomanNumeral(day.count) + ".",
                       true);
    }

    RomanDateParse r;
    r.looksRoman = true;
    if (i < words.size()) {
        // The year, with "BC" after it or an era as a written date takes it.
        std::string yearText(words[i]);
        std::string eraText;
        for (std::size_t k = i + 1; k < words.size(); ++k) eraText += (eraText.empty() ? "" : " ") + std::string(words[k]);
        const bool bc = !eraText.empty() && (IsBcWord(eraText) || Folded(eraText) == "v. chr");
        if (bc) eraText.clear();
        const RomanDayReading first = RomanDayReadings(day).front();
        const WrittenDateParse parsed = ParseWrittenFields(std::to_string(first.day), std::to_string(first.month),
                                                           yearText, eraText, eras, monthNames);
        if (!parsed.date) return Failure(parsed.error, true);
        WrittenDate year = *parsed.date;
        if (bc) {
            if (year.dualYear || year.year < 1) return Failure("\"" + yearText + " BC\" is not a year before AD 1.", true);
            year.year = 1 - year.year;
        }
        r.year = year;
    }
    r.day = day;
    return r;
}

namespace {

// Whether the February of the reading's day had 29 days in the reckoning in force that day.
bool FebruaryHasLeapDay(const CRegion& region, const Reading& reading, std::span<const CEra> eras,
                        std::span<const CYearStyle> styles) {
    const double twentyNinth = reading.jd + (29 - reading.local.day);
    const LocalDate l = ComputeLocalDate(region, CurrentDayAt(twentyNinth), eras, styles);
    return l.HasDate() && l.month == 2 && l.day == 29;
}

}  // namespace

WrittenDateLookup FindRomanDate(const CRegion& region, const RomanDay& day, const WrittenDate& year,
                                std::span<const CEra> eras, std::span<const CYearStyle> styles,
                                std::span<const std::string, 12> monthNames) {
    WrittenDateLookup result;
    std::optional<WrittenDateLookup> firstProblem;
    bool leapRefused = false;
    for (const RomanDayReading& reading : RomanDayReadings(day)) {
        WrittenDate w = year;
        w.day = reading.day;
        w.month = reading.month;
        w.monthName.clear();
        WrittenDateLookup lookup = FindWrittenDate(region, w, eras, styles, monthNames);
        if (lookup.readings.empty()) {
            // 29 February of a common year is the leap-year reading failing: not the reason.
            if (!firstProblem && !(reading.leap == LeapRequirement::LeapYear && reading.day == 29)) firstProblem = lookup;
            continue;
        }
        for (Reading& r : lookup.readings) {
            if (reading.leap != LeapRequirement::Any &&
                FebruaryHasLeapDay(region, r, eras, styles) != (reading.leap == LeapRequirement::LeapYear)) {
                leapRefused = true;
                continue;
            }
            result.readings.push_back(std::move(r));
        }
    }
    std::sort(result.readings.begin(), result.readings.end(), [](const Reading& a, const Reading& b) { return a.jd < b.jd; });
    if (!result.readings.empty()) return result;
    if (leapRefused || (day.bissextum && !firstProblem)) {
        result.problem = WrittenDateProblem::MonthTooShort;
        result.explanation = "In " + region.m_name + " February " + WrittenYearText(year) +
                             " had no leap day, so there was no a.d. bis VI Kal. Mart.";
        return result;
    }
    if (firstProblem) return *firstProblem;
    result.problem = WrittenDateProblem::InvalidDate;
    result.explanation = "No day matches.";
    return result;
}

}  // namespace chronel
