/*
 * Lists the characters a numbers field may show, and gives a field its own font with shaping
 * skipped.
 */
#include "platform/ui/numbers_font.h"

#include <QFont>
#include <QWidget>

namespace chronel {

QString NumberCharacters() { return QStringLiteral("0123456789.:/- \u2212"); }

void ShowsNumbers(QWidget* field) {
    QFont f = field->font();
    // Only the style strategy changes; the family, size and weight of the field's font stay as
    // they were.
    f.setStyleStrategy(QFont::PreferNoShaping);
    field->setFont(f);
}

}  // namespace chronel
