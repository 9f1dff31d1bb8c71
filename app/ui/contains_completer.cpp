/*
 * Adds a completer to an editable combo box that matches any part of an item, ignoring case.
 */
#include "app/ui/contains_completer.h"

#include <QComboBox>
#include <QCompleter>

namespace chronel {

void AddContainsCompleter(QComboBox* combo) {
    // A null combo box is ignored too.
    if (!combo || !combo->isEditable()) return;
    auto* completer = new QCompleter(combo->model(), combo);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setFilterMode(Qt::MatchContains);
    completer->setCompletionMode(QCompleter::PopupCompletion);
    combo->setCompleter(completer);
}

}  // namespace chronel
