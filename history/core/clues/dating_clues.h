#pragma once
// Several clues of one dating at once ("Friday before mid-Lent, St Cuthbert's day, 20 March,
// 7 Henry VIII, 1517"): the days of a region on which every clue holds, and when none does,
// the days on which all but one hold, with the clue that fails.
//
// A clue is a test on a day (its day number, the region's local date that day) and, where it
// fixes the time, the spans of days outside which it never holds. Clues that recur without end
// (a weekday, "20 March", an indiction) only test; at least one clue must fix the time. The
// days searched are those that lie in all, or all but one, of the fixed clues' spans: exactly
// the days that can satisfy all clues or all but one. When only one clue fixes the time, the
// near misses are the days that fail one of the others (a day that fails the only clue that
// fixes the time could lie anywhere and is not looked for).
//
// Clue kinds read here (ParseClue): a weekday ("Friday", "Fri"); a date written in the region
// ("20 March 1516/17", as chronel convert reads it); a day and month without a year
// ("20 March"); a year of grace ("1517", "AD 1517", "anno domini 1517", "1516/17"); an
// indiction ("ind. XIV", "indiction 14", with "Bede" for the year from 24 September or "Roman"
// for the year from 25 December; by default the year from 1 September, the Greek or
// Constantinopolitan indiction). Other readers (feasts, regnal years) add kinds through
// ClueReader.

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/calendar_system.h"
#include "history/core/regions/eras.h"
#include "history/core/regions/local_date.h"
#include "history/core/regions/transition.h"
#include "history/core/regions/year_styles.h"

namespace chronel {

// The day a clue is tested on.
struct ClueDay {
    DayNumber day = 0;         // Julian Day Number of the civil day
    const CurrentDay& current;  // its Julian and Gregorian dates (midnight)
    const LocalDate& local;     // the region's local date that day
};

class DatingClue {
public:
    explicit DatingClue(std::string text) : m_text(std::move(text)) {}
    virtual ~DatingClue() = default;
    DatingClue(const DatingClue&) = delete;
    DatingClue& operator=(const DatingClue&) = delete;

    // The clue as the user wrote it (trimmed).
    const std::string& Text() const { return m_text; }
    // The spans (inclusive, ascending, disjoint) outside which the clue never holds; none when
    // the clue recurs without end.
    virtual std::optional<std::vector<DayNumberRange>> Spans() const = 0;
    virtual bool Holds(const ClueDay& day) const = 0;
    // True when the clue cannot hold on the day whatever the region wrote that day (a Thursday
    // for "Friday"; neither the Julian nor the Gregorian date is 20 March for "20 March"): lets
    // the search pass over most days without computing their local date. False when unsure.
    virtual bool SurelyFails(DayNumber day, const CurrentDay& current) const {
        (void)day;
        (void)current;
        return false;
    }
    // What the day was in this clue's terms, for a sentence about a clue that fails: "it was a
    // Thursday", "it lay in indiction V (from 1 September)".
    virtual std::string WhatTheDayWas(const ClueDay& day) const = 0;

private:
    std::string m_text;
};

// What the clue readers know of the region and the catalogues.
struct ClueContext {
    const CRegion& region;
    std::span<const CEra> eras;
    std::span<const CYearStyle> styles;
    std::span<const std::string, 12> monthNames;
};

struct ClueParse {
    std::unique_ptr<DatingClue> clue;
    std::string error;  // one sentence when clue is null
    // True when the reader recognised the text as its kind (so its error is the one to show),
    // even though it could not use it.
    bool recognised = false;
};

// A reader of one more kind of clue; returns an empty ClueParse (no clue, not recognised) for a
// text that is not of its kind.
using ClueReader = std::function<ClueParse(std::string_view text, const ClueContext& context)>;

// A clue read (recognised) or refused with a sentence, for the readers of each kind.
ClueParse AcceptedClue(std::unique_ptr<DatingClue> clue);
ClueParse RefusedClue(std::string error);

// A clue that holds on the given days alone (any order); whatTheDayWas says, for a day it
// fails on, what that day was in its terms.
std::unique_ptr<DatingClue> DaysClue(std::string text, std::vector<DayNumber> days,
                                     std::function<std::string(const ClueDay&)> whatTheDayWas);

// Reads one clue: the kinds above first, then the extra readers in order. An empty or unknown
// text gets a sentence naming it.
ClueParse ParseClue(std::string_view text, const ClueContext& context, std::span<const ClueReader> extraReaders = {});

// One day found: its day number and the region's local date that day.
struct ClueMatch {
    DayNumber day = 0;
    LocalDate local;
    std::optional<std::size_t> failingClue;  // index of the clue that fails (near misses only)
};

struct ClueLookup {
    std::vector<ClueMatch> readings;    // days on which every clue holds, ascending
    // When readings is empty: days on which all but one hold, those whose failing clue fails
    // on the fewest days first (the likeliest slip), then in day order; at most kMaxNearMisses.
    std::vector<ClueMatch> nearMisses;
    std::string problem;                // one or two sentences when readings is empty
};

// Most near misses kept (the problem sentence gives how many there were).
inline constexpr std::size_t kMaxNearMisses = 50;

// Most days searched; clues whose spans together cover more are refused with a sentence.
inline constexpr DayNumber kMaxClueSearchDays = 200000;

// The days of context.region on which the clues hold (see the top of this file).
ClueLookup ResolveClues(std::span<const std::unique_ptr<DatingClue>> clues, const ClueContext& context);

// Indiction (1..15) of a day whose date in the calendar then in force is date (January year,
// astronomical numbering: 1 BC = 0).
// The indiction year begins on startMonth/startDay of the year before (1 September: Greek;
// 24 September: Bede; 25 December: Roman); 1 January gives the January year's own indiction.
// AD 313 (January year) is indiction I: the cycle counted from 1 September 312.
int IndictionOf(const CalendarDate& date, int startMonth, int startDay);

}  // namespace chronel
