// The Calendars window through real input events on the offscreen platform, beside the main
// window it moves.
//
// Reference dates from python3-convertdate 2.4.0 and Python's own ISO calendar:
//   /usr/bin/python3 -c "from convertdate import hebrew, coptic, indian_civil, persian, mayan;
//     print(hebrew.to_jd(5787, 7, 1), hebrew.to_jd(5787, 13, 1), coptic.to_jd(1743, 1, 1),
//           coptic.month_length(1742, 13), indian_civil.to_jd(1947, 1, 1), persian.to_jd(1404, 1, 1),
//           mayan.to_jd(13, 0, 0, 0, 0), hebrew.from_gregorian(2026, 12, 14))"
//   /usr/bin/python3 -c "import datetime; print(datetime.date.fromisocalendar(2020, 53, 5))"
// (2021-01-01 is JD 2459215.5.)
#include <QAbstractItemModel>
#include <QAccessible>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "app/core/today.h"
#include "app/ui/calendar_app.h"
#include "app/ui/calendar_dlg.h"
#include "app/ui/calendars_dlg.h"
#include "calendar_astro/calendar_registry.h"
#include "platform/ui/resources.h"
#include "res/templates/control_ids.h"

using namespace chronel;

namespace {

// Types a date into a row as a user does: day, month picked by its number in the calendar
// (`leap`: the leap month of that number), year; or the one text of another form. Then Enter.
void TypeIntoRow(CalendarsDlg& window, const std::string& key, const QString& day, int month, bool leap,
                 const QString& year, const QString& text = {}) {
    const std::size_t row = window.RowOf(key);
    QVERIFY2(row < window.RowCount(), key.c_str());
    const std::vector<QWidget*> fields = window.RowFields(row);
    auto retype = [](QWidget* w, const QString& t) {
        auto* edit = qobject_cast<QLineEdit*>(w);
        QVERIFY(edit);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, t);
    };
    if (fields.size() == 1) {
        retype(fields[0], text);
    } else {
        retype(fields[0], day);
        auto* list = qobject_cast<QComboBox*>(fields[1]);
        const CalendarSystem* calendar = FindCalendar(key);
        const auto months = calendar->MonthsOf(window.Texts(row).fields[2].empty() ? 0 : std::stoll(window.Texts(row).fields[2]));
        int index = -1;
        for (std::size_t i = 0; i < months.size(); ++i)
            if (months[i].month == month && months[i].leapMonth == leap) index = static_cast<int>(i);
        QVERIFY2(index >= 0, "month not in the list");
        list->setFocus();
        list->setCurrentIndex(index);  // as picked: the list runs nothing on a pick
        retype(fields[2], year);
    }
    QTest::keyClick(fields.back(), Qt::Key_Return);
}

void GoToJulianDay(CCalendarDlg& dlg, const char* jd) {
    dlg.SetText(kJulianDayField, jd);
    dlg.Control(kJulianDayField)->setFocus();
    QTest::keyClick(dlg.Control(kJulianDayField), Qt::Key_Return);
}

bool Registered(const char* key) { return FindCalendar(key) != nullptr; }

}  // namespace

class CalendarsWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        InitChronelResources();
        PrepareApplication();
        FixToday(CalendarDate{13, 12, 2026});
    }

    // Ctrl+K, the button and the menu all open the one window; it lists every calendar the
    // engine reports, with an accessible name on every field; the engine is asked for the
    // calendars only while the window is shown.
    void opensFromKeyButtonAndMenu() {
        CCalendarDlg dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QApplication::setActiveWindow(&dlg);
        QVERIFY(dlg.Report().calendars.empty());
        dlg.Control(kGregorianDayField)->setFocus();  // a text field, which would take Ctrl+K itself
        QTest::keyClick(dlg.Control(kGregorianDayField), Qt::Key_K, Qt::ControlModifier);
        CalendarsDlg* window = dlg.CalendarsWindow();
        QVERIFY(window && window->isVisible());
        QCOMPARE(window->RowCount(), ReportedCalendars({}).size());
        QCOMPARE(dlg.Report().calendars.size(), window->RowCount());
        for (std::size_t row = 0; row < window->RowCount(); ++row) {
            for (QWidget* field : window->RowFields(row)) {
                QAccessibleInterface* a = QAccessible::queryAccessibleInterface(field);
                QVERIFY(a && !a->text(QAccessible::Name).isEmpty());
            }
        }
        window->hide();
        QTest::mouseClick(dlg.Control(kGregorianDayUpArrow), Qt::LeftButton);
        QVERIFY(dlg.Report().calendars.empty());  // a closed window costs a click nothing

        QAction* fromMenu = nullptr;
        for (QAction* menu : dlg.MenuBar()->actions())
            for (QAction* item : menu->menu()->actions())
                if (item->text() == "Calendars") fromMenu = item;
        QVERIFY(fromMenu);
        fromMenu->trigger();
        QVERIFY(window->isVisible());
        QCOMPARE(dlg.CalendarsWindow(), window);
        window->hide();
        for (QPushButton* b : dlg.findChildren<QPushButton*>())
            if (b->text() == "Calendars") QTest::mouseClick(b, Qt::LeftButton);
        QVERIFY(window->isVisible());
        QVERIFY(!dlg.Report().calendars.empty() || ReportedCalendars({}).empty());
    }

    // Enter in a row moves the main window to the row's date; reference days from
    // python3-convertdate and Python's ISO calendar (see the top of the file).
    void typedDateMovesTheMainWindow_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("day");
        QTest::addColumn<int>("month");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("text");  // a calendar of one text field
        QTest::addColumn<QString>("julianDay");
        QTest::newRow("Hebrew 1 Tishri 5787") << "hebrew" << "1" << 7 << "5787" << "" << "2461295.50";
        QTest::newRow("Hebrew 1 Adar II 5787") << "hebrew" << "1" << 13 << "5787" << "" << "2461474.50";
        QTest::newRow("Coptic 1 Thout 1743") << "coptic" << "1" << 1 << "1743" << "" << "2461294.50";
        QTest::newRow("Indian 1 Chaitra 1947") << "indian" << "1" << 1 << "1947" << "" << "2460756.50";
        QTest::newRow("Persian 1 Farvardin 1404") << "persian" << "1" << 1 << "1404" << "" << "2460755.50";
        QTest::newRow("ISO 2020-W53-5") << "isoWeek" << "" << 0 << "" << "2020-W53-5" << "2459215.50";
        QTest::newRow("Long Count 13.0.0.0.0") << "mayan" << "" << 0 << "" << "13.0.0.0.0" << "2456282.50";
    }
    void typedDateMovesTheMainWindow() {
        QFETCH(QString, key);
        QFETCH(QString, day);
        QFETCH(int, month);
        QFETCH(QString, year);
        QFETCH(QString, text);
        QFETCH(QString, julianDay);
        if (!Registered(key.toUtf8().constData())) QSKIP("calendar not registered in this build");
        CCalendarDlg dlg;
        dlg.show();
        dlg.OnOpenCalendars();
        CalendarsDlg& window = *dlg.CalendarsWindow();
        TypeIntoRow(window, key.toStdString(), day, month, false, year, text);
        QCOMPARE(dlg.GetText(kJulianDayField), julianDay.toStdString());
        QCOMPARE(window.Problem(), std::string());
        // The row shows the date it was given back, now as the day's date.
        const CalendarsDlg::RowTexts shown = window.Texts(window.RowOf(key.toStdString()));
        if (text.isEmpty()) {
            QCOMPARE(shown.fields[0], day.toStdString());
            QCOMPARE(shown.fields[2], year.toStdString());
        } else {
            QCOMPARE(shown.fields[0], text.toStdString());
        }
    }

    // A date that does not exist leaves every window as it was and the line under the rows
    // says why, in one sentence; the next change of day clears the line.
    void dateThatNeverExistedChangesNothing_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("day");
        QTest::addColumn<int>("month");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("sentence");  // its start
        QTest::newRow("no day 31 in Phalguna") << "indian" << "31" << 12 << "1946" << "" << "Phalguna 1946";
        QTest::newRow("a day that is no number") << "indian" << "x" << 1 << "1947" << "" << "'x' is not a day number.";
        QTest::newRow("2021 has 52 ISO weeks") << "isoWeek" << "" << 0 << "" << "2021-W53-1" << "";
        QTest::newRow("not the ISO form") << "isoWeek" << "" << 0 << "" << "yesterday" << "'yesterday' is not a";
        QTest::newRow("Hebrew 5785 has no Adar II") << "hebrew" << "1" << 13 << "5785" << "" << "Hebrew year 5785 has no month Adar II.";
        QTest::newRow("Coptic 1742 has five epagomenal days") << "coptic" << "6" << 13 << "1742" << ""
                                                              << "Pi Kogi Enavot 1742 (Coptic) has days 1 to 5, so there is no day 6.";
        QTest::newRow("a year that is no number") << "coptic" << "1" << 1 << "MDCC" << "" << "'MDCC' is not a year number.";
    }
    void dateThatNeverExistedChangesNothing() {
        QFETCH(QString, key);
        QFETCH(QString, day);
        QFETCH(int, month);
        QFETCH(QString, year);
        QFETCH(QString, text);
        QFETCH(QString, sentence);
        if (!Registered(key.toUtf8().constData())) QSKIP("calendar not registered in this build");
        CCalendarDlg dlg;
        dlg.show();
        dlg.OnOpenCalendars();
        CalendarsDlg& window = *dlg.CalendarsWindow();
        const std::string before = dlg.GetText(kJulianDayField);
        TypeIntoRow(window, key.toStdString(), day, month, false, year, text);
        QCOMPARE(dlg.GetText(kJulianDayField), before);
        const std::string problem = window.Problem();
        QVERIFY2(problem.starts_with(sentence.toStdString()), problem.c_str());
        // One sentence: a capital or a quoted text first, one full stop at the end.
        QVERIFY2(problem.size() > 10 && problem.back() == '.', problem.c_str());
        QVERIFY2(problem.find(". ") == std::string::npos, problem.c_str());
        QTest::mouseClick(dlg.Control(kGregorianDayUpArrow), Qt::LeftButton);
        QCOMPARE(window.Problem(), std::string());
    }

    // A calendar whose day begins at sunset notes the date of the evening at the sunset the
    // main window shows, and follows the place; a place without a sunset says so.
    void sunsetNoteFollowsThePlace() {
        const CalendarSystem* evening = nullptr;
        for (const CalendarSystem* c : ReportedCalendars({}))
            if (c->DayBeginsAtSunset() && !evening) evening = c;
        if (!evening) QSKIP("no calendar whose day begins at sunset in this build");
        CCalendarDlg dlg;
        dlg.show();
        dlg.OnOpenCalendars();
        CalendarsDlg& window = *dlg.CalendarsWindow();
        const std::size_t row = window.RowOf(std::string(evening->Key()));
        const auto note = [&] { return window.Texts(row).note; };
        const std::string london = "from sunset " + dlg.GetText(kSunsetField) + ": ";
        QVERIFY2(note().starts_with(london), note().c_str());
        dlg.SetPlace({-33.867, 151.2, 10.0}, std::nullopt);  // Sydney: a summer evening
        const std::string sydney = "from sunset " + dlg.GetText(kSunsetField) + ": ";
        QVERIFY(sydney != london);
        QVERIFY2(note().starts_with(sydney), note().c_str());
        dlg.SetPlace({78.22, 15.65, 1.0}, std::nullopt);  // Longyearbyen in December
        QVERIFY2(note().find("polar night") != std::string::npos, note().c_str());
        if (evening->Key() == "hebrew") {
            // 13 December 2026 in London: 3 Tevet 5787, and from sunset 4 Tevet.
            dlg.SetPlace({51.5072, -0.1276, 0.0}, std::nullopt);
            const CalendarsDlg::RowTexts t = window.Texts(row);
            QCOMPARE(t.fields[0], std::string("3"));
            QCOMPARE(t.fields[2], std::string("5787"));
            QVERIFY2(t.note.starts_with("from sunset " + dlg.GetText(kSunsetField) + ": 4 "), t.note.c_str());
        }
    }

    // Each row follows every change of day by new texts alone: the widgets stay, and a month
    // list is filled again only when the year's months change.
    void rowsFollowTheDayWithoutRebuilding() {
        CCalendarDlg dlg;
        dlg.show();
        dlg.OnOpenCalendars();
        CalendarsDlg& window = *dlg.CalendarsWindow();
        if (window.RowCount() == 0) QSKIP("no calendar beyond the date panels in this build");
        std::vector<QWidget*> widgets;
        int refills = 0;
        for (std::size_t row = 0; row < window.RowCount(); ++row) {
            for (QWidget* w : window.RowFields(row)) {
                widgets.push_back(w);
                if (auto* list = qobject_cast<QComboBox*>(w))
                    connect(list->model(), &QAbstractItemModel::rowsInserted, this, [&refills] { ++refills; });
            }
        }
        GoToJulianDay(dlg, "2461387.5");  // 13 December 2026
        const auto before = window.Texts(0);
        QTest::mouseClick(dlg.Control(kGregorianDayUpArrow), Qt::LeftButton);
        QVERIFY(window.Texts(0).fields != before.fields);
        refills = 0;
        QElapsedTimer timer;
        timer.start();
        constexpr int kClicks = 10;  // 15 to 24 December 2026: no calendar's year ends
        for (int i = 0; i < kClicks; ++i) QTest::mouseClick(dlg.Control(kGregorianDayUpArrow), Qt::LeftButton);
        qInfo("an arrow click with the Calendars window open: %.3f ms", timer.nsecsElapsed() / 1e6 / kClicks);
        QCOMPARE(refills, 0);
        std::vector<QWidget*> after;
        for (std::size_t row = 0; row < window.RowCount(); ++row)
            for (QWidget* w : window.RowFields(row)) after.push_back(w);
        QCOMPARE(after, widgets);
        // A new year with other months fills the list again: Hebrew 5786 has twelve months,
        // 5787 thirteen (python3-convertdate: hebrew.leap(5786), hebrew.leap(5787)).
        if (const std::size_t hebrew = window.RowOf("hebrew"); hebrew < window.RowCount()) {
            auto* list = qobject_cast<QComboBox*>(window.RowFields(hebrew)[1]);
            GoToJulianDay(dlg, "2461000.5");  // 21 November 2025: 1 Kislev 5786
            QCOMPARE(window.Texts(hebrew).fields[2], std::string("5786"));
            QCOMPARE(list->count(), 12);
            GoToJulianDay(dlg, "2461387.5");
            QCOMPARE(list->count(), 13);
            QCOMPARE(window.RowFields(hebrew)[1], static_cast<QWidget*>(list));
        }
        // Every row shows the engine's date of the day shown.
        for (std::size_t row = 0; row < window.RowCount(); ++row) {
            const CalendarDateReport& r = dlg.Report().calendars[row];
            const CalendarsDlg::RowTexts t = window.Texts(row);
            QCOMPARE(t.key, std::string(r.calendar->Key()));
            if (t.fields.size() == 3 && r.date) {
                QCOMPARE(t.fields[0], std::to_string(r.date->day));
                QCOMPARE(t.fields[1], r.monthName);
                QCOMPARE(t.fields[2], std::to_string(r.date->year));
            }
        }
    }

    // While the user is in the main window the rows are painted by a cover that holds the
    // day's texts. Day after day (the turn of a year, months of every calendar, a day before
    // Umm al-Qura's table where its row is empty and its note says why), what is on screen is
    // what the fields paint afresh once they are given their texts; those are the texts the
    // cover showed; and a field the user reaches for holds the text shown, not an earlier day's.
    void rowsAtRestLookAsTheFieldsThemselves() {
        CCalendarDlg dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        dlg.OnOpenCalendars();
        CalendarsDlg& window = *dlg.CalendarsWindow();
        if (window.RowCount() == 0) QSKIP("no calendar beyond the date panels in this build");
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QApplication::setActiveWindow(&dlg);
        const auto step = [&](int clicks) {
            for (int i = 0; i < clicks; ++i) QTest::mouseClick(dlg.Control(kGregorianDayUpArrow), Qt::LeftButton);
            QCoreApplication::processEvents();
        };
        const auto allTexts = [&] {
            std::vector<CalendarsDlg::RowTexts> all;
            for (std::size_t row = 0; row < window.RowCount(); ++row) all.push_back(window.Texts(row));
            return all;
        };
        const auto screenMatchesFields = [&] {
            const QImage onScreen = window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
            const auto shown = allTexts();
            for (std::size_t row = 0; row < window.RowCount(); ++row) window.RowFields(row);  // the fields take the texts
            QCoreApplication::processEvents();
            const QImage afresh = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
            QCOMPARE(onScreen.size(), afresh.size());
            int differing = 0;
            for (int y = 0; y < afresh.height(); ++y)
                for (int x = 0; x < afresh.width(); ++x) differing += onScreen.pixel(x, y) != afresh.pixel(x, y);
            QCOMPARE(differing, 0);
            for (std::size_t row = 0; row < window.RowCount(); ++row) {
                const CalendarsDlg::RowTexts t = window.Texts(row);
                QCOMPARE(t.fields, shown[row].fields);
                QCOMPARE(t.note, shown[row].note);
            }
        };
        GoToJulianDay(dlg, "2461387.5");  // 13 December 2026
        step(35);                          // into January 2027
        screenMatchesFields();
        GoToJulianDay(dlg, "2396758.5");  // 1 January 1850: before Umm al-Qura's table
        step(3);
        screenMatchesFields();

        // A press on a field covered since earlier days finds the day shown in it.
        const std::size_t row = window.RowOf("hebrew");
        if (row == window.RowCount()) return;
        auto* day = qobject_cast<QLineEdit*>(window.RowFields(row)[0]);
        QVERIFY(day);
        step(2);
        const std::string shown = window.Texts(row).fields[0];
        QVERIFY(day->text().toStdString() != shown);  // the field itself is still two days back
        QTest::mouseClick(day, Qt::LeftButton);
        QCOMPARE(day->text().toStdString(), shown);
    }
};

QTEST_MAIN(CalendarsWindowTest)
#include "calendars_window_uitest.moc"
