// The window side of the printed page: the painter draws the page description (checked on an
// image, offscreen), a month printed through Qt's printer shows the texts of the command's PDF,
// and the PDF export writes the printer's bytes whole or not at all. The print dialog itself
// needs a user and is not run.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <sstream>
#include <QTemporaryDir>
#include <QTest>

#include "app/cli/cal_command.h"
#include "app/core/catalogues.h"
#include "app/ui/month_printing.h"
#include "platform/pdf_tools.h"
#include "platform/print/pango_pdf_printer.h"

using namespace chronel;

namespace {

// A page with one of each primitive, in known places (points).
PrintedPages SamplePages() {
    PrintedPage page;
    page.rects.push_back({100, 100, 200, 50, true, 0.0, 0});          // black band
    page.lines.push_back({100, 300, 400, 300, 4, 0});                 // heavy line
    page.discs.push_back({200, 400, 20, DiscFill::LeftHalfFilled, 1});  // first quarter
    page.texts.push_back({297, 600, 40, TextFace::Bold, TextAlign::Center, 0, "14 September"});
    return {"Sample", {page}};
}

// The page of `chronel cal ARGS`.
MonthPageSource CalSource(const std::vector<std::string>& args) {
    static const Catalogues catalogues = [] {
        std::ostringstream errors;
        return LoadCatalogues(errors, nullptr, CityNeed::DefaultCityOnly);
    }();
    const CalCommand command = ParseCalCommand(args, catalogues);
    return CalPageSource(command, CalMonths(command, catalogues, std::nullopt));
}

// What `chronel cal --format pdf` writes for the source, or for pages.
std::string CommandPdf(const MonthPageSource& source) {
    PangoPdfPrinter printer;
    return printer.Write(LayoutMonthPages(source, printer), nullptr);
}

std::string CommandPdf(const PrintedPages& pages) {
    PangoPdfPrinter printer;
    return printer.Write(pages, nullptr);
}

// The pages printed through Qt's printer into the PDF file name: its bytes (empty on failure).
std::string PrintedThroughQt(const PrintedPages& pages, const QString& name) {
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(name);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setFullPage(true);
        if (!PrintPages(printer, pages)) return {};
    }
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

int DarkPixels(const QImage& image, const QRect& area) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) n += qGray(image.pixel(x, y)) < 128;
    return n;
}

}  // namespace

class MonthPrintingTest : public QObject {
    Q_OBJECT
private slots:
    // At 2 pixels a point every primitive lands where the description puts it, and nothing
    // is drawn where it puts nothing.
    void paintsThePrimitivesInPlace() {
        const PrintedPages pages = SamplePages();
        QImage image(static_cast<int>(pages.pages[0].width * 2), static_cast<int>(pages.pages[0].height * 2),
                     QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            PaintPrintedPage(painter, pages.pages[0], 2.0);
        }
        QCOMPARE(qGray(image.pixel(400, 250)), 0);                       // inside the band
        QVERIFY(qGray(image.pixel(600, 600)) < 64);                      // on the line
        QVERIFY(qGray(image.pixel(370, 800)) < 64);                      // the disc's left half
        QVERIFY(qGray(image.pixel(430, 800)) > 192);                     // its right half, lit
        QVERIFY(DarkPixels(image, QRect(300, 1100, 600, 120)) > 500);    // the text
        QCOMPARE(DarkPixels(image, QRect(0, 1300, 1190, 383)), 0);       // below it, nothing
    }

