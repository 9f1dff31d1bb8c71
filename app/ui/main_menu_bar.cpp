// The main window's menu bar. It reaches every window, every setting of the context menu (the
// same checkable actions, so both show the same state), the year export, the list of keys and
// the About box. Keys that already have a shortcut of their own are only named after a tab,
// which shows them in the menu without making a second, ambiguous shortcut.
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "app/ui/calendar_dlg.h"

namespace chronel {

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

    QMenu* settings = m_menuBar->addMenu("&Settings");
    settings->addAction(m_clockTimeAction);
    settings->addAction(m_phaseInUtAction);

    QMenu* help = m_menuBar->addMenu("&Help");
    help->addAction("&Keys", this, &CCalendarDlg::OnShowKeys);
    QAction* about = help->addAction(m_aboutAction->text() + "\tF1", this, &CCalendarDlg::OnAbout);
    about->setMenuRole(QAction::AboutRole);

    PlaceMenuBar(m_menuBar);
}

}  // namespace chronel
