// The text field that paints texts it has shown before from their pictures: beside a plain
// QLineEdit of the same size in the same window, it must show the same pixels in every state.
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTest>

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
    // keeps no pictures, opaque only.
    void looksLikeAQLineEdit_data() {
        QTest::addColumn<int>("alignment");
        QTest::addColumn<bool>("keepPictures");
        QTest::newRow("left") << int(Qt::AlignLeft) << true;
        QTest::newRow("right") << int(Qt::AlignRight) << true;
        QTest::newRow("right, no pictures") << int(Qt::AlignRight) << false;
    }
    void looksLikeAQLineEdit() {
        QFETCH(int, alignment);
        QFETCH(bool, keepPictures);
        SideBySide s{Qt::Alignment(alignment)};
        s.pictured->KeepPictures(keepPictures);
        s.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s.window));
        const QStringList texts = {"1", "17", "30", "", "12345678901234567890", "-4879"};
        for (int pass = 0; pass < 2; ++pass) {
            for (const QString& text : texts) {
                s.Show(text);
                QVERIFY2(s.LookAlike(), qPrintable(text));
            }
        }
        // One each; the second pass took none.
        QCOMPARE(s.pictured->PictureCount(), keepPictures ? texts.size() : 0);
        QApplication::setActiveWindow(&s.window);
        s.Show("17");
        QVERIFY(s.LookAlike());
        s.window.setEnabled(false);  // other colours: the pictures are dropped
        s.Show("30");
        QVERIFY(s.LookAlike());
        QCOMPARE(s.pictured->PictureCount(), keepPictures ? 1 : 0);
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
