// Template 100: the About box.
#include "res/templates/control_ids.h"
#include "res/templates/templates.h"

namespace chronel {

const DialogTemplate& AboutDialogTemplate() {
    // The lambda runs only on the first call and the function-local static keeps its result, so
    // every call returns the same object; TemplateDialog holds a reference to its template, which
    // this static outlives.
    static const DialogTemplate t = [] {
        DialogTemplate d;
        d.id = 100;
        d.caption = "Calendar";
        d.width = 250;
        d.height = 112;
        // The controls are listed in tab order, in dialog units; only the OK button has its own
        // number, so the six text lines cannot be looked up by number.
        d.controls = {
            {kNoId, ControlKind::Static, "Chronel, version " CHRONEL_VERSION, {}, 40, 10, 150, 8, kNone},
            {kNoId, ControlKind::Static, "Gregorian, Julian and historical dates; Sun, Moon and Easter.", {}, 40, 25, 200, 8, kNone},
            {kNoId, ControlKind::Static, "Free software under the MIT licence.", {}, 40, 40, 200, 8, kNone},
            // The data the program ships, each under its own licence (docs/data-files.md, "Licences").
            {kNoId, ControlKind::Static, "City table: GeoNames data (geonames.org), CC BY 4.0.", {}, 40, 58, 200, 8, kNone},
            {kNoId, ControlKind::Static, "Time zones: the tz database (public domain).", {}, 40, 70, 200, 8, kNone},
            {kNoId, ControlKind::Static, "Country names: iso-codes (LGPL 2.1 or later).", {}, 40, 82, 200, 8, kNone},
            {kAboutOkButton, ControlKind::DefPushButton, "OK", {}, 193, 91, 50, 14, kNone},
        };
        return d;
    }();
    return t;
}

}  // namespace chronel
