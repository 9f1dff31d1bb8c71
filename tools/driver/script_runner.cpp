#include "tools/driver/script_runner.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QPushButton>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QAbstractSpinBox>
#include <QTextEdit>
#include <QTest>
#include <chrono>
#include <algorithm>
#include <istream>
#include <map>
#include <ostream>
#include <sstream>

#include "app/ui/calendar_dlg.h"
#include "app/ui/calendars_dlg.h"
#include "app/ui/month_dlg.h"
#include "app/ui/month_grid.h"
#include "platform/ui/up_down.h"

namespace chronel {
namespace {

struct Word {
    std::string text;
    bool quoted = false;  // written between double quotes: a name, never a number or keyword
};

// The next word of a line: up to white space, or between double quotes ("Gregorian Date, day"),
// where \" is a quote and \\ a backslash. False for a quote left open.
bool ReadWord(std::istringstream& in, Word* word) {
    word->text.clear();
    word->quoted = false;
    in >> std::ws;
    if (in.peek() != '"') {
        in >> word->text;
        return true;
    }
    in.get();
    word->quoted = true;
    for (int c = in.get(); c != std::char_traits<char>::eof(); c = in.get()) {
        if (c == '"') return true;
        if (c == '\\' && (in.peek() == '"' || in.peek() == '\\')) c = in.get();
        word->text += static_cast<char>(c);
    }
    return false;
}

std::string Rest(std::istringstream& in) {
    std::string rest;
    std::getline(in, rest);
    if (!rest.empty() && rest.front() == ' ') rest.erase(0, 1);
    return rest;
}

// The widget that takes keys for a control: an editable list's edit part, or the control.
QWidget* KeyTarget(QWidget* control) {
    if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->lineEdit()) return combo->lineEdit();
    return control;
}

void Settle() { QCoreApplication::processEvents(); }

// Types text as key presses. Qt Test's key clicks know ASCII characters only; any other
// character (a script is UTF-8: "München", "Łódź") goes as a key event that carries the
// character as its text, as an input method delivers it.
void TypeText(QWidget* target, const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() >= 0x20 && c.unicode() < 0x7f) {
            QTest::keyClick(target, c.toLatin1());
            continue;
        }
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &press);
        QApplication::sendEvent(target, &release);
    }
}

void Focus(QWidget* control) {
    QWidget* window = control->window();
    if (!window->isVisible()) window->show();
    window->activateWindow();
    QApplication::setActiveWindow(window);
    KeyTarget(control)->setFocus(Qt::OtherFocusReason);
    Settle();
}

bool PickItem(QWidget* control, const QString& text) {
    if (auto* combo = qobject_cast<QComboBox*>(control)) {
        const int index = combo->findText(text, Qt::MatchExactly);
        if (index < 0) return false;
        combo->showPopup();
        Settle();
        QAbstractItemView* view = combo->view();
        const QModelIndex item = view->model()->index(index, combo->modelColumn(), view->rootIndex());
        view->scrollTo(item);
        Settle();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(item).center());
        Settle();
        if (view->isVisible()) combo->hidePopup();
        return true;
    }
    if (auto* list = qobject_cast<QListWidget*>(control)) {
        const auto found = list->findItems(text, Qt::MatchExactly);
        if (found.isEmpty()) return false;
        Focus(list);
        list->scrollToItem(found.front());
        Settle();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.front()).center());
        Settle();
        return true;
    }
    return false;
}

// A key by its name: Enter, Escape, Tab, Up, Down, or a combination as Qt writes it ("Ctrl+K",
// "F1"). False for a name that is neither.
bool ReadKey(const std::string& name, Qt::Key* key, Qt::KeyboardModifiers* modifiers) {
    *modifiers = Qt::NoModifier;
    if (name == "Enter") *key = Qt::Key_Return;
    else if (name == "Escape") *key = Qt::Key_Escape;
    else if (name == "Tab") *key = Qt::Key_Tab;
    else if (name == "Up") *key = Qt::Key_Up;
    else if (name == "Down") *key = Qt::Key_Down;
    else {
        const QKeySequence sequence = QKeySequence::fromString(QString::fromStdString(name), QKeySequence::PortableText);
        if (sequence.count() != 1 || sequence[0].key() == Qt::Key_unknown) return false;
        *key = sequence[0].key();
        *modifiers = sequence[0].keyboardModifiers();
    }
    return true;
}

