/*
 * Lists the windows' keys from one table, kKeys, in two forms. KeysText joins each key and its
 * action with a tab, one line each. ShowKeysBox lays the same rows out as an HTML table in a modal
 * box and gives the plain text to screen readers as the label's accessible description.
 */
#include "app/ui/keys_box.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

namespace chronel {
namespace {

// One row of the key list: the keys pressed and what they do, as UTF-8 text.
struct KeyLine {
    const char* keys;
    const char* does;
};

// As docs/GUIDE.md ("Keys") lists them.
constexpr KeyLine kKeys[] = {
    {"Enter", "read the typed date, day number or day of the year"},
    {"Page Up / Page Down", "previous / next day"},
    {"Ctrl+Page Up / Ctrl+Page Down", "previous / next month (Gregorian)"},
    {"Ctrl+T", "today"},
    {"Ctrl+C", "copy the day as `chronel day` writes it, or the selected text"},
    {"Ctrl+L", "the Almanac window"},
    {"Ctrl+K", "the Calendars window"},
    {"Ctrl+M", "the Month window"},
    {"F1", "the About box"},
    {"Escape", "close the window (the main window ends the program)"},
    {"Enter in a row of the Calendars window", "go to the date typed into that row"},
};

}  // namespace

QString KeysText() {
    QString text;
    // {"Ctrl+T", "today"} gives "Ctrl+T\ttoday\n"; the last line ends with a newline too.
    for (const KeyLine& k : kKeys) text += QString::fromUtf8(k.keys) + '\t' + QString::fromUtf8(k.does) + '\n';
    return text;
}

void ShowKeysBox(QWidget* parent) {
    QDialog box(parent);
    box.setWindowTitle(QStringLiteral("Keys"));
    // A table, so that the keys and what they do line up; one line each, the box as wide as
    // its longest line.
    QString html = QStringLiteral("<table cellspacing=\"3\">");
    // Both cells are HTML-escaped, so a text holding '<' or '&' shows as written rather than as
    // markup.
    for (const KeyLine& k : kKeys)
        html += QStringLiteral("<tr><td><b>%1</b>&nbsp;&nbsp;</td><td>%2</td></tr>")
                    .arg(QString::fromUtf8(k.keys).toHtmlEscaped(), QString::fromUtf8(k.does).toHtmlEscaped());
    html += QStringLiteral("</table>");
    auto* table = new QLabel(html, &box);
    table->setTextFormat(Qt::RichText);
    // Without word wrap each row stays on one line, and the label's width sets the box's width.
    table->setWordWrap(false);
    table->setAccessibleName(QStringLiteral("Keys"));
    table->setAccessibleDescription(KeysText());
    auto* ok = new QDialogButtonBox(QDialogButtonBox::Ok, &box);
    QObject::connect(ok, &QDialogButtonBox::accepted, &box, &QDialog::accept);
    auto* layout = new QVBoxLayout(&box);
    layout->addWidget(table);
    layout->addWidget(ok);
    // exec blocks until OK or Escape closes the box; the widgets made above are its children and
    // go with it on return.
    box.exec();
}

}  // namespace chronel
