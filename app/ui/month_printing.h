#pragma once
// Printing a month or a year page, and saving it as PDF, from a window.
//
// Both take the toolkit-free page description (app/core/month_page_layout.h): build it with
// LayoutMonthPages() from the months the window shows, e.g.
//
//     MonthPageSource source;
//     source.months = { RegionMonth(region, eras, styles, 1752, 9, std::nullopt) };
//     source.sheetYear = "1752"; source.source = "United Kingdom"; source.regionSheet = true;
//     PrintMonthPages(this, LayoutMonthPages(source));
//     ExportMonthPdf(this, LayoutMonthPages(source), "September 1752.pdf");
//
// (pass no today to the months: a printed page marks none.)

#include <QString>

#include "app/core/month_page_layout.h"

class QPainter;
class QWidget;

namespace chronel {

// Opens the system's print dialog (QPrintDialog) for the pages; on OK prints every page, the
// points of the description scaled to the printer's resolution, centered on the paper.
// Cancel prints nothing. Returns when printing is done.
void PrintMonthPages(QWidget* parent, const PrintedPages& pages);

// Asks for a file name (a save dialog, starting with suggestedFileName, ".pdf" added when the
// name has no extension) and writes the pages as PDF (pdf_writer.h, the same bytes as
// `chronel cal --format pdf`). The file is written to a temporary file in the same folder and
// renamed, so a failure leaves no half-written file; a failure is shown in a message box.
// Cancel writes nothing.
void ExportMonthPdf(QWidget* parent, const PrintedPages& pages, const QString& suggestedFileName);

// Writes the pages as PDF to fileName through a temporary file in the same folder, renamed
// when complete (QSaveFile): true, or false with the reason in *error and no file left behind.
bool SaveMonthPdf(const QString& fileName, const PrintedPages& pages, QString* error);

// Draws one page with painter, whose device is pointsToDevice device units per point (the
// printer's resolution / 72); what PrintMonthPages does for each page.
void PaintPrintedPage(QPainter& painter, const PrintedPage& page, double pointsToDevice);

}  // namespace chronel
