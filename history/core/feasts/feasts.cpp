#include "history/core/feasts/feasts.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "calendar/day_numbers.h"
#include "history/core/feasts/feast_reckoning.h"
#include "history/core/feasts/roman_date.h"

namespace chronel {
namespace {

const std::vector<std::size_t>& NoFeasts() {
    static const std::vector<std::size_t> none;
    return none;
}

std::size_t FixedSlot(int month, int day) { return static_cast<std::size_t>((month - 1) * 32 + day); }

bool ValidFixedSlot(int month, int day) { return month >= 1 && month <= 12 && day >= 1 && day <= 31; }

// The first day with the weekday after (not on) the day of month/day of the year.
std::optional<DayNumber> WeekdayAfter(FeastReckoning kind, int year, int month, int day, int weekday) {
    const std::optional<DayNumber> anchor = DayOfDate(kind, year, month, day);
    if (!anchor) return std::nullopt;
    const DayNumber next = *anchor + 1;
    return next + FloorRem(weekday - WeekdayOf(next), 7);
}

// Advent Sunday: the first Sunday after 26 November (27 November to 3 December).
std::optional<DayNumber> AdventSunday(FeastReckoning kind, int year) { return WeekdayAfter(kind, year, 11, 26, 0); }

// Whether a series member on day n exists in the year (feasts.h).
bool InsideSeries(const FeastRule& rule, DayNumber n, FeastReckoning kind, int year, std::optional<DayNumber> easter) {
    switch (rule.seriesEnd) {
        case FeastSeriesEnd::None: return true;
        case FeastSeriesEnd::AdventSunday: {
            const std::optional<DayNumber> advent = AdventSunday(kind, year);
            return advent && n < *advent;
        }
        case FeastSeriesEnd::Septuagesima: return easter && n < *easter - 63;
    }
    return false;
}

// The day of the feast in the year of the reckoning, regardless of whether the region kept
// that reckoning on it; none outside its validity or when the year has no such day.
std::optional<DayNumber> FeastDayIn(const Feast& feast, FeastReckoning kind, int year, std::string_view regionName) {
    if (kind == FeastReckoning::None || !feast.KeptIn(year)) return std::nullopt;
    const FeastRule& rule = feast.rule;
    const bool needsEaster = rule.anchor == FeastAnchor::Easter || rule.seriesEnd == FeastSeriesEnd::Septuagesima;
    std::optional<DayNumber> easter;
    if (needsEaster) easter = ComputusEaster(kind, year, regionName);
    std::optional<DayNumber> n;
    switch (rule.anchor) {
        case FeastAnchor::FixedDay: {
            const int shift = rule.leapDayLater && IsLeapYearOf(kind, year) ? 1 : 0;
            n = DayOfDate(kind, year, rule.month, rule.day + shift);
            break;
        }
        case FeastAnchor::Easter:
            if (easter.has_value()) n = easter.value() + rule.offset;
            break;
        case FeastAnchor::WeekdayAfter:
            n = WeekdayAfter(kind, year, rule.month, rule.day, rule.weekday);
            if (n) *n += rule.offset;
            break;
    }
    if (!n || !InsideSeries(rule, *n, kind, year, easter)) return std::nullopt;
    return n;
}

// The accent-free ASCII letters of a Unicode letter of Latin-1 Supplement (U+00C0..U+00FF),
// lower case; empty for the signs (×, ÷).
std::string_view FoldLatin1(std::uint32_t c) {
    static constexpr std::array<std::string_view, 64> kFold = {
        "a", "a", "a", "a", "a",  "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",   // C0-CF
        "d", "n", "o", "o", "o",  "o", "o",  "",  "o", "u", "u", "u", "u", "y", "th", "ss", // D0-DF
        "a", "a", "a", "a", "a",  "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",   // E0-EF
        "d", "n", "o", "o", "o",  "o", "o",  "",  "o", "u", "u", "u", "u", "y", "th", "y",  // F0-FF
    };
    return kFold[c - 0xC0];
}

// The word as a key word: the forms of "saint" as "st".
std::string_view KeyWord(std::string_view word) {
    static constexpr std::array<std::string_view, 16> kSaint = {
        "st",     "s",     "saint",  "sainte",  "ste",    "sankt",   "sanct",  "sancti",
        "sancta", "sancte", "sanctae", "sanctus", "sancto", "sanctum", "san",    "santa"};
    if (std::find(kSaint.begin(), kSaint.end(), word) != kSaint.end()) return "st";
    return word;
}

}  // namespace

std::size_t FeastCatalogue::AddFeast(Feast feast) {
    const std::size_t index = m_feasts.size();
    const FeastRule& rule = feast.rule;
    switch (rule.anchor) {
        case FeastAnchor::FixedDay:
            if (ValidFixedSlot(rule.month, rule.day)) m_fixed[FixedSlot(rule.month, rule.day)].push_back(index);
            break;
        case FeastAnchor::Easter: m_easter[rule.offset].push_back(index); break;
        case FeastAnchor::WeekdayAfter: m_weekdayAfter.push_back(index); break;
    }
    m_feasts.push_back(std::move(feast));
    // An index made, or shared with a copy that may make it from its own feasts, is made again
    // at the next lookup.
    if (m_names->made || m_names.use_count() > 1) m_names = std::make_shared<NameIndex>();
    return index;
}

const std::vector<std::size_t>& FeastCatalogue::FixedOn(int month, int day) const {
    if (!ValidFixedSlot(month, day)) return NoFeasts();
    return m_fixed[FixedSlot(month, day)];
}

const std::vector<std::size_t>& FeastCatalogue::EasterOffset(int offset) const {
    const auto it = m_easter.find(offset);
    return it == m_easter.end() ? NoFeasts() : it->second;
}

std::optional<std::size_t> FeastCatalogue::ByNameKey(const std::string& key) const {
    // Only reading a feast's name needs the index: made at the first lookup, not with the
    // catalogue (a day's feasts are found by date).
    const std::shared_ptr<NameIndex> index = m_names;
    std::call_once(index->once, [this, &index] {
        for (std::size_t f = 0; f < m_feasts.size(); ++f)
            for (const std::string& name : m_feasts[f].names) index->byKey.emplace(FeastNameKey(name), f);
        index->made = true;
    });
    const auto it = index->byKey.find(key);
    if (it == index->byKey.end()) return std::nullopt;
    return it->second;
}

namespace {

// What an ASCII byte is in a key: its letter or digit (upper case folded), kSkip for the
// apostrophe ("Martin's" and "Martins" alike), kSeparator for the rest.
constexpr char kSeparator = 0;
constexpr char kSkip = 1;
constexpr std::array<char, 128> kAsciiKey = [] {
    std::array<char, 128> table{};
    for (char c = '0'; c <= '9'; ++c) table[static_cast<std::size_t>(c)] = c;
    for (char c = 'a'; c <= 'z'; ++c) table[static_cast<std::size_t>(c)] = c;
    for (char c = 'A'; c <= 'Z'; ++c) table[static_cast<std::size_t>(c)] = static_cast<char>(c - 'A' + 'a');
    table[static_cast<std::size_t>('\'')] = kSkip;
    return table;
}();

// Calls emit(word) with each word of the name's key (FeastNameKey), in order: the letters and
// digits of the name folded one by one into the word being made, a finished word that is a
// form of "saint" given as "st". Reading Feasts.txt makes the key, or its hash, of every name
// of every line, which made this a good part of the start-up of "chronel day".
template <class Emit>
void ForEachKeyWord(std::string_view name, std::string& scratch, Emit&& emit) {
    // The word being made, written into scratch: every byte of the name gives at most one
    // character ("ae" comes from two bytes).
    if (scratch.size() < name.size() + 1) scratch.resize(name.size() + 1);
    char* const word = scratch.data();
    std::size_t wordLength = 0;
    const auto put = [&](char c) { word[wordLength++] = c; };
    const auto endWord = [&] {
        if (wordLength == 0) return;
        const std::string_view w(word, wordLength);
        emit(wordLength <= 7 && word[0] == 's' ? KeyWord(w) : w);
        wordLength = 0;
    };
    for (std::size_t i = 0; i < name.size();) {
        const auto byte = static_cast<unsigned char>(name[i]);
        if (byte < 0x80) {
            const char c = kAsciiKey[byte];
            if (c > kSkip) put(c);
            else if (c == kSeparator) endWord();
            ++i;
            continue;
        }
        // A UTF-8 sequence: its length from the lead byte; a stray byte stands alone.
        const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        std::uint32_t c = length == 2 ? byte & 0x1Fu : length == 3 ? byte & 0x0Fu : byte & 0x07u;
        bool whole = i + length <= name.size() && length > 1;
        for (std::size_t k = 1; whole && k < length; ++k) {
            const auto next = static_cast<unsigned char>(name[i + k]);
            if ((next & 0xC0) != 0x80) whole = false;
            c = (c << 6) | (next & 0x3Fu);
        }
        if (!whole) {
            endWord();
            ++i;
            continue;
        }
        i += length;
        if (c >= 0xC0 && c <= 0xFF) {
            const std::string_view letters = FoldLatin1(c);
            if (letters.empty()) endWord();
            for (const char letter : letters) put(letter);
        } else if (c == 0x0152 || c == 0x0153) {
            put('o');
            put('e');
        } else if (c == 0x2018 || c == 0x2019) {
            // typographic apostrophes: dropped like '\''
        } else {
            endWord();
        }
    }
    endWord();
}

}  // namespace

std::string FeastNameKey(std::string_view name) {
    std::string key, scratch;
    key.reserve(name.size() + 1);
    ForEachKeyWord(name, scratch, [&key](std::string_view w) {
        if (!key.empty()) key += ' ';
        key += w;
    });
    return key;
}

FeastNameHash HashFeastName(std::string_view name, std::string& scratch) {
    // FNV-1a (64 bits) of the key's bytes, the spaces between its words included.
    constexpr std::uint64_t kPrime = 0x100000001b3ull;
    FeastNameHash h{0xcbf29ce484222325ull, true};
    ForEachKeyWord(name, scratch, [&h](std::string_view w) {
        if (!h.empty) h.value = (h.value ^ static_cast<unsigned char>(' ')) * kPrime;
        h.empty = false;
        for (const char c : w) h.value = (h.value ^ static_cast<unsigned char>(c)) * kPrime;
    });
    return h;
}

std::optional<std::size_t> FindFeast(const FeastCatalogue& catalogue, std::string_view text) {
    return catalogue.ByNameKey(FeastNameKey(text));
}

std::vector<std::size_t> FeastsOfDay(const FeastCatalogue& catalogue, const CRegion& region, DayNumber day) {
    if (catalogue.empty()) return {};
    return FeastsOfDay(catalogue, region, day, ReckonDay(region, day));
}

std::vector<std::size_t> FeastsOfDay(const FeastCatalogue& catalogue, const CRegion& region, DayNumber day,
                                     const ReckonedDay& r) {
    std::vector<std::size_t> found;
    if (catalogue.empty() || r.kind == FeastReckoning::None) return found;
    const std::optional<DayNumber> easter = ComputusEaster(r.kind, r.year, region.m_name);
    const auto keep = [&](std::size_t i) {
        const Feast& f = catalogue[i];
        if (f.KeptIn(r.year) && InsideSeries(f.rule, day, r.kind, r.year, easter)) found.push_back(i);
    };

    const bool leap = IsLeapYearOf(r.kind, r.year);
    for (const std::size_t i : catalogue.FixedOn(r.month, r.day))
        if (!catalogue[i].rule.leapDayLater || !leap) keep(i);
    if (leap && r.month == 2)  // the feasts moved a day on by the bissextile day
        for (const std::size_t i : catalogue.FixedOn(2, r.day - 1))
            if (catalogue[i].rule.leapDayLater) keep(i);
    if (easter) {
        const DayNumber offset = day - *easter;
        if (offset >= -400 && offset <= 400)
            for (const std::size_t i : catalogue.EasterOffset(static_cast<int>(offset))) keep(i);
    }
    for (const std::size_t i : catalogue.WeekdayAfterFeasts()) {
        const Feast& f = catalogue[i];
        // Only a day of the rule's weekday (after its offset) can be the feast's.
        if (WeekdayOf(day - f.rule.offset) != f.rule.weekday) continue;
        if (FeastDayIn(f, r.kind, r.year, region.m_name) == day) found.push_back(i);
    }
    std::sort(found.begin(), found.end());
    return found;
}

std::vector<DayNumber> FeastDaysInYear(const FeastCatalogue& catalogue, std::size_t feastIndex, const CRegion& region,
                                       int yearFrom1Jan) {
    std::vector<DayNumber> days;
    if (feastIndex >= catalogue.size()) return days;
    for (const FeastReckoning kind : ReckoningsOf(region)) {
        const std::optional<DayNumber> n = FeastDayIn(catalogue[feastIndex], kind, yearFrom1Jan, region.m_name);
        if (n && ReckonDay(region, *n).kind == kind) days.push_back(*n);
    }
    std::sort(days.begin(), days.end());
    days.erase(std::unique(days.begin(), days.end()), days.end());
    return days;
}

std::string RomanDateInRegion(const CRegion& region, DayNumber day) { return RomanDateOf(ReckonDay(region, day)); }

std::string RomanDateOf(const ReckonedDay& r) {
    if (r.kind == FeastReckoning::None) return {};
    return RomanDateText(r.day, r.month, IsLeapYearOf(r.kind, r.year));
}

}  // namespace chronel
