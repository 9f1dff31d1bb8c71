#pragma once
// The dialog templates of the program's windows and the texts of its string table.

#include <array>
#include <string>

#include "calendar/calendar_names.h"
#include "platform/core/dialog_template.h"

namespace chronel {

const DialogTemplate& MainDialogTemplate();       // 102, the main window
const DialogTemplate& AboutDialogTemplate();      // 100, the About box
const DialogTemplate& LocationsDialogTemplate();  // 151, the Locations window
const DialogTemplate& ComputusDialogTemplate();   // 153, the Computus window

// String 101: the About item of the main window's context menu ('&' marks the mnemonic).
inline constexpr const char* kAboutMenuText = "&About Chronel...";


}  // namespace chronel