// Replaces the text of a field by typing, as `type` does.
void Retype(QWidget* field, const std::string& text) {
    Focus(field);
    QWidget* target = KeyTarget(field);
    QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(target, Qt::Key_Backspace);
    TypeText(target, QString::fromStdString(text));
    Settle();
}

std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// What a user reads in a control: a numbered control as the template window reports it, any
// other by its kind.
std::string ControlText(const TemplateDialog* numbered, QWidget* w, int id) {
    if (numbered && id != kNoId) {
        if (qobject_cast<QComboBox*>(w) || qobject_cast<QListWidget*>(w))
            return numbered->ItemText(id, numbered->SelectedItem(id));
        if (auto* upDown = qobject_cast<UpDown*>(w)) return std::to_string(upDown->Position());
        return numbered->GetText(id);
    }
    QString text;
    if (auto* edit = qobject_cast<QLineEdit*>(w)) text = edit->text();
    else if (auto* combo = qobject_cast<QComboBox*>(w)) text = combo->currentText();
    else if (auto* list = qobject_cast<QListWidget*>(w)) text = list->currentItem() ? list->currentItem()->text() : QString();
    else if (auto* label = qobject_cast<QLabel*>(w)) text = label->text();
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) text = plain->toPlainText();
    else if (auto* rich = qobject_cast<QTextEdit*>(w)) text = rich->toPlainText();
    else if (auto* spin = qobject_cast<QAbstractSpinBox*>(w)) text = spin->text();
    else if (auto* upDown = qobject_cast<UpDown*>(w)) text = QString::number(upDown->Position());
    else if (auto* button = qobject_cast<QAbstractButton*>(w))
        text = button->isCheckable() ? (button->isChecked() ? "[x] " : "[ ] ") + button->text() : button->text();
    // One line a control: a line break inside the text is written as a space.
    return text.replace('\n', ' ').toStdString();
}

// An open top-level window by its title or object name; a shown one before a hidden one.
QWidget* WindowByName(const QString& name) {
    QWidget* hidden = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->windowTitle() != name && w->objectName() != name) continue;
        if (w->isVisible()) return w;
        if (!hidden) hidden = w;
    }
    return hidden;
}

}  // namespace

ScriptRunner::ScriptRunner(CCalendarDlg& main, std::ostream& out, std::ostream& err, std::ostream* timings)
    : m_main(main), m_out(out), m_err(err), m_timings(timings) {}

int ScriptRunner::Run(std::istream& script) {
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const auto first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        const auto start = std::chrono::steady_clock::now();
        if (!RunLine(line, number)) return 2;
        if (m_timings)
            *m_timings << std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() << '\n';
        m_out.flush();
        // Escape or the close box on the main window ends the program.
        if (!m_main.isVisible()) break;
    }
    m_out.flush();
    return 0;
}

bool ScriptRunner::RunLine(const std::string& line, int lineNumber) {
    std::istringstream in(line);
    Word action, windowWord;
    const bool read = ReadWord(in, &action) && ReadWord(in, &windowWord);
    const std::string& windowName = windowWord.text;
    auto fail = [&](const std::string& why) {
        m_err << "line " << lineNumber << ": " << why << ": " << line << std::endl;
        return false;
    };
    if (!read) return fail("a quote is not closed");
    static const char* const kActions[] = {"type", "key", "click", "dblclick", "select", "dump", "get"};
    if (action.quoted || std::find(std::begin(kActions), std::end(kActions), action.text) == std::end(kActions))
        return fail("unknown action '" + action.text + "'");
    const bool keyword = !windowWord.quoted;
    if (keyword && (windowName == "calendars" || windowName == "month")) {
        // Bare words after these two windows are their rows' keys and the month's names; a
        // quoted word names a control by its accessible name, as in any window.
        in >> std::ws;
        if (action.text == "dump" || in.peek() != '"')
            return windowName == "calendars" ? RunCalendarsLine(action.text, in, fail) : RunMonthLine(action.text, in, fail);
        QWidget* window = windowName == "calendars" ? static_cast<QWidget*>(m_main.CalendarsWindow()) : m_main.MonthWindow();
        if (!window) return fail("window '" + windowName + "' is not created");
        return RunControlLine(action.text, windowName, *window, in, fail);
    }
    QWidget* window = nullptr;
    if (keyword && windowName == "main") window = &m_main;
    else if (keyword && (windowName == "locations" || windowName == "computus")) {
        window = windowName == "locations" ? m_main.LocationsWindow() : m_main.ComputusWindow();
        if (!window) {
            if (action.text != "dump") return fail("window '" + windowName + "' is not created");
            m_out << windowName << "\t-\t#not-created\n";
            return true;
        }
    } else {
        window = WindowByName(QString::fromStdString(windowName));
        if (!window) return fail("unknown window '" + windowName + "'");
    }
    return RunControlLine(action.text, windowName, *window, in, fail);
}

