// The line of prose laid out once per text: beside a QLabel given the same text (elided as the
// window elided it before), it must show the same pixels.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QTest>

#include "platform/ui/text_line_label.h"

using namespace chronel;

class TextLineLabelTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setStyle("Fusion"); }

    // A line that fits, one elided, one with a kerned pair, none; the window active and not,
    // the labels enabled and not.
    void looksLikeAQLabel() {
        QDialog window;
        window.resize(420, 90);
        auto* line = new TextLineLabel(&window);
        auto* plain = new QLabel(&window);
        line->setGeometry(10, 10, 300, 20);
        plain->setGeometry(10, 50, 300, 20);
        plain->setTextFormat(Qt::PlainText);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QStringList texts = {
            "3rd Sunday in Advent, St Lucy, St Odile; Id. Dec.",
            "Wednesday after Martinmas, Octave of St Martin, St Brice, St Stanislaus Kostka, "
            "St Didacus; a.d. XVIII Kal. Dec.; 9 Charles I",
            "AVATAR Wa To; Ty",
            "",
        };
        for (int state = 0; state < 3; ++state) {
            if (state == 1) QApplication::setActiveWindow(&window);
            if (state == 2) window.setEnabled(false);
            for (const QString& text : texts) {
                line->ShowLine(text);
                plain->setText(plain->fontMetrics().elidedText(text, Qt::ElideRight, plain->width()));
                QCOMPARE(line->text(), plain->text());
                QCOMPARE(line->FullText(), text);
                QCoreApplication::processEvents();
                const QImage all = window.grab().toImage();
                QVERIFY2(all.copy(line->geometry()) == all.copy(plain->geometry()), qPrintable(text));
            }
        }
    }
};

QTEST_MAIN(TextLineLabelTest)
#include "text_line_label_uitest.moc"
