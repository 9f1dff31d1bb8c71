/*
 * Turns a toolkit-free page description into paper or a PDF file, and measures text for laying it
 * out. For the painter path, PainterTextMeasure gives the widths the layout uses, PrintMonthPages
 * sets up an A4 portrait printer and asks through the print dialog, PrintPages fits and centers
 * each page on the paper, and PaintPrintedPage draws its rectangles, lines, discs and texts in
 * points. For the PDF path, SaveMonthPdf has the loaded PDF printer lay the pages out and produce
 * the bytes, then writes them to a file; ExportMonthPdf only asks for the file name and reports
 * failures. Both text paths start from the same PageFont, so measured widths match drawn ones.
 */
#include "app/ui/month_printing.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <algorithm>
#include <exception>
#include <memory>
#include <string>

#include "app/core/pdf_printer_module.h"
#include "platform/ui/message_box.h"

namespace chronel {

namespace {

// Levels outside 0..1 are clamped, so 1.3 gives white and -0.2 black instead of an invalid colour.
QColor Gray(double level) {
    const double g = std::clamp(level, 0.0, 1.0);
    return QColor::fromRgbF(static_cast<float>(g), static_cast<float>(g), static_cast<float>(g));
}

// Sets only family and face; the caller sets the size, either per device (drawing) or at 100
// points (measuring).
QFont PageFont(TextFace face) {
    QFont font(QString::fromLatin1(kPageFontFamily));
    font.setStyleHint(QFont::SansSerif);
    font.setBold(face == TextFace::Bold);
    font.setItalic(face == TextFace::Italic);
    // Advances as on paper, not rounded to a screen's pixels.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// The painter's scale maps points to device units, so a font of size logical units is size
// points on the paper: a point size of size * 72 / dpi does that.
QFont PageFont(const PageText& t, const QPaintDevice* device) {
    QFont font = PageFont(t.face);
    // With no device or a non-positive resolution it counts 72 dpi, which keeps the division away
    // from zero; e.g. size 12 on a 600 dpi device gives 12 * 72 / 600 = 1.44 points.
    const int dpi = device ? device->logicalDpiY() : 72;
    font.setPointSizeF(t.size * 72.0 / (dpi > 0 ? dpi : 72));
    return font;
}

}  // namespace

// Kinds are drawn in a fixed order (rectangles, lines, discs, texts), so each later kind lies over
// the earlier ones; save and restore keep the scale, pen and brush out of the caller's painter.
void PaintPrintedPage(QPainter& painter, const PrintedPage& page, double pointsToDevice) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.scale(pointsToDevice, pointsToDevice);
    for (const PageRect& r : page.rects) {
        const QRectF rect(r.x, r.y, r.width, r.height);
        // The fill comes before the stroke, so the border stays visible over it.
        if (r.fill) painter.fillRect(rect, Gray(r.fillGray));
        if (r.strokeWidth > 0) {
            painter.setPen(QPen(Qt::black, r.strokeWidth));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(rect);
        }
    }
    for (const PageLine& l : page.lines) {
        painter.setPen(QPen(Gray(l.gray), l.width, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(QPointF(l.x1, l.y1), QPointF(l.x2, l.y2));
    }
    for (const PageDisc& d : page.discs) {
        const QRectF box(d.centerX - d.radius, d.centerY - d.radius, 2 * d.radius, 2 * d.radius);
        painter.setPen(Qt::NoPen);
        // A disc is painted in layers: its ground, then a black half for a half-filled disc, then
        // the outline over both.
        painter.setBrush(d.fill == DiscFill::Filled ? Qt::black : Qt::white);
        painter.drawEllipse(box);
        // Angles in 1/16 degree, counter-clockwise from three o'clock.
        painter.setBrush(Qt::black);
        // From 90° (twelve o'clock) a 180° counter-clockwise sweep passes nine o'clock to six
        // o'clock: the left half; from -90° it passes three o'clock: the right half.
        if (d.fill == DiscFill::LeftHalfFilled) painter.drawPie(box, 90 * 16, 180 * 16);
        if (d.fill == DiscFill::RightHalfFilled) painter.drawPie(box, -90 * 16, 180 * 16);
        painter.setPen(QPen(Qt::black, d.strokeWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(box);
    }
    for (const PageText& t : page.texts) {
        const QFont font = PageFont(t, painter.device());
        const QString text = QString::fromStdString(t.text);
        double x = t.x;
        // t.x is the anchor: left starts there, center subtracts half the width, right all of it;
        // e.g. a width of 40 centered on 100 starts at 80.
        if (t.align != TextAlign::Left) {
            const double width = QFontMetricsF(font, painter.device()).horizontalAdvance(text);
            x -= t.align == TextAlign::Center ? width / 2 : width;
        }
        painter.setFont(font);
        painter.setPen(Gray(t.gray));
        painter.drawText(QPointF(x, t.baseline), text);
    }
    painter.restore();
}

// The image is built once, on the first call; a width of 250 measured at 100 points becomes 30 at
// size 12.
double PainterTextMeasure::Width(std::string_view utf8, TextFace face, double size) const {
    // An image of 72 dots an inch: one pixel a point. Measured at 100 points and scaled, so
    // that no rounding of a small size's metrics enters.
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        image.setDotsPerMeterX(2835);  // 72.009 dpi
        image.setDotsPerMeterY(2835);
        return image;
    }();
    QFont font = PageFont(face);
    font.setPointSizeF(100.0 * 72.0 / device.logicalDpiY());
    const QFontMetricsF metrics(font, &device);
    return metrics.horizontalAdvance(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()))) * size / 100.0;
}

bool PrintPages(QPrinter& printer, const PrintedPages& pages) {
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    const QRectF paper = printer.paperRect(QPrinter::DevicePixel);
    for (std::size_t i = 0; i < pages.pages.size(); ++i) {
        const PrintedPage& page = pages.pages[i];
        if (i > 0) printer.newPage();
        // Points to device pixels, smaller where the paper is smaller than the page, centered.
        const double scale =
            std::min({printer.resolution() / 72.0, paper.width() / page.width, paper.height() / page.height});
        // The scale is the least of the resolution and the two paper-to-page ratios, so a larger
        // page shrinks to fit its tighter side; the translation splits the leftover paper evenly
        // on both sides.
        painter.save();
        painter.translate((paper.width() - page.width * scale) / 2, (paper.height() - page.height * scale) / 2);
        PaintPrintedPage(painter, page, scale);
        painter.restore();
    }
    painter.end();
    return true;
}

// An empty description returns before any dialog is shown.
void PrintMonthPages(QWidget* parent, const PrintedPages& pages) {
    if (pages.pages.empty()) return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setDocName(QString::fromStdString(pages.title));
    // The page description has its own margins: draw from the paper's corner.
    printer.setFullPage(true);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QObject::tr("Print %1").arg(QString::fromStdString(pages.title)));
    // A rejected dialog returns without a message.
    if (dialog.exec() != QDialog::Accepted) return;
    if (!PrintPages(printer, pages)) ShowMessageBox(parent, QObject::tr("The printer could not be started."));
}

// Layout and PDF writing run before the file is touched, so a failure there leaves no file; error
// may be null.
bool SaveMonthPdf(const QString& fileName, const MonthPageSource& source, QString* error) {
    std::string bytes;
    try {
        std::string why;
        const std::unique_ptr<PdfPrinter> printer = LoadPdfPrinter(&why);
        if (!printer) {
            if (error) *error = QString::fromStdString(why);
            return false;
        }
        // The PDF printer itself is passed as the text measure, so widths come from the fonts it
        // writes with.
        bytes = printer->Write(LayoutMonthPages(source, *printer), nullptr);
    } catch (const std::exception& e) {
        if (error) *error = QString::fromUtf8(e.what());
        return false;
    }
    QSaveFile file(fileName);
    // A short write counts as a failure, like a failed open or commit.
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()) ||
        !file.commit()) {
        if (error) *error = file.errorString();
        // The reason is taken before cancelWriting discards the temporary file.
        file.cancelWriting();
        return false;
    }
    return true;
}

void ExportMonthPdf(QWidget* parent, const MonthPageSource& source, const QString& suggestedFileName) {
    QString name = QFileDialog::getSaveFileName(parent, QObject::tr("Export PDF"), suggestedFileName,
                                                QObject::tr("PDF files (*.pdf)"));
    if (name.isEmpty()) return;
    // Only a name without any extension gets ".pdf": "March" becomes "March.pdf", but "v1.2" keeps
    // its name, since its suffix is "2".
    if (QFileInfo(name).suffix().isEmpty()) name += QStringLiteral(".pdf");
    QString error;
    if (!SaveMonthPdf(name, source, &error))
        ShowMessageBox(parent, QObject::tr("The PDF could not be written to %1:\n%2").arg(name, error));
}

}  // namespace chronel
