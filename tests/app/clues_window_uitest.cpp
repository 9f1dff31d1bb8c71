// The Clues window on the offscreen platform: typed clues, Enter, the answer, and a chosen day
// given to the main window.
//
// Reference facts: 20 March 1517 (Julian) was a Friday, JD 2275220.5 (python3-convertdate
// julian.to_jd(1517, 3, 20)); Easter 1517 by the Julian computus was 12 April, so Laetare
// (Mid-Lent Sunday) was 22 March; Henry VIII's regnal years ran from 22 April 1509, so the day
// lay in 8 Henry VIII.
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <iostream>

#include "app/core/catalogues.h"
#include "app/ui/calendar_dlg.h"
#include "app/ui/clues_dlg.h"
#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>

using namespace chronel;

class CluesWindowTest : public QObject {
    Q_OBJECT
    std::shared_ptr<const Catalogues> catalogues_ = std::make_shared<const Catalogues>(
        LoadCatalogues(std::cerr, nullptr, CityNeed::DefaultCityOnly, FeastNeed::Feasts));

private slots:
    void aSlipIsNamedAndTheDayCanBeShown() {
        CluesDlg window(catalogues_);
        std::optional<DayNumber> shown;
        window.SetGoToDay([&shown](DayNumber day) { shown = day; });
        window.SetRegion("United Kingdom");
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* clues = window.findChild<QLineEdit*>();
        QVERIFY(clues);
        clues->setFocus();
        QTest::keyClicks(clues, "Friday before mid-Lent; St Cuthbert's day; 20 March; 7 Henry VIII; 1517");
        QTest::keyClick(clues, Qt::Key_Return);
        QCOMPARE(window.Problem(),
                 std::string("No day fits every clue. 20 March 1516/17 (a Friday) fits all but \"7 Henry VIII\": it "
                             "lay in 8 Henry VIII."));
        auto* days = window.findChild<QListWidget*>();
        QVERIFY(days && days->count() >= 1);
        QVERIFY(days->item(0)->text().startsWith("all but \"7 Henry VIII\": 20 March 1516/17: Friday"));
        days->setFocus();
        QTest::keyClick(days, Qt::Key_Return);
        QCOMPARE(shown, std::optional<DayNumber>(2275221));
    }

    // Windows > Clues... opens it beside the main window, for row A's region, and a day chosen
    // in it moves the main window.
    void theWindowsMenuOpensIt() {
        CCalendarDlg dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QAction* clues = nullptr;
        for (QMenu* menu : dlg.findChildren<QMenu*>())
            for (QAction* a : menu->actions())
                if (a->text() == "Cl&ues...") clues = a;
        QVERIFY(clues);
        clues->trigger();
        QVERIFY(dlg.CluesWindow() && dlg.CluesWindow()->isVisible());
        QCOMPARE(dlg.CluesWindow()->findChild<QComboBox*>()->currentText(), QString("Russia"));  // row A's default
        dlg.CluesWindow()->findChild<QComboBox*>()->setCurrentText("United Kingdom");
        dlg.CluesWindow()->SetClues("20 March 1516/17");
        dlg.CluesWindow()->Search();
        dlg.CluesWindow()->GoToLine(0);
        QCOMPARE(dlg.GetText(1007), std::string("2275220.50"));
    }

    void cluesThatAgreeGiveTheDay() {
        CluesDlg window(catalogues_);
        window.SetRegion("United Kingdom");
        window.SetClues("Friday before mid-Lent; St Cuthbert's day; 8 Henry VIII");
        window.Search();
        QCOMPARE(window.Problem(), std::string());
        QCOMPARE(window.Result().lines.size(), std::size_t{1});
        QCOMPARE(window.Result().lines[0].day, DayNumber{2275221});
    }

    void anUnknownClueIsNamed() {
        CluesDlg window(catalogues_);
        window.SetRegion("United Kingdom");
        window.SetClues("Fryday; 1517");
        window.Search();
        QVERIFY(window.Problem().find("\"Fryday\"") != std::string::npos);
        QVERIFY(window.Result().lines.empty());
    }
};

QTEST_MAIN(CluesWindowTest)
#include "clues_window_uitest.moc"
