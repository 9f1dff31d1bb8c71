// The yardstick for start-up: a bare Qt program that shows one empty dialog on the same
// platform, lets it paint, says so on standard output, and ends. With --label the dialog shows
// one line of text. With --controls it holds as many controls of each kind as the main window
// (37 text fields, 17 labels, 6 lists, 4 push buttons), with short texts and nothing computed:
// the part of the main window's start-up that is Qt's own work per control.
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cstdio>
#include <cstring>

namespace {

constexpr int kTextFields = 37, kLabels = 17, kLists = 6, kPushButtons = 4;

void AddMainWindowControls(QDialog& dialog) {
    int placed = 0;
    const auto place = [&placed](QWidget* control) {
        control->setGeometry(10 + (placed % 8) * 105, 10 + (placed / 8) * 30, 90, 22);
        ++placed;
    };
    for (int i = 0; i < kTextFields; ++i) {
        auto* field = new QLineEdit(QString::number(2451544 + i), &dialog);
        field->setReadOnly(i % 2 == 1);
        place(field);
    }
    for (int i = 0; i < kLabels; ++i) place(new QLabel(QStringLiteral("Label %1").arg(i), &dialog));
    for (int i = 0; i < kLists; ++i) {
        auto* list = new QComboBox(&dialog);
        list->addItems({"January", "February", "March"});
        place(list);
    }
    for (int i = 0; i < kPushButtons; ++i) place(new QPushButton(QStringLiteral("Button"), &dialog));
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QDialog dialog;
    dialog.resize(400, 300);
    if (argc > 1 && std::strcmp(argv[1], "--label") == 0) new QLabel("Chronel", &dialog);
    if (argc > 1 && std::strcmp(argv[1], "--controls") == 0) {
        dialog.resize(1096, 506);  // the main window's size on this platform
        AddMainWindowControls(dialog);
    }
    dialog.show();
    QCoreApplication::processEvents();
    std::puts("shown");
    std::fflush(stdout);  // the benchmark times the start-up to this line
    return 0;
}
