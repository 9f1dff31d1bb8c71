#pragma once
// The About box: the program's name, version, purpose and licence, the data it ships with their
// sources and licences, and an OK button. It is as wide as its longest line.

#include "platform/ui/template_dialog.h"

namespace chronel {

class CAboutDlg : public TemplateDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* parent = nullptr);
};

}  // namespace chronel
