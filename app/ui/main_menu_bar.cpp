// The main window's menu bar. It reaches every window, every setting of the context menu (the
// same checkable actions, so both show the same state), the year export, the list of keys and
// the About box. Keys that already have a shortcut of their own are only named after a tab,
// which shows them in the menu without making a second, ambiguous shortcut.
#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>
#include <array>

#include "app/ui/calendar_dlg.h"

namespace chronel {
namespace {

// The Islamic items, for shifts -2..+2: the tabular date as computed, or written so many days
// later (local practice that follows the sighted crescent).
constexpr std::array<const char*, 5> kIslamicShiftItems = {
    "Islamic date: two days earlier", "Islamic date: one day earlier", "Islamic date: tabular",
    "Islamic date: one day later", "Islamic date: two days later"};
// The Julian Day Numbers of the Long Count's zero the Maya items choose.
constexpr std::array<int, 2> kMayanCorrelations = {584283, 584285};
constexpr std::array<const char*, 2> kMayanCorrelationItems = {"Maya correlation 584283 (GMT)",
                                                               "Maya correlation 584285 (Lounsbury)"};

}  // namespace

void CCalendarDlg::BuildMenuBar() {
    m_menuBar = new QMenuBar(this);
    m_menuBar->setAccessibleName("Menu bar");

    QMenu* file = m_menuBar->addMenu("&File");
    file->addAction("&Export year...", this, &CCalendarDlg::OnExportAlmanacYear)
        ->setToolTip("The year of the day shown, from the Almanac window: a CSV table or an iCalendar file");
    file->addSeparator();
    file->addAction("&Close\tEsc", this, &QDialog::reject);

    QMenu* day = m_menuBar->addMenu("&Day");
    day->addAction("&Today\tCtrl+T", this, &CCalendarDlg::OnToday);
    day->addAction("&Copy the day\tCtrl+C", this, &CCalendarDlg::CopyDay);

    QMenu* windows = m_menuBar->addMenu("&Windows");
    windows->addAction("&Locations", this, &CCalendarDlg::OnOpenLocations);
    windows->addAction("Com&putus", this, &CCalendarDlg::OnOpenComputus);
    windows->addAction(m_almanacAction);
    windows->addAction(m_calendarsAction);
    windows->addAction(m_monthAction);
    windows->addAction("Cl&ues...", this, &CCalendarDlg::OnOpenClues)
        ->setToolTip("Several clues of one dating at once: the days on which they all hold, or the clue that fails");

    QMenu* settings = m_menuBar->addMenu("&Settings");
    settings->addAction(m_clockTimeAction);
    settings->addAction(m_phaseInUtAction);
    AddCalendarSettingsItems(settings);

    QMenu* help = m_menuBar->addMenu("&Help");
    help->addAction("&Keys", this, &CCalendarDlg::OnShowKeys);
    QAction* about = help->addAction(m_aboutAction->text() + "\tF1", this, &CCalendarDlg::OnAbout);
    about->setMenuRole(QAction::AboutRole);

    PlaceMenuBar(m_menuBar);
}

// Two groups of radio items after a separator each; a pick applies at once.
QMenu* CCalendarDlg::AddCalendarSettingsItems(QMenu* settings) {
    settings->addSeparator();
    auto* islamic = new QActionGroup(this);
    for (std::size_t i = 0; i < kIslamicShiftItems.size(); ++i) {
        QAction* item = settings->addAction(kIslamicShiftItems[i]);
        item->setCheckable(true);
        islamic->addAction(item);
        const int shift = static_cast<int>(i) - 2;
        connect(item, &QAction::triggered, this, [this, shift] {
            CalendarSettings s = m_options.calendarSettings;
            s.islamicShiftDays = shift;
            SetCalendarSettings(s);
        });
        m_islamicShiftActions[i] = item;
    }
    settings->addSeparator();
    auto* mayan = new QActionGroup(this);
    for (std::size_t i = 0; i < kMayanCorrelations.size(); ++i) {
        QAction* item = settings->addAction(kMayanCorrelationItems[i]);
        item->setCheckable(true);
        mayan->addAction(item);
        connect(item, &QAction::triggered, this, [this, correlation = kMayanCorrelations[i]] {
            CalendarSettings s = m_options.calendarSettings;
            s.mayanCorrelation = correlation;
            SetCalendarSettings(s);
        });
        m_mayanCorrelationActions[i] = item;
    }
    CheckCalendarSettingsItems();
    return settings;
}

void CCalendarDlg::CheckCalendarSettingsItems() {
    const CalendarSettings& s = m_options.calendarSettings;
    for (std::size_t i = 0; i < m_islamicShiftActions.size(); ++i)
        m_islamicShiftActions[i]->setChecked(static_cast<int>(i) - 2 == s.islamicShiftDays);
    for (std::size_t i = 0; i < m_mayanCorrelationActions.size(); ++i)
        m_mayanCorrelationActions[i]->setChecked(kMayanCorrelations[i] == s.mayanCorrelation);
}

bool ValidCalendarSettings(const CalendarSettings& s) {
    return s.islamicShiftDays >= -2 && s.islamicShiftDays <= 2 &&
           std::find(kMayanCorrelations.begin(), kMayanCorrelations.end(), s.mayanCorrelation) != kMayanCorrelations.end();
}

}  // namespace chronel
