/*
 * Builds and fills the Almanac window. The constructor lays out every section once and keeps each
 * value label in a member. ShowDay remembers the day's year and either fills the labels at once
 * through Fill, or, while the window is hidden, stores the day in pending_ for showEvent to fill.
 * Fill blanks everything for a day outside the span and notes that the status line holds that
 * note. ExportYear asks chooseFile_ for a path and format, and WriteYearFile checks the remembered
 * year before writing exportYear_'s text through a QSaveFile.
 */
#include "astro/ui/almanac_dlg.h"

#include <QFileDialog>
#include <QFont>
#include <QFontMetrics>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QVBoxLayout>

#include "astro/core/almanac_year.h"
#include "astro/ui/moon_disc.h"
#include "astro/ui/selectable_value_label.h"

namespace chronel {
namespace {

// Event rows below this index go to the Sun grid and the rest to the Moon grid.
constexpr int kSunRowCount = static_cast<int>(kAlmanacSunEventRows);
constexpr int kPhaseRows = 4;  // the one before the day, one during it, two after

// A label of fixed size: a new text then repaints the label alone and never asks the window
// for a new layout (Qt skips the layout when a widget's minimum and maximum sizes agree).
// It also fills its own background, so a repaint of it leaves the widgets beneath alone.
void FixSize(QLabel* l, const QString& widest) {
    // The width is the advance of the widest expected text and the height one line of the label's
    // own font, each with 2 pixels to spare.
    const QFontMetrics fm(l->font());
    l->setFixedSize(fm.horizontalAdvance(widest) + 2, fm.height() + 2);
    l->setAutoFillBackground(true);
}

// A value: plain text in a monospace font, wide enough for `chars` characters, that the user
// can select and copy.
SelectableValueLabel* ValueLabel(QWidget* parent, int chars = 12) {
    auto* l = new SelectableValueLabel(parent);
    QFont f = l->font();
    // The Monospace hint lets font matching fall back to another fixed-pitch face when the named
    // family is absent.
    f.setStyleHint(QFont::Monospace);
    f.setFamily(QStringLiteral("DejaVu Sans Mono"));
    l->setFont(f);
    // Measured on a row of zeros, twelve by default, so a value of up to that many monospace
    // characters fits the fixed box.
    FixSize(l, QString(chars, QLatin1Char('0')));
    return l;
}

QLabel* Heading(const QString& text, QWidget* parent) {
    auto* h = new QLabel(text, parent);
    QFont f = h->font();
    f.setBold(true);
    h->setFont(f);
    return h;
}

// Fixed to one decimal with the unit appended: 12.34 with " %" gives "12.3 %".
QString Number(double x, const char* unit) {
    return QString::number(x, 'f', 1) + QString::fromUtf8(unit);
}

}  // namespace

AlmanacDlg::ChosenFile AskForYearFile(QWidget* parent, const QString& suggestedName) {
    const QString csv = QStringLiteral("CSV table (*.csv)");
    const QString ics = QStringLiteral("iCalendar (*.ics)");
    // Starts as the CSV filter; getSaveFileName writes back the filter the user picked.
    QString filter = csv;
    const QString path = QFileDialog::getSaveFileName(parent, QStringLiteral("Export year"),
                                                      suggestedName, csv + ";;" + ics, &filter);
    // Either the iCalendar filter or a name ending in ".ics", in any case, chooses iCalendar, so
    // "x.ICS" typed under the CSV filter still writes iCalendar. A cancelled dialog gives an empty
    // path, which ExportYear ignores.
    const bool icsChosen = filter == ics || path.endsWith(QStringLiteral(".ics"), Qt::CaseInsensitive);
    return {path, icsChosen ? YearFileFormat::kICalendar : YearFileFormat::kCsv};
}

// The file chooser starts as the QFileDialog one; SetFileChooser can replace it.
AlmanacDlg::AlmanacDlg(QWidget* parent) : QDialog(parent), chooseFile_(AskForYearFile) {
    setWindowTitle(QStringLiteral("Almanac"));
    setModal(false);

    // Sections are headed grids on the window's own background, which the value labels fill.
    auto* sunBox = new QWidget(this);
    auto* sunGrid = new QGridLayout(sunBox);
    // Sun rows are pushed first, then the Moon rows, both in table order, so Fill can index
    // eventValues_ by a row's position in kAlmanacEventRows.
    for (int i = 0; i < kSunRowCount; ++i) {
        eventValues_.push_back(AddRow(sunGrid, i, QString::fromUtf8(kAlmanacEventRows[i].label)));
    }
    noonAltitude_ = AddRow(sunGrid, kSunRowCount, QStringLiteral("Noon altitude"));
    dayLength_ = AddRow(sunGrid, kSunRowCount + 1, QStringLiteral("Day length"));

    auto* moonBox = new QWidget(this);
    auto* moonGrid = new QGridLayout(moonBox);
    int row = 0;
    for (std::size_t i = kAlmanacSunEventRows; i < kAlmanacEventRows.size(); ++i) {
        eventValues_.push_back(AddRow(moonGrid, row++, QString::fromUtf8(kAlmanacEventRows[i].label)));
    }
    illumination_ = AddRow(moonGrid, row++, QStringLiteral("Illuminated"));
    age_ = AddRow(moonGrid, row++, QStringLiteral("Age"));
    moon_ = new MoonDisc(moonBox);
    // The disc spans every Moon row in column 2, which takes the grid's spare width.
    moonGrid->addWidget(moon_, 0, 2, row, 1, Qt::AlignCenter);
    moonGrid->setColumnStretch(2, 1);

    auto* phaseBox = new QWidget(this);
    auto* phaseGrid = new QGridLayout(phaseBox);
    phaseGrid->setHorizontalSpacing(18);
    const char* heads[] = {"Phase", "Universal Time", "Clock time"};
    for (int c = 0; c < 3; ++c) {
        auto* h = new QLabel(QString::fromUtf8(heads[c]), phaseBox);
        QFont f = h->font();
        f.setBold(true);
        h->setFont(f);
        phaseGrid->addWidget(h, 0, c);
    }
    // The phase table always has four rows. Names get a fixed width measured on "First Quarter "
    // so a changing name never resizes the grid.
    for (int row = 1; row <= kPhaseRows; ++row) {
        PhaseRow cells{new QLabel(phaseBox), ValueLabel(phaseBox, 18), ValueLabel(phaseBox, 18)};
        cells.name->setTextFormat(Qt::PlainText);
        FixSize(cells.name, QStringLiteral("First Quarter "));
        phaseGrid->addWidget(cells.name, row, 0);
        phaseGrid->addWidget(cells.ut, row, 1);
        phaseGrid->addWidget(cells.local, row, 2);
        phaseRows_.push_back(cells);
    }

    // Has no parent yet; it is owned once added to the right column.
    auto* other = new QFormLayout;
    nextSeason_ = ValueLabel(this, 37);
    deltaT_ = ValueLabel(this, 16);
    other->addRow(QStringLiteral("Next season"), nextSeason_);
    other->addRow(QString::fromUtf8("\u0394T (TT \u2212 UT)"), deltaT_);

    exportButton_ = new QPushButton(QStringLiteral("Export year..."), this);
    connect(exportButton_, &QPushButton::clicked, this, &AlmanacDlg::ExportYear);
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    // Close only hides, so the widgets, year_ and any pending day survive for the next showing.
    connect(close, &QPushButton::clicked, this, &QDialog::hide);
    status_ = new QLabel(this);
    status_->setWordWrap(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(exportButton_);
    // The status line takes the spare width between the buttons and wraps long error texts.
    buttons->addWidget(status_, 1);
    buttons->addWidget(close);

    auto* left = new QVBoxLayout;
    left->addWidget(Heading(QStringLiteral("Sun"), this));
    left->addWidget(sunBox);
    left->addStretch(1);
    auto* right = new QVBoxLayout;
    right->addWidget(Heading(QStringLiteral("Moon"), this));
    right->addWidget(moonBox);
    right->addWidget(Heading(QStringLiteral("Principal phases"), this));
    right->addWidget(phaseBox);
    right->addLayout(other);
    right->addStretch(1);
    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    // The right column takes any extra window width.
    columns->addLayout(right, 1);
    auto* top = new QVBoxLayout(this);
    top->addLayout(columns);
    top->addLayout(buttons);
}

SelectableValueLabel* AlmanacDlg::AddRow(QGridLayout* grid, int row, const QString& label) {
    auto* name = new QLabel(label, grid->parentWidget());
    SelectableValueLabel* value = ValueLabel(grid->parentWidget());
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // As buddy, the value takes the focus when the name's mnemonic is pressed.
    name->setBuddy(value);
    // Each grid gets 18 pixels between its name and value columns.
    grid->setHorizontalSpacing(18);
    grid->addWidget(name, row, 0);
    grid->addWidget(value, row, 1);
    return value;
}

void AlmanacDlg::ShowDay(const AlmanacTexts& t, bool southernObserver, const QString& placeName) {
    // The year is the text before the first '-' found from index 1, so a leading minus stays in
    // the number: "-0044-03-15" gives -44 and "2024-06-01" gives 2024. It is updated even while
    // hidden, so an export uses the latest day.
    if (!t.date.empty()) year_ = std::stoi(t.date.substr(0, t.date.find('-', 1)));
    if (!isVisible()) {  // a hidden window costs a click nothing: it shows the day when opened
        // Only the latest day is kept; an earlier pending day is overwritten.
        pending_ = PendingDay{t, southernObserver, placeName};
        return;
    }
    // Dropped so that showEvent cannot later refill the window with an older day.
    pending_.reset();
    Fill(t, southernObserver, placeName);
}

void AlmanacDlg::showEvent(QShowEvent* event) {
    if (pending_) {
        const PendingDay day = std::move(*pending_);
        pending_.reset();
        // Filled before QDialog::showEvent, so the first paint already shows this day.
        Fill(day.texts, day.southernObserver, day.placeName);
    }
    QDialog::showEvent(event);
}

void AlmanacDlg::Fill(const AlmanacTexts& t, bool southernObserver, const QString& placeName) {
    setWindowTitle(placeName.isEmpty() ? QStringLiteral("Almanac")
                                       : QStringLiteral("Almanac - ") + placeName);
    // Outside the span every value reads "-----" (the program's blank, which a screen reader
    // reads too, where an empty value would read as its label), the Moon is hidden, the line by
    // the button says why, and there is no year to export.
    const bool outside = !t.unavailable.empty();
    moon_->setVisible(!outside);
    exportButton_->setEnabled(!outside);
    if (outside) {
        const QString blank = QStringLiteral("-----");
        for (SelectableValueLabel* v : eventValues_) v->SetValue(blank);
        // Phase cells are emptied rather than dashed, as unused rows are for a day inside the
        // span.
        for (SelectableValueLabel* v : {noonAltitude_, dayLength_, illumination_, age_, deltaT_, nextSeason_}) v->SetValue(blank);
        for (const PhaseRow& cells : phaseRows_) {
            cells.name->clear();
            cells.ut->SetValue({});
            cells.local->SetValue({});
        }
        status_->setText(QString::fromStdString("No almanac: this day is " + t.unavailable + "."));
        // Remembered so the next day inside the span clears this note and nothing else.
        showingSpanNote_ = true;
        return;
    }
    // Only the span note is cleared; a "Wrote" or "Could not write" line from an export stays
    // across day changes.
    if (showingSpanNote_) status_->clear();
    showingSpanNote_ = false;
    // A value repaints only the glyphs that changed, and only itself: the labels are of fixed
    // size, so no new text asks the window for a new layout.
    for (std::size_t i = 0; i < kAlmanacEventRows.size(); ++i) {
        // The index matches because the constructor pushed the Sun rows and then the Moon rows in
        // table order.
        eventValues_[i]->SetValue(QString::fromStdString(EventRowText(t, kAlmanacEventRows[i])));
    }
    noonAltitude_->SetValue(t.solarNoonAltitude ? Number(*t.solarNoonAltitude, "\u00b0")
                                                : QStringLiteral("none"));
    dayLength_->SetValue(QString::fromStdString(t.dayLength));
    illumination_->SetValue(Number(t.moonIllumination, " %"));
    // Reads, for example, "12.3 d waxing".
    age_->SetValue(Number(t.moonAge, " d ") +
                   (t.moonWaxing ? QStringLiteral("waxing") : QStringLiteral("waning")));
    deltaT_->SetValue(Number(t.deltaT, " s"));
    nextSeason_->SetValue(QString::fromStdString(t.nextSeasonName + "  " + t.nextSeasonUt));
    moon_->SetPhase(t.moonIllumination, t.moonWaxing, southernObserver);

    // The rows are made once and reused; an unused row stays, empty.
    for (std::size_t row = 0; row < phaseRows_.size(); ++row) {
        // Phases past the fourth are not shown, and rows past t.phases.size() are emptied.
        const bool used = row < t.phases.size();
        const PhaseRow& cells = phaseRows_[row];
        cells.name->setText(used ? QString::fromStdString(t.phases[row].phase) : QString());
        cells.ut->SetValue(used ? QString::fromStdString(t.phases[row].ut) : QString());
        cells.local->SetValue(used ? QString::fromStdString(t.phases[row].local) : QString());
    }
}

QString AlmanacDlg::statusText() const { return status_->text(); }

// Checks run in order: an export callback, the year inside the almanac's span, then, for iCalendar
// only, the narrower ICS range. exportYear_ is called only after all of them pass.
bool AlmanacDlg::WriteYearFile(const QString& path, YearFileFormat format, QString* error) {
    if (!exportYear_) {
        *error = QStringLiteral("nothing to export");
        return false;
    }
    if (!InAlmanacSpan(year_)) {
        *error = QStringLiteral("the year %1 is %2").arg(year_).arg(QString::fromStdString(OutsideAlmanacSpanText()));
        return false;
    }
    if (format == YearFileFormat::kICalendar && !IcsHoldsYear(year_)) {
        *error = QStringLiteral("an iCalendar file holds only the years %1 to %2; export the year as CSV")
                     .arg(kIcsFirstYear)
                     .arg(kIcsLastYear);
        return false;
    }
    // The whole file is built in memory before the target is opened.
    const std::string contents = exportYear_(year_, format);
    QSaveFile file(path);  // writes a temporary file beside the target, renamed on commit
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    if (file.write(contents.data(), static_cast<qint64>(contents.size())) !=
        static_cast<qint64>(contents.size())) {
        *error = file.errorString();
        // Discards the temporary file, so the target keeps its earlier contents.
        file.cancelWriting();
        return false;
    }
    // The target is replaced only when the commit succeeds.
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

void AlmanacDlg::ExportYear() {
    // The suggested name ends in .csv; the chosen filter or the typed ending decides the format.
    const QString suggested = QStringLiteral("almanac-%1.csv").arg(year_);
    const ChosenFile chosen = chooseFile_(this, suggested);
    // An empty path means the user cancelled, and the status line stays as it was.
    if (chosen.path.isEmpty()) return;
    QString error;
    if (WriteYearFile(chosen.path, chosen.format, &error)) {
        status_->setText(QStringLiteral("Wrote %1").arg(chosen.path));
    } else {
        // The two-argument arg fills %1 and %2 in one pass, so a '%' inside the path is not read
        // as a placeholder.
        status_->setText(QStringLiteral("Could not write %1: %2").arg(chosen.path, error));
    }
}

}  // namespace chronel
