/*
 * Maps the transitions file's numbered calendar codes to registry keys, and to the calendars
 * registered under those keys, through one fixed table. Lookups by code or by key scan that table.
 * CalendarOfCode resolves every key once, on first use, and keeps the pointers by table position.
 * IsNamedCalendarMonth goes through CalendarOfCode to search the month names.
 */
#include "history/core/regions/calendar_codes.h"

#include <array>

#include "calendar_astro/calendar_registry.h"

namespace chronel {
namespace {

// One number per calendar; numbers are never reused or renumbered, new calendars get the
// next free one.
constexpr std::array kCodes = {
    NamedCalendarCode{100, "gregorian", false, true, false},
    NamedCalendarCode{101, "julian", true, true, false},
    NamedCalendarCode{102, "swedish", true, true, false},
    NamedCalendarCode{103, "frenchRepublican", false, false, true},
    NamedCalendarCode{104, "islamic", false, false, false},
    NamedCalendarCode{105, "julianAsia", true, true, false},
    NamedCalendarCode{106, "hebrew", false, false, false},
    NamedCalendarCode{107, "gregorianAmerica", false, true, false},
};

}  // namespace

std::span<const NamedCalendarCode> NamedCalendarCodes() { return kCodes; }

const NamedCalendarCode* FindNamedCalendarCode(int code) {
    for (const NamedCalendarCode& c : kCodes)
        if (c.code == code) return &c;
    return nullptr;
}

const CalendarSystem* CalendarOfCode(int code) {
    // Resolved once: the registry is a fixed table.
    static const std::array<const CalendarSystem*, kCodes.size()> resolved = [] {
        std::array<const CalendarSystem*, kCodes.size()> r{};
        for (std::size_t i = 0; i < kCodes.size(); ++i) r[i] = FindCalendar(kCodes[i].key);
        return r;
    }();
    for (std::size_t i = 0; i < kCodes.size(); ++i)
        if (kCodes[i].code == code) return resolved[i];
    return nullptr;
}

bool IsNamedCalendarMonth(std::string_view text) {
    // ASCII-only case folding: any other characters in month names must match exactly.
    const auto lower = [](char ch) { return (ch >= 'A' && ch <= 'Z') ? static_cast<char>(ch - 'A' + 'a') : ch; };
    const auto equal = [&](std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (lower(a[i]) != lower(b[i])) return false;
        return true;
    };
    for (const NamedCalendarCode& c : kCodes) {
        // Calendars with Julian months are skipped, so January and the like never count here; a
        // code with no registered calendar is skipped as well.
        const CalendarSystem* calendar = c.julianMonths ? nullptr : CalendarOfCode(c.code);
        if (calendar == nullptr) continue;
        for (const CalendarSystem::MonthName& m : calendar->MonthNames())
            if (equal(m.name, text)) return true;
    }
    return false;
}

std::optional<int> CodeOfCalendar(std::string_view key) {
    for (const NamedCalendarCode& c : kCodes)
        if (c.key == key) return c.code;
    return std::nullopt;
}

}  // namespace chronel
