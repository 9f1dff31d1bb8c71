/*
 * Parses a feast phrase's text into a year, a weekday with its relation, the feast words, and the
 * keys those words may be found by, without consulting any catalogue. Words are kept both as
 * written and folded. Take and TakeAny match fixed word sequences against the folded forms and
 * advance one shared position, so parsing is a chain of optional prefixes. The year comes off the
 * end first. Then come "on" and "the", then an octave, vigil or weekday form with its relation
 * word, and the rest is the feast. FeastKeys expands the feast words into search forms, most
 * literal first, for ReadFeastPhrase to try in order. Refusals carry a sentence and whether the
 * text looked like a phrase.
 */
#include "history/core/feasts/feast_phrase.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <initializer_list>
#include <utility>

#include "calendar/calendar_names.h"
#include "history/core/written_dates/written_date_text.h"
#include "platform/core/ascii_case.h"
#include "platform/core/edit_distance.h"
#include "platform/core/trim_space.h"

namespace chronel {
namespace {

// Lower case (ASCII; the bytes of other letters as they are), without trailing full stops and
// commas: the form words are compared in.
std::string Folded(std::string_view word) {
    std::string s;
    // Each byte is lowered on its own. The punctuation stripped also includes semicolons and
    // colons: "Martini," becomes "martini", and "a.d." becomes "a.d", the form TakeYear looks for.
    for (char ch : word) s += AsciiLower(ch);
    while (!s.empty() && (s.back() == '.' || s.back() == ',' || s.back() == ';' || s.back() == ':')) s.pop_back();
    return s;
}

struct Words {
    // original and folded are parallel, index k naming one word in both; TakeYear pops them
    // together to keep that so.
    std::vector<std::string_view> original;
    std::vector<std::string> folded;
    std::size_t size() const { return original.size(); }
};

Words Split(std::string_view text) {
    Words w;
    w.original = SplitWords(text);
    for (std::string_view word : w.original) w.folded.push_back(Folded(word));
    return w;
}

// Whether the words from position i begin with pattern; advances i past it when they do.
bool Take(const Words& w, std::size_t& i, std::initializer_list<std::string_view> pattern) {
    // A pattern longer than the remaining words fails without reading past the end. On failure i
    // is left where it was.
    if (i + pattern.size() > w.size()) return false;
    std::size_t k = i;
    for (std::string_view p : pattern) {
        if (w.folded[k] != p) return false;
        ++k;
    }
    i = k;
    return true;
}

bool TakeAny(const Words& w, std::size_t& i, std::initializer_list<std::initializer_list<std::string_view>> patterns) {
    // Patterns are tried in order and the first match wins, so longer forms must come before their
    // prefixes, as "the feast of" does before "the".
    for (const auto& p : patterns) {
        if (Take(w, i, p)) return true;
    }
    return false;
}

// The German weekdays, and the two English and German names the refusal suggests from.
struct NamedDay {
    std::string_view name;
    int weekday;
};
// Weekdays are numbered 0 (Sunday) to 6 (Saturday); spelling variants map to the same number.
constexpr NamedDay kGermanDays[] = {{"sonntag", 0},    {"montag", 1},  {"dienstag", 2}, {"mittwoch", 3},
                                    {"donnerstag", 4}, {"freitag", 5}, {"samstag", 6},  {"sonnabend", 6},
                                    {"sontag", 0},     {"mitwoch", 3}};
constexpr NamedDay kLatinDays[] = {{"dominica", 0}, {"dominico", 0}, {"sabbato", 6}, {"sabbatum", 6}, {"sabbati", 6}};
// Latin ferial days: feria secunda (Monday) .. feria sexta (Friday).
constexpr std::string_view kFeriaOrdinals[] = {"", "", "secunda", "tertia", "quarta", "quinta", "sexta"};
constexpr std::string_view kFeriaNumerals[] = {"", "", "ii", "iii", "iv", "v", "vi"};

// Feria n is weekday n-1. Example: "quarta", "iv" or "4" gives 3, Wednesday. The loop starts at 2,
// so the empty entries are never compared.
std::optional<int> FeriaDay(std::string_view folded) {
    for (int n = 2; n <= 6; ++n) {
        if (folded == kFeriaOrdinals[n] || folded == kFeriaNumerals[n] || folded == std::to_string(n)) return n - 1;
    }
    return std::nullopt;
}

// Words that only link a weekday to its feast: a misspelt weekday stands before one of them.
bool IsRelationWord(std::string_view folded) {
    static constexpr std::string_view kWords[] = {"after", "before", "post", "ante", "nach", "vor", "next", "proximo", "proxima"};
    return std::find(std::begin(kWords), std::end(kWords), folded) != std::end(kWords);
}

// The year at the end: a year as a written date takes it, after an optional "anno".
std::optional<WrittenDate> TakeYear(Words& w) {
    // A text of one word is never split into feast and year, so at least one word remains for the
    // feast.
    if (w.size() < 2) return std::nullopt;
    const std::string_view last = w.original.back();
    // Only a last word beginning with a digit or minus sign is tried as a year.
    if (last.empty() || !(std::isdigit(static_cast<unsigned char>(last.front())) || last.front() == '-')) return std::nullopt;
    static const std::array<std::string, 12> kNumbers = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"};
    // The written-date parser reads the word with day and month fixed at 1 and months named by
    // number, so the year forms accepted here are the ones it accepts.
    const WrittenDateParse parsed = ParseWrittenFields("1", "1", last, "", {}, kNumbers);
    if (!parsed.date) return std::nullopt;
    w.original.pop_back();
    w.folded.pop_back();
    // A preceding "anno", "a.d" or "ao" is dropped too, but only while a word would still remain.
    if (w.size() >= 2 && (w.folded.back() == "anno" || w.folded.back() == "a.d" || w.folded.back() == "ao")) {
        w.original.pop_back();
        w.folded.pop_back();
    }
    return parsed.date;
}

void AddKey(std::vector<std::string>& keys, std::string key) {
    while (!key.empty() && IsSpace(key.back())) key.pop_back();
    while (!key.empty() && (key.back() == ',' || key.back() == '.')) key.pop_back();
    // Empty and repeated keys are ignored, so keys keep the order they were first added in.
    if (key.empty() || std::find(keys.begin(), keys.end(), key) != keys.end()) return;
    keys.push_back(std::move(key));
}

// Rejoins the words as written, with single spaces.
std::string Join(const Words& w, std::size_t from, std::size_t to) {
    std::string s;
    for (std::size_t k = from; k < to; ++k) {
        if (!s.empty()) s += ' ';
        s += w.original[k];
    }
    return s;
}

bool EndsWith(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

// The texts the feast may be found by: as written, then without "the feast of", "festum",
// "in festo", then without "day"/"'s day"/"tag", then without "St"/"Saint"/"Sankt".
std::vector<std::string> FeastKeys(const Words& w, std::size_t from) {
    std::vector<std::string> keys;
    // The whole feast text as written is always the first key.
    AddKey(keys, Join(w, from, w.size()));
    std::size_t i = from;
    TakeAny(w, i, {{"the", "feast", "of"}, {"feast", "of"}, {"the", "day", "of"}, {"day", "of"}, {"in", "festo"},
                   {"festum"}, {"festo"}, {"festi"}, {"fest"}, {"am", "tag"}, {"tag"}, {"am"}, {"the"}});
    TakeAny(w, i, {{"the"}, {"des"}, {"der"}, {"dem"}, {"den"}, {"beati"}, {"beatae"}});
    // When only introductory words such as "the feast of" remain, the as-written key is the only
    // one.
    if (i >= w.size()) return keys;
    std::size_t end = w.size();
    AddKey(keys, Join(w, i, end));
    // "in festo Corporis Christi": the feast's Latin name is "Festum Corporis Christi".
    if (i > from) AddKey(keys, "festum " + Join(w, i, end));
    // "St Martin's day", "Martin's Day", "Martini Tag": the day word off.
    if (end - i >= 2 && (w.folded[end - 1] == "day" || w.folded[end - 1] == "tag")) {
        --end;
        AddKey(keys, Join(w, i, end));
    }
    std::string tail = Join(w, i, end);
    // One possessive ending is stripped, the first that matches.
    for (std::string_view s : {"'s", "\u2019s", "s'"}) {
        if (EndsWith(tail, s) && tail.size() > s.size()) {
            AddKey(keys, tail.substr(0, tail.size() - s.size()));
            break;
        }
    }
    // "the feast of St Martin": the saint's day under its usual English name.
    if (w.folded[end - 1] != "day" && !EndsWith(tail, "'s")) AddKey(keys, tail + "'s day");
    std::size_t j = i;
    // Example "St Martin's day": after the day word goes, the keys gain "St Martin's", "St
    // Martin", "Martin's" and "Martin".
    if (TakeAny(w, j, {{"st"}, {"saint"}, {"sankt"}, {"s"}, {"sancti"}, {"sanctae"}, {"sancte"}, {"san"}}) && j < end) {
        const std::string bare = Join(w, j, end);
        AddKey(keys, bare);
        for (std::string_view s : {"'s", "\u2019s"}) {
            if (EndsWith(bare, s) && bare.size() > s.size()) AddKey(keys, bare.substr(0, bare.size() - s.size()));
        }
    }
    // Latin takes the feast's name in the genitive or accusative after "festum", "post",
    // "in vigilia" ("Nativitatis Domini", "Epiphaniam"): the first word also in the nominative.
    const std::size_t literal = keys.size();
    for (std::size_t k = 0; k < literal; ++k) {
        const std::string key = keys[k];
        const std::size_t blank = key.find(' ');
        const std::string first = key.substr(0, blank);
        const std::string rest = blank == std::string::npos ? std::string() : key.substr(blank);
        static constexpr std::pair<std::string_view, std::string_view> kEndings[] = {
            {"tatis", "tas"}, {"tatem", "tas"}, {"ae", "a"}, {"am", "a"}, {"um", "us"}, {"i", "us"}, {"is", "es"}};
        for (const auto& [oblique, nominative] : kEndings) {
            // Endings are matched on the folded first word, but the replacement keeps the stem as
            // written. Example: "Nativitatis Domini" adds "Nativitas Domini", and "Martini" adds
            // "Martinus". The first matching ending wins, so "tatis" is tried before "is".
            if (first.size() > oblique.size() + 2 && EndsWith(Folded(first), oblique)) {
                AddKey(keys, first.substr(0, first.size() - oblique.size()) + std::string(nominative) + rest);
                break;
            }
        }
    }
    return keys;
}

// A parse result with no phrase, only the sentence.
FeastPhraseParse Refuse(std::string error, bool looksLikePhrase) {
    FeastPhraseParse r;
    r.error = std::move(error);
    r.looksLikePhrase = looksLikePhrase;
    return r;
}


}  // namespace

// Example: {"A", "B", "C"} gives "A, B or C"; two names give "A or B"; one name stands alone.
std::string ListOr(const std::vector<std::string>& names) {
    std::string s;
    for (std::size_t k = 0; k < names.size(); ++k) {
        if (k > 0) s += k + 1 == names.size() ? " or " : ", ";
        s += names[k];
    }
    return s;
}

std::optional<int> ParseAnyWeekday(std::string_view word) {
    // English names come first through ParseWeekday; then the folded word is checked against the
    // German and Latin lists.
    if (const auto english = ParseWeekday(word)) return english;
    const std::string f = Folded(word);
    for (const NamedDay& d : kGermanDays) {
        if (f == d.name) return d.weekday;
    }
    for (const NamedDay& d : kLatinDays) {
        if (f == d.name) return d.weekday;
    }
    return std::nullopt;
}

std::vector<std::string> CloseWeekdayNames(std::string_view word) {
    std::vector<std::string> close;
    const std::string f = Folded(word);
    // Words of fewer than three or more than 24 characters get no suggestions. Every English or
    // German name within two edits is offered, in list order.
    if (f.size() < 3 || f.size() > 24) return close;
    for (std::string_view name : g_dayNames) {
        if (EditDistance(f, AsciiLowered(name)) <= 2) close.emplace_back(name);
    }
    static constexpr std::string_view kGermanShown[] = {"Sonntag", "Montag", "Dienstag", "Mittwoch",
                                                       "Donnerstag", "Freitag", "Samstag", "Sonnabend"};
    for (std::string_view name : kGermanShown) {
        if (EditDistance(f, AsciiLowered(name)) <= 2) close.emplace_back(name);
    }
    return close;
}

FeastPhraseParse ParseFeastPhrase(std::string_view text) {
    Words w = Split(text);
    // No words at all, and not counted as looking like a phrase.
    if (w.size() == 0) return Refuse("The date is empty.", false);
    // Too many words for any phrase: refused before any work that grows with them.
    if (w.size() > 40) return Refuse("\"" + std::string(text.substr(0, 60)) + "...\" is too long for a date.", false);
    FeastPhrase phrase;
    // The year is taken before anything else, so a trailing year never becomes part of the feast
    // text.
    phrase.year = TakeYear(w);

    std::size_t i = 0;
    TakeAny(w, i, {{"on"}, {"upon"}});
    TakeAny(w, i, {{"the"}});
    bool phraseWord = false;
    // Set only on the weekday branch, and set there even when no weekday turns out to be read.
    std::optional<std::size_t> weekdayStart;  // where a weekday naming the feast itself begins
    if (TakeAny(w, i, {{"within", "the", "octave", "of"}, {"within", "octave", "of"}, {"infra", "octavam"},
                       {"infra", "octavas"}, {"innerhalb", "der", "oktav"}, {"innerhalb", "der", "octav"},
                       {"innerhalb", "der", "oktave"}})) {
        phrase.relation = FeastRelation::WithinOctave;
        phraseWord = true;
    } else if (TakeAny(w, i, {{"vigil", "of"}, {"eve", "of"}, {"in", "vigilia"}, {"vigilia"}, {"am", "vorabend"},
                              {"vorabend"}, {"am", "abend", "vor"}, {"abend", "vor"}})) {
        phrase.relation = FeastRelation::Vigil;
        phraseWord = true;
    } else if (TakeAny(w, i, {{"octave", "of"}, {"in", "octava"}, {"in", "octavis"}, {"octava"}, {"in", "der", "oktav"},
                              {"oktav"}, {"octav"}, {"oktave"}, {"oktavtag"}})) {
        phrase.relation = FeastRelation::Octave;
        phraseWord = true;
    } else {
        std::optional<int> weekday;
        weekdayStart = i;
        std::size_t j = i;
        if (j < w.size() && w.folded[j] == "feria") {
            // "feria" without a following day word is refused, but still counted as looking like a
            // phrase.
            if (j + 1 >= w.size() || !FeriaDay(w.folded[j + 1]))
                return Refuse("\"feria\" is followed by secunda, tertia, quarta, quinta or sexta (Monday to Friday).", true);
            weekday = FeriaDay(w.folded[j + 1]);
            j += 2;
        } else if (j + 1 < w.size() && w.folded[j] == "die" && ParseAnyWeekday(w.folded[j + 1])) {
            weekday = ParseAnyWeekday(w.folded[j + 1]);  // "die dominica"
            j += 2;
        } else if (j < w.size()) {
            weekday = ParseAnyWeekday(w.folded[j]);
            if (weekday) ++j;
        }
        if (weekday) {
            phraseWord = true;
            phrase.weekday = weekday;
            i = j;
            // When neither list matches, the relation keeps its initial value and the weekday is
            // later checked against the feast day itself.
            if (TakeAny(w, i, {{"next", "after"}, {"after"}, {"post"}, {"proximo", "post"}, {"proxima", "post"},
                               {"proxime", "post"}, {"proximum", "post"}, {"nach"}, {"nächst", "nach"},
                               {"naechst", "nach"}, {"nechst", "nach"}, {"nächsten", "nach"}, {"zunächst", "nach"}})) {
                phrase.relation = FeastRelation::WeekdayAfter;
            } else if (TakeAny(w, i, {{"next", "before"}, {"before"}, {"ante"}, {"proximo", "ante"}, {"proxima", "ante"},
                                      {"proxime", "ante"}, {"proximum", "ante"}, {"vor"}, {"nächst", "vor"},
                                      {"naechst", "vor"}, {"nechst", "vor"}, {"nächsten", "vor"}, {"zunächst", "vor"}})) {
                phrase.relation = FeastRelation::WeekdayBefore;
            }
            TakeAny(w, i, {{"the"}});
        } else if (i + 1 < w.size() && IsRelationWord(w.folded[i + 1])) {
            const std::vector<std::string> close = CloseWeekdayNames(w.original[i]);
            std::string s = "\"" + std::string(w.original[i]) + "\" is no weekday the reader knows";
            if (!close.empty()) s += " (did you mean " + ListOr(close) + "?)";
            return Refuse(s + ".", true);
        }
    }
    // Nothing is left for the feast, as in "Wednesday after 1619" once the year is taken.
    if (i >= w.size()) return Refuse("\"" + std::string(text) + "\" names no feast.", phraseWord);
    phrase.feastText = Join(w, i, w.size());
    phrase.feastKeys = FeastKeys(w, i);
    // A weekday with no relation word may itself begin the feast's name, as in "Dominica in
    // albis". Keys read from the weekday onward go first, then the keys without it, with repeats
    // removed by AddKey.
    if (phrase.weekday && phrase.relation == FeastRelation::On && weekdayStart) {
        // "Dominica in albis", "Dominica Invocavit": the whole may be the feast's own name.
        std::vector<std::string> keys = FeastKeys(w, *weekdayStart);
        keys.insert(keys.end(), phrase.feastKeys.begin(), phrase.feastKeys.end());
        phrase.feastKeys.clear();
        for (std::string& k : keys) AddKey(phrase.feastKeys, std::move(k));
    }
    FeastPhraseParse r;
    r.phrase = std::move(phrase);
    r.looksLikePhrase = phraseWord;
    return r;
}

}  // namespace chronel
