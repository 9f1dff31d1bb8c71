#pragma once
// The completer of the region lists: typing any part of a name ("westf", "protestant") offers
// the items that hold it, and picking one picks that item, as choosing it from the list does.
// Used by the main window's two region lists and the Month window's list of regions and
// calendars.

class QComboBox;

namespace chronel {

// Gives an editable combo box that completer; a combo box that cannot be edited is left as it is.
void AddContainsCompleter(QComboBox* combo);

}  // namespace chronel
