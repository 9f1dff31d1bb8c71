#pragma once
// Dating by the church year as medieval and early modern documents do: "Wednesday after
// Martinmas 1619", "Mittwoch nach Martini 1619", "feria quarta post festum Martini 1619",
// "in vigilia Nativitatis", "octave of Epiphany", "Laetare 1540", "Sunday Laetare 1540".
// This file reads the words; feast_date.h finds the days.
//
// The forms (Grotefend, Taschenbuch der Zeitrechnung, "Erklärung der Datierungsformen"):
//   [on] [the] FEAST [YEAR]                         the feast day itself
//   WEEKDAY FEAST [YEAR]                            the feast, named with its weekday (a named
//                                                   Sunday: "Sunday Laetare", "Dominica Invocavit")
//   WEEKDAY after|before FEAST [YEAR]               the first such weekday after (before) it
//   vigil/eve of FEAST, in vigilia FEAST            the day before
//   octave of FEAST, in octava FEAST                the eighth day counting both ends: feast + 7
//   within the octave of FEAST, infra octavam FEAST the six days between
// with the words in English, Latin and German:
//   after:  after, next after, post, proximo post, proxima post, nach, nächst nach, nechst nach
//   before: before, next before, ante, proximo ante, proxima ante, vor, nächst vor
//   weekdays: English names (and three-letter abbreviations); Sonntag, Montag, Dienstag,
//   Mittwoch, Donnerstag, Freitag, Samstag/Sonnabend; dominica, feria secunda (II) .. feria
//   sexta (VI), sabbato/sabbatum.
//   vigil: vigil of, the eve of, eve of, in vigilia, vigilia, Vorabend, am Abend vor
//   octave: octave of, in octava, octava, Oktav, Octav, Oktavtag
//   within the octave: within the octave of, infra octavam, innerhalb der Oktav
// FEAST is the rest: it is looked up as written and then without the usual wrappers ("the
// feast of", "festum", "in festo", "St ... day", "...'s day", "...tag").
// YEAR is the last word when it is a year as ParseWrittenDate reads one ("1619", "1516/17").

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "history/core/written_dates/written_date.h"

namespace chronel {

enum class FeastRelation {
    On,            // the feast day (with weekday set: the feast must fall on that weekday)
    WeekdayAfter,  // the first `weekday` strictly after the feast day
    WeekdayBefore, // the last `weekday` strictly before it
    Vigil,         // the day before
    Octave,        // the feast + 7
    WithinOctave,  // feast + 1 .. feast + 6
};

struct FeastPhrase {
    FeastRelation relation = FeastRelation::On;
    std::optional<int> weekday;  // 0 = Sunday .. 6 = Saturday
    std::string feastText;       // the words naming the feast, as written
    // The texts to look the feast up by, the most literal first ("St Martin's day", "Martin").
    std::vector<std::string> feastKeys;
    // Year as the region wrote it; day and month unused. None: the phrase gives no year.
    std::optional<WrittenDate> year;
};

struct FeastPhraseParse {
    std::optional<FeastPhrase> phrase;
    std::string error;  // empty when phrase is set
    // The text has a word only a feast phrase has (a relation, a vigil or octave word, a
    // weekday first): its error is the one to show.
    bool looksLikePhrase = false;
};

// Reads the words of a phrase; the feast itself is not looked up here.
FeastPhraseParse ParseFeastPhrase(std::string_view text);

// 0 = Sunday .. 6 = Saturday from an English, German or Latin weekday of one word ("Mittwoch",
// "Wed", "dominica", "sabbato"); the two-word Latin "feria quarta" is read by ParseFeastPhrase.
std::optional<int> ParseAnyWeekday(std::string_view word);

// The weekday names the word may be a misspelling of (edit distance at most 2), English and
// German, for the sentence that refuses it; empty when none is close.
std::vector<std::string> CloseWeekdayNames(std::string_view word);

// "a", "a or b", "a, b or c": close names offered in a sentence.
std::string ListOr(const std::vector<std::string>& names);

}  // namespace chronel