// A line addressed to one control of a window: by its number in a template window, or by its
// accessible name in any window.
bool ScriptRunner::RunControlLine(const std::string& action, const std::string& windowName, QWidget& window,
                                  std::istringstream& in, const std::function<bool(const std::string&)>& fail) {
    auto* numbered = dynamic_cast<TemplateDialog*>(&window);
    auto printLine = [&](const std::string& label, QWidget* control, int id) {
        m_out << windowName << '\t' << label << '\t' << ControlText(numbered, control, id);
        const bool shown = numbered && id != kNoId ? numbered->ControlShown(id) : control->isVisibleTo(&window);
        if (!shown) m_out << "\t#hidden";
        m_out << '\n';
    };

    if (action == "dump") {
        if (!numbered) {
            // A window without numbers: every control that has an accessible name.
            for (QWidget* w : window.findChildren<QWidget*>())
                if (w->window() == &window && !w->accessibleName().isEmpty())
                    printLine(w->accessibleName().toStdString(), w, kNoId);
            return true;
        }
        for (const ControlTemplate& c : numbered->Template().controls)
            if (c.id != kNoId) printLine(std::to_string(c.id), numbered->Control(c.id), c.id);
        if (numbered == &m_main) {
            const std::optional<int> picture = m_main.MoonPictureShown();
            m_out << windowName << "\tmoon\t" << (picture ? std::to_string(*picture) : std::string("-")) << '\n';
            m_out << windowName << "\tasWritten\t" << m_main.AsWrittenNote() << '\n';
        }
        return true;
    }

    Word controlWord;
    if (!ReadWord(in, &controlWord)) return fail("a quote is not closed");
    const std::string& label = controlWord.text;
    QWidget* control = nullptr;
    int id = kNoId;
    const bool isNumber = !controlWord.quoted && !label.empty() &&
                          std::all_of(label.begin(), label.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (isNumber) {
        if (!numbered) return fail("window '" + windowName + "' has no numbered controls; name the control");
        try {
            id = std::stoi(label);
        } catch (const std::exception&) {
            return fail("bad control number '" + label + "'");
        }
        control = numbered->Control(id);
        if (!control) return fail("unknown control " + label + " in window '" + windowName + "'");
    } else {
        if (label.empty()) return fail("no control named");
        std::vector<QWidget*> found;
        for (QWidget* w : window.findChildren<QWidget*>())
            if (w->window() == &window && w->accessibleName() == QString::fromStdString(label)) found.push_back(w);
        if (found.empty()) return fail("no control named '" + label + "' in window '" + windowName + "'");
        if (found.size() > 1) return fail("more than one control named '" + label + "' in window '" + windowName + "'");
        control = found.front();
        if (numbered)
            for (const ControlTemplate& c : numbered->Template().controls)
                if (c.id != kNoId && numbered->Control(c.id) == control) id = c.id;
    }

    if (action == "get") {
        printLine(label, control, id);
        return true;
    }
    if (action == "type") {
        Retype(control, Rest(in));
        return true;
    }
    if (action == "key") {
        std::string keyName;
        in >> keyName;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        if (!ReadKey(keyName, &key, &modifiers)) return fail("unknown key '" + keyName + "'");
        Focus(control);
        QTest::keyClick(KeyTarget(control), key, modifiers);
        Settle();
        return true;
    }
    if (action == "click" || action == "dblclick") {
        // A click needs no keyboard focus, only a window on screen to receive it.
        if (!control->window()->isVisible()) control->window()->show();
        // Through the window, as the windowing system delivers clicks: a double click is two
        // presses and releases in quick succession, which Qt itself turns into a double click.
        QWidget* top = control->window();
        const QPoint at = control->mapTo(top, control->rect().center());
        if (action == "click")
            QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, at);
        else
            QTest::mouseDClick(top->windowHandle(), Qt::LeftButton, {}, at);
        Settle();
        return true;
    }
    // select
    const std::string text = Rest(in);
    if (!qobject_cast<QComboBox*>(control) && !qobject_cast<QListWidget*>(control))
        return fail("control " + label + " is not a list");
    if (!PickItem(control, QString::fromStdString(text))) return fail("no item '" + text + "' in list " + label);
    return true;
}

}  // namespace chronel

