// The text field that paints texts it has shown before from their pictures: beside a plain
// QLineEdit of the same size in the same window, it must show the same pixels in every state.
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPainter>
#include <QTest>

#include "platform/ui/numbers_font.h"
#include "platform/ui/pictured_line_edit.h"

using namespace chronel;

namespace {

// A window with the field and a plain QLineEdit of the same size and alignment.
struct SideBySide {
    explicit SideBySide(Qt::Alignment alignment) {
        window.resize(200, 80);
        pictured = new PicturedLineEdit(&window);
        plain = new QLineEdit(&window);
        pictured->setGeometry(10, 10, 60, 22);
        plain->setGeometry(10, 45, 60, 22);
        for (QLineEdit* e : {static_cast<QLineEdit*>(pictured), plain}) {
            e->setAlignment(alignment);
            e->setFocusPolicy(Qt::ClickFocus);
        }
    }
    // Both show `text` as the program sets it: the cursor at the start.
    void Show(const QString& text) {
        pictured->ShowText(text);
        plain->setText(text);
        plain->setCursorPosition(0);
    }
    // The window's pixels where each field is, background around the corners included.
    bool LookAlike() {
        QCoreApplication::processEvents();
        const QImage all = window.grab().toImage();
        return all.copy(pictured->geometry()) == all.copy(plain->geometry());
    }
    QDialog window;
    PicturedLineEdit* pictured;
    QLineEdit* plain;
};

}  // namespace

class PicturedLineEditTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setStyle("Fusion"); }

    // Days of a month twice over (the second time from the pictures), a text wider than the
    // field, and no text; left and right aligned, the window active and not; and a field that
    // keeps no pictures, whose texts are placed by the field itself (PaintAtRest), in the
    // numbers font and in the window's, aligned each way; texts of odd widths (the rounding of
    // the text's width), kerned letters, letters above the font's line and a text just too
    // wide for the field.
    void looksLikeAQLineEdit_data() {
        QTest::addColumn<int>("alignment");
        QTest::addColumn<bool>("keepPictures");
        QTest::addColumn<bool>("numbersFont");
        QTest::newRow("left") << int(Qt::AlignLeft) << true << false;
        QTest::newRow("right") << int(Qt::AlignRight) << true << false;
        QTest::newRow("right, no pictures") << int(Qt::AlignRight) << false << false;
        QTest::newRow("left, no pictures") << int(Qt::AlignLeft) << false << false;
        QTest::newRow("centred, no pictures") << int(Qt::AlignHCenter) << false << false;
        QTest::newRow("top right, no pictures") << int(Qt::AlignRight | Qt::AlignTop) << false << false;
        QTest::newRow("bottom left, no pictures") << int(Qt::AlignLeft | Qt::AlignBottom) << false << false;
        QTest::newRow("right, numbers, no pictures") << int(Qt::AlignRight) << false << true;
        QTest::newRow("left, numbers, no pictures") << int(Qt::AlignLeft) << false << true;
    }
    void looksLikeAQLineEdit() {
        QFETCH(int, alignment);
        QFETCH(bool, keepPictures);
        QFETCH(bool, numbersFont);
        SideBySide s{Qt::Alignment(alignment)};
        s.pictured->KeepPictures(keepPictures);
        if (numbersFont)
            for (QLineEdit* e : {static_cast<QLineEdit*>(s.pictured), s.plain}) ShowsNumbers(e);
        s.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s.window));
        QStringList texts = {"1", "17", "30", "", "12345678901234567890", "-4879"};
        if (!keepPictures)
            texts << "2461207.5" << "\u22123761" << "13.0.13.12.5" << "2026-W25-7" << "AVAT Tevet" << "\u00c9t\u00e9 \u00c5"
                  << "1 1" << "1.1" << "123456789" << "1234567890";
        for (int pass = 0; pass < 2; ++pass) {
            for (const QString& text : texts) {
                s.Show(text);
                QVERIFY2(s.LookAlike(), qPrintable(text));
            }
        }
        // One of each text it places itself; the second pass took none.
        QCOMPARE(s.pictured->PictureCount(), keepPictures ? texts.size() - 2 : 0);  // not of "" nor of the long text
        QApplication::setActiveWindow(&s.window);
        s.Show("17");
        QVERIFY(s.LookAlike());
        s.window.setEnabled(false);  // other colours: the pictures are dropped
        s.Show("30");
        QVERIFY(s.LookAlike());
        QCOMPARE(s.pictured->PictureCount(), keepPictures ? 1 : 0);
    }

    // A style sheet moves and colours the text its own way: the field leaves it to QLineEdit.
    void aStyleSheetIsQLineEdits() {
        SideBySide s{Qt::AlignRight};
        s.window.setStyleSheet("QLineEdit { padding-right: 5px; color: darkred; }");
        s.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s.window));
        for (const QString& text : {QStringLiteral("17"), QStringLiteral("-4879")}) {
            s.Show(text);
            QVERIFY2(s.LookAlike(), qPrintable(text));
        }
    }

    // Another widget painting the field at rest (a window that paints its fields while it is not
    // active) gets the field's pixels, at any offset of its painter, for a text the field does
    // not hold; and is told when a text cannot be placed so (it does not fit).
    void paintsAtRestForAnotherWidget() {
        SideBySide s{Qt::AlignRight};
        ShowsNumbers(s.pictured);
        ShowsNumbers(s.plain);
        s.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s.window));
        s.pictured->ShowText("5");
        for (const QString& text : {QStringLiteral("17"), QStringLiteral("5787"), QStringLiteral("\u2212622")}) {
            s.plain->setText(text);
            s.plain->setCursorPosition(0);
            QCoreApplication::processEvents();
            QPixmap canvas(s.pictured->width() + 7, s.pictured->height() + 3);
            canvas.fill(Qt::magenta);
            QPainter p(&canvas);
            p.translate(7, 3);
            QVERIFY(s.pictured->PaintAtRest(p, text));
            p.end();
            const QImage plain = s.window.grab().toImage().copy(s.plain->geometry());
            QCOMPARE(canvas.toImage().copy(7, 3, s.pictured->width(), s.pictured->height()), plain);
        }
        QPixmap canvas(s.pictured->size());
        QPainter p(&canvas);
        QVERIFY(!s.pictured->PaintAtRest(p, QStringLiteral("12345678901234567890")));
        QVERIFY(!s.pictured->PaintAtRest(p, QString()));
    }

    // Where the user left the cursor decides where a long text sits; a picture taken with the
    // cursor at the start must not stand in for it, nor while the field is being edited.
    void theUsersCursorAndTypingAreShownAsTyped() {
        SideBySide s{Qt::AlignLeft};
        s.pictured->KeepPictures(true);
        s.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s.window));
        const QString longText = "12345678901234567890";
        s.Show(longText);
        for (QLineEdit* e : {static_cast<QLineEdit*>(s.pictured), s.plain}) e->setCursorPosition(longText.size());
        QVERIFY(s.LookAlike());
        QApplication::setActiveWindow(&s.window);
        s.pictured->setFocus();
        QTest::keyClicks(s.pictured, "7");
        QCOMPARE(s.pictured->text(), longText + "7");
        s.plain->setFocus();  // the pictured field, no longer focused, shows its typed text
        s.plain->setText(s.pictured->text());
        s.plain->setCursorPosition(s.pictured->cursorPosition());
        s.plain->clearFocus();
        QVERIFY(s.LookAlike());
    }
};

QTEST_MAIN(PicturedLineEditTest)
#include "pictured_line_edit_uitest.moc"
