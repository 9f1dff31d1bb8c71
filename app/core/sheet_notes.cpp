/*
 * Builds the sentences printed under a sheet's month from its list of SheetDay entries.
 * WrittenYearsNote groups neighbouring days that share a written year into runs. SheetMonthNote
 * puts that note before one sentence for each other calendar that holds days of the month.
 * GapNotes writes one sentence for each place where DateJumpsAfter finds a jump. Each function
 * depends only on its arguments.
 */
#include "app/core/sheet_notes.h"

#include "calendar_astro/calendar_registry.h"

namespace chronel {

std::string WrittenYearsNote(const SheetMonth& month, const std::string& sheetYear) {
    bool other = false;
    // When every day was written with sheetYear, or the month has no days, there is no note at
    // all.
    for (const SheetDay& d : month.days) other = other || d.yearAsWritten != sheetYear;
    if (!other) return {};
    std::string note = "Written";
    for (std::size_t i = 0; i < month.days.size();) {
        // The while loop below stretches j to the last day of a run of equal written years. With
        // 1–24 March as "1750/51" and 25–31 as "1751", the runs give " 1750/51 from 1 to 24 March"
        // and ", 1751 from 25 March".
        std::size_t j = i;
        while (j + 1 < month.days.size() && month.days[j + 1].yearAsWritten == month.days[i].yearAsWritten) ++j;
        const SheetDay& from = month.days[i];
        const SheetDay& to = month.days[j];
        note += (i ? ", " : " ") + from.yearAsWritten;
        // The last run, when it is not the first, has no end day, since it reaches the month's
        // end.
        if (j + 1 == month.days.size() && i > 0)
            note += " from " + std::to_string(from.day);  // to the end of the month
        else if (i == j)
            note += " on " + std::to_string(from.day);
        else
            note += " from " + std::to_string(from.day) + " to " + std::to_string(to.day);
        note += " " + month.name;
        i = j + 1;
    }
    return note + ".";
}

std::string SheetMonthNote(const SheetMonth& m, const std::string& sheetYear, const std::string& source,
                           bool regionSheet) {
    std::string note = regionSheet ? WrittenYearsNote(m, sheetYear) : std::string();
    // An empty month replaces any years note with this sentence, and the calendar sentences below
    // then say "Its days".
    if (m.days.empty()) note = "No day of " + m.name + " " + sheetYear + " was written in " + source + ".";
    for (const std::string& key : m.otherCalendars) {
        const CalendarSystem* other = FindCalendar(key);
        // A key the registry does not know is printed as the calendar's name.
        const std::string name = other ? std::string(other->Name()) : key;
        note += std::string(note.empty() ? "" : " ") + (m.days.empty() ? "Its days" : "Other days of it") +
                " were written in the " + name + " calendar (--calendar " + key + ").";
    }
    return note;
}

bool DateJumpsAfter(const SheetMonth& m, std::size_t i) {
    // The last day, or an index past it, has no next day to jump to.
    if (i + 1 >= m.days.size()) return false;
    const SheetDay& a = m.days[i];
    const SheetDay& b = m.days[i + 1];
    // Days of the count missing between them were written in another calendar's months
    // (SheetMonthNote says so); only a day followed by the next day can be a jump of the date.
    return b.dayNumber == a.dayNumber + 1 && b.day != a.day + 1;
}

std::vector<std::string> GapNotes(const SheetMonth& m) {
    std::vector<std::string> notes;
    for (std::size_t i = 0; i + 1 < m.days.size(); ++i) {
        if (!DateJumpsAfter(m, i)) continue;
        const SheetDay& a = m.days[i];
        const SheetDay& b = m.days[i + 1];
        notes.push_back("The day after " + std::to_string(a.day) + " " + m.name + " " + a.yearAsWritten + " was " +
                        std::to_string(b.day) + " " + m.name + " " + b.yearAsWritten + ".");
    }
    return notes;
}

}  // namespace chronel