    // The same month (and year) printed through Qt's printer into a PDF file, laid out with Qt's
    // font metrics, and written by the command's printer give the same texts in the same order
    // (pdftotext of both, in the order drawn: its reading order of a grid hangs on fractions of
    // a point).
    void printsTheTextsOfTheCommandsPdf() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        for (const std::vector<std::string>& args :
             {std::vector<std::string>{"--region", "United Kingdom", "9", "1752"},
              std::vector<std::string>{"--region", "United Kingdom", "3", "1751", "--monday"},
              std::vector<std::string>{"--calendar", "hebrew", "5784"}}) {
            const MonthPageSource source = CalSource(args);
            const QString name = dir.filePath(QStringLiteral("printed.pdf"));
            const std::string printed = PrintedThroughQt(LayoutMonthPages(source, PainterTextMeasure()), name);
            const std::string window = test::Words(test::PdfText(printed, true));
            const std::string command = test::Words(test::PdfText(CommandPdf(source), true));
            const std::string title = MonthPageTitle(source, source.wholeYear ? nullptr : &source.months.front());
            QVERIFY2(window.find(title) != std::string::npos, window.c_str());
            QCOMPARE(QString::fromStdString(window), QString::fromStdString(command));
        }
    }

    // A page of five scripts, its right-to-left lines among them, reads the same letters in
    // the same order from Qt's printer as from the command's (both set DejaVu Sans with
    // fontconfig's fallback: Noto Sans CJK for the ideographs).
    void printsEveryScriptAsTheCommandDoes() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        PrintedPage page;
        const char* lines[] = {
            "\xD0\xA1\xD0\xB5\xD0\xBD\xD1\x82\xD1\x8F\xD0\xB1\xD1\x80\xD1\x8C 1752",  // Сентябрь
            "\xCE\xA3\xCE\xB5\xCF\x80\xCF\x84\xCE\xAD\xCE\xBC\xCE\xB2\xCF\x81\xCE\xB9\xCE\xBF\xCF\x82",  // Σεπτέμβριος
            "\xD7\xAA\xD7\xA9\xD7\xA8\xD7\x99 \xD7\xA0\xD7\x99\xD7\xA1\xD7\x9F",      // תשרי ניסן
            "\xD8\xB1\xD9\x85\xD8\xB6\xD8\xA7\xD9\x86",                          // رمضان
            "\xE6\xAD\xA3\xE6\x9C\x88\xE5\x88\x9D\xE4\xB8\x80",                // 正月初一
        };
        double baseline = 100;
        for (const char* line : lines) {
            page.texts.push_back({297, baseline, 18, TextFace::Bold, TextAlign::Center, 0, line});
            baseline += 40;
        }
        const PrintedPages pages{"Scripts", {page}};
        const std::string window =
            test::Letters(test::PdfText(PrintedThroughQt(pages, dir.filePath(QStringLiteral("scripts.pdf")))));
        const std::string command = test::Letters(test::PdfText(CommandPdf(pages)));
        for (const char* line : lines) QVERIFY2(command.find(test::Letters(line)) != std::string::npos, line);
        // Qt's PDF maps a shaped Arabic letter back to its presentation form (U+FEE3 for the
        // middle form of meem) and some ideographs to their Kangxi radical (U+2F49 for 月):
        // the same characters under compatibility normalization (NFKC).
        const auto nfkc = [](const std::string& text) {
            return QString::fromStdString(text).normalized(QString::NormalizationForm_KC);
        };
        QCOMPARE(nfkc(window), nfkc(command));
    }

    // The export writes exactly the bytes of the command's PDF printer; a folder that does not
    // exist is an error with a reason and leaves no file.
    void savesTheWritersBytesOrNothing() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const MonthPageSource source = CalSource({"--region", "United Kingdom", "9", "1752"});
        const QString name = dir.filePath(QStringLiteral("month.pdf"));
        QString error;
        QVERIFY2(SaveMonthPdf(name, source, &error), qPrintable(error));
        QFile file(name);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const std::string bytes = CommandPdf(source);
        QCOMPARE(file.readAll(), QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));

        const QString missing = dir.filePath(QStringLiteral("no such folder/month.pdf"));
        QVERIFY(!SaveMonthPdf(missing, source, &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!QFile::exists(missing));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList{"month.pdf"});
    }
};

QTEST_MAIN(MonthPrintingTest)
#include "month_printing_uitest.moc"
