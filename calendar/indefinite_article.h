#pragma once
// "a Hebrew", "an Islamic": the indefinite article before a calendar's name in a sentence.

#include <string>
#include <string_view>

namespace chronel {

// "an" before a name that begins with a vowel letter (every calendar's name that does is said
// with a vowel sound: Islamic, Umm al-Qura, Ethiopic, Indian, ISO week), else "a"; then a blank
// and the name.
inline std::string WithIndefiniteArticle(std::string_view name) {
    const bool vowel = !name.empty() && std::string_view("AEIOUaeiou").find(name.front()) != std::string_view::npos;
    return (vowel ? "an " : "a ") + std::string(name);
}

}  // namespace chronel
