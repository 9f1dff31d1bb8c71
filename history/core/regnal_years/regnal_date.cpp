/*
 * Reads texts written as regnal dates and turns them into days. The text is folded and split into
 * words. It is then read either as a day and month followed by a regnal part, or as a regnal part
 * alone. The regnal part is either figures with an optional joint year, or an "anno ..." phrase
 * with Latin ordinals. TryRegnalDate is the entry point: it parses first, asks the lazy table
 * source only then, checks that the name belongs to some sovereign, resolves the region, and calls
 * FindRegnalDate. FindRegnalDate gathers each matching regnal year over every line of its reign
 * and clips it to spans. It then either describes those spans or looks in them for the days the
 * region's own date row showed as the given day and month.
 */
#include "history/core/regnal_years/regnal_date.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "calendar/day_numbers.h"
#include "history/core/regions/local_date.h"
#include "history/core/regnal_years/regnal_years.h"
#include "history/core/written_dates/date_text_reader.h"
#include "history/core/written_dates/written_date_text.h"
#include "platform/core/whole_number.h"

namespace chronel {
namespace {

// Splits on single blanks, so the input must already be folded: a double or leading blank would
// yield empty words. "9 car i" gives {"9", "car", "i"}, and an empty text gives no words.
std::vector<std::string> Tokens(const std::string& folded) {
    std::vector<std::string> tokens;
    std::size_t pos = 0;
    while (pos < folded.size()) {
        const std::size_t end = std::min(folded.find(' ', pos), folded.size());
        tokens.push_back(folded.substr(pos, end - pos));
        pos = end + 1;
    }
    return tokens;
}

// Rejoins tokens[first, end) with single blanks, giving the same folded form the reign names are
// compared in; it gives an empty string when first >= end.
std::string Joined(const std::vector<std::string>& tokens, std::size_t first, std::size_t end) {
    std::string text;
    for (std::size_t i = first; i < end; ++i) {
        if (!text.empty()) text += ' ';
        text += tokens[i];
    }
    return text;
}

// The largest number read as a regnal year, and the largest any reign reached (the longest
// reigns of the table's realms are about 70 years).
constexpr int kMaxReadRegnalYear = 999;
// Any larger count is rejected by FindRegnalDate with "had no Nth year", which names the sovereign
// instead of reporting a bad day.
constexpr int kLongestRegnalCount = 99;

// At most three characters, read without a sign and limited to 1..max, so "0", "1000" and "9a" all
// give nothing.
std::optional<int> SmallNumber(std::string_view digits, int max) {
    if (digits.size() > 3) return std::nullopt;
    const std::optional<std::int64_t> value = ReadWholeNumber(digits, NumberSign::None, 1, max);
    if (!value) return std::nullopt;
    return static_cast<int>(*value);
}

// Latin ordinals in the ablative ("anno ... nono"): units, tens, and the words for 11, 12 and
// the subtractive forms ("duodevicesimo" 18, "undetricesimo" 29).
constexpr std::array<std::string_view, 9> kUnits = {"primo",  "secundo", "tertio",  "quarto", "quinto",
                                                    "sexto",  "septimo", "octavo",  "nono"};
// Twenty and thirty appear under two spellings each, so both "vicesimo" and "vigesimo" read as 20.
struct Tens {
    std::string_view word;
    int value;
};
constexpr std::array<Tens, 9> kTens = {{{"decimo", 10},
                                        {"vicesimo", 20},
                                        {"vigesimo", 20},
                                        {"tricesimo", 30},
                                        {"trigesimo", 30},
                                        {"quadragesimo", 40},
                                        {"quinquagesimo", 50},
                                        {"sexagesimo", 60},
                                        {"septuagesimo", 70}}};

// The position plus one, so "primo" gives 1; 0 means no unit, which is safe because no ordinal is
// zero.
int UnitValue(std::string_view w) {
    for (std::size_t i = 0; i < kUnits.size(); ++i)
        if (kUnits[i] == w) return static_cast<int>(i) + 1;
    return 0;
}

// The value of a tens word, or 0 when the word is not one.
int TensValue(std::string_view w) {
    for (const Tens& t : kTens)
        if (t.word == w) return t.value;
    return 0;
}

// One word: a unit, a tens word, 11, 12, or "duode"/"unde" before a tens word from 20 on.
int LatinOrdinalWord(std::string_view w) {
    if (const int u = UnitValue(w)) return u;
    if (const int t = TensValue(w)) return t;
    if (w == "undecimo") return 11;
    if (w == "duodecimo") return 12;
    // "duodevicesimo": the remainder "vicesimo" is 20, giving 18. Requiring 20 or more turns down
    // "duodedecimo".
    if (w.starts_with("duode")) {
        const int t = TensValue(w.substr(5));
        return t >= 20 ? t - 2 : 0;
    }
    // "undetricesimo": "tricesimo" is 30, giving 29.
    if (w.starts_with("unde")) {
        const int t = TensValue(w.substr(4));
        return t >= 20 ? t - 1 : 0;
    }
    return 0;
}

// The value and how many tokens it used; words 0 means no ordinal was found there.
struct Ordinal {
    int value = 0;
    std::size_t words = 0;
};

// A Latin ordinal of up to three words starting at tokens[first] (before end): a tens word and
// a unit in either order, "et" between allowed; else one word.
Ordinal LatinOrdinalAt(const std::vector<std::string>& tokens, std::size_t first, std::size_t end) {
    // A tens word and a unit in either order add up: "decimo tertio" and "tertio decimo" both give
    // 13. Two units or two tens give 0.
    const auto pair = [](std::string_view a, std::string_view b) {
        const int ta = TensValue(a), ub = UnitValue(b), ua = UnitValue(a), tb = TensValue(b);
        if (ta && ub) return ta + ub;
        if (ua && tb) return ua + tb;
        return 0;
    };
    // The three-word form with "et" is tried first, so "vicesimo et primo" reads as 21 rather than
    // stopping at "vicesimo" and leaving "et" to the name.
    if (first + 3 <= end && tokens[first + 1] == "et")
        if (const int v = pair(tokens[first], tokens[first + 2])) return {v, 3};
    // Two adjacent words, for example "tertio decimo".
    if (first + 2 <= end)
        if (const int v = pair(tokens[first], tokens[first + 1])) return {v, 2};
    // A single word, such as "nono" or "duodevicesimo".
    if (first < end)
        if (const int v = LatinOrdinalWord(tokens[first])) return {v, 1};
    return {};
}

// The ordinal that ends tokens[first, end), the longest first.
Ordinal LatinOrdinalEnding(const std::vector<std::string>& tokens, std::size_t first, std::size_t end) {
    // Tries three, two and then one final words. A match is accepted only when it uses exactly
    // that many words, so a window whose first word alone is an ordinal does not count. For
    // [caroli, nono] only the one-word window fits, giving 9.
    for (std::size_t words = 3; words >= 1; --words) {
        // With end 2 and first 0, three or two words would consume "caroli" itself.
        if (end < first + words + 1) continue;  // leave a word for the name
        const Ordinal o = LatinOrdinalAt(tokens, end - words, end);
        if (o.words == words) return o;
    }
    return {};
}

// Title words may sit between "anno" (or its leading ordinal) and the name; they are skipped and
// never become part of it.
bool IsTitleWord(std::string_view w) {
    static constexpr std::array<std::string_view, 10> kWords = {"regni",   "regis",     "reginae",     "regum",
                                                                "domini",  "dominae",   "nostri",      "nostrae",
                                                                "serenissimi", "serenissimae"};
    return std::find(kWords.begin(), kWords.end(), w) != kWords.end();
}

// Only lower-case letters are checked, since the name is folded. A "name" such as "10" is not a
// regnal date.
bool HasLetter(std::string_view s) {
    return std::any_of(s.begin(), s.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// The regnal part, tokens[first, end): "9 car i", "1 and 2 philip and mary", "anno ...".
std::optional<RegnalDateText> ParseRegnalPart(const std::vector<std::string>& tokens, std::size_t first) {
    const std::size_t end = tokens.size();
    if (first >= end) return std::nullopt;
    RegnalDateText r;
    std::size_t pos = first;
    // "anno regni regis caroli nono": no ordinal leads, "regni regis" is skipped, and the trailing
    // "nono" gives 9 with the name "caroli". In "anno nono caroli primi" the leading ordinal gives
    // 9, and the whole "caroli primi" stays as the name, where it matches a Latin genitive form.
    if (tokens[pos] == "anno") {
        ++pos;
        const Ordinal leading = LatinOrdinalAt(tokens, pos, end);
        pos += leading.words;
        while (pos < end && IsTitleWord(tokens[pos])) ++pos;
        std::size_t nameEnd = end;
        r.year = leading.value;
        // A trailing ordinal is looked for only when none led, so with a leading one the end words
        // are kept in the name.
        if (r.year == 0) {
            const Ordinal trailing = LatinOrdinalEnding(tokens, pos, end);
            r.year = trailing.value;
            nameEnd = end - trailing.words;
        }
        // pos >= nameEnd means every word after "anno" was a title or an ordinal, leaving no name.
        if (r.year == 0 || pos >= nameEnd) return std::nullopt;
        r.name = Joined(tokens, pos, nameEnd);
        return HasLetter(r.name) ? std::optional(r) : std::nullopt;
    }
    // Up to 999: a year no reign reached is read, and answered as a regnal date (FindRegnalDate).
    const auto year = SmallNumber(tokens[pos], kMaxReadRegnalYear);
    if (!year) return std::nullopt;
    r.year = *year;
    ++pos;
    // "1 and 2 philip and mary" (a "&" is folded to "and") gives year 1, joint year 2 and the name
    // "philip and mary". An "and" followed by no number rejects the whole part rather than being
    // read into the name.
    if (pos + 1 < end && tokens[pos] == "and") {
        const auto second = SmallNumber(tokens[pos + 1], kMaxReadRegnalYear);
        if (!second) return std::nullopt;
        r.jointYear = *second;
        pos += 2;
    }
    // A number with no name after it is no regnal date.
    if (pos >= end) return std::nullopt;
    r.name = Joined(tokens, pos, end);
    return HasLetter(r.name) ? std::optional(r) : std::nullopt;
}

// Roman numerals up to 39 ("viii") in their usual form, 0 for anything else.
int SmallRoman(std::string_view s) {
    // 0 both for text that is no Roman numeral and for values of 40 or more.
    const std::optional<int> value = ReadRomanNumeral(s);
    return value && *value < 40 ? *value : 0;
}

// The genitive ordinal a sovereign's numeral takes after a Latin name: "Caroli secundi",
// "Elizabethae secundae".
std::string LatinNumeralGenitive(int n, bool feminine) {
    static constexpr std::array<std::string_view, 10> kStems = {"prim", "secund", "terti", "quart", "quint",
                                                                "sext", "septim", "octav", "non",   "decim"};
    // Only 1..10 have stems. Feminine gives "secundae" and masculine "secundi".
    if (n < 1 || n > 10) return std::string();
    return std::string(kStems[static_cast<std::size_t>(n - 1)]) + (feminine ? "ae" : "i");
}

// Without the table: the name is words ending in a Roman numeral ("charles i"), or the date
// is written "anno ..." or with a joint year ("1 & 2 Philip and Mary").
bool LooksLikeASovereign(const RegnalDateText& date, std::string_view text) {
    // A name holding figures is refused, so "9 10 foo" does not count as a sovereign.
    if (std::any_of(date.name.begin(), date.name.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
    const std::string folded = FoldRegnalText(text);
    // A joint year, or "anno" as a whole word anywhere in the folded text, is taken to be regnal.
    if (date.jointYear != 0 || folded.starts_with("anno ") || folded.find(" anno ") != std::string::npos) return true;
    const std::size_t blank = date.name.rfind(' ');
    // The name's last word must be a Roman numeral under 40, as in "charles i". A one-word name
    // never qualifies.
    return blank != std::string::npos && SmallRoman(std::string_view(date.name).substr(blank + 1)) != 0;
}

}  // namespace

std::vector<std::string> ReadingFormsOf(const Reign& reign) {
    // Made for every line of Reigns.txt at start-up: room for every form at once, each text
    // folded once.
    std::vector<std::string> forms;
    // The most that can be pushed: the name, two per abbreviation and three per Latin genitive.
    forms.reserve(1 + 2 * reign.abbreviations.size() + 3 * reign.latin.size());
    forms.push_back(FoldRegnalText(reign.name));
    // The last word of the folded name is the Roman numeral, if SmallRoman accepts it. Otherwise
    // value is 0 and no numbered forms are added.
    const std::size_t blank = forms[0].rfind(' ');
    const std::string numeral = blank == std::string::npos ? std::string() : forms[0].substr(blank + 1);
    const int value = SmallRoman(numeral);
    for (const std::string& a : reign.abbreviations) {
        forms.push_back(FoldRegnalText(a));
        // Name "Charles I" with abbreviation "Car." adds "car" and "car i".
        if (value) forms.push_back(forms.back() + " " + numeral);
    }
    for (const std::string& l : reign.latin) {
        const std::string folded = FoldRegnalText(l);
        forms.push_back(folded);
        if (value) {
            forms.push_back(folded + " " + numeral);
            // The gender follows the folded genitive's ending: "caroli" adds "caroli i" and
            // "caroli primi", and "elizabethae" with II adds "elizabethae secundae".
            forms.push_back(folded + " " + LatinNumeralGenitive(value, folded.ends_with("ae")));
        }
    }
    return forms;
}

namespace {

bool ReadAs(const Reign& reign, std::string_view name) {
    // An exact comparison with the reign's stored folded forms, so name must already be folded the
    // same way as in FoldRegnalText.
    return std::find(reign.forms.begin(), reign.forms.end(), name) != reign.forms.end();
}

// "the 9th year of Charles I", "the year 1 & 2 of Philip and Mary".
std::string YearPhrase(const RegnalYear& y) {
    // A joint year is written with both figures; otherwise the ordinal is used, as in "the 9th
    // year of Charles I". Another reading adds its epoch day.
    std::string text = y.jointYear != 0
                           ? "the year " + std::to_string(y.year) + " & " + std::to_string(y.jointYear) + " of "
                           : "the " + OrdinalNumber(y.year) + " year of ";
    text += y.reign->name;
    if (y.otherReading) text += " counted from " + FormatRealmDay(DayNumberOf(y.reign->otherReading->epoch));
    return text;
}

std::string SpanText(DayNumber first, DayNumber last, bool open) {
    // An open span is written with its first day only; last is ignored.
    return open ? "from " + FormatRealmDay(first) : FormatRealmDay(first) + " to " + FormatRealmDay(last);
}

// One regnal year read, over every line of its reign in the region.
struct YearRead {
    RegnalYear year;                       // the first line's
    std::vector<RegnalSpan> spans;         // merged, ascending
    bool open = false;                     // the last span runs on (a reigning sovereign)
    std::vector<const Reign*> lines;       // the reign's lines in the region
};

// Compares reign names rather than pointers, so the same reign listed on two lines (two realms of
// the region) collects into one YearRead.
bool SameYear(const RegnalYear& a, const RegnalYear& b) {
    return a.reign->name == b.reign->name && a.year == b.year && a.jointYear == b.jointYear &&
           a.otherReading == b.otherReading;
}

// With a region, the day must fall in a Julian or Gregorian reckoning of the region's local date
// and show d and m there; local is filled for the reading. Without a region, local is left as it
// was, and the day is taken as Julian before kFirstBritishGregorianDay and Gregorian from it.
bool DateShows(const CRegion* region, DayNumber day, int d, int m, std::span<const CEra> eras,
               std::span<const CYearStyle> styles, LocalDate& local) {
    const double jd = MidnightOf(day);
    if (region) {
        local = ComputeLocalDate(*region, CurrentDayAt(jd), eras, styles);
        return (local.reckoning == LocalReckoning::Julian || local.reckoning == LocalReckoning::Gregorian) &&
               local.day == d && local.month == m;
    }
    const CalendarDate c = day >= kFirstBritishGregorianDay ? JDToGregorian(jd) : JDToJulian(jd);
    return c.day == d && c.month == m;
}

}  // namespace

// Parsing comes before reigns() is called, so a text with no regnal form never loads the table. An
// empty source also gives nothing.
std::optional<WrittenDateLookup> TryRegnalDate(const ReignTableSource& reigns, std::span<const CRegion> regions,
                                               std::string_view regionName, std::string_view text,
                                               std::span<const CEra> eras, std::span<const CYearStyle> styles,
                                               std::span<const std::string, 12> monthNames,
                                               std::vector<std::string>* regnal) {
    const std::optional<RegnalDateText> parsed = ParseRegnalDate(text, monthNames);
    if (!parsed || !reigns) return std::nullopt;
    const ReignTable& table = reigns();
    // With an empty table, NamesAnySovereign would be false, so only texts that look regnal by
    // themselves get an explanation; everything else falls through to nothing.
    if (table.Empty() && LooksLikeASovereign(*parsed, text)) {
        // No table to tell a sovereign from other words: a text of the regnal form that ends in
        // a sovereign's numeral, or reads "anno ..." or "1 & 2 ...", is told why.
        WrittenDateLookup lookup;
        lookup.problem = WrittenDateProblem::InvalidDate;
        lookup.explanation = "\"" + std::string(text) + "\" is read as a regnal date, but the reigns are not loaded: " +
                             std::string(kReignsNotLoaded) + ".";
        return lookup;
    }
    // Any realm counts, so a sovereign of another region still yields a lookup, and FindRegnalDate
    // explains the mismatch.
    if (!NamesAnySovereign(table, parsed->name)) return std::nullopt;
    // The table's regions are then matched by the transitions file's own spelling. An unknown
    // region passes regionName unchanged with no region, so DateShows uses the Julian and
    // Gregorian fallback.
    const auto index = FindRegionIgnoringCase(regions, regionName);
    const CRegion* region = index ? &regions[*index] : nullptr;
    const std::string_view name = region ? std::string_view(region->m_name) : regionName;
    return FindRegnalDate(table, region, name, *parsed, text, eras, styles, monthNames, regnal);
}

bool NamesAnySovereign(const ReignTable& table, std::string_view name) {
    // Searches every reign of the table, whatever its realm.
    return std::any_of(table.reigns.begin(), table.reigns.end(), [&](const Reign& r) { return ReadAs(r, name); });
}

std::string FoldRegnalText(std::string_view text) {
    std::string out;
    bool blank = true;  // no blank at the start
    const auto add = [&](char c) {
        if (c == ' ') {
            if (!blank) out += ' ';
            blank = true;
        } else {
            out += c;
            blank = false;
        }
    };
    for (char c : text) {
        if (c >= 'A' && c <= 'Z') {
            add(static_cast<char>(c - 'A' + 'a'));
        } else if (c == '&') {
            // "1&2" becomes "1 and 2", the same as "1 & 2" and "1 and 2".
            add(' '), add('a'), add('n'), add('d'), add(' ');
        } else if (c == '.' || c == ',' || c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            add(' ');
        } else {
            // Other characters, including digits, lower case and non-ASCII bytes, pass through
            // unchanged.
            add(c);
        }
    }
    if (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

std::optional<RegnalDateText> ParseRegnalDate(std::string_view text, std::span<const std::string, 12> monthNames) {
    // Longer texts are refused before folding.
    if (text.size() > 200) return std::nullopt;  // no regnal date is longer
    const std::vector<std::string> tokens = Tokens(FoldRegnalText(text));
    // With a day and month first when they read so and the rest is a regnal year; else the
    // whole text ("1 Mar." is the first year of Mary, not the first of March).
    if (tokens.size() >= 3) {
        // The day is limited to 1..31 here; whether the month holds it is checked later, in
        // FindRegnalDate.
        const auto day = SmallNumber(tokens[0], 31);
        const auto month = day ? ParseMonth(tokens[1], monthNames) : std::nullopt;
        if (day && month) {
            // When the rest fails, the whole text is tried: "1 mar i" gives no regnal part after
            // "1 mar", so it is read as year 1 of "mar i".
            if (auto r = ParseRegnalPart(tokens, 2)) {
                r->day = day;
                r->month = month;
                return r;
            }
        }
    }
    return ParseRegnalPart(tokens, 0);
}

std::vector<RegnalSpan> RegnalDateSpans(const ReignTable& table, std::string_view regionName,
                                        const RegnalDateText& date) {
    std::vector<RegnalSpan> spans;
    for (const Reign* reign : ReignsOfRegion(table, regionName)) {
        // A joint date matches only reigns with joint years, and a single date only reigns without
        // them.
        if (!ReadAs(*reign, date.name) || (date.jointYear != 0) != reign->jointYears.has_value()) continue;
        std::vector<RegnalYear> readings = {{reign, date.year, date.jointYear, false}};
        // Another reading of the count is tried only for single-year dates.
        if (reign->otherReading && date.jointYear == 0) readings.push_back({reign, date.year, 0, true});
        for (const RegnalYear& y : readings)
            if (const auto span = RegnalYearSpan(y)) spans.push_back(*span);
    }
    // Sorted by first day, spans are merged when they overlap or touch: [100, 200] and [201, 300]
    // give [100, 300].
    std::sort(spans.begin(), spans.end(), [](const RegnalSpan& a, const RegnalSpan& b) { return a.first < b.first; });
    std::vector<RegnalSpan> merged;
    for (const RegnalSpan& s : spans) {
        if (!merged.empty() && s.first <= merged.back().last + 1)
            merged.back().last = std::max(merged.back().last, s.last);
        else
            merged.push_back(s);
    }
    return merged;
}

WrittenDateLookup FindRegnalDate(const ReignTable& table, const CRegion* region, std::string_view regionName,
                                 const RegnalDateText& date, std::string_view input, std::span<const CEra> eras,
                                 std::span<const CYearStyle> styles, std::span<const std::string, 12> monthNames,
                                 std::vector<std::string>* regnal) {
    WrittenDateLookup lookup;
    lookup.problem = WrittenDateProblem::InvalidDate;
    const std::string quoted = "\"" + std::string(input) + "\"";
    // The region must appear in the table; if it does not, the explanation lists every region it
    // has, or "no region".
    if (!RealmsOfRegion(table, regionName)) {
        std::string known;
        for (const RegionRealms& r : table.regions) known += (known.empty() ? "" : ", ") + r.region;
        lookup.explanation = quoted + ": regnal years are known for " + (known.empty() ? "no region" : known) +
                             ", not for " + std::string(regionName) + ".";
        return lookup;
    }

    // The years read, each over all the lines of its reign in the region.
    std::vector<YearRead> years;
    std::string jointProblem;
    for (const Reign* reign : ReignsOfRegion(table, regionName)) {
        if (!ReadAs(*reign, date.name)) continue;
        // The joint-form mismatch is remembered, the last one seen winning, and reported only if
        // no reign matched at all.
        if ((date.jointYear != 0) != reign->jointYears.has_value()) {
            jointProblem = reign->jointYears ? "the years of " + reign->name + " are written with two numbers, as \"1 & 2 " +
                                                   reign->name + "\""
                                             : "the years of " + reign->name + " are written with one number";
            continue;
        }
        // Each reading is one regnal year: the main count and, for a single year, the other
        // reading of the reign.
        std::vector<RegnalYear> readings = {{reign, date.year, date.jointYear, false}};
        if (reign->otherReading && date.jointYear == 0) readings.push_back({reign, date.year, 0, true});
        for (const RegnalYear& y : readings) {
            auto it = std::find_if(years.begin(), years.end(), [&](const YearRead& r) { return SameYear(r.year, y); });
            // A new YearRead is created the first time a year is seen; later lines of the same
            // reign join it through SameYear.
            if (it == years.end()) it = years.insert(years.end(), YearRead{y, {}, false, {}});
            it->lines.push_back(reign);
            if (const auto span = RegnalYearSpan(y)) {
                // Each new span is merged into the previous one when they overlap or touch;
                // otherwise it is appended.
                if (!it->spans.empty() && span->first <= it->spans.back().last + 1)
                    it->spans.back().last = std::max(it->spans.back().last, span->last);
                else
                    it->spans.push_back(*span);
                // Open follows the last line that gave a span.
                it->open = reign->reigning;
            }
        }
    }
    // No reign of the region is written so. The joint-form message takes precedence when one was
    // recorded.
    if (years.empty()) {
        lookup.explanation = quoted + ": " +
                             (jointProblem.empty() ? "no sovereign whose regnal years " + std::string(regionName) +
                                                         " counted is written so"
                                                   : jointProblem) +
                             ".";
        return lookup;
    }

    // No reign has reached its 100th year: a larger number is the sovereign's, not a day's.
    if (date.year > kLongestRegnalCount || date.jointYear > kLongestRegnalCount) {
        const RegnalYear& y = years.front().year;
        lookup.explanation = quoted + ": " + y.reign->name + " had no " +
                             OrdinalNumber(std::max(date.year, date.jointYear)) + " year.";
        return lookup;
    }

    std::vector<std::string> sentences;
    for (const YearRead& y : years) {
        // No span means RegnalYearSpan found the year outside the period. The sentence gives the
        // year's nominal start and every period of the reign's lines.
        if (y.spans.empty()) {
            // The year lies outside every period of the reign.
            std::string periods;
            for (const Reign* line : y.lines) {
                if (!periods.empty()) periods += " and ";
                periods += SpanText(line->first, line->last, line->reigning);
            }
            const RegnalCount& count = y.year.otherReading ? *y.year.reign->otherReading : y.year.reign->years;
            const DayNumber start = RegnalYearStart(count, y.year.year);
            sentences.push_back(YearPhrase(y.year) + " (from " + FormatRealmDay(start) + ") falls outside the reign (" +
                                periods + ")");
            continue;
        }
        std::string spans;
        for (std::size_t i = 0; i < y.spans.size(); ++i) {
            if (i > 0) spans += " and ";
            spans += SpanText(y.spans[i].first, y.spans[i].last, false);
        }
        const std::string ran = y.open ? " runs " : " ran ";
        // With no day, only the spans are described; no reading is made, and the problem ends as
        // None.
        if (!date.day) {
            sentences.push_back(YearPhrase(y.year) + ran + "from " + spans);
            continue;
        }
        bool found = false;
        for (const RegnalSpan& span : y.spans) {
            // Candidate calendar years run from one before the span's first Julian year to one
            // after its last, and not below 1. Both the Julian and the Gregorian day of the date
            // are tried each year whenever the month holds it, for example 29 February 1700 exists
            // only in Julian.
            const int firstYear = JDToJulian(MidnightOf(span.first)).year;
            const int lastYear = JDToJulian(MidnightOf(span.last)).year;
            std::vector<DayNumber> candidates;
            for (int yr = std::max(firstYear - 1, 1); yr <= lastYear + 1; ++yr) {  // years AD only
                if (*date.day <= JulianMonthLength(*date.month, yr))
                    candidates.push_back(JulianDayNumber(*date.day, *date.month, yr));
                if (*date.day <= GregorianMonthLength(*date.month, yr))
                    candidates.push_back(GregorianDayNumber(*date.day, *date.month, yr));
            }
            for (DayNumber day : candidates) {
                // Candidates outside the span are dropped, as are days on which the region's own
                // row did not show this day and month.
                if (day < span.first || day > span.last) continue;
                LocalDate local;
                if (!DateShows(region, day, *date.day, *date.month, eras, styles, local)) continue;
                const double jd = MidnightOf(day);
                // The same day reached through another regnal year or line is kept once.
                const bool seen = std::any_of(lookup.readings.begin(), lookup.readings.end(),
                                              [&](const Reading& r) { return r.jd == jd; });
                if (seen) continue;
                lookup.readings.push_back({jd, local});
                // regnal grows in step with readings, index for index, which the sort below relies
                // on.
                if (regnal) regnal->push_back(FormatRegnalYear(y.year));
                found = true;
            }
        }
        // Spans existed but none held the date, as when a day and month fall in no day the region
        // showed so.
        if (!found) {
            sentences.push_back(YearPhrase(y.year) + ran + "from " + spans +
                                ", which holds no " + std::to_string(*date.day) + " " +
                                monthNames[static_cast<std::size_t>(*date.month - 1)]);
        }
    }
    // Ascending by day, the regnal texts kept beside their readings.
    std::vector<std::size_t> order(lookup.readings.size());
    // The indices are sorted rather than the readings, so the same permutation can be applied to
    // regnal and the texts stay beside their readings.
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return lookup.readings[a].jd < lookup.readings[b].jd; });
    std::vector<Reading> sorted;
    std::vector<std::string> texts;
    for (std::size_t i : order) {
        sorted.push_back(lookup.readings[i]);
        if (regnal) texts.push_back((*regnal)[i]);
    }
    lookup.readings = std::move(sorted);
    if (regnal) *regnal = std::move(texts);

    // Any reading makes the lookup a success; the sentences about other years are dropped.
    if (!lookup.readings.empty()) {
        lookup.problem = WrittenDateProblem::None;
        return lookup;
    }
    // With no readings, a given day and month is NotWrittenThen; without them, the sentences are
    // the answer and the problem is None. Sentences are joined by semicolons.
    lookup.problem = date.day ? WrittenDateProblem::NotWrittenThen : WrittenDateProblem::None;
    std::string text = quoted + ": ";
    for (std::size_t i = 0; i < sentences.size(); ++i) text += (i > 0 ? "; " : "") + sentences[i];
    lookup.explanation = text + ".";
    return lookup;
}

}  // namespace chronel
