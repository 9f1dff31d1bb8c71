// Numbers fields skip shaping: with the platform's font that must leave every pixel as it was.
// Each pair of the characters such a field shows, and the words a rise or set field shows in
// polar day and night, drawn shaped and unshaped at the sizes the windows use.
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTest>

#include "platform/ui/numbers_font.h"

using namespace chronel;

namespace {

QImage Drawn(const QFont& font, const QString& text) {
    QImage image(160, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.drawText(QPointF(3.0, 28.0), text);
    return image;
}

QFont UnshapedFrom(const QFont& font) {
    QLabel field;
    field.setFont(font);
    ShowsNumbers(&field);
    return field.font();
}

}  // namespace

class NumbersFontTest : public QObject {
    Q_OBJECT

private slots:
    void samePixelsAsShaped_data() {
        QTest::addColumn<int>("pointSize");
        for (int size : {8, 9, 10, 12}) QTest::newRow(qPrintable(QString::number(size) + " pt")) << size;
    }
    void samePixelsAsShaped() {
        QFETCH(int, pointSize);
        QFont shaped = QApplication::font();
        shaped.setPointSize(pointSize);
        const QFont unshaped = UnshapedFrom(shaped);
        QVERIFY(unshaped.styleStrategy() & QFont::PreferNoShaping);

        const QString chars = NumberCharacters();
        QStringList texts = {" above", " below", " horizon", " ----- ", "2451544.50", "-4712", "12/31/1999"};
        for (QChar a : chars)
            for (QChar b : chars) texts << QString(a) + b + QLatin1Char('0') + a;
        for (const QString& text : texts) {
            if (Drawn(shaped, text) != Drawn(unshaped, text))
                QFAIL(qPrintable(QStringLiteral("\"%1\" is drawn otherwise without shaping").arg(text)));
        }
        // The comparison sees kerning: a pair the font kerns comes out otherwise.
        QVERIFY(Drawn(shaped, "AVAVAV Ty Wa") != Drawn(unshaped, "AVAVAV Ty Wa"));
    }
};

QTEST_MAIN(NumbersFontTest)
#include "numbers_font_uitest.moc"
