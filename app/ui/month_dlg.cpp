#include "app/ui/month_dlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "app/core/today.h"
#include "app/ui/contains_completer.h"
#include "app/ui/month_grid.h"
#include "app/ui/month_printing.h"
#include "calendar/day_numbers.h"
#include "calendar_astro/calendar_registry.h"
#include "history/core/regions/region_names.h"

namespace chronel {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

const QString kRowAItem = QStringLiteral("Region of row A");

// Lines of the notes under the grid that the window keeps room for: a gap, a year written
// otherwise and another calendar can meet in one month.
constexpr int kNoteLines = 3;

std::optional<DayNumber> TodayNumber() {
    const CalendarDate t = Today();
    return GregorianDayNumber(t.day, t.month, t.year);
}

QPushButton* ArrowButton(const QString& text, const QString& tip, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setAutoDefault(false);
    b->setToolTip(tip);
    b->setAccessibleName(tip);
    b->setFixedWidth(QFontMetrics(b->font()).horizontalAdvance(QStringLiteral("MMM")) + 12);
    return b;
}

}  // namespace

MonthDlg::MonthDlg(std::shared_ptr<const HistoryCatalogue> history, QWidget* parent)
    : QDialog(parent), history_(std::move(history)) {
    setWindowTitle(QStringLiteral("Month"));
    setModal(false);

    sourceList_ = new QComboBox(this);
    sourceList_->setEditable(true);
    sourceList_->setInsertPolicy(QComboBox::NoInsert);
    sourceList_->setAccessibleName(QStringLiteral("Month of"));
    sourceList_->setToolTip(QStringLiteral("The region or calendar whose month is shown"));
    sourceList_->setMinimumContentsLength(24);
    sourceList_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    FillSources();
    AddContainsCompleter(sourceList_);
    connect(sourceList_, &QComboBox::activated, this, &MonthDlg::OnSourcePicked);
    auto* sourceLabel = new QLabel(QStringLiteral("&Of:"), this);
    sourceLabel->setBuddy(sourceList_);

    mondayFirst_ = new QCheckBox(QStringLiteral("&Monday first"), this);
    mondayFirst_->setToolTip(QStringLiteral("Weeks begin on Monday (else on Sunday)"));
    connect(mondayFirst_, &QCheckBox::toggled, this, [this](bool on) {
        ShowPage();
        if (mondayFirstChanged_) mondayFirstChanged_(on);
    });

    previousYear_ = ArrowButton(QStringLiteral("\u00ab"), QStringLiteral("Previous year"), this);
    previousMonth_ = ArrowButton(QStringLiteral("\u2039"), QStringLiteral("Previous month"), this);
    nextMonth_ = ArrowButton(QStringLiteral("\u203a"), QStringLiteral("Next month"), this);
    nextYear_ = ArrowButton(QStringLiteral("\u00bb"), QStringLiteral("Next year"), this);
    connect(previousYear_, &QPushButton::clicked, this, [this] { StepYear(-1); });
    connect(previousMonth_, &QPushButton::clicked, this, [this] { StepMonth(-1); });
    connect(nextMonth_, &QPushButton::clicked, this, [this] { StepMonth(+1); });
    connect(nextYear_, &QPushButton::clicked, this, [this] { StepYear(+1); });

    grid_ = new MonthGrid(this);
    grid_->SetDayClicked([this](DayNumber day) {
        if (goToDay_) goToDay_(day);
    });

    // The title and the notes have fixed sizes: a new text repaints them and asks the window
    // for no new layout.
    title_ = new QLabel(this);
    QFont titleFont = title_->font();
    titleFont.setBold(true);
    // The size of the grid's day numbers: one more font to load would cost the opening more
    // than anything else it does.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.2);
    title_->setFont(titleFont);
    title_->setAlignment(Qt::AlignCenter);
    title_->setAccessibleName(QStringLiteral("Month shown"));
    title_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    const int arrowsWidth = 4 * previousYear_->width() + 4 * 6;
    title_->setFixedSize(grid_->sizeHint().width() - arrowsWidth, QFontMetrics(titleFont).height() + 6);

    notes_ = new QLabel(this);
    notes_->setWordWrap(true);
    notes_->setTextFormat(Qt::PlainText);
    notes_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    notes_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    notes_->setAccessibleName(QStringLiteral("Notes on the month"));
    notes_->setFixedSize(grid_->sizeHint().width(), QFontMetrics(notes_->font()).lineSpacing() * (kNoteLines + 1) + 4);

    // Printing: the page as shown, on paper or as a PDF file.
    print_ = new QPushButton(QStringLiteral("&Print..."), this);
    print_->setAutoDefault(false);
    print_->setToolTip(QStringLiteral("Print the month shown"));
    connect(print_, &QPushButton::clicked, this, &MonthDlg::PrintMonth);
    exportPdf_ = new QPushButton(QStringLiteral("&Export PDF..."), this);
    exportPdf_->setAutoDefault(false);
    exportPdf_->setToolTip(QStringLiteral("Write the month shown to a PDF file"));
    connect(exportPdf_, &QPushButton::clicked, this, &MonthDlg::ExportMonthPdf);
    close_ = new QPushButton(QStringLiteral("Close"), this);
    close_->setAutoDefault(false);
    connect(close_, &QPushButton::clicked, this, &QDialog::hide);

    auto* top = new QHBoxLayout;
    top->addWidget(sourceLabel);
    top->addWidget(sourceList_, 1);
    top->addWidget(mondayFirst_);
    auto* steps = new QHBoxLayout;
    steps->setSpacing(6);
    steps->addWidget(previousYear_);
    steps->addWidget(previousMonth_);
    steps->addWidget(title_, 1);
    steps->addWidget(nextMonth_);
    steps->addWidget(nextYear_);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(print_);
    bottom->addWidget(exportPdf_);
    bottom->addStretch(1);
    bottom->addWidget(close_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(steps);
    layout->addWidget(grid_, 0, Qt::AlignHCenter);
    layout->addWidget(notes_);
    layout->addLayout(bottom);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

MonthDlg::~MonthDlg() = default;

void MonthDlg::FillSources() {
    // Row A's region, then the regions as the main window's lists sort them, then the calendars
    // in the registry's order.
    std::vector<std::string> regions(g_regionNames.begin(), g_regionNames.end());
    std::sort(regions.begin(), regions.end(),
              [](const std::string& a, const std::string& b) { return QString::localeAwareCompare(Q(a), Q(b)) < 0; });
    QStringList items{kRowAItem};
    sources_.assign(1, {});
    for (const std::string& r : regions) {
        items << Q(r);
        sources_.push_back({r, nullptr});
    }
    for (const CalendarSystem* c : RegisteredCalendars()) {
        items << Q(std::string(c->Name()) + " calendar");
        sources_.push_back({{}, c});
    }
    sourceList_->addItems(items);
    sourceList_->setCurrentIndex(0);
}

int MonthDlg::SourceCount() const { return sourceList_->count(); }
QString MonthDlg::SourceText(int index) const { return sourceList_->itemText(index); }
int MonthDlg::SourceIndex() const { return sourceList_->currentIndex(); }

bool MonthDlg::ChooseSource(const QString& text) {
    // The first item reads "Region of row A: United Kingdom"; its first words pick it too.
    const int index = text == kRowAItem ? 0 : sourceList_->findText(text, Qt::MatchFixedString);
    if (index < 0) return false;
    sourceList_->setCurrentIndex(index);
    OnSourcePicked(index);
    return true;
}

MonthSource MonthDlg::Source() const {
    const int index = sourceList_->currentIndex();
    if (index <= 0 || static_cast<std::size_t>(index) >= sources_.size()) return {regionA_, nullptr};
    const SourceItem& s = sources_[static_cast<std::size_t>(index)];
    return {s.region, s.calendar};
}

void MonthDlg::OnSourcePicked(int) {
    sourceList_->setEditText(sourceList_->currentText());
    if (day_) ShowKey(MonthOfDay(*history_, Source(), *day_));
}

bool MonthDlg::MondayFirst() const { return mondayFirst_->isChecked(); }

void MonthDlg::SetMondayFirst(bool on) {
    if (mondayFirst_->isChecked() == on) return;
    const QSignalBlocker quiet(mondayFirst_);
    mondayFirst_->setChecked(on);
    ShowPage();
}

void MonthDlg::ShowDay(DayNumber day, const std::string& regionA) {
    day_ = day;
    if (regionA != regionA_) {
        regionA_ = regionA;
        // The first item names the region it stands for.
        sourceList_->setItemText(0, regionA.empty() ? kRowAItem : kRowAItem + QStringLiteral(": ") + Q(regionA));
        if (sourceList_->currentIndex() == 0) sourceList_->setEditText(sourceList_->currentText());
    }
    const MonthSource source = Source();
    const std::optional<LocalMonthKey> key = MonthOfDay(*history_, source, day);
    // The month shown already, of the same region or calendar: only the filled day moves.
    if (hasPage_ && key && *key == page_.key && source.region == source_.region && source.calendar == source_.calendar) {
        grid_->ShowDay(day);
        return;
    }
    ShowKey(key);
}

void MonthDlg::ShowKey(const std::optional<LocalMonthKey>& key) {
    source_ = Source();
    LocalMonthKey k;
    if (key) {
        k = *key;
    } else if (!source_.region.empty() && day_) {
        // A day the region wrote no date for (before its first reckoning): its Gregorian month,
        // which the page then says had no days of the region.
        const CurrentDay d = CurrentDayAt(MidnightOf(*day_));
        k = {{}, d.gregorian.year, d.gregorian.month, false};
    } else if (source_.calendar) {
        // Outside the calendar's days: the first month of the range's nearer end.
        const DayNumberRange range = source_.calendar->Range();
        const DayNumber near = day_ && *day_ > range.last ? range.last : range.first;
        const std::optional<CalendarDay> date = source_.calendar->DateOf(near);
        k = {std::string(source_.calendar->Key()), date ? date->year : 0, date ? date->month : 1, date && date->leapMonth};
    }
    page_ = MakeMonthPage(*history_, source_, k, TodayNumber());
    hasPage_ = true;
    ShowPage();
}

void MonthDlg::ShowPage() {
    if (!hasPage_) return;
    grid_->ShowPage(page_, MondayFirst(), day_);
    // A title longer than its fixed room (a long month name of a calendar) is cut with "...";
    // the tooltip and Title() keep it whole.
    const QString title = Q(page_.title);
    const QString shown = QFontMetrics(title_->font()).elidedText(title, Qt::ElideRight, title_->width() - 4);
    if (title_->text() != shown) {
        title_->setText(shown);
        title_->setToolTip(shown == title ? QString() : title);
    }
    QString notes;
    for (const std::string& n : page_.notes) notes += (notes.isEmpty() ? QString() : QStringLiteral("\n")) + Q(n);
    if (notes_->text() != notes) notes_->setText(notes);
}

void MonthDlg::StepMonth(int months) {
    if (!hasPage_) return;
    page_ = MakeMonthPage(*history_, source_, StepMonths(page_.key, months), TodayNumber());
    ShowPage();
}

void MonthDlg::StepYear(int years) {
    if (!hasPage_) return;
    page_ = MakeMonthPage(*history_, source_, StepYears(page_.key, years), TodayNumber());
    ShowPage();
}

QString MonthDlg::Title() const { return Q(page_.title); }
QString MonthDlg::Notes() const { return notes_->text(); }

// The page shown as the printed page lays it out (month_page_layout.h): the month's days
// without today, which a page read later does not mark.
MonthPageSource MonthDlg::PageSource() const {
    MonthPageSource printed;
    SheetMonth month = page_.sheet;
    for (SheetDay& d : month.days) d.today = false;
    printed.months = {std::move(month)};
    printed.sheetYear = page_.year;
    const MonthSource source = source_;
    printed.source = source.calendar && source.region.empty() ? std::string(source.calendar->Name()) : source.region;
    printed.regionSheet = !source.region.empty();
    printed.mondayFirst = MondayFirst();
    return printed;
}

PrintedPages MonthDlg::PagesToPrint() const { return LayoutMonthPages(PageSource(), PainterTextMeasure()); }

void MonthDlg::PrintMonth() {
    if (hasPage_) PrintMonthPages(this, PagesToPrint());
}

void MonthDlg::ExportMonthPdf() {
    if (!hasPage_) return;
    QString name = Title() + QStringLiteral(".pdf");
    name.replace(QLatin1Char('/'), QLatin1Char('-'));  // "1750/51" is no folder
    chronel::ExportMonthPdf(this, PageSource(), name);
}

}  // namespace chronel
