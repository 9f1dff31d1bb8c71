#pragma once
// The keys of the windows, listed in a box (the main window's Help > Keys).

#include <QString>

class QWidget;

namespace chronel {

// Every key, one a line: "Ctrl+K<TAB>Calendars window".
QString KeysText();

// Shows KeysText() in a modal box with an OK button.
void ShowKeysBox(QWidget* parent);

}  // namespace chronel
