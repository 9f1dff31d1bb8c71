// The Month window through real input events on the offscreen platform, beside the main
// window it follows and moves.
//
// England's reform (Calendar (New Style) Act 1750): Wednesday 2 September 1752 (Julian, JD
// 2361220.5) was followed by Thursday 14 September 1752 (Gregorian, JD 2361221.5); from
// python3-convertdate: julian.to_jd(1752, 9, 2), gregorian.to_jd(1752, 9, 14). Russia kept the
// Julian calendar until 1918, so its September 1752 has all thirty days.
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

#include "app/core/today.h"
#include "app/ui/calendar_app.h"
#include "app/ui/calendar_dlg.h"
#include "app/ui/month_dlg.h"
#include "app/ui/month_grid.h"
#include "platform/ui/resources.h"
#include "res/templates/control_ids.h"

using namespace chronel;

namespace {

void GoToJulianDay(CCalendarDlg& dlg, const char* jd) {
    dlg.SetText(kJulianDayField, jd);
    dlg.Control(kJulianDayField)->setFocus();
    QTest::keyClick(dlg.Control(kJulianDayField), Qt::Key_Return);
}

// Picks row A's region as the list does (the pick runs the list's handler).
void PickRegionA(CCalendarDlg& dlg, const std::string& name) {
    auto* list = qobject_cast<QComboBox*>(dlg.Control(kRegionAList));
    QVERIFY(list);
    const int index = list->findText(QString::fromStdString(name));
    QVERIFY2(index >= 0, name.c_str());
    list->setCurrentIndex(index);
    emit list->activated(index);
}

// The first day of that number in the grid, clicked.
void ClickDay(MonthDlg& window, int day) {
    const std::vector<SheetDay>& days = window.Page().sheet.days;
    for (std::size_t i = 0; i < days.size(); ++i) {
        if (days[i].day != day) continue;
        QTest::mouseClick(window.Grid(), Qt::LeftButton, {}, window.Grid()->DayRect(i).center());
        return;
    }
    QFAIL("no such day in the month shown");
}

QPushButton* ButtonNamed(QWidget& window, const QString& name) {
    for (QPushButton* b : window.findChildren<QPushButton*>())
        if (b->accessibleName() == name || b->text() == name) return b;
    return nullptr;
}

// The main window at England's 2 September 1752 with the Month window open.
struct EnglandSeptember1752 {
    CCalendarDlg dlg;
    MonthDlg* window = nullptr;
    EnglandSeptember1752() {
        dlg.show();
        QApplication::setActiveWindow(&dlg);
        PickRegionA(dlg, "United Kingdom");
        GoToJulianDay(dlg, "2361220.5");
        dlg.OnOpenMonth();
        window = dlg.MonthWindow();
    }
};

}  // namespace

class MonthWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        InitChronelResources();
        PrepareApplication();
        FixToday(CalendarDate{13, 12, 2026});
    }

    // Ctrl+M, the button and the menu open the one window; closed, it is given no day.
    void opensFromKeyButtonAndMenu() {
        CCalendarDlg dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QApplication::setActiveWindow(&dlg);
        dlg.Control(kGregorianDayField)->setFocus();
        QTest::keyClick(dlg.Control(kGregorianDayField), Qt::Key_M, Qt::ControlModifier);
        MonthDlg* window = dlg.MonthWindow();
        QVERIFY(window && window->isVisible());
        QCOMPARE(window->Title(), QString("December 2026"));
        window->hide();
        QTest::mouseClick(dlg.Control(kGregorianMonthUpArrow), Qt::LeftButton);
        QCOMPARE(window->Title(), QString("December 2026"));  // hidden: not followed

        QAction* fromMenu = nullptr;
        for (QAction* menu : dlg.MenuBar()->actions())
            for (QAction* item : menu->menu()->actions())
                if (item->text() == "Month") fromMenu = item;
        QVERIFY(fromMenu);
        QCOMPARE(fromMenu->shortcut(), QKeySequence("Ctrl+M"));
        fromMenu->trigger();
        QVERIFY(window->isVisible());
        QCOMPARE(window->Title(), QString("January 2027"));  // shown again at the day shown
        window->hide();
        QPushButton* button = ButtonNamed(dlg, "Month");
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(window->isVisible());
        QCOMPARE(dlg.MonthWindow(), window);
    }

    // The reform gap: days 3 to 13 are absent, 14 stands beside 2 in Thursday's column, and the
    // note under the grid names both days.
    void gapOfSeptember1752InTheUnitedKingdom() {
        EnglandSeptember1752 f;
        QVERIFY(f.window);
        QCOMPARE(f.window->Title(), QString("September 1752"));
        const std::vector<SheetDay>& days = f.window->Page().sheet.days;
        QCOMPARE(days.size(), std::size_t(19));
        QCOMPARE(days[1].day, 2);
        QCOMPARE(days[2].day, 14);
        const std::vector<SheetCell>& cells = f.window->Grid()->Cells();
        QCOMPARE(cells[2].row, cells[1].row);
        QCOMPARE(cells[2].column, cells[1].column + 1);
        QCOMPARE(f.window->Notes(), QString("The day after 2 September 1752 was 14 September 1752."));
        QCOMPARE(f.window->Grid()->ShownDay(), std::optional<DayNumber>(2361221));
    }

    // A click on a day moves the main window there, and the grid fills that day.
    void clickingADayMovesTheMainWindow() {
        EnglandSeptember1752 f;
        ClickDay(*f.window, 14);
        QCOMPARE(f.dlg.Dates().Jd(), 2361221.5);
        QCOMPARE(f.dlg.GetText(kRowADayField), std::string("14"));
        QCOMPARE(f.window->Grid()->ShownDay(), std::optional<DayNumber>(2361222));
        // The arrows page through the months without moving the main window.
        QTest::mouseClick(ButtonNamed(*f.window, "Next month"), Qt::LeftButton);
        QCOMPARE(f.window->Title(), QString("October 1752"));
        QTest::mouseClick(ButtonNamed(*f.window, "Previous year"), Qt::LeftButton);
        QCOMPARE(f.window->Title(), QString("October 1751"));
        QCOMPARE(f.dlg.Dates().Jd(), 2361221.5);
        ClickDay(*f.window, 31);
        QCOMPARE(f.dlg.Dates().Jd(), 2361220.5 - 307.0);  // 31 October 1751 (Julian) is 307 days earlier
        QCOMPARE(f.window->Title(), QString("October 1751"));
    }

    // The grid follows a new day and a new region of row A; a region or calendar picked in the
    // window stays whatever row A shows.
    void followsTheDayAndTheRegion() {
        EnglandSeptember1752 f;
        QTest::mouseClick(f.dlg.Control(kGregorianMonthUpArrow), Qt::LeftButton);  // 13 October 1752
        QCOMPARE(f.window->Title(), QString("October 1752"));
        GoToJulianDay(f.dlg, "2361220.5");
        PickRegionA(f.dlg, "Russia");
        QCOMPARE(f.window->Title(), QString("September 1752"));
        QCOMPARE(f.window->Page().sheet.days.size(), std::size_t(30));  // still Julian
        QCOMPARE(f.window->Notes(), QString());
        QVERIFY(f.window->ChooseSource("Hebrew calendar"));
        QCOMPARE(f.window->Page().key.calendar, std::string("hebrew"));
        const QString hebrew = f.window->Title();
        PickRegionA(f.dlg, "United Kingdom");
        QCOMPARE(f.window->Title(), hebrew);
        QVERIFY(f.window->ChooseSource("Region of row A"));
        QCOMPARE(f.window->Title(), QString("September 1752"));
        QCOMPARE(f.window->Page().sheet.days.size(), std::size_t(19));
    }

    // Print and Export PDF take the page shown: its month, its region, its first weekday.
    void printsTheMonthShown() {
        EnglandSeptember1752 f;
        QVERIFY(ButtonNamed(*f.window, "&Print..."));
        QVERIFY(ButtonNamed(*f.window, "&Export PDF..."));
        const auto texts = [&] {
            std::vector<std::string> all;
            const PrintedPages pages = f.window->PagesToPrint();
            for (const PrintedPage& p : pages.pages)
                for (const PageText& t : p.texts) all.push_back(t.text);
            return all;
        };
        const auto has = [](const std::vector<std::string>& all, const std::string& text) {
            return std::find(all.begin(), all.end(), text) != all.end();
        };
        QCOMPARE(f.window->PagesToPrint().pages.size(), std::size_t(1));
        QVERIFY(has(texts(), "September 1752, United Kingdom"));
        QVERIFY(has(texts(), "14"));
        QVERIFY(!has(texts(), "13"));  // the gap is printed as the window shows it
        QTest::mouseClick(ButtonNamed(*f.window, "Next month"), Qt::LeftButton);
        QVERIFY(has(texts(), "October 1752, United Kingdom"));
    }

    // Monday first moves the first column and is kept in the settings; a window opened with
    // those settings starts with it.
    void mondayFirstMovesTheFirstColumnAndIsKept() {
        QTemporaryDir folder;
        const QString file = folder.filePath("chronel.conf");
        {
            EnglandSeptember1752 f;
            f.dlg.AttachSettings(std::make_unique<QSettings>(file, QSettings::IniFormat));
            QCOMPARE(f.window->Grid()->Cells()[0].column, 2);  // Tuesday 1, from Sunday
            auto* check = f.window->findChild<QCheckBox*>();
            QVERIFY(check && !check->isChecked());
            QTest::mouseClick(check, Qt::LeftButton);
            QVERIFY(f.window->MondayFirst());
            QCOMPARE(f.window->Grid()->Cells()[0].column, 1);  // Tuesday 1, from Monday
            QCOMPARE(f.window->Grid()->Cells()[5].row, 0);      // Sunday 17 ends the first week
        }
        QCOMPARE(QSettings(file, QSettings::IniFormat).value("month/mondayFirst").toBool(), true);
        CCalendarDlg again;
        again.AttachSettings(std::make_unique<QSettings>(file, QSettings::IniFormat));
        again.show();
        again.OnOpenMonth();
        QVERIFY(again.MonthWindow()->MondayFirst());
    }
};

QTEST_MAIN(MonthWindowTest)
#include "month_window_uitest.moc"
