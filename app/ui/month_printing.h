#pragma once
// Printing a month or a year page, and saving it as PDF, from a window.
//
// Both take the toolkit-free page description (app/core/month_page_layout.h), e.g.
//
//     MonthPageSource source;
//     source.months = { RegionMonth(region, eras, styles, 1752, 9, std::nullopt) };
//     source.sheetYear = "1752"; source.source = "United Kingdom"; source.regionSheet = true;
//     PrintMonthPages(this, LayoutMonthPages(source, PainterTextMeasure()));
//     ExportMonthPdf(this, source, "September 1752.pdf");
//
// (pass no today to the months: a printed page marks none.) The painter and the PDF printer set
// text in the same family (kPageFontFamily, fontconfig's fallback for what it lacks), so the
// printed page and the PDF file of a month show the same texts in the same places.

#include <QString>

#include "app/core/month_page_layout.h"
#include "platform/core/text_measure.h"

class QPainter;
class QPrinter;
class QWidget;

namespace chronel {

// Widths of page text as PaintPrintedPage sets it (Qt's font metrics at 72 dots an inch, so a
// unit is a point), for laying out the pages it prints.
class PainterTextMeasure final : public TextMeasure {
public:
    double Width(std::string_view utf8, TextFace face, double size) const override;
};

// Opens the system's print dialog (QPrintDialog) for the pages; on OK prints every page
// (PrintPages). Cancel prints nothing. Returns when printing is done.
void PrintMonthPages(QWidget* parent, const PrintedPages& pages);

// Draws every page on printer, the points of the description scaled to the printer's
// resolution and centered on the paper; false when the printer cannot be started.
bool PrintPages(QPrinter& printer, const PrintedPages& pages);

// Asks for a file name (a save dialog, starting with suggestedFileName, ".pdf" added when the
// name has no extension) and writes the pages as PDF (SaveMonthPdf). A failure is shown in a
// message box. Cancel writes nothing.
void ExportMonthPdf(QWidget* parent, const MonthPageSource& source, const QString& suggestedFileName);

// Lays the pages out with the PDF printer (platform/print/, the same bytes as `chronel cal
// --format pdf`) and writes them to fileName through a temporary file in the same folder,
// renamed when complete (QSaveFile): true, or false with the reason in *error and no file left
// behind.
bool SaveMonthPdf(const QString& fileName, const MonthPageSource& source, QString* error);

// Draws one page with painter, whose device is pointsToDevice device units per point (the
// printer's resolution / 72); what PrintPages does for each page.
void PaintPrintedPage(QPainter& painter, const PrintedPage& page, double pointsToDevice);

}  // namespace chronel
