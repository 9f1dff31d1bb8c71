// The window side of the printed page: the painter draws the page description (checked on an
// image, offscreen), and the PDF export writes the writer's bytes whole or not at all. The print
// dialog itself needs a user and is not run.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include "app/ui/month_printing.h"
#include "platform/core/pdf_writer.h"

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

    // The export writes exactly the bytes of the PDF writer; a folder that does not exist is
    // an error with a reason and leaves no file.
    void savesTheWritersBytesOrNothing() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const PrintedPages pages = SamplePages();
        const QString name = dir.filePath(QStringLiteral("month.pdf"));
        QString error;
        QVERIFY2(SaveMonthPdf(name, pages, &error), qPrintable(error));
        QFile file(name);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const std::string bytes = WritePdf(pages);
        QCOMPARE(file.readAll(), QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));

        const QString missing = dir.filePath(QStringLiteral("no such folder/month.pdf"));
        QVERIFY(!SaveMonthPdf(missing, pages, &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!QFile::exists(missing));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList{"month.pdf"});
    }
};

QTEST_MAIN(MonthPrintingTest)
#include "month_printing_uitest.moc"