namespace chronel {

// The Calendars window's rows go by calendar key, not by control number:
//   dump calendars                   calendars<TAB>KEY<TAB>FIELD...<TAB>NOTE a row, then
//                                    calendars<TAB>problem<TAB>TEXT
//   get calendars KEY                the row's line; `get calendars problem` the last line
//   type calendars KEY DAY MONTH YEAR   a row of day, month and year: types the day, picks the
//                                    month (all words between) from the list, types the year
//   type calendars KEY TEXT          a row of one text field: types TEXT
// and then presses Enter in the row's last field.
bool ScriptRunner::RunCalendarsLine(const std::string& action, std::istringstream& in,
                                    const std::function<bool(const std::string&)>& fail) {
    CalendarsDlg* window = m_main.CalendarsWindow();
    if (action != "dump" && action != "get" && action != "type")
        return fail("action '" + action + "' does not apply to the Calendars window");
    if (!window) {
        if (action != "dump") return fail("window 'calendars' is not created");
        m_out << "calendars\t-\t#not-created\n";
        return true;
    }
    auto rowLine = [&](std::size_t row) {
        const CalendarsDlg::RowTexts t = window->Texts(row);
        m_out << "calendars\t" << t.key;
        for (const std::string& f : t.fields) m_out << '\t' << f;
        m_out << '\t' << t.note << '\n';
    };
    if (action == "dump") {
        for (std::size_t row = 0; row < window->RowCount(); ++row) rowLine(row);
        m_out << "calendars\tproblem\t" << window->Problem() << '\n';
        return true;
    }
    std::string key;
    in >> key;
    if (action == "get" && key == "problem") {
        m_out << "calendars\tproblem\t" << window->Problem() << '\n';
        return true;
    }
    const std::size_t row = window->RowOf(key);
    if (row == window->RowCount()) return fail("no calendar '" + key + "' in the Calendars window");
    if (action == "get") {
        rowLine(row);
        return true;
    }
    // A closed window is opened again as Ctrl+K would, so that it shows the day first.
    if (!window->isVisible()) m_main.OnOpenCalendars();
    const std::string text = Rest(in);
    const std::vector<QWidget*> fields = window->RowFields(row);
    if (fields.size() == 1) {
        Retype(fields[0], text);
    } else {
        const std::vector<std::string> words = Words(text);
        if (words.size() < 3) return fail("type calendars " + key + " needs DAY MONTH YEAR");
        std::string month = words[1];
        for (std::size_t i = 2; i + 1 < words.size(); ++i) month += " " + words[i];
        Retype(fields[0], words.front());
        if (!PickItem(fields[1], QString::fromStdString(month)))
            return fail("no month '" + month + "' in the list of row " + key);
        Retype(fields[2], words.back());
    }
    QTest::keyClick(KeyTarget(fields.back()), Qt::Key_Return);
    Settle();
    return true;
}

}  // namespace chronel

