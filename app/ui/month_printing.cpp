#include "app/ui/month_printing.h"

#include <QPainter>

namespace chronel {

void PrintMonthPages(QWidget*, const PrintedPages&) {}

void ExportMonthPdf(QWidget*, const PrintedPages&, const QString&) {}

void PaintPrintedPage(QPainter&, const PrintedPage&, double) {}

}  // namespace chronel
