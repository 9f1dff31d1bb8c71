/*
 * Matches typed region names against the fixed g_regionNames table. FoldRegionName reduces both
 * sides to lower-case base letters with single spaces. FindRegionNumber tries the exact name, then
 * equal folded names, then a unique whole-word hit. CloseRegionNames ranks every name by edit
 * distance for suggestions, and WithCloseRegionNames appends them to an error message; folding is
 * redone for each table entry on every call.
 */
#include "history/core/regions/region_lookup.h"

#include <algorithm>
#include <utility>

#include "history/core/regions/region_names.h"
#include "platform/core/edit_distance.h"

namespace chronel {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// Base letters of U+00C0..U+00FF ('\0': not a letter, kept as it is; "ss" for U+00DF).
constexpr char kLatin1Base[64 + 1] =
    "aaaaaaaceeeeiiii"  // C0-CF
    "dnooooo\0ouuuuy\0s"  // D0-DF (D7 multiplication sign, DE thorn, DF sharp s)
    "aaaaaaaceeeeiiii"  // E0-EF
    "dnooooo\0ouuuuy\0y";  // F0-FF (F7 division sign, FE thorn)

// Base letters of U+0100..U+017F.
char LatinExtendedABase(unsigned code) {
    // Ranges that share a base letter, from the Unicode chart of Latin Extended-A.
    struct Range {
        unsigned first, last;
        char base;
    };
    static constexpr Range kRanges[] = {
        {0x100, 0x105, 'a'}, {0x106, 0x10D, 'c'}, {0x10E, 0x111, 'd'}, {0x112, 0x11B, 'e'},
        {0x11C, 0x123, 'g'}, {0x124, 0x127, 'h'}, {0x128, 0x131, 'i'}, {0x134, 0x135, 'j'},
        {0x136, 0x138, 'k'}, {0x139, 0x142, 'l'}, {0x143, 0x14B, 'n'}, {0x14C, 0x151, 'o'},
        {0x154, 0x159, 'r'}, {0x15A, 0x161, 's'}, {0x162, 0x167, 't'}, {0x168, 0x173, 'u'},
        {0x174, 0x175, 'w'}, {0x176, 0x178, 'y'}, {0x179, 0x17E, 'z'}, {0x17F, 0x17F, 's'},
    };
    // Searched in order; a code in no range returns '\0', and FoldRegionName then keeps its two
    // bytes unchanged.
    for (const Range& r : kRanges)
        if (code >= r.first && code <= r.last) return r.base;
    return '\0';
}

bool IsVowel(char c) { return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u' || c == 'y'; }

// Applied to folded text, so upper-case ASCII never occurs; any byte of 0x80 or more counts,
// keeping an unfolded multi-byte letter inside its word.
bool IsWordChar(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || static_cast<unsigned char>(c) >= 0x80; }

// True when words stands in text starting and ending at word boundaries.
bool ContainsWords(std::string_view text, std::string_view words) {
    // Every occurrence is tried, not just the first: in 'bonnland bonn', 'bonn' fails at 0 on its
    // end and succeeds at 9.
    for (std::size_t at = text.find(words); at != std::string_view::npos; at = text.find(words, at + 1)) {
        const bool startsWord = at == 0 || !IsWordChar(text[at - 1]);
        const std::size_t end = at + words.size();
        const bool endsWord = end == text.size() || !IsWordChar(text[end]);
        if (startsWord && endsWord) return true;
    }
    return false;
}

// Distance of the typed name to a region's name or to its closest word.
std::size_t NameDistance(const std::string& wanted, const std::string& candidate) {
    // The whole name competes with each run of word characters, so 'cologne' is at distance 0 from
    // a name ending in the word 'cologne'.
    std::size_t best = EditDistance(wanted, candidate);
    std::size_t start = 0;
    while (start < candidate.size()) {
        std::size_t end = start;
        while (end < candidate.size() && IsWordChar(candidate[end])) ++end;
        if (end > start) best = std::min(best, EditDistance(wanted, std::string_view(candidate).substr(start, end - start)));
        start = end + 1;
    }
    return best;
}

}  // namespace

std::string FoldRegionName(std::string_view name) {
    std::string folded;
    folded.reserve(name.size());
    // Blanks only set this flag, and the space is written just before the next letters, so leading
    // and trailing blanks vanish and '  a   b ' folds to 'a b'.
    bool pendingBlank = false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto byte = static_cast<unsigned char>(name[i]);
        std::string letters;
        if (IsBlank(name[i])) {
            pendingBlank = !folded.empty();
            continue;
        }
        // A quote after a non-vowel, or at the start, is kept as an ordinary character.
        if (byte == '"' && !folded.empty() && IsVowel(folded.back())) continue;  // the table's umlaut mark
        if (byte < 0x80) {
            letters = (byte >= 'A' && byte <= 'Z') ? static_cast<char>(byte - 'A' + 'a') : static_cast<char>(byte);
        } else if ((byte & 0xE0) == 0xC0 && i + 1 < name.size() && (static_cast<unsigned char>(name[i + 1]) & 0xC0) == 0x80) {
            const unsigned code = ((byte & 0x1Fu) << 6) | (static_cast<unsigned char>(name[i + 1]) & 0x3Fu);
            char base = '\0';
            if (code == 0xDF) {
                letters = "ss";
            } else if (code >= 0xC0 && code <= 0xFF) {
                base = kLatin1Base[code - 0xC0];
            } else if (code >= 0x100 && code <= 0x17F) {
                base = LatinExtendedABase(code);
            }
            // An unmapped two-byte letter keeps both bytes, and i skips the continuation byte
            // either way.
            if (letters.empty()) letters = base != '\0' ? std::string(1, base) : std::string(name.substr(i, 2));
            ++i;
        } else {
            letters = std::string(1, name[i]);
        }
        if (pendingBlank) folded += ' ';
        pendingBlank = false;
        folded += letters;
    }
    return folded;
}

