#include "app/ui/about_dlg.h"

#include <QLabel>

#include "res/templates/templates.h"

namespace chronel {

CAboutDlg::CAboutDlg(QWidget* parent) : TemplateDialog(AboutDialogTemplate(), parent) {
    OnClicked(1, [this] { accept(); });
    // A label grows to the right when its text is wider than the template's box (a larger
    // font); the box grows with it, keeping the template's left margin on the right as well.
    int right = 0;
    for (const QLabel* label : findChildren<QLabel*>()) right = qMax(right, label->geometry().right());
    const int margin = Units().X(7);
    if (right + margin > width()) setFixedSize(right + margin, height());
}

}  // namespace chronel
