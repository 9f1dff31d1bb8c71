#pragma once
// The Clues window: several clues of one dating typed as one line, separated by ';' ("Friday
// before mid-Lent; St Cuthbert's day; 20 March; 7 Henry VIII; 1517"), answered for a region
// with the days on which all hold, or else the days on which all but one hold and the clue that
// fails. Choosing a day in the list (a double click, or Enter) moves the main window there.
// A modeless side window: closing it only hides it.

#include <QDialog>
#include <functional>
#include <memory>
#include <string>

#include "app/core/catalogues.h"
#include "app/core/clue_search.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace chronel {

class CluesDlg : public QDialog {
    Q_OBJECT
public:
    using GoToDay = std::function<void(DayNumber)>;

    CluesDlg(std::shared_ptr<const Catalogues> catalogues, QWidget* parent = nullptr);

    void SetGoToDay(GoToDay goToDay) { goToDay_ = std::move(goToDay); }
    // The region the clues are read in (a name of the region lists).
    void SetRegion(const std::string& region);

    // Reads the clues as typed and shows the answer.
    void Search();
    // Goes to the day of line `row` of the list.
    void GoToLine(int row);

    // What the window shows, for the driver and the tests.
    void SetClues(const std::string& clues);
    const ClueSearchResult& Result() const { return result_; }
    std::string Problem() const;

private:
    std::shared_ptr<const Catalogues> catalogues_;
    QComboBox* region_ = nullptr;
    QLineEdit* clues_ = nullptr;
    QPushButton* find_ = nullptr;
    QLabel* problem_ = nullptr;
    QListWidget* days_ = nullptr;
    ClueSearchResult result_;
    GoToDay goToDay_;
};

}  // namespace chronel
