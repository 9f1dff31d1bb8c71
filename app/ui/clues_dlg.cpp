/*
 * Builds the Clues dialog: a region list, a line of clues, a Find button, a line for problems and
 * a list of the days found. Search passes the region's text and the clues to SearchClues over the
 * shared catalogues and keeps the answer in result_. The answer's problem goes under the clues,
 * and each answer line becomes one list row in the same order. Activating a row hands its index to
 * GoToLine, which reads the day from result_.lines, so the rows and result_ must stay in step.
 */
#include "app/ui/clues_dlg.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "history/core/regions/region_names.h"

namespace chronel {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// Search dereferences catalogues_ on every search, so it has to point at catalogues for the
// dialog's whole life.
CluesDlg::CluesDlg(std::shared_ptr<const Catalogues> catalogues, QWidget* parent)
    : QDialog(parent), catalogues_(std::move(catalogues)) {
    setWindowTitle(QStringLiteral("Clues of a Dating"));
    region_ = new QComboBox(this);
    // The items follow g_regionNames' order, and SetRegion finds them by their exact text.
    for (const auto& name : g_regionNames) region_->addItem(Q(std::string(name)));
    region_->setToolTip(QStringLiteral("The region whose calendar, year style, feasts and reigns the clues are read in"));
    clues_ = new QLineEdit(this);
    clues_->setPlaceholderText(QStringLiteral("Friday before mid-Lent; St Cuthbert's day; 20 March; 7 Henry VIII; 1517"));
    clues_->setToolTip(QStringLiteral(
        "Clues separated by ';': a date (\"20 March 1516/17\" or \"20 March\"), a weekday, a year (\"1517\"), an "
        "indiction (\"ind. V\", \"Bede\" or \"Roman\" for their years), a feast (\"Friday before mid-Lent\") or a "
        "regnal year (\"7 Henry VIII\"). Enter finds the days."));
    // At least as wide as sixty '0' digits in the field's own font.
    clues_->setMinimumWidth(clues_->fontMetrics().horizontalAdvance(QString(60, QLatin1Char('0'))));
    find_ = new QPushButton(QStringLiteral("&Find"), this);
    find_->setDefault(true);
    problem_ = new QLabel(this);
    problem_->setWordWrap(true);
    problem_->setTextFormat(Qt::PlainText);
    days_ = new QListWidget(this);
    days_->setToolTip(QStringLiteral("Double-click a day (or press Enter) to show it in the main window"));
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    close->setAutoDefault(false);

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Region:"), this));
    top->addWidget(region_, 1);
    auto* line = new QHBoxLayout;
    line->addWidget(new QLabel(QStringLiteral("Clues:"), this));
    line->addWidget(clues_, 1);
    line->addWidget(find_);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(close);
    auto* all = new QVBoxLayout(this);
    all->addLayout(top);
    all->addLayout(line);
    all->addWidget(problem_);
    all->addWidget(days_, 1);
    all->addLayout(bottom);

    setTabOrder(region_, clues_);
    setTabOrder(clues_, find_);
    setTabOrder(find_, days_);
    setTabOrder(days_, close);
    clues_->setFocus();  // the clues are what one types first; the region is row A's

    connect(find_, &QPushButton::clicked, this, &CluesDlg::Search);
    connect(clues_, &QLineEdit::returnPressed, this, &CluesDlg::Search);
    connect(close, &QPushButton::clicked, this, &QDialog::hide);
    connect(days_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) { GoToLine(days_->row(item)); });
}

void CluesDlg::SetRegion(const std::string& region) {
    // A name the list does not hold leaves the current region as it is.
    const int i = region_->findText(Q(region));
    if (i >= 0) region_->setCurrentIndex(i);
}

void CluesDlg::SetClues(const std::string& clues) { clues_->setText(Q(clues)); }

std::string CluesDlg::Problem() const { return problem_->text().toStdString(); }

void CluesDlg::Search() {
    // Kept whole so that GoToLine can map a list row back to its day.
    result_ = SearchClues(*catalogues_, region_->currentText().toStdString(), clues_->text().toStdString());
    problem_->setText(Q(result_.problem));
    days_->clear();
    for (const ClueSearchLine& line : result_.lines)
        days_->addItem(Q(line.failingClue.empty() ? line.text : "all but \"" + line.failingClue + "\": " + line.text));
    // The first day is selected, so Enter in the list goes to it at once.
    if (days_->count() > 0) days_->setCurrentRow(0);
}

void CluesDlg::GoToLine(int row) {
    // A negative row, a row past the answer's lines, or no callback does nothing.
    if (row < 0 || static_cast<std::size_t>(row) >= result_.lines.size() || !goToDay_) return;
    goToDay_(result_.lines[static_cast<std::size_t>(row)].day);
}

}  // namespace chronel
