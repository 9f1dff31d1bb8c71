/*
 * Reads a subcommand's arguments strictly. ArgumentReader walks the list with a cursor, and Option
 * and Flag consume the argument at the cursor only when it matches, so a caller tries each known
 * name in turn and treats an argument nobody takes as unknown. The parse helpers turn a whole text
 * into a finite number, a bounded whole number or one of a set of words, and throw UsageError
 * quoting the text otherwise.
 */
#include "app/cli/arguments.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "platform/core/quoted_argument.h"
#include "platform/core/whole_number.h"

namespace chronel {

// Only the argument at the cursor is looked at. "--year 2026" consumes two arguments and
// "--year=2026" one. "--year=" yields an empty value, and "--yearly" is no match because the
// character after the name must be '='.
std::optional<std::string> ArgumentReader::Option(std::string_view name) {
    if (Done()) return std::nullopt;
    const std::string& a = m_args[m_next];
    if (a == name) {
        // A name with nothing after it is an error rather than a no-match, so the caller never
        // mistakes it for some other argument.
        if (m_next + 1 >= m_args.size()) throw UsageError(std::string(name) + " needs a value");
        m_next += 2;
        return m_args[m_next - 1];
    }
    if (a.size() > name.size() && a.compare(0, name.size(), name) == 0 && a[name.size()] == '=') {
        ++m_next;
        return a.substr(name.size() + 1);
    }
    return std::nullopt;
}

// Returns the same reference, so a call can wrap a value inline. The length is counted in bytes,
// not characters.
const std::string& CheckedName(const std::string& name, std::string_view option) {
    if (name.size() > kMaxNameBytes)
        throw UsageError(std::string(option) + ": a name of " + std::to_string(name.size()) +
                         " bytes; no city, region or era has a name longer than " + std::to_string(kMaxNameBytes));
    return name;
}

bool ArgumentReader::Flag(std::string_view name) {
    if (Done() || m_args[m_next] != name) return false;
    ++m_next;
    return true;
}

double ParseNumber(const std::string& text, std::string_view what) {
    const char* begin = text.c_str();
    char* end = nullptr;
    // errno is cleared first so that an ERANGE left by an earlier call cannot be mistaken for this
    // one.
    errno = 0;
    const double value = std::strtod(begin, &end);
    // strtod itself accepts hexadecimal, "inf" and "nan", so those are refused by their letters.
    // 'n' catches both words, and "1e3" passes because 'e' is not in the set.
    const bool hexOrWord = text.find_first_of("xXnN") != std::string::npos;  // no hex, inf or nan
    // The whole text must be consumed: "12abc" stops at 'a' and is refused.
    if (text.empty() || end != begin + text.size() || hexOrWord)
        throw UsageError(std::string(what) + " is not a number: " + QuotedArgument(text));
    // Out of a double's range: a magnitude below the smallest normal double (1e-400) is 0 to
    // every digit any answer shows; one above the largest (1e400) is refused as such.
    if (errno == ERANGE && std::fabs(value) < 1.0) return 0.0;
    if (errno == ERANGE || !std::isfinite(value))
        throw UsageError(std::string(what) + " is too large a number: " + QuotedArgument(text));
    return value;
}

long long ParseInteger(const std::string& text, std::string_view what, long long lower, long long upper) {
    const std::optional<std::int64_t> read = ReadWholeNumber(text, NumberSign::PlusOrMinus);
    // ReadWholeNumber accepts a leading sign; anything it cannot read whole is refused here.
    if (!read) throw UsageError(std::string(what) + " is not a whole number: " + QuotedArgument(text));
    const long long value = *read;
    // Both bounds are inclusive. For example, ParseInteger("0", "YEAR", 1, 9999) throws "YEAR must
    // be from 1 to 9999".
    if (value < lower || value > upper)
        throw UsageError(std::string(what) + " must be from " + std::to_string(lower) + " to " + std::to_string(upper) +
                         ": " + QuotedArgument(text));
    return value;
}

// The match is exact and case-sensitive. The word list is only complete when nothing matched, and
// that is the only case in which it is shown.
std::string ParseChoice(const std::string& text, std::string_view what, const std::vector<std::string>& choices) {
    std::string list;
    for (const std::string& c : choices) {
        if (c == text) return c;
        list += (list.empty() ? "" : "|") + c;
    }
    throw UsageError(std::string(what) + " must be " + list + ": " + QuotedArgument(text));
}

}  // namespace chronel
