#include "app/ui/keys_box.h"

#include <QMessageBox>

namespace chronel {
namespace {

struct KeyLine {
    const char* keys;
    const char* does;
};

// As README lists them.
constexpr KeyLine kKeys[] = {
    {"Enter", "read the typed date, day number or day of the year"},
    {"Page Up / Page Down", "previous / next day"},
    {"Ctrl+Page Up / Ctrl+Page Down", "previous / next month (Gregorian)"},
    {"Ctrl+T", "today"},
    {"Ctrl+C", "copy the day as `chronel day` writes it (or the selected text)"},
    {"Ctrl+L", "the Almanac window"},
    {"Ctrl+K", "the Calendars window"},
    {"F1", "the About box"},
    {"Escape", "close the window (the main window ends the program)"},
    {"Enter in a row of the Calendars window", "go to the date typed into that row"},
};

}  // namespace

QString KeysText() {
    QString text;
    for (const KeyLine& k : kKeys) text += QString::fromUtf8(k.keys) + '\t' + QString::fromUtf8(k.does) + '\n';
    return text;
}

void ShowKeysBox(QWidget* parent) {
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Keys"), QString(), QMessageBox::Ok, parent);
    // A table, so that the keys and what they do line up.
    QString html = QStringLiteral("<table cellspacing=\"4\">");
    for (const KeyLine& k : kKeys)
        html += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>")
                    .arg(QString::fromUtf8(k.keys).toHtmlEscaped(), QString::fromUtf8(k.does).toHtmlEscaped());
    html += QStringLiteral("</table>");
    box.setTextFormat(Qt::RichText);
    box.setText(html);
    box.exec();
}

}  // namespace chronel
