#pragma once
// Runs driver scripts against the real windows: one action a line, performed through real input
// events, printing what a user would read.
//
//   type W ID TEXT    focus control ID of window W and replace its whole text by TEXT, typed
//   key W ID KEY      focus control ID and press KEY: Enter, Escape, Tab, Up or Down
//   click W ID        left click at the centre of the control
//   dblclick W ID     double click at the centre of the control
//   select W ID TEXT  pick the item TEXT in list or combo ID as a user would
//   dump W            W<TAB>ID<TAB>TEXT for every numbered control, in template order
//   get W ID          the dump line of one control
//   key W ID KEY      KEY may also be a combination as Qt writes it: Ctrl+K, Ctrl+L
//
// Windows: main, locations, computus, calendars, whose rows go by calendar key (see
// RunCalendarsLine), and month, whose days go by their number (see RunMonthLine); any other W is
// an open top-level window by its title or object name ("Clues of a Dating"). ID is a control's
// number in a template window, or in any window its accessible name, exact ("Gregorian Date,
// day"; in calendars and month quoted, as their bare words are rows and names there). A word
// with spaces is written between double quotes. Blank lines and lines starting with '#' are
// skipped.

#include <functional>
#include <iosfwd>
#include <string>

class QWidget;

namespace chronel {

class CCalendarDlg;

class ScriptRunner {
public:
    // timings, when given, receives the duration of each action in microseconds, one a line
    // (the benchmarks use it).
    ScriptRunner(CCalendarDlg& main, std::ostream& out, std::ostream& err, std::ostream* timings = nullptr);
    // Runs every line of the script; returns the exit status (0, or 2 for a line it cannot do).
    int Run(std::istream& script);

private:
    bool RunLine(const std::string& line, int lineNumber);  // false: stop with status 2
    bool RunControlLine(const std::string& action, const std::string& windowName, QWidget& window,
                        std::istringstream& in, const std::function<bool(const std::string&)>& fail);
    bool RunCalendarsLine(const std::string& action, std::istringstream& in,
                          const std::function<bool(const std::string&)>& fail);
    bool RunMonthLine(const std::string& action, std::istringstream& in,
                      const std::function<bool(const std::string&)>& fail);

    CCalendarDlg& m_main;
    std::ostream& m_out;
    std::ostream& m_err;
    std::ostream* m_timings;
};

}  // namespace chronel
