// The Locations window through real input events on the offscreen platform, over a small city
// table in a temporary Data folder (the repository's Data/DefaultLoc.txt is never touched).
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QToolButton>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "app/core/today.h"
#include "app/ui/calendar_app.h"
#include "app/ui/calendar_dlg.h"
#include "astro/core/rise_set.h"
#include "astro/core/rise_set_texts.h"
#include "locations/temp_folder.h"
#include "locations/ui/locations_dlg.h"
#include "platform/core/data_dir.h"
#include "platform/ui/message_box.h"
#include "platform/ui/resources.h"
#include "platform/ui/up_down.h"

using namespace chronel;
using chronel::testing_support::ReadFile;
using chronel::testing_support::TempFolder;
using chronel::testing_support::WriteFile;

namespace {

// Rows 1 and 3 share a name; row 5 is spelt in lower case and has a zone beyond +12.
const char* const kCities =
    "Rome\t41 54 N 12 29 E 1\n"
    "Twin\t10 0 N 20 0 E 2\n"
    "Quito\t0 14 S 78 31 W -5\n"
    "Twin\t30 0 S 40 0 W -3\n"
    "Kolkata\t22 34 N 88 22 E 5.5\n"
    "apia\t13 50 S 171 45 W 13\n";
// The day every test treats as today; initTestCase fixes it, and ExpectedRiseSet always uses
// kMonth and kDay, so only the year can differ, as it does in the 1999 test.
constexpr int kYear = 2008, kMonth = 4, kDay = 27;

// An absolute tolerance is used because a place built in the window from degrees, minutes and
// seconds need not equal the test's own sum bit for bit; for example 41.9 + 30 / 3600.0 against
// Rome with 30 typed seconds. Exact values such as 10.0 or 13.0 are compared with QCOMPARE
// instead.
bool Near(double a, double b) { return std::fabs(a - b) < 1e-9; }

// The five rise and set fields of the main window, and what they must read, as one text.
QString MainRiseSet(const CCalendarDlg& main) {
    // The five texts are joined with '|' in a fixed order, so a single comparison with
    // ExpectedRiseSet checks all of them and a failure prints every field at once.
    QStringList texts;
    for (int id : {1033, 1034, 1035, 1036, 1037}) texts << QString::fromStdString(main.GetText(id));
    return texts.join('|');
}
// Takes latitude before longitude, while ComputeRiseSet takes longitude first; keep that swap if
// either signature changes. South and west must already be negative here.
QString ExpectedRiseSet(int year, double latitude, double longitude, double timeZone) {
    const RiseSetTexts t = FormatRiseSetTexts(ComputeRiseSet(year, kMonth, kDay, longitude, latitude, timeZone));
    return QStringList{QString::fromStdString(t.sunrise), QString::fromStdString(t.sunset),
                       QString::fromStdString(t.dayLength), QString::fromStdString(t.moonrise),
                       QString::fromStdString(t.moonset)}
        .join('|');
}

// The window is made active before the widget takes focus, so that QApplication::focusWidget,
// which the Tab test follows, and FocusedControlId report this widget.
void Focus(QWidget* w) {
    w->window()->activateWindow();
    QApplication::setActiveWindow(w->window());
    w->setFocus(Qt::OtherFocusReason);
}

// What a user does: clear the field and type.
void Type(TemplateDialog& dlg, int id, const QString& text) {
    // The field is cleared with a real Backspace and the text is typed key by key, so the field
    // filters each key as it would for a user. For example, "-9x5" typed into a degrees field
    // shows "95".
    auto* edit = dlg.ControlAs<QLineEdit>(id);
    Focus(edit);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

// The position counts in the sorted list, not in the table: in kCities position 3 is Rome, which
// is table row 0. The item is scrolled into view first, because the centre of an item outside the
// viewport would be a click on nothing.
void PickListItem(TemplateDialog& dlg, int position) {
    auto* list = dlg.ControlAs<QListWidget>(1067);
    QListWidgetItem* item = list->item(position);
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

}  // namespace

// Each test slot runs between init and cleanup, so it gets a fresh temporary Data folder, fresh
// city and default files, and a new main window.
class LocationsWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TempFolder> m_folder;
    // cleanup destroys this window before the temporary folder is removed, so the window is gone
    // before its Data folder goes.
    std::unique_ptr<CCalendarDlg> m_main;

    std::filesystem::path DataFolder() const { return m_folder->path() / "Data"; }
    // The stored default is a table row index written as text; "2" is Quito, row 2 of kCities.
    std::string StoredDefault() const { return ReadFile(DataFolder() / "DefaultLoc.txt"); }

    // A program start over the temporary Data folder, as the main window starts.
    void Start() {
        // The old window is destroyed before the new one is built, so the new one reads whatever
        // the test has just written to CitiesDMS.txt or DefaultLoc.txt. A new default therefore
        // only shows after this call.
        m_main.reset();
        m_main = std::make_unique<CCalendarDlg>();
        m_main->show();
    }

    // Both 1089 and 1092 open the window, as the closing test shows. The result is null if the
    // main window's Locations window is not a CLocationsDlg, and callers check for that with
    // QVERIFY.
    CLocationsDlg* Open(int button = 1089) {
        QTest::mouseClick(m_main->Control(button), Qt::LeftButton);
        auto* dlg = qobject_cast<CLocationsDlg*>(m_main->LocationsWindow());
        if (dlg) QApplication::setActiveWindow(dlg);
        return dlg;
    }

private slots:
    void initTestCase() {
        InitChronelResources();
        // Today is fixed before any main window exists, so every window opens on the date that
        // ExpectedRiseSet assumes.
        PrepareApplication();
        FixToday(CalendarDate{kDay, kMonth, kYear});
    }

    void init() {
        m_folder = std::make_unique<TempFolder>();
        // The Data folder and all its files must exist before OverrideDataDir and Start, because
        // the new main window reads its tables as it is built.
        std::filesystem::create_directory(DataFolder());
        std::filesystem::copy_file(std::filesystem::path(CHRONEL_SOURCE_DIR) / "Data" / "Transitions.txt",
                                   DataFolder() / "Transitions.txt");
        WriteFile(DataFolder() / "CitiesDMS.txt", kCities);
        // Row 2 is Quito. Its list position is also 2, which is why several tests expect 2 both as
        // the selected item and as the selected city.
        WriteFile(DataFolder() / "DefaultLoc.txt", "2");  // Quito
        OverrideDataDir(DataFolder());
        Start();
    }

    void cleanup() {
        // The order matters. The window goes first, then the data path override. The message box
        // handler is dropped next, because the one in aFailedSaveIsReportedAndChangesNothing
        // captures a local list by reference. The folder is removed last.
        m_main.reset();
        OverrideDataDir({});
        SetMessageBoxHandler({});
        m_folder.reset();
    }

    void cleanupTestCase() { FixToday(std::nullopt); }

    void opensOnTheDefaultCityWithoutApplyingIt() {
        // Zone 7 belongs to no city in kCities. It still being 7 after opening proves that opening
        // the window applies nothing.
        m_main->SetPlace({0, 0, 7.0}, std::nullopt);  // not the default city's: shows that nothing is applied on opening
        CLocationsDlg* dlg = Open();
        QVERIFY(dlg);
        QVERIFY(dlg->isVisible());

        QStringList items;
        for (int i = 0; i < dlg->ItemCount(1067); ++i) items << QString::fromStdString(dlg->ItemText(1067, i));
        // The list is sorted ignoring case, which puts "apia" first, and both "Twin" rows are
        // kept.
        QCOMPARE(items, (QStringList{"apia", "Kolkata", "Quito", "Rome", "Twin", "Twin"}));
        QCOMPARE(dlg->SelectedItem(1067), 2);  // the current city, Quito, picked by nothing
        QCOMPARE(dlg->FocusedControlId(), 1080);  // the filter field, ready for typing

        const struct {
            int id;
            const char* text;
        } fields[] = {{1039, "0"}, {1042, "14"}, {1045, "0"}, {1077, "S"}, {1040, "78"},
                      {1047, "31"}, {1049, "0"}, {1078, "W"}, {1062, "-5.00"}};
        for (const auto& f : fields) QCOMPARE(dlg->GetText(f.id), std::string(f.text));
        // In 1077 and 1078, item 0 is N or E and item 1 is S or W.
        QCOMPARE(dlg->SelectedItem(1077), 1);
        QCOMPARE(dlg->SelectedItem(1078), 1);

        const struct {
            int upDown, buddy, upper;
        } spinners[] = {{1041, 1039, 90}, {1044, 1042, 60}, {1046, 1045, 60},
                        {1043, 1040, 180}, {1048, 1047, 60}, {1050, 1049, 60}};
        // Each up-down must be bound to its own field with the range shown: 90 for latitude
        // degrees, 180 for longitude degrees and 60 for minutes and seconds.
        for (const auto& s : spinners) {
            auto* upDown = dlg->ControlAs<UpDown>(s.upDown);
            QCOMPARE(upDown->Buddy(), dlg->ControlAs<QLineEdit>(s.buddy));
            QCOMPARE(upDown->Lower(), 0);
            QCOMPARE(upDown->Upper(), s.upper);
            QCOMPARE(upDown->Position(), 0);
        }

        QCOMPARE(m_main->Place().position.timeZone, 7.0);
        QCOMPARE(dlg->SelectedCity(), 2);
        QCOMPARE(m_main->GetText(1092), std::string("Quito"));
    }

    void pickingACityKeepsTypedSecondsAndRecomputes() {
        CLocationsDlg* dlg = Open();
        const QString before = MainRiseSet(*m_main);
        // Seconds are typed before the pick. They must survive it because a table row has no
        // seconds, so picking Rome leaves 30 and 15 in place.
        Type(*dlg, 1045, "30");
        Type(*dlg, 1049, "15");
        PickListItem(*dlg, 3);  // Rome

        QCOMPARE(dlg->SelectedItem(1067), 3);
        const struct {
            int id;
            const char* text;
        } fields[] = {{1039, "41"}, {1042, "54"}, {1045, "30"}, {1077, "N"}, {1040, "12"},
                      {1047, "29"}, {1049, "15"}, {1078, "E"}, {1062, " 1.00"}};
        for (const auto& f : fields) QCOMPARE(dlg->GetText(f.id), std::string(f.text));
        QCOMPARE(dlg->SelectedItem(1077), 0);
        QCOMPARE(dlg->SelectedItem(1078), 0);

        // 54 minutes are 0.9 degrees, so the latitude is 41.9 plus 30 seconds, and the longitude
        // is 12 + 29/60 plus 15 seconds.
        QVERIFY(Near(m_main->Place().position.latitude, 41.9 + 30 / 3600.0));
        QVERIFY(Near(m_main->Place().position.longitude, 12 + 29 / 60.0 + 15 / 3600.0));
        QCOMPARE(m_main->Place().position.timeZone, 1.0);
        // The selected city is Rome's table row 0, not its list position 3.
        QCOMPARE(dlg->SelectedCity(), 0);
        QCOMPARE(m_main->GetText(1092), std::string("Rome"));
        QCOMPARE(MainRiseSet(*m_main), ExpectedRiseSet(kYear, m_main->Place().position.latitude, m_main->Place().position.longitude, 1.0));
        QVERIFY(MainRiseSet(*m_main) != before);
    }

    void aNameTwiceInTheTablePicksItsFirstRow() {
        CLocationsDlg* dlg = Open();
        // List position 5 is the second "Twin", yet row 1 is chosen: the first row of that name
        // (10 0 N 20 0 E 2), not row 3 (30 0 S 40 0 W -3).
        PickListItem(*dlg, 5);  // the second "Twin" of the list
        QCOMPARE(dlg->SelectedCity(), 1);
        QCOMPARE(dlg->GetText(1039), std::string("10"));
        QCOMPARE(dlg->GetText(1040), std::string("20"));
        QCOMPARE(dlg->GetText(1062), std::string(" 2.00"));
        QCOMPARE(m_main->Place().position.latitude, 10.0);
        QCOMPARE(m_main->Place().position.longitude, 20.0);
        QCOMPARE(m_main->Place().position.timeZone, 2.0);
    }

    // A city of zone +13 (Apia, Samoa) keeps it: in the field, in the place chosen, and when
    // "GO" applies the field again.
    void aCityOfZone13KeepsIt() {
        CLocationsDlg* dlg = Open();
        // Lower case sorts first, so position 0 is apia, table row 5.
        PickListItem(*dlg, 0);  // apia
        QCOMPARE(dlg->SelectedCity(), 5);
        QCOMPARE(dlg->GetText(1062), std::string("13.00"));
        QCOMPARE(m_main->Place().position.timeZone, 13.0);
        // Clicking 1091 ("GO") applies the fields again. The zone must stay 13, and the
        // expectation negates latitude and longitude for S and W.
        QTest::mouseClick(dlg->Control(1091), Qt::LeftButton);
        QCOMPARE(m_main->Place().position.timeZone, 13.0);
        QCOMPARE(MainRiseSet(*m_main), ExpectedRiseSet(kYear, -(13 + 50 / 60.0), -(171 + 45 / 60.0), 13.0));
    }

    // The filter hides the names that do not hold the typed text, ignoring case; a visible
    // name is picked as before, and an empty filter shows every name again.
    void theFilterNarrowsTheListAsOneTypes() {
        CLocationsDlg* dlg = Open();
        auto* list = dlg->ControlAs<QListWidget>(1067);
        const auto shown = [list] {
            QStringList names;
            for (int i = 0; i < list->count(); ++i)
                if (!list->item(i)->isHidden()) names << list->item(i)->text();
            return names;
        };
        auto* filter = dlg->ControlAs<QLineEdit>(1080);
        Focus(filter);
        // "T" keeps Kolkata, Quito and both Twins, because each contains a t in any case, while
        // Rome and apia do not. Adding "W" leaves only the Twins, and "x" leaves nothing.
        QTest::keyClick(filter, Qt::Key_T);
        QCOMPARE(shown(), (QStringList{"Kolkata", "Quito", "Twin", "Twin"}));
        QTest::keyClicks(filter, "W");
        QCOMPARE(shown(), (QStringList{"Twin", "Twin"}));
        QTest::keyClicks(filter, "x");
        QCOMPARE(shown(), QStringList());
        // "  OM " shows only Rome, so blanks at the ends of the filter do not count.
        Type(*dlg, 1080, "  OM ");
        QCOMPARE(shown(), (QStringList{"Rome"}));
        QCOMPARE(m_main->GetText(1092), std::string("Quito"));  // filtering picks nothing
        // Hidden items keep their positions, so Rome is still position 3 while it is the only item
        // shown.
        PickListItem(*dlg, 3);                                   // Rome
        QCOMPARE(dlg->SelectedCity(), 0);
        QCOMPARE(m_main->GetText(1092), std::string("Rome"));
        Type(*dlg, 1080, "");
        QCOMPARE(shown().size(), 6);
        QCOMPARE(dlg->SelectedItem(1067), 3);
    }

    // With the whole table the window opens at the current city, in view, not at the top of
    // the list; a city picked before the window closes is the one it shows again.
    void opensAtTheCurrentCityInAFullTable() {
        std::string cities;
        // All 400 names have four digits, so they sort in row order and list position 350 is table
        // row 350.
        for (int i = 0; i < 400; ++i) cities += "City " + std::to_string(1000 + i) + "\t1 2 N 3 4 E 5\n";
        WriteFile(DataFolder() / "CitiesDMS.txt", cities);
        WriteFile(DataFolder() / "DefaultLoc.txt", "350");
        Start();
        CLocationsDlg* dlg = Open();
        auto* list = dlg->ControlAs<QListWidget>(1067);
        QCOMPARE(dlg->SelectedItem(1067), 350);
        // The current city's item must lie inside the viewport and the first item outside it,
        // which shows the list was scrolled to the current city on opening.
        QVERIFY(list->viewport()->rect().contains(list->visualItemRect(list->item(350)).center()));
        QVERIFY(!list->viewport()->rect().contains(list->visualItemRect(list->item(0)).center()));
        QCOMPARE(dlg->GetText(1039), std::string("1"));
    }

    void goAppliesTypedPlace_data() {
        QTest::addColumn<QStringList>("latitude");   // degrees, minutes, seconds as typed
        QTest::addColumn<int>("north");              // item of 1077: 0 N, 1 S, -1 none
        QTest::addColumn<QStringList>("longitude");
        QTest::addColumn<int>("east");               // item of 1078: 0 E, 1 W, -1 none
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QString>("latDegShown");
        QTest::addColumn<double>("wantLatitude");
        QTest::addColumn<double>("wantLongitude");
        QTest::addColumn<double>("wantZone");
        QTest::addColumn<QString>("zoneShown");

        // The cases below change one thing at a time from 10 0 0 N, 20 0 0 E and zone 0 text.
        const QStringList ten{"10", "0", "0"}, twenty{"20", "0", "0"};
        // The city table's range, -12 to +14 hours (Samoa and Tonga +13, Kiribati +14).
        QTest::newRow("zone 13") << ten << 0 << twenty << 0 << "13" << "10" << 10.0 << 20.0 << 13.0 << "13.00";
        QTest::newRow("zone 14") << ten << 0 << twenty << 0 << "14" << "10" << 10.0 << 20.0 << 14.0 << "14.00";
        // Zones are clamped to -12..14 both when applied and when shown; text that is not a number
        // becomes 0.
        QTest::newRow("zone 15 is 14") << ten << 0 << twenty << 0 << "15" << "10" << 10.0 << 20.0 << 14.0 << "14.00";
        QTest::newRow("zone -5") << ten << 0 << twenty << 0 << "-5" << "10" << 10.0 << 20.0 << -5.0 << "-5.00";
        QTest::newRow("zone 5.5") << ten << 0 << twenty << 0 << "5.5" << "10" << 10.0 << 20.0 << 5.5 << " 5.50";
        QTest::newRow("zone -13.5 is -12") << ten << 0 << twenty << 0 << "-13.5" << "10" << 10.0 << 20.0 << -12.0 << "-12.00";
        QTest::newRow("zone not a number") << ten << 0 << twenty << 0 << "abc" << "10" << 10.0 << 20.0 << 0.0 << " 0.00";
        // Digits only: the sign and the letter are refused; 95 stays shown and counts as 90.
        QTest::newRow("95 degrees")
            << QStringList{"-9x5", "0", "0"} << 0 << twenty << 0 << "0" << "95" << 90.0 << 20.0 << 0.0 << " 0.00";
        // 30 minutes south is -0.5 degrees.
        QTest::newRow("0 30 0 S") << QStringList{"0", "30", "0"} << 1 << twenty << 0 << "0" << "0" << -0.5 << 20.0 << 0.0 << " 0.00";
        // With no hemisphere item chosen (-1), the place counts as north and east: 10 + 30/60 =
        // 10.5 and 20 + 15/60 = 20.25.
        QTest::newRow("no hemisphere is N and E")
            << QStringList{"10", "30", "0"} << -1 << QStringList{"20", "15", "0"} << -1 << "0" << "10" << 10.5 << 20.25 << 0.0 << " 0.00";
        // Minutes and seconds run to 60: 200 75 75 W counts as 180 60 60 W.
        QTest::newRow("beyond 180, 60 and 60")
            << ten << 0 << QStringList{"200", "75", "75"} << 1 << "0" << "10" << 10.0 << -(181.0 + 1 / 60.0) << 0.0 << " 0.00";
    }

    void goAppliesTypedPlace() {
        QFETCH(QStringList, latitude);
        QFETCH(int, north);
        QFETCH(QStringList, longitude);
        QFETCH(int, east);
        QFETCH(QString, zone);
        CLocationsDlg* dlg = Open();
        const int latFields[] = {1039, 1042, 1045}, lonFields[] = {1040, 1047, 1049};
        // Each field is cleared and typed before "GO" runs. The hemisphere combos are set directly
        // rather than by clicks.
        for (int i = 0; i < 3; ++i) {
            Type(*dlg, latFields[i], latitude[i]);
            Type(*dlg, lonFields[i], longitude[i]);
        }
        dlg->SelectItem(1077, north);
        dlg->SelectItem(1078, east);
        Type(*dlg, 1062, zone);
        QTest::mouseClick(dlg->Control(1091), Qt::LeftButton);

        QFETCH(double, wantLatitude);
        QFETCH(double, wantLongitude);
        QFETCH(double, wantZone);
        QVERIFY2(Near(m_main->Place().position.latitude, wantLatitude), qPrintable(QString::number(m_main->Place().position.latitude, 'g', 17)));
        QVERIFY2(Near(m_main->Place().position.longitude, wantLongitude), qPrintable(QString::number(m_main->Place().position.longitude, 'g', 17)));
        QCOMPARE(m_main->Place().position.timeZone, wantZone);
        QFETCH(QString, zoneShown);
        QCOMPARE(QString::fromStdString(dlg->GetText(1062)), zoneShown);
        QFETCH(QString, latDegShown);
        QCOMPARE(QString::fromStdString(dlg->GetText(1039)), latDegShown);
        // Fields keep what was typed: the minutes stay "75" and the degrees stay "95", even though
        // the clamped values are the ones applied.
        QCOMPARE(QString::fromStdString(dlg->GetText(1047)), longitude[1]);  // typed, not clamped
        // "GO" sets a place without choosing a city, so the main window's name and the selected
        // city stay Quito's.
        QCOMPARE(m_main->GetText(1092), std::string("Quito"));               // "GO" names no city
        QCOMPARE(dlg->SelectedCity(), 2);
        QCOMPARE(MainRiseSet(*m_main), ExpectedRiseSet(kYear, m_main->Place().position.latitude, m_main->Place().position.longitude, m_main->Place().position.timeZone));
    }

    void goTakesTheDateShownWhenItRuns() {
        CLocationsDlg* dlg = Open();
        // The year is changed in the main window after the Locations window opened. The rise and
        // set times must use 1999, the date shown when "GO" runs.
        Type(*m_main, 1002, "1999");
        QTest::keyClick(m_main->Control(1002), Qt::Key_Return);
        Type(*dlg, 1039, "60");
        QTest::mouseClick(dlg->Control(1091), Qt::LeftButton);
        // Only the latitude degrees changed, so the place is 60 14 S with Quito's 78 31 W and zone
        // -5.
        QCOMPARE(MainRiseSet(*m_main), ExpectedRiseSet(1999, -60 - 14 / 60.0, -78 - 31 / 60.0, -5.0));
    }

    void enterInANumberFieldRunsGo_data() {
        QTest::addColumn<int>("field");
        for (int id : {1039, 1040, 1042, 1045, 1047, 1049, 1062}) QTest::newRow(qPrintable(QString::number(id))) << id;
    }

    void enterInANumberFieldRunsGo() {
        QFETCH(int, field);
        CLocationsDlg* dlg = Open();
        // The zone is typed as 15 before Return. Seeing it clamped to 14 in both the place and the
        // field shows that "GO" ran whichever number field had Return; the window also stays open.
        Type(*dlg, 1062, "15");
        Focus(dlg->Control(field));
        QTest::keyClick(dlg->Control(field), Qt::Key_Return);
        QCOMPARE(m_main->Place().position.timeZone, 14.0);
        QCOMPARE(dlg->GetText(1062), std::string("14.00"));
        QVERIFY(dlg->isVisible());
    }

    void enterElsewhereDoesNothing_data() {
        QTest::addColumn<int>("control");
        for (int id : {1067, 1079, 1077, 1078, 1091, 1080}) QTest::newRow(qPrintable(QString::number(id))) << id;
    }

    void enterElsewhereDoesNothing() {
        QFETCH(int, control);
        CLocationsDlg* dlg = Open();
        Type(*dlg, 1062, "13");
        QWidget* target = dlg->Control(control);
        // For a combo box, the key goes to its line edit rather than to the combo itself.
        if (auto* combo = qobject_cast<QComboBox*>(target)) target = combo->lineEdit();
        Focus(target);
        QTest::keyClick(target, Qt::Key_Return);
        QTest::keyClick(target, Qt::Key_Enter);
        // "GO" would have rewritten "13" as "13.00". The unchanged text, Quito's -5, the untouched
        // selections and the stored "2" together show that neither Return nor Enter did anything
        // here.
        QCOMPARE(dlg->GetText(1062), std::string("13"));  // "GO" did not run
        QCOMPARE(m_main->Place().position.timeZone, -5.0);
        QCOMPARE(dlg->SelectedItem(1067), 2);
        QCOMPARE(dlg->SelectedItem(1077), 1);
        QCOMPARE(StoredDefault(), std::string("2"));
        QVERIFY(dlg->isVisible());
    }

    void tabMovesThroughTheControlsInTemplateOrder() {
        CLocationsDlg* dlg = Open();
        QVERIFY(QTest::qWaitForWindowActive(dlg));
        Focus(dlg->Control(1067));
        QCOMPARE(dlg->FocusedControlId(), 1067);
        QList<int> order;
        for (int i = 0; i < 12; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            order << dlg->FocusedControlId();
        }
        // Twelve Tabs from the list visit every control once, in this order.
        QCOMPARE(order, (QList<int>{1079, 1039, 1042, 1045, 1077, 1040, 1047, 1049, 1078, 1062, 1091, 1080}));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // Tab from the filter wraps to the list, and Backtab retraces the same order.
        QCOMPARE(dlg->FocusedControlId(), 1067);  // the filter leads into the list
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(dlg->FocusedControlId(), 1080);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(dlg->FocusedControlId(), 1091);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(dlg->FocusedControlId(), 1062);
        QCOMPARE(dlg->SelectedItem(1067), 2);  // passing through the list picks nothing
        QVERIFY(dlg->isVisible());
    }

    void closingHidesAndEitherButtonShowsTheSameWindow() {
        // The window is opened with the other button. It is hidden with Escape and later with
        // close(); both buttons then return the same object, with the typed seconds and the picked
        // city kept.
        CLocationsDlg* dlg = Open(1092);
        QVERIFY(dlg);
        Type(*dlg, 1045, "33");
        PickListItem(*dlg, 1);  // Kolkata
        QTest::keyClick(dlg->Control(1042), Qt::Key_Escape);
        QVERIFY(!dlg->isVisible());
        QCOMPARE(Open(1089), dlg);
        QVERIFY(dlg->isVisible());
        QCOMPARE(dlg->GetText(1045), std::string("33"));
        QCOMPARE(dlg->SelectedItem(1067), 1);
        // Six items after two openings shows the list is filled once, not again each time the
        // window is shown.
        QCOMPARE(dlg->ItemCount(1067), 6);  // filled once
        dlg->close();                        // the close box
        QVERIFY(!dlg->isVisible());
        QCOMPARE(Open(1092), dlg);
        QVERIFY(dlg->isVisible());
        QCOMPARE(dlg->GetText(1062), std::string(" 5.50"));
    }

    void spinnersStepWithinTheirRanges() {
        CLocationsDlg* dlg = Open();
        Type(*dlg, 1042, "59");
        // 59 steps up to 60, the upper bound, and a second Up stays at 60 rather than wrapping to
        // 0.
        QTest::keyClick(dlg->Control(1042), Qt::Key_Up);
        QCOMPARE(dlg->GetText(1042), std::string("60"));
        QTest::keyClick(dlg->Control(1042), Qt::Key_Up);
        QCOMPARE(dlg->GetText(1042), std::string("60"));  // no wrap to 0
        QCOMPARE(dlg->ControlAs<UpDown>(1044)->Position(), 60);

        Type(*dlg, 1039, "0");
        QTest::keyClick(dlg->Control(1039), Qt::Key_Down);
        QCOMPARE(dlg->GetText(1039), std::string("0"));

        // The arrow buttons of the longitude degrees' spinner.
        Type(*dlg, 1040, "179");
        // The up arrow is found by its arrow type among the spinner's tool buttons. Two clicks
        // from 179 stop at the 180 bound.
        const auto arrows = dlg->Control(1043)->findChildren<QToolButton*>();
        QToolButton* up = nullptr;
        for (QToolButton* b : arrows)
            if (b->arrowType() == Qt::UpArrow) up = b;
        QVERIFY(up);
        QTest::mouseClick(up, Qt::LeftButton);
        QTest::mouseClick(up, Qt::LeftButton);
        QCOMPARE(dlg->GetText(1040), std::string("180"));
    }

    void setAsDefaultStoresThePickedRowForTheNextStart() {
        CLocationsDlg* dlg = Open();
        // Kolkata is list position 1 but table row 4, and row 4 is what gets stored.
        PickListItem(*dlg, 1);  // Kolkata, row 4
        QTest::mouseClick(dlg->Control(1079), Qt::LeftButton);
        QCOMPARE(StoredDefault(), std::string("4"));
        // The running window keeps its old default; only the next Start reads the new one.
        QCOMPARE(m_main->Tables().startup.defaultCity, 2);  // the new default waits for the next start

        Start();
        QCOMPARE(m_main->Tables().startup.defaultCity, 4);
        QCOMPARE(m_main->GetText(1092), std::string("Kolkata"));
        QVERIFY(Near(m_main->Place().position.latitude, 22 + 34 / 60.0));
        // Start destroyed the old main window and its Locations window, so the window is opened
        // again and the pointer replaced.
        dlg = Open();
        QCOMPARE(dlg->GetText(1039), std::string("22"));
        QCOMPARE(dlg->GetText(1047), std::string("22"));
        QCOMPARE(dlg->GetText(1062), std::string(" 5.50"));
    }

    void aFailedSaveIsReportedAndChangesNothing() {
        QStringList messages;
        SetMessageBoxHandler([&](const QString& text) { messages << text; });
        CLocationsDlg* dlg = Open();
        PickListItem(*dlg, 3);  // Rome
        // The data path points at a folder that does not exist only for the click. It is restored
        // right after, so StoredDefault reads the real file.
        OverrideDataDir(m_folder->path() / "missing");  // a folder that does not exist
        QTest::mouseClick(dlg->Control(1079), Qt::LeftButton);
        OverrideDataDir(DataFolder());

        QCOMPARE(messages.size(), 1);
        const QStringList lines = messages.front().split('\n');
        // The message is a fixed first line followed by one non-empty line giving the cause.
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0], QString("Could not save the default location."));
        QVERIFY(!lines[1].isEmpty());
        QCOMPARE(StoredDefault(), std::string("2"));
        // A failed save still leaves Rome picked and the default row unchanged.
        QCOMPARE(dlg->SelectedCity(), 0);
        QCOMPARE(m_main->Tables().startup.defaultCity, 2);
        QVERIFY(dlg->isVisible());
    }

    // Names outside ASCII show as written, from a UTF-8 file and from a Latin-1 one, and two
    // names that differ only in such a letter are two cities that can each be picked.
    void namesOutsideAsciiShowAsWrittenAndCanBePicked_data() {
        QTest::addColumn<QByteArray>("file");
        // Both files give one name with ü and one plain name; the Latin-1 one writes the ü as a
        // single byte.
        QTest::newRow("UTF-8") << QByteArray("Z\xc3\xbcrich\t47 22 N 8 33 E 1\nZurich\t10 0 N 20 0 E 2\n");
        QTest::newRow("Latin-1") << QByteArray("Z\xfcrich\t47 22 N 8 33 E 1\nZurich\t10 0 N 20 0 E 2\n");
    }
    void namesOutsideAsciiShowAsWrittenAndCanBePicked() {
        QFETCH(QByteArray, file);
        WriteFile(DataFolder() / "CitiesDMS.txt", file.toStdString());
        WriteFile(DataFolder() / "DefaultLoc.txt", "1");
        Start();
        CLocationsDlg* dlg = Open();
        QCOMPARE(dlg->ItemCount(1067), 2);
        // In both encodings the list shows "Zurich" at position 0 and the ü name at position 1.
        QCOMPARE(QString::fromStdString(dlg->ItemText(1067, 1)), QString::fromUtf8("Z\u00fcrich"));
        PickListItem(*dlg, 1);
        QCOMPARE(m_main->GetText(1092), std::string("Z\xc3\xbcrich"));
        QVERIFY(Near(m_main->Place().position.latitude, 47 + 22 / 60.0));
        PickListItem(*dlg, 0);
        QCOMPARE(m_main->GetText(1092), std::string("Zurich"));
        QVERIFY(Near(m_main->Place().position.latitude, 10.0));
    }

    void anEmptyCityTableLeavesTheFieldsAtZero() {
        // With an empty file there is no row for the stored default, and the window still opens.
        WriteFile(DataFolder() / "CitiesDMS.txt", "");
        Start();
        CLocationsDlg* dlg = Open();
        QVERIFY(dlg);
        QCOMPARE(dlg->ItemCount(1067), 0);
        for (int id : {1039, 1042, 1045, 1040, 1047, 1049}) QCOMPARE(dlg->GetText(id), std::string("0"));
        // The number fields read "0", the zone field is empty and no hemisphere item is chosen;
        // "GO" then applies 0, 0 and shows the zone as " 0.00".
        QCOMPARE(dlg->GetText(1062), std::string());
        QCOMPARE(dlg->SelectedItem(1077), -1);
        QTest::mouseClick(dlg->Control(1091), Qt::LeftButton);
        QCOMPARE(m_main->Place().position.latitude, 0.0);
        QCOMPARE(m_main->Place().position.longitude, 0.0);
        QCOMPARE(dlg->GetText(1062), std::string(" 0.00"));
    }
};

// QTEST_MAIN supplies main, creates the application object and runs the private slots in order,
// with init and cleanup around each test.
QTEST_MAIN(LocationsWindowTest)
#include "locations_window_uitest.moc"
