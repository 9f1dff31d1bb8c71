#pragma once
// White space in a text (space, tab, line feed, vertical tab, form feed, carriage return: what
// std::isspace finds in the C locale, whatever the locale is): trimmed from either end, or
// separating its words.

#include <string_view>
#include <vector>

namespace chronel {

inline bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

inline std::string_view TrimSpace(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

// The leading word of rest (up to white space), removed from it with the space before it.
inline std::string_view NextWord(std::string_view& rest) {
    rest = TrimSpace(rest);
    std::size_t end = 0;
    while (end < rest.size() && !IsSpace(rest[end])) ++end;
    const std::string_view word = rest.substr(0, end);
    rest.remove_prefix(end);
    return word;
}

// The words of text, in order.
inline std::vector<std::string_view> SplitWords(std::string_view text) {
    std::vector<std::string_view> words;
    for (std::string_view word = NextWord(text); !word.empty(); word = NextWord(text)) words.push_back(word);
    return words;
}

// The words of a typed date: white space and commas separate them ("10 February, 1750").
inline std::vector<std::string_view> SplitDateWords(std::string_view text) {
    std::vector<std::string_view> words;
    const auto separates = [](char c) { return IsSpace(c) || c == ','; };
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && separates(text[i])) ++i;
        const std::size_t start = i;
        while (i < text.size() && !separates(text[i])) ++i;
        if (i > start) words.push_back(text.substr(start, i - start));
    }
    return words;
}

}  // namespace chronel