std::optional<std::size_t> FindRegionNumber(std::string_view name) {
    for (std::size_t i = 0; i < g_regionNames.size(); ++i)
        if (g_regionNames[i] == name) return i;
    const std::string wanted = FoldRegionName(name);
    // Input of blanks alone folds to nothing and finds no region.
    if (wanted.empty()) return std::nullopt;
    for (std::size_t i = 0; i < g_regionNames.size(); ++i)
        if (FoldRegionName(g_regionNames[i]) == wanted) return i;
    // Words of one name only ("osnabruck" for the Diocese of Osnabrück, "cologne").
    std::optional<std::size_t> only;
    for (std::size_t i = 0; i < g_regionNames.size(); ++i) {
        if (!ContainsWords(FoldRegionName(g_regionNames[i]), wanted)) continue;
        // A second name holding the words makes the input ambiguous, so none is returned.
        if (only) return std::nullopt;
        only = i;
    }
    return only;
}

std::vector<std::string> CloseRegionNames(std::string_view name, std::size_t count) {
    const std::string wanted = FoldRegionName(name);
    // Pairs sort by distance and then by number, which keeps ties in table order.
    std::vector<std::pair<std::size_t, std::size_t>> scored;  // distance, number
    for (std::size_t i = 0; i < g_regionNames.size(); ++i)
        scored.emplace_back(NameDistance(wanted, FoldRegionName(g_regionNames[i])), i);
    const std::size_t n = std::min(count, scored.size());
    std::partial_sort(scored.begin(), scored.begin() + static_cast<std::ptrdiff_t>(n), scored.end());
    std::vector<std::string> close;
    for (std::size_t k = 0; k < n; ++k) close.emplace_back(g_regionNames[scored[k].second]);
    return close;
}

std::string WithCloseRegionNames(std::string message, std::string_view name) {
    const std::vector<std::string> close = CloseRegionNames(name, 5);
    // The prefix goes before the first name only; with no close names the message is returned
    // unchanged.
    for (std::size_t i = 0; i < close.size(); ++i) message += (i ? ", " : "; close names: ") + close[i];
    return message;
}

}  // namespace chronel
