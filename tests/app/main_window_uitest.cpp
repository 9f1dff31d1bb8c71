// The main window through real input events on the offscreen platform.
#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QCompleter>
#include <QAbstractItemView>
#include <QGuiApplication>
#include <QLineEdit>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <iostream>
#include <sstream>
#include <sys/stat.h>

#include "app/cli/csv_sink.h"
#include "app/cli/day_fields.h"
#include "app/core/day_engine.h"
#include "app/core/day_text.h"
#include "app/core/today.h"
#include "app/ui/calendar_app.h"
#include "app/ui/calendar_dlg.h"
#include "app/ui/calendars_dlg.h"
#include "app/ui/quick_button.h"
#include "app/ui/user_settings.h"
#include "astro/ui/almanac_dlg.h"
#include "history/core/regions/eras.h"
#include "history/core/regions/region_names.h"
#include "locations/core/default_city_paths.h"
#include "platform/core/data_dir.h"
#include "platform/ui/message_box.h"
#include "platform/ui/resources.h"
#include "res/templates/templates.h"

using namespace chronel;

namespace {

// The item of the menu bar whose text (without the '&' of its mnemonic and the key after a
// tab) is `text`; nullptr when none.
QAction* MenuItem(const CCalendarDlg& dlg, const QString& menu, const QString& text) {
    const auto plain = [](QString t) { return t.remove('&').section('\t', 0, 0); };
    for (QAction* m : dlg.MenuBar()->actions()) {
        if (plain(m->text()) != menu) continue;
        for (QAction* item : m->menu()->actions())
            if (plain(item->text()) == text) return item;
    }
    return nullptr;
}

// With CHRONEL_SCREENSHOT_DIR set, a window is saved there as NAME.png to look at.
void SaveScreenshot(QWidget* window, const char* name) {
    const QByteArray dir = qgetenv("CHRONEL_SCREENSHOT_DIR");
    if (!dir.isEmpty()) window->grab().save(QString::fromLocal8Bit(dir) + "/" + name + ".png");
}

// Runs `trigger`, which opens a modal box, and gives the box to `read` before closing it.
void WithModalBox(const std::function<void()>& trigger, const std::function<void(QWidget*)>& read) {
    bool seen = false;
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box) return;
        seen = true;
        read(box);
        QTest::keyClick(box, Qt::Key_Escape);
    });
    trigger();
    QVERIFY(seen);
}

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        InitChronelResources();
        PrepareApplication();
        FixToday(CalendarDate{1, 1, 2000});
    }

    void enterNeverClosesEscapeDoes() {
        CCalendarDlg dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        for (int id : {1000, 1007, 1023, 1006, 1052}) {
            dlg.Control(id)->setFocus();
            QTest::keyClick(dlg.Control(id), Qt::Key_Return);
            QVERIFY2(dlg.isVisible(), qPrintable(QString("Enter in %1 closed the window").arg(id)));
        }
        QTest::keyClick(dlg.Control(1000), Qt::Key_Escape);
        QVERIFY(!dlg.isVisible());
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
    }

    void aRegionIsFoundByTypingAPartOfItsName() {
        CCalendarDlg dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        auto* combo = qobject_cast<QComboBox*>(dlg.Control(1052));
        QVERIFY(combo);
        // The completer comes with the focus (it is not made at start-up).
        QApplication::setActiveWindow(&dlg);
        combo->setFocus();
        QVERIFY(combo->completer());
        // Any case, any part of the name: "westf" offers the Duchy of Westphalia alone.
        combo->completer()->setCompletionPrefix("westf");
        QCOMPARE(combo->completer()->completionCount(), 1);
        QCOMPARE(combo->completer()->currentCompletion(), QString("Duchy of Westphalia (Westfalen)"));
        // Picking the offered name picks the region: the row follows it.
        combo->lineEdit()->setFocus();
        combo->lineEdit()->selectAll();  // as Tab into the field leaves it
        QTest::keyClicks(combo->lineEdit(), "westf");
        QTRY_VERIFY(combo->completer()->popup()->isVisible());
        QTest::keyClick(combo->completer()->popup(), Qt::Key_Down);
        QTest::keyClick(combo->completer()->popup(), Qt::Key_Return);
        QTRY_COMPARE(QString::fromStdString(dlg.ItemText(1052, dlg.SelectedItem(1052))), QString("Duchy of Westphalia (Westfalen)"));
    }

    void aboutBoxFromTheContextMenu() {
        CCalendarDlg dlg;
        const QList<QAction*> actions = dlg.SystemMenu()->actions();
        QCOMPARE(actions.size(), 5);
        QVERIFY(actions[0]->isSeparator());
        QCOMPARE(actions[1]->text(), QString("Clock time (daylight saving)"));
        QVERIFY(actions[1]->isCheckable() && !actions[1]->isChecked());
        QCOMPARE(actions[2]->text(), QString::fromUtf8("Phase time in Universal Time (\u0394T)"));
        QVERIFY(actions[2]->isCheckable() && !actions[2]->isChecked());
        QCOMPARE(actions[3]->text(), QString("Almanac"));
        QCOMPARE(actions[4]->text(), QString("&About Chronel..."));
        QString caption;
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            QVERIFY(box);
            caption = box->windowTitle();
            QTest::keyClick(box, Qt::Key_Escape);
        });
        actions[4]->trigger();
        QCOMPARE(caption, QString("Calendar"));
        QCOMPARE(dlg.GetText(1000), std::string("1"));  // unchanged
    }

    void arrowShowsPressedPictureWhileHeld() {
        CCalendarDlg dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        auto* up = qobject_cast<CQuickButton*>(dlg.Control(1016));
        QVERIFY(up);
        QTest::mousePress(up, Qt::LeftButton);
        QVERIFY(up->ShowsPressedPicture());
        QTest::mouseRelease(up, Qt::LeftButton);
        QVERIFY(!up->ShowsPressedPicture());
        QCOMPARE(dlg.GetText(1002), std::string("2001"));
    }

    void moonPictureFollowsTheDay() {
        CCalendarDlg dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        const struct {
            const char* jd;
            int picture;
        } days[] = {{"2451544.5", 143}, {"2451550.5", 133}, {"2451557.5", 140}, {"2451564.5", 136}, {"1538798.5", 141}};
        for (const auto& d : days) {
            dlg.SetText(1007, d.jd);
            dlg.Control(1007)->setFocus();
            QTest::keyClick(dlg.Control(1007), Qt::Key_Return);
            QCOMPARE(dlg.MoonPictureShown(), std::optional<int>(d.picture));
        }
    }

    // A typed Julian Day of -1 is a day like any other: the Moon keeps following the day shown.
    void moonFollowsTheDayAfterJulianDayMinusOne() {
        CCalendarDlg dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        for (const char* jd : {"-1", "2451557.5"}) {
            dlg.SetText(1007, jd);
            dlg.Control(1007)->setFocus();
            QTest::keyClick(dlg.Control(1007), Qt::Key_Return);
        }
        QCOMPARE(dlg.GetText(1038), std::string("Full Moon"));
        QCOMPARE(dlg.GetText(1064), std::string("1/21/2000"));
        QCOMPARE(dlg.MoonPictureShown(), std::optional<int>(140));
    }

    // The window shows the engine's report: every field named by the command line's columns
    // holds the column's text, for days across the range and after each kind of change.
    void windowShowsTheEnginesReport_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("text");
        QTest::newRow("today") << "today" << "";
        QTest::newRow("44 BC") << "jd" << "1705426.5";
        QTest::newRow("reform") << "jd" << "2299160.5";
        QTest::newRow("fraction") << "jd" << "2451545.25";
        QTest::newRow("first day") << "jd" << "-1e9";
        QTest::newRow("last day") << "jd" << "1e12";
        QTest::newRow("month arrow") << "arrow" << "1014";
        QTest::newRow("Julian century arrow") << "arrow" << "1068";
        QTest::newRow("region") << "region" << "United Kingdom";
    }
    void windowShowsTheEnginesReport() {
        QFETCH(QString, action);
        QFETCH(QString, text);
        CCalendarDlg dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        if (action == "jd") {
            dlg.SetText(1007, text.toStdString());
            dlg.Control(1007)->setFocus();
            QTest::keyClick(dlg.Control(1007), Qt::Key_Return);
        } else if (action == "arrow") {
            QTest::mouseClick(dlg.Control(text.toInt()), Qt::LeftButton);
        } else if (action == "region") {
            dlg.SelectItem(1052, dlg.ItemCount(1052) - 1);
            for (int i = 0; i < dlg.ItemCount(1052); ++i)
                if (dlg.ItemText(1052, i) == text.toStdString()) dlg.SelectItem(1052, i);
            dlg.OnSelchangeRegionA();
        }
        const DayReport report = ComputeDay(dlg.CurrentQuery(), dlg.Tables());
        CsvSink fields;
        fields.BeginRecord();
        WriteDayFields(report, fields);
        // Column of the command line's output and the control that shows it.
        const std::pair<const char*, int> shown[] = {
            {"gregorian.day", 1000}, {"gregorian.month", 1001}, {"gregorian.year", 1002}, {"gregorian.era", 1021},
            {"gregorian.leapYear", 1072}, {"gregorian.dayOfYear", 1023}, {"gregorian.weekOfYear", 1024},
            {"julian.day", 1003}, {"julian.month", 1004}, {"julian.year", 1005}, {"julian.era", 1022},
            {"julian.leapYear", 1073}, {"julian.dayOfYear", 1025}, {"julian.weekOfYear", 1026}, {"weekday", 1006},
            {"julianDay", 1007}, {"modifiedJulianDay", 1008}, {"place.name", 1092}, {"sunrise", 1033},
            {"sunset", 1034}, {"dayLength", 1035}, {"moonrise", 1036}, {"moonset", 1037}, {"moon.phase", 1038},
            {"moon.phaseDate", 1064}, {"moon.phaseTime", 1065}, {"localDates.0.region", 1052},
            {"localDates.0.day", 1053}, {"localDates.0.month", 1054}, {"localDates.0.year", 1055},
            {"localDates.0.era", 1056}, {"localDates.0.style", 1080}, {"localDates.1.region", 1057},
            {"localDates.1.day", 1058}, {"localDates.1.month", 1059}, {"localDates.1.year", 1060},
            {"localDates.1.era", 1061}, {"localDates.1.style", 1081},
        };
        const std::vector<std::string> values = fields.Values();
        const std::vector<std::string>& names = fields.ColumnNames();
        for (const auto& [column, id] : shown) {
            const auto at = std::find(names.begin(), names.end(), column);
            QVERIFY2(at != names.end(), column);
            const bool list = dlg.ItemCount(id) > 0;
            const std::string onScreen = list ? dlg.ItemText(id, dlg.SelectedItem(id)) : dlg.GetText(id);
            QCOMPARE(onScreen, values[static_cast<std::size_t>(at - names.begin())]);
        }
        QCOMPARE(dlg.MoonPictureShown(), std::optional<int>(report.moon.pictureResource));
    }

    void keyboardShortcutsStepTheDay_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("date");  // Gregorian day month year after the key, from 1 January 2000
        QTest::newRow("Page Down: next day") << int(Qt::Key_PageDown) << 0 << "2 1 2000";
        QTest::newRow("Page Up: previous day") << int(Qt::Key_PageUp) << 0 << "31 12 1999";
        QTest::newRow("Ctrl+Page Down: next month") << int(Qt::Key_PageDown) << int(Qt::ControlModifier) << "1 2 2000";
        QTest::newRow("Ctrl+Page Up: previous month") << int(Qt::Key_PageUp) << int(Qt::ControlModifier) << "1 12 1999";
    }
    void keyboardShortcutsStepTheDay() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, date);
        CCalendarDlg dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        // From a text field and from a list: neither takes the keys for itself.
        for (int focus : {1000, 1001}) {
            dlg.OnToday();
            dlg.Control(focus)->setFocus();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
            const CalendarDay d = GregorianDateOf(dlg.Dates());
            QCOMPARE(QString("%1 %2 %3").arg(d.day).arg(d.month).arg(d.year), date);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::ControlModifier);
        QCOMPARE(dlg.GetText(1007), std::string("2451544.50"));  // today again
    }

    void ctrlCCopiesTheDayOrTheSelection() {
        CCalendarDlg dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QApplication::setActiveWindow(&dlg);
        auto* field = dlg.ControlAs<QLineEdit>(1007);
        field->setFocus();
        field->deselect();
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QString::fromStdString(FormatDayText(dlg.Report())));
        QVERIFY(QGuiApplication::clipboard()->text().startsWith("Gregorian Date:"));
        field->setSelection(0, 4);
        QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("2451"));
    }

    void f1OpensTheAboutBox() {
        CCalendarDlg dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QString caption;
        QTimer::singleShot(0, [&] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                caption = box->windowTitle();
                QTest::keyClick(box, Qt::Key_Escape);
            }
        });
        dlg.Control(1000)->setFocus();
        QTest::keyClick(dlg.Control(1000), Qt::Key_F1);
        QCOMPARE(caption, QString("Calendar"));
    }

    // A screen reader names every field, list and arrow by its label, and hears the value.
    void everyControlHasAnAccessibleName() {
        CCalendarDlg dlg;
        dlg.show();
        dlg.OnOpenLocations();
        dlg.OnOpenComputus();
        for (TemplateDialog* window : {static_cast<TemplateDialog*>(&dlg), dlg.LocationsWindow(), dlg.ComputusWindow()}) {
            for (const ControlTemplate& c : window->Template().controls) {
                const bool needsName = c.kind == ControlKind::Edit || c.kind == ControlKind::DropDownCombo ||
                                       c.kind == ControlKind::ListBox || c.kind == ControlKind::OwnerDrawButton;
                if (!needsName) continue;
                QAccessibleInterface* a = QAccessible::queryAccessibleInterface(window->Control(c.id));
                QVERIFY(a);
                QVERIFY2(!a->text(QAccessible::Name).isEmpty(), qPrintable(QString("control %1").arg(c.id)));
            }
        }
        QAccessibleInterface* day = QAccessible::queryAccessibleInterface(dlg.Control(1000));
        QCOMPARE(day->text(QAccessible::Name), QString("Gregorian Date, day"));
        QCOMPARE(day->text(QAccessible::Value), QString("1"));
        QCOMPARE(QAccessible::queryAccessibleInterface(dlg.Control(1017))->text(QAccessible::Name),
                 QString("Gregorian Date, previous century"));
        QVERIFY(QAccessible::queryAccessibleInterface(dlg.Control(1092))->text(QAccessible::Description).contains("Locations"));
    }

    // Each main window has its own tables: a second one finds them as the first left them.
    void aSecondWindowLeavesTheTablesAsTheyWere() {
        CCalendarDlg first;
        CCalendarDlg second;
        for (const CCalendarDlg* w : {&first, &second}) {
            QCOMPARE(w->Tables().regions.size(), kRegionCount);
            QCOMPARE(w->Tables().eras.size(), kEraCount);
            QCOMPARE(w->Tables().cities.size(), first.Tables().cities.size());
        }
        QCOMPARE(second.GetText(1053), first.GetText(1053));
    }

    // With clock time London's summer day reads as its clocks did (BST, one hour later); a
    // winter day and a day of 1750 (local mean time, -0:01:15) read as with the fixed offset
    // to the minute, except where the minute rounds across.
    void clockTimeFollowsTheZonesRules_data() {
        QTest::addColumn<QString>("jd");
        QTest::addColumn<int>("shiftMinutes");  // of sunrise and sunset with clock time on
        QTest::addColumn<QString>("tooltip");
        QTest::newRow("1 July 2025") << "2460857.5" << 60 << "Europe/London, +01:00";
        QTest::newRow("15 January 2025") << "2460690.5" << 0 << "Europe/London, +00:00";
        QTest::newRow("1 June 1750") << "2360385.5" << -1 << "Europe/London, -00:01:15";
    }
    void clockTimeFollowsTheZonesRules() {
        QFETCH(QString, jd);
        QFETCH(int, shiftMinutes);
        QFETCH(QString, tooltip);
        CCalendarDlg dlg;
        QCOMPARE(dlg.Place().zoneId, std::string("Europe/London"));
        dlg.SetText(1007, jd.toStdString());
        dlg.Control(1007)->setFocus();
        QTest::keyClick(dlg.Control(1007), Qt::Key_Return);
        const auto minutes = [&](int id) {
            const std::string t = dlg.GetText(id);
            return std::stoi(t.substr(0, 2)) * 60 + std::stoi(t.substr(3, 2));
        };
        const int rise = minutes(1033), set = minutes(1034);
        QVERIFY(dlg.Control(1033)->toolTip().isEmpty());
        dlg.SetClockTime(true);
        QVERIFY(std::abs(minutes(1033) - rise - shiftMinutes) <= (shiftMinutes < 0 ? 1 : 0));
        QVERIFY(std::abs(minutes(1034) - set - shiftMinutes) <= (shiftMinutes < 0 ? 1 : 0));
        QCOMPARE(dlg.Control(1033)->toolTip(), tooltip);
        QVERIFY(dlg.Control(1092)->toolTip().startsWith(tooltip));
        dlg.SetClockTime(false);
        QCOMPARE(minutes(1033), rise);
        QVERIFY(dlg.Control(1033)->toolTip().isEmpty());
    }

    // The setting is kept between runs; a broken settings file is reported and ignored.
    void clockTimeSettingSurvivesARestart() {
        QTemporaryDir folder;
        const QString path = folder.filePath("chronel.conf");
        {
            CCalendarDlg first;
            first.AttachSettings(std::make_unique<QSettings>(path, QSettings::IniFormat));
            QVERIFY(!first.Options().clockTime);
            first.SystemMenu()->actions()[1]->trigger();
            QVERIFY(first.Options().clockTime);
        }
        CCalendarDlg second;
        second.AttachSettings(std::make_unique<QSettings>(path, QSettings::IniFormat));
        QVERIFY(second.Options().clockTime);
        QVERIFY(second.SystemMenu()->actions()[1]->isChecked());

    }

    // A setting that cannot be written is said at once, on standard error and in a box (as a
    // default city that cannot be saved is), and holds until the window closes; a stored
    // setting applied at start-up writes nothing, so an unwritable folder says nothing then.
    void failedSettingsSaveIsReported() {
        QTemporaryDir folder;
        QFile blocker(folder.filePath("blocker"));  // a file where the folder should be
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const QString path = folder.filePath("blocker/chronel.conf");
        QStringList boxes;
        SetMessageBoxHandler([&](const QString& text) { boxes << text; });
        std::ostringstream errors;
        std::streambuf* const oldErrors = std::cerr.rdbuf(errors.rdbuf());
        CCalendarDlg dlg;
        dlg.AttachSettings(std::make_unique<QSettings>(path, QSettings::IniFormat));
        const std::string atStart = errors.str();
        MenuItem(dlg, "Settings", "Clock time (daylight saving)")->trigger();
        const std::string afterClock = errors.str();
        MenuItem(dlg, "Settings", "Maya correlation 584285 (Lounsbury)")->trigger();
        std::cerr.rdbuf(oldErrors);
        SetMessageBoxHandler(nullptr);

        QCOMPARE(atStart, std::string());
        const std::string line = path.toStdString() + ": cannot be written; the settings hold until the window closes\n";
        QCOMPARE(afterClock, line);
        QCOMPARE(errors.str(), line + line);  // one line a choice, though this one sets two keys
        QCOMPARE(boxes.size(), 2);
        QCOMPARE(boxes[0], "Could not save the settings.\n" + path + " cannot be written; the setting holds until the window closes.");
        QVERIFY(dlg.Options().clockTime);
        QCOMPARE(dlg.Options().calendarSettings.mayanCorrelation, 584285);

        // Stored values applied at start-up write nothing (a rewrite by QSettings would drop
        // the comment line).
        const QString good = folder.filePath("good.conf");
        const QByteArray text = "[display]\nclockTime=true\n; written by hand\n\n[calendars]\nislamicShiftDays=-1\n";
        {
            QFile file(good);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(text);
        }
        {
            CCalendarDlg second;
            second.AttachSettings(std::make_unique<QSettings>(good, QSettings::IniFormat));
            QVERIFY(second.Options().clockTime);
            QCOMPARE(second.Options().calendarSettings.islamicShiftDays, -1);
        }
        QFile file(good);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), text);
    }

    // The settings and the user's default city share one configuration folder. A relative
    // XDG_CONFIG_HOME is ignored, as the XDG Base Directory rules ask (it once put the settings
    // under the working directory while the default city went to ~/.config).
    void settingsLiveBesideTheDefaultCity_data() {
        QTest::addColumn<QString>("xdg");      // XDG_CONFIG_HOME, "<tmp>" standing for the folder
        QTest::addColumn<QString>("expected");  // the configuration folder, the same way
        QTest::newRow("absolute") << "<tmp>/xdg" << "<tmp>/xdg/chronel";
        QTest::newRow("relative") << "xdg" << "<tmp>/home/.config/chronel";
        QTest::newRow("dot") << "./xdg" << "<tmp>/home/.config/chronel";
        QTest::newRow("unset") << "" << "<tmp>/home/.config/chronel";
    }
    void settingsLiveBesideTheDefaultCity() {
        QFETCH(QString, xdg);
        QFETCH(QString, expected);
        QTemporaryDir folder;
        const QString tmp = folder.path();
        QDir(tmp).mkpath("work");
        const QString oldCwd = QDir::currentPath();
        const QByteArray oldHome = qgetenv("HOME");
        QVERIFY(QDir::setCurrent(tmp + "/work"));
        qputenv("HOME", (tmp + "/home").toUtf8());
        qputenv("XDG_CONFIG_HOME", QString(xdg).replace("<tmp>", tmp).toUtf8());
        std::ostringstream errors;
        std::unique_ptr<QSettings> settings = OpenUserSettings(errors);
        const DefaultCityPaths city = ChooseDefaultCityPaths(false, "/usr/share/chronel/Data", UserConfigDir());
        QVERIFY(settings);
        settings->setValue(kClockTimeSetting, true);
        settings->sync();
        const QString settingsFolder = QFileInfo(settings->fileName()).absolutePath();
        QVERIFY(QDir::setCurrent(oldCwd));
        qputenv("HOME", oldHome);
        qunsetenv("XDG_CONFIG_HOME");

        QCOMPARE(errors.str(), std::string());
        QCOMPARE(settingsFolder, QString(expected).replace("<tmp>", tmp));
        QCOMPARE(QString::fromStdString(city.write.parent_path().string()), settingsFolder);
        QVERIFY(QFileInfo::exists(settingsFolder + "/chronel.conf"));
        QVERIFY(QDir(tmp + "/work").isEmpty());  // nothing under the working directory
    }

    // The settings file is read as the data files are: a folder, a FIFO (which would block an
    // ordinary open for ever) or a file beyond kMaxUserSettingsFileBytes (a 200 MB one cost half
    // a minute and gigabytes when it was parsed whole) is reported in one line and the defaults
    // are used; the window still opens. A file of settings that are not ours is read as usual.
    void faultySettingsFileIsReportedAndIgnored_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");  // empty: read without a word
        QTest::newRow("folder") << "folder" << "chronel.conf: cannot be read (is a directory); using the default settings\n";
        QTest::newRow("FIFO") << "fifo" << "chronel.conf: cannot be read (is a FIFO); using the default settings\n";
        QTest::newRow("200 MB") << "huge" << "chronel.conf: cannot be read (larger than 65536 bytes); using the default settings\n";
        QTest::newRow("one byte too many") << "limit+1" << "chronel.conf: cannot be read (larger than 65536 bytes); using the default settings\n";
        QTest::newRow("at the limit") << "limit" << "";
    }
    void faultySettingsFileIsReportedAndIgnored() {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        QTemporaryDir folder;
        QDir(folder.path()).mkpath("chronel");
        const QString path = folder.filePath("chronel/chronel.conf");
        if (kind == "folder") {
            QDir(folder.path()).mkpath("chronel/chronel.conf");
        } else if (kind == "fifo") {
            QCOMPARE(::mkfifo(path.toLocal8Bit().constData(), 0600), 0);
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // A clock-time setting, then comment lines up to the size wanted.
            const QByteArray head = "[display]\nclockTime=true\n";
            const qint64 size = kind == "huge" ? qint64{200} << 20 : qint64(kMaxUserSettingsFileBytes) + (kind == "limit+1" ? 1 : 0);
            file.write(head);
            if (kind == "huge") {
                QVERIFY(file.resize(size));  // sparse: costs no disk
            } else {
                file.write(QByteArray(size - head.size() - 1, ';'));
                file.write("\n");
            }
        }
        qputenv("XDG_CONFIG_HOME", folder.path().toUtf8());
        std::ostringstream errors;
        std::unique_ptr<QSettings> settings = OpenUserSettings(errors);
        qunsetenv("XDG_CONFIG_HOME");
        if (message.isEmpty()) {
            QCOMPARE(errors.str(), std::string());
            QVERIFY(settings);
            QCOMPARE(settings->value(kClockTimeSetting).toBool(), true);
            return;
        }
        QVERIFY(!settings);
        QCOMPARE(QString::fromStdString(errors.str()), QFileInfo(path).absoluteFilePath() + ": " + message.section(": ", 1));
        CCalendarDlg dlg;
        dlg.AttachSettings(std::move(settings));
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QVERIFY(!dlg.Options().clockTime);
    }

    // A date typed into a row as the region wrote it moves the window to that day; no match
    // leaves the day and says why; several matches go to the first and name the others.
    void typedWrittenDateGoesToItsDay_data() {
        QTest::addColumn<QString>("region");
        QTest::addColumn<int>("field");  // the field Enter is pressed in
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("julianDay");  // shown afterwards; empty: unchanged
        QTest::addColumn<QString>("note");       // the start of the line under the rows
        QTest::newRow("England 1750") << "United Kingdom" << 1053 << "10" << "Feb" << "1750" << "2360650.50" << "";
        QTest::newRow("dual year") << "United Kingdom" << 1055 << "10" << "2" << "1750/51" << "2360650.50" << "";
        QTest::newRow("reform gap") << "Italy" << 1054 << "10" << "October" << "1582" << ""
                                    << "In Italy the day after 4 October 1582 was 15 October 1582.";
        QTest::newRow("two days") << "Russia" << 1055 << "1" << "september" << "7208" << "2341860.50"
                                  << "Also written so on Monday 1 September 7208 (JD 4353971.50).";
        QTest::newRow("no date") << "Russia" << 1053 << "x" << "May" << "1900" << "" << "\"x\" is not a day of the month";
        // A feast phrase or a Roman date typed into the day field, the year from the year field
        // unless the phrase ends in one.
        QTest::newRow("feast phrase") << "Bavaria (Bayern)" << 1053 << "Wednesday after Martinmas" << "May" << "1619"
                                      << "2312703.50" << "";
        QTest::newRow("feast on the weekday") << "Bavaria (Bayern)" << 1055 << "Mittwoch nach Martini 1620" << "May"
                                              << "1900" << "2313074.50" << "St Martin 1620 was itself a Wednesday";
        QTest::newRow("Roman date") << "United States" << 1053 << "a.d. IV Non. Iul." << "" << "1776" << "2369915.50" << "";
        QTest::newRow("unknown feast") << "Bavaria (Bayern)" << 1053 << "Martinmass" << "" << "1619" << ""
                                       << "\"Martinmass\" is no feast or word the reader knows";
        // A regnal date in the day field (Julian 3 June 1633, python3-convertdate julian.to_jd).
        QTest::newRow("regnal date") << "United Kingdom" << 1053 << "3 June 9 Charles I" << "" << "" << "2317664.50" << "";
        // A feast dated by a regnal year: 11 Henry VIII held two Easters (Julian 24 April 1519
        // and 8 April 1520, python3-dateutil EASTER_JULIAN): the first, and the other named.
        QTest::newRow("feast in a regnal year") << "United Kingdom" << 1053 << "Easter 11 Henry VIII" << "" << ""
                                                << "2275985.50" << "Also written so on";
    }
    void typedWrittenDateGoesToItsDay() {
        QFETCH(QString, region);
        QFETCH(int, field);
        QFETCH(QString, day);
        QFETCH(QString, month);
        QFETCH(QString, year);
        QFETCH(QString, julianDay);
        QFETCH(QString, note);
        CCalendarDlg dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        for (int i = 0; i < dlg.ItemCount(1052); ++i)
            if (dlg.ItemText(1052, i) == region.toStdString()) dlg.SelectItem(1052, i);
        dlg.OnSelchangeRegionA();
        const std::string before = dlg.GetText(1007);
        for (const auto& [id, text] : {std::pair{1053, day}, std::pair{1054, month}, std::pair{1055, year}}) {
            auto* edit = dlg.ControlAs<QLineEdit>(id);
            edit->setFocus();
            edit->selectAll();
            QTest::keyClicks(edit, text);
        }
        QTest::keyClick(dlg.Control(field), Qt::Key_Return);
        QCOMPARE(dlg.GetText(1007), julianDay.isEmpty() ? before : julianDay.toStdString());
        QVERIFY2(QString::fromStdString(dlg.AsWrittenNote()).startsWith(note), dlg.AsWrittenNote().c_str());
        if (note.isEmpty()) QCOMPARE(dlg.AsWrittenNote(), std::string());
        // Any other change of the day clears the line.
        QTest::mouseClick(dlg.Control(1012), Qt::LeftButton);
        QCOMPARE(dlg.AsWrittenNote(), std::string());
    }

    // The line under a row follows the day and the row's region: Julian 10 February 1751 in
    // England (written 1750) was Sexagesima and St Scholastica's day (the Julian Easter of 1751
    // was 7 April, python3-dateutil), in Italy Gregorian 21 February, Quinquagesima.
    void feastLineFollowsDayAndRegion() {
        CCalendarDlg dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        for (int i = 0; i < dlg.ItemCount(1052); ++i)
            if (dlg.ItemText(1052, i) == "United Kingdom") dlg.SelectItem(1052, i);
        dlg.OnSelchangeRegionA();
        for (const auto& [id, text] : {std::pair{1053, "10"}, std::pair{1054, "Feb"}, std::pair{1055, "1750"}}) {
            auto* edit = dlg.ControlAs<QLineEdit>(id);
            edit->setFocus();
            edit->selectAll();
            QTest::keyClicks(edit, text);
        }
        QTest::keyClick(dlg.Control(1055), Qt::Key_Return);
        // Then the regnal year: George II from 11 June 1727, so his 24th year ran from 11 June 1750.
        QCOMPARE(dlg.FeastLine(0), std::string("Sexagesima, St Scholastica; a.d. IV Id. Feb.; 24 George II"));
        for (int i = 0; i < dlg.ItemCount(1052); ++i)
            if (dlg.ItemText(1052, i) == "Italy") dlg.SelectItem(1052, i);
        dlg.OnSelchangeRegionA();
        QCOMPARE(dlg.FeastLine(0), std::string("Quinquagesima; a.d. IX Kal. Mart."));  // Easter 11 April
    }

    // Ctrl+L opens the Almanac, which then follows the day; the phase time in Universal Time
    // is the dynamical instant less ΔT (about 64 s in 2000: 18:14 becomes 18:13).
    void almanacFollowsTheDayAndPhaseTimeTakesDeltaT() {
        CCalendarDlg dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QApplication::setActiveWindow(&dlg);
        dlg.Control(1000)->setFocus();
        QTest::keyClick(dlg.Control(1000), Qt::Key_L, Qt::ControlModifier);
        QVERIFY(dlg.AlmanacWindow() && dlg.AlmanacWindow()->isVisible());
        QVERIFY(dlg.Report().almanacTexts);
        QCOMPARE(dlg.Report().almanacTexts->date, std::string("2000-01-01"));
        QTest::mouseClick(dlg.Control(1012), Qt::LeftButton);
        QCOMPARE(dlg.Report().almanacTexts->date, std::string("2000-01-02"));
        dlg.AlmanacWindow()->close();
        QTest::mouseClick(dlg.Control(1012), Qt::LeftButton);
        QVERIFY(!dlg.Report().almanacTexts);  // a closed almanac costs a click nothing

        dlg.SetText(1007, "2451548.5");  // 4 January 2000: next phase the new moon of 6 January, 18:14 TT
        dlg.Control(1007)->setFocus();
        QTest::keyClick(dlg.Control(1007), Qt::Key_Return);
        QCOMPARE(dlg.GetText(1065), std::string("18:14"));
        dlg.SetPhaseInUniversalTime(true);
        QCOMPARE(dlg.GetText(1065), std::string("18:13"));
        dlg.SetPhaseInUniversalTime(false);
        QCOMPARE(dlg.GetText(1065), std::string("18:14"));
    }

    void sideWindowCreationFailureIsReportedAndRetried() {
        QStringList messages;
        SetMessageBoxHandler([&](const QString& text) { messages << text; });
        CCalendarDlg dlg;
        dlg.FailNextWindowCreation();
        dlg.OnOpenComputus();
        QCOMPARE(messages, QStringList{"Error creating Dialog"});
        QVERIFY(!dlg.ComputusWindow());
        // The refresh of a window that does not exist changes nothing.
        QTest::mouseClick(dlg.Control(1016), Qt::LeftButton);
        dlg.OnOpenComputus();
        QVERIFY(dlg.ComputusWindow());
        QCOMPARE(dlg.ComputusWindow()->GetText(1027), std::string("15"));  // Easter 2001: 15 April
        TemplateDialog* first = dlg.ComputusWindow();
        dlg.OnOpenComputus();
        QCOMPARE(dlg.ComputusWindow(), first);
        QCOMPARE(messages.size(), 1);
        SetMessageBoxHandler({});
    }

    // The menu bar sits above the controls, which keep their places relative to each other
    // (each at its template position, lowered by the bar), and the window grows by the bar.
    void menuBarKeepsTheControlsInPlace() {
        CCalendarDlg dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        const int bar = dlg.MenuBar()->height();
        QVERIFY(bar > 0 && dlg.MenuBar()->isVisible());
        QCOMPARE(dlg.height(), dlg.Units().Y(MainDialogTemplate().height) + bar);
        for (const ControlTemplate& c : MainDialogTemplate().controls) {
            if (c.id == kNoId) continue;
            const QRect r = dlg.Control(c.id)->geometry();
            QCOMPARE(r.topLeft(), dlg.Units().Rect(c.x, c.y, c.width, c.height).topLeft() + QPoint(0, bar));
        }
    }

    // Every window and setting is reachable from the menu bar; the settings are the context
    // menu's own checkable items, so both show the same state.
    void menuBarReachesEveryWindowAndSetting() {
        CCalendarDlg dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        const std::pair<const char*, std::function<QWidget*()>> windows[] = {
            {"Locations", [&] { return static_cast<QWidget*>(dlg.LocationsWindow()); }},
            {"Computus", [&] { return static_cast<QWidget*>(dlg.ComputusWindow()); }},
            {"Almanac", [&] { return static_cast<QWidget*>(dlg.AlmanacWindow()); }},
            {"Calendars", [&] { return static_cast<QWidget*>(dlg.CalendarsWindow()); }},
        };
        for (const auto& [name, window] : windows) {
            QAction* item = MenuItem(dlg, "Windows", name);
            QVERIFY2(item, name);
            QVERIFY(!window());
            item->trigger();
            QVERIFY2(window() && window()->isVisible(), name);
        }
        QCOMPARE(MenuItem(dlg, "Windows", "Calendars")->shortcut(), QKeySequence("Ctrl+K"));
        QCOMPARE(MenuItem(dlg, "Windows", "Almanac")->shortcut(), QKeySequence("Ctrl+L"));

        QAction* clock = MenuItem(dlg, "Settings", "Clock time (daylight saving)");
        QAction* phase = MenuItem(dlg, "Settings", QString::fromUtf8("Phase time in Universal Time (\u0394T)"));
        QVERIFY(clock && phase && clock->isCheckable() && phase->isCheckable());
        QVERIFY(!clock->isChecked() && !dlg.Options().clockTime);
        clock->trigger();
        QVERIFY(clock->isChecked() && dlg.Options().clockTime);
        QVERIFY(dlg.SystemMenu()->actions()[1]->isChecked());  // the context menu shows it too
        phase->trigger();
        QVERIFY(dlg.Options().phaseInUniversalTime && dlg.SystemMenu()->actions()[2]->isChecked());
        dlg.SystemMenu()->actions()[1]->trigger();  // off from the context menu
        QVERIFY(!clock->isChecked() && !dlg.Options().clockTime);

        SaveScreenshot(&dlg, "main-with-menu-bar");
        QVERIFY(MenuItem(dlg, "Day", "Today"));
        QVERIFY(MenuItem(dlg, "Help", "About Chronel..."));
        QVERIFY(MenuItem(dlg, "File", "Export year..."));
    }

    // The Settings menu's calendar items apply at once to the open Calendars window and are
    // kept between runs. 1 January 2000 is 24 Ramadan 1420 in the tabular calendar
    // (python3-convertdate: islamic.from_gregorian(2000, 1, 1)), so a date written one day later
    // shows 23 Ramadan that day; its Long Count is 12.19.6.15.2 at correlation 584283
    // (JDN 2451545 - 584283 = 1867262 days) and 12.19.6.15.0 at 584285.
    void calendarSettingsFromTheMenu() {
        QTemporaryDir folder;
        const QString path = folder.filePath("chronel.conf");
        const auto islamicDay = [](const CCalendarDlg& d) {
            const CalendarsDlg& w = *d.CalendarsWindow();
            return w.Texts(w.RowOf("islamic")).fields;
        };
        const auto longCount = [](const CCalendarDlg& d) {
            const CalendarsDlg& w = *d.CalendarsWindow();
            return w.Texts(w.RowOf("mayan")).fields[0];
        };
        {
            CCalendarDlg dlg;
            dlg.AttachSettings(std::make_unique<QSettings>(path, QSettings::IniFormat));
            dlg.show();
            dlg.OnOpenCalendars();
            QCOMPARE(islamicDay(dlg), (std::vector<std::string>{"24", "Ramadan", "1420"}));
            QCOMPARE(longCount(dlg), std::string("12.19.6.15.2"));
            QAction* tabular = MenuItem(dlg, "Settings", "Islamic date: tabular");
            QAction* later = MenuItem(dlg, "Settings", "Islamic date: one day later");
            QAction* gmt = MenuItem(dlg, "Settings", "Maya correlation 584283 (GMT)");
            QAction* lounsbury = MenuItem(dlg, "Settings", "Maya correlation 584285 (Lounsbury)");
            QVERIFY(tabular && later && gmt && lounsbury);
            QVERIFY(MenuItem(dlg, "Settings", "Islamic date: two days earlier"));
            QVERIFY(tabular->isChecked() && !later->isChecked() && gmt->isChecked());
            later->trigger();
            QVERIFY(later->isChecked() && !tabular->isChecked());
            QCOMPARE(dlg.Options().calendarSettings.islamicShiftDays, 1);
            QCOMPARE(islamicDay(dlg), (std::vector<std::string>{"23", "Ramadan", "1420"}));
            lounsbury->trigger();
            QVERIFY(lounsbury->isChecked() && !gmt->isChecked());
            QCOMPARE(longCount(dlg), std::string("12.19.6.15.0"));
            SaveScreenshot(dlg.CalendarsWindow(), "calendars-shifted");
        }
        {
            CCalendarDlg dlg;
            dlg.AttachSettings(std::make_unique<QSettings>(path, QSettings::IniFormat));
            QCOMPARE(dlg.Options().calendarSettings, (CalendarSettings{1, 584285}));
            QVERIFY(MenuItem(dlg, "Settings", "Islamic date: one day later")->isChecked());
            QVERIFY(MenuItem(dlg, "Settings", "Maya correlation 584285 (Lounsbury)")->isChecked());
        }
        {
            QSettings edited(path, QSettings::IniFormat);  // a shift the menu does not offer
            edited.setValue(kIslamicShiftSetting, 7);
            edited.setValue(kMayanCorrelationSetting, 584285);
        }
        CCalendarDlg dlg;
        dlg.AttachSettings(std::make_unique<QSettings>(path, QSettings::IniFormat));
        QCOMPARE(dlg.Options().calendarSettings, (CalendarSettings{0, 584285}));  // the shift alone refused
        QVERIFY(MenuItem(dlg, "Settings", "Islamic date: tabular")->isChecked());
        QVERIFY(MenuItem(dlg, "Settings", "Maya correlation 584285 (Lounsbury)")->isChecked());
    }

    // File > Export year... writes the year of the day shown through the Almanac's export.
    void menuExportsTheYear() {
        QTemporaryDir folder;
        const QString path = folder.filePath("year.csv");
        CCalendarDlg dlg;
        dlg.show();
        dlg.OnOpenAlmanac();
        dlg.AlmanacWindow()->SetFileChooser([&](QWidget*, const QString& suggested) {
            return AlmanacDlg::ChosenFile{path, suggested.endsWith(".csv") ? YearFileFormat::kCsv : YearFileFormat::kICalendar};
        });
        dlg.AlmanacWindow()->hide();
        MenuItem(dlg, "File", "Export year...")->trigger();
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        QVERIFY(lines.size() > 365);
        QVERIFY2(lines[1].startsWith("2000-01-01"), lines[1].constData());
    }

    // The sign beside the rise and set times follows the setting, and says when the place has
    // no zone to apply.
    void clockTimeSignFollowsTheSetting() {
        CCalendarDlg dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QLabel* sign = dlg.ClockTimeSign();
        QVERIFY(!sign->isVisible());
        MenuItem(dlg, "Settings", "Clock time (daylight saving)")->trigger();
        QVERIFY(sign->isVisible());
        QCOMPARE(sign->text(), QString("clock time"));
        QCOMPARE(sign->toolTip(), QString("Europe/London, +00:00"));
        QVERIFY(sign->geometry().left() >= dlg.Control(1037)->geometry().right());  // after Moonset
        QCOMPARE(sign->geometry().center().y(), dlg.Control(1037)->geometry().center().y());
        dlg.SetPlace({0, 0, 7.0}, std::nullopt);  // typed coordinates: no zone, the fixed offset
        QCOMPARE(sign->text(), QString("clock time: no zone here"));
        dlg.SetClockTime(false);
        QVERIFY(!sign->isVisible());
    }

    // Every arrow says what it does when the mouse rests on it.
    void arrowsHaveTooltips_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("tip");
        QTest::newRow("day up") << 1012 << "Next day";
        QTest::newRow("Julian day down") << 1019 << "Previous day";
        QTest::newRow("Gregorian century down") << 1017 << "Previous century (Gregorian)";
        QTest::newRow("Julian month up") << 1066 << "Next month (Julian)";
        QTest::newRow("Julian year down") << 1070 << "Previous year (Julian)";
    }
    void arrowsHaveTooltips() {
        QFETCH(int, id);
        QFETCH(QString, tip);
        CCalendarDlg dlg;
        QCOMPARE(dlg.Control(id)->toolTip(), tip);
        for (const ControlTemplate& c : MainDialogTemplate().controls)
            if (c.kind == ControlKind::OwnerDrawButton) QVERIFY2(!dlg.Control(c.id)->toolTip().isEmpty(), qPrintable(QString::number(c.id)));
    }

    // Help > Keys lists the keys, the new Ctrl+K among them; Help > About names Chronel,
    // credits the data with their licences and fits its text.
    void helpListsTheKeysAndAboutCreditsTheData() {
        CCalendarDlg dlg;
        dlg.show();
        QString keys;
        WithModalBox([&] { MenuItem(dlg, "Help", "Keys")->trigger(); },
                     [&](QWidget* box) {
                         for (QLabel* l : box->findChildren<QLabel*>()) keys += l->text();
                         SaveScreenshot(box, "keys");
                     });
        for (const char* key : {"Ctrl+K", "Ctrl+L", "Ctrl+T", "Page Up", "F1", "Escape"})
            QVERIFY2(keys.contains(key), key);

        QStringList lines;
        bool fits = true;
        WithModalBox([&] { MenuItem(dlg, "Help", "About Chronel...")->trigger(); },
                     [&](QWidget* box) {
                         SaveScreenshot(box, "about");
                         for (QLabel* l : box->findChildren<QLabel*>()) {
                             lines << l->text();
                             fits = fits && box->rect().contains(l->geometry()) && l->sizeHint().width() <= l->width();
                         }
                     });
        const QString all = lines.join('\n');
        QVERIFY2(fits, qPrintable(all));
        for (const char* credit : {"Chronel, version", "GeoNames", "CC BY 4.0", "tz database", "public domain", "iso-codes", "MIT"})
            QVERIFY2(all.contains(credit), credit);
        QVERIFY(!all.contains("Orvik"));
    }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_uitest.moc"
