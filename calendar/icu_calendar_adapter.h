#pragma once
// The one door to ICU (International Components for Unicode, libicu 72): the Chinese calendar's
// astronomy and the Umm al-Qura table, read as plain numbers. No ICU type passes this header.
//
// Each call takes a mutex around one kept icu::Calendar per kind (an icu::Calendar is not safe
// to share between threads). Callers cache what they read: a field read costs microseconds. An
// ICU error becomes "no answer" (an empty optional or vector), never an exception or a crash.

#include <cstdint>
#include <optional>
#include <vector>

#include "calendar/calendar_system.h"

namespace chronel {

enum class IcuCalendarKind {
    kChinese,    // ICU "chinese": true new moons and solar terms at the 120 degree E meridian
    kUmmAlQura,  // ICU "islamic-umalqura": the Saudi table for 1300..1600 AH
};

// A date as ICU counts it: the extended year (Chinese: 60 * (cycle - 1) + year of the cycle;
// Umm al-Qura: the year AH), the month 1..12, the leap flag of a Chinese intercalary month,
// the day of the month from 1.
struct IcuDate {
    std::int64_t extendedYear = 0;
    int month = 1;
    bool leapMonth = false;
    int day = 1;
};

// One month: its label as in IcuDate, its first day and its length in days.
struct IcuMonth {
    int month = 1;
    bool leapMonth = false;
    DayNumber firstDay = 0;
    int days = 0;
};

// The date ICU gives the civil day n (UTC days; ICU places the Chinese day at 120 degrees E
// itself). None on an ICU error.
std::optional<IcuDate> IcuDateOf(IcuCalendarKind kind, DayNumber n);

// The months of ICU's extended year, in the order they run, with their first days and lengths
// (the last month's length reaches the next year's first day). Empty on an ICU error or for a
// year beyond ICU's reach (more than a million years from now).
std::vector<IcuMonth> IcuMonthsOfYear(IcuCalendarKind kind, std::int64_t extendedYear);

}  // namespace chronel