namespace chronel {

// The Month window's days go by their number, its other controls by name:
//   dump month           month<TAB>of<TAB>ITEM<TAB>REGION OR CALENDAR KEY, month<TAB>title<TAB>TITLE,
//                        month<TAB>weeks<TAB>FIRST WEEKDAY<TAB>WEEK NUMBERS, then
//                        month<TAB>DAY<TAB>Wed 2 September 1752 JD 2361220.50[ MARKS] a day
//                        (DayLine; " shown" after the main window's day),
//                        month<TAB>note<TAB>TEXT a sentence under the grid
//   get month of|title|weeks|notes   those lines of the dump alone
//   click month DAY      click the first day of that number in the grid
//   click month NAME     click previous, next, previousYear, nextYear or mondayFirst
//   select month TEXT    pick the region or calendar TEXT ("Region of row A", "Hebrew calendar")
bool ScriptRunner::RunMonthLine(const std::string& action, std::istringstream& in,
                                const std::function<bool(const std::string&)>& fail) {
    MonthDlg* window = m_main.MonthWindow();
    if (action != "dump" && action != "get" && action != "click" && action != "select")
        return fail("action '" + action + "' does not apply to the Month window");
    if (!window) {
        if (action != "dump") return fail("window 'month' is not created");
        m_out << "month\t-\t#not-created\n";
        return true;
    }
    const auto ofLine = [&] {
        const MonthSource source = window->Source();
        m_out << "month\tof\t" << window->SourceText(window->SourceIndex()).toStdString() << '\t'
              << (source.calendar ? std::string(source.calendar->Key()) : source.region) << '\n';
    };
    const auto titleLine = [&] { m_out << "month\ttitle\t" << window->Title().toStdString() << '\n'; };
    const auto weeksLine = [&] {
        m_out << "month\tweeks\t" << (window->MondayFirst() ? "Monday" : "Sunday") << '\t';
        const std::vector<int> weeks = window->Grid()->WeekNumbers();
        for (std::size_t i = 0; i < weeks.size(); ++i) m_out << (i ? " " : "") << weeks[i];
        m_out << '\n';
    };
    if (action == "get") {
        std::string what;
        in >> what;
        if (what == "of") ofLine();
        else if (what == "title") titleLine();
        else if (what == "weeks") weeksLine();
        else if (what == "notes")
            for (const std::string& n : window->Page().notes) m_out << "month\tnote\t" << n << '\n';
        else return fail("no line '" + what + "' in the Month window (of, title, weeks, notes)");
        return true;
    }
    if (action == "dump") {
        const MonthPage& page = window->Page();
        ofLine();
        titleLine();
        weeksLine();
        const std::optional<DayNumber> shown = window->Grid()->ShownDay();
        for (const SheetDay& d : page.sheet.days)
            m_out << "month\t" << d.day << '\t' << DayLine(d, page.sheet) << (shown == d.dayNumber ? " shown" : "") << '\n';
        for (const std::string& n : page.notes) m_out << "month\tnote\t" << n << '\n';
        return true;
    }
    const std::string what = Rest(in);
    if (action == "select") {
        // The list is picked as a user picks it; the window must be on screen for that.
        if (!window->isVisible()) m_main.OnOpenMonth();
        QComboBox* list = window->findChild<QComboBox*>();
        // "Region of row A" names the first item, whose text also names the region.
        const QString item = what == "Region of row A" && list ? list->itemText(0) : QString::fromStdString(what);
        if (!list || !PickItem(list, item)) return fail("no item '" + what + "' in the Month window's list");
        return true;
    }
    if (!window->isVisible()) m_main.OnOpenMonth();
    QWidget* target = nullptr;
    QPoint at;
    if (!what.empty() && std::all_of(what.begin(), what.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        const int day = std::stoi(what);
        const std::vector<SheetDay>& days = window->Page().sheet.days;
        for (std::size_t i = 0; i < days.size() && !target; ++i) {
            if (days[i].day != day) continue;
            target = window->Grid();
            at = window->Grid()->DayRect(i).center();
        }
        if (!target) return fail("no day " + what + " in the month shown");
    } else {
        const std::map<std::string, QString> names = {{"previous", "Previous month"}, {"next", "Next month"},
                                                      {"previousYear", "Previous year"}, {"nextYear", "Next year"}};
        if (what == "mondayFirst") {
            target = window->findChild<QCheckBox*>();
        } else if (const auto it = names.find(what); it != names.end()) {
            for (QPushButton* b : window->findChildren<QPushButton*>())
                if (b->accessibleName() == it->second) target = b;
        }
        if (!target) return fail("no control '" + what + "' in the Month window");
        at = target->rect().center();
    }
    QWidget* top = target->window();
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, target->mapTo(top, at));
    Settle();
    return true;
}

}  // namespace chronel
