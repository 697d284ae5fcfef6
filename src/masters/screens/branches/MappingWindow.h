#pragma once

#include "BranchWindow.h"
#include "masters/branches/BranchMapping.h"

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace velto::grid {
class Grid;
}

namespace velto::masters {

// "Mapping": the frame of BranchMaping and SubBranchMaping. The user names a
// target code, sees the units mapped to it, adds units by code, saves the
// listed units under the code, or ticks units and removes their mapping.
class MappingWindow : public BranchWindow {
    Q_OBJECT
public:
    enum Column { TickColumn = 1, CodeColumn, NameColumn };

    // Lists the units mapped to the code field.
    void showgroup();

    void Command7_Click();  // "Add": an empty row after a filled one, cursor in its code cell
    void Command2_Click();  // "&Save"
    void Command3_Click();  // "Delete"
    void Command1_Click();  // look-up of the target code

    QLabel* Label1 = nullptr;
    QLineEdit* Text1 = nullptr;  // the target code
    QPushButton* Command1 = nullptr;
    grid::Grid* Grid1 = nullptr;
    QPushButton* Command7 = nullptr;  // "Add"
    QPushButton* Command2 = nullptr;  // "&Save"
    QPushButton* Command3 = nullptr;  // "Delete"
    QPushButton* Command5 = nullptr;  // "&Exit", Esc

protected:
    MappingWindow(Session& session, const QString& label, QWidget* parent);

    virtual MappingTarget target() const = 0;
    // The target code the user picks in its look-up; nothing when none was picked.
    virtual std::optional<QString> pickTarget() = 0;
    // The unit the user picks for a row; nothing when none was picked.
    virtual std::optional<MappedUnit> pickUnit() = 0;

    // Lists what the (still empty) code field maps and appends an empty row;
    // the end of a twin's construction.
    void start();
    // Where a twin puts its own controls, above the code field.
    QVBoxLayout* top() const { return top_; }
    // The code field and the list emptied: one empty row, the cursor in its code cell.
    void restart();

private:
    void leaveCell(int row, int col, bool& cancel);
    void lookUpUnit(int row);
    // The codes of the rows from the first down to the first empty code
    // cell; with `ticked`, only those of ticked rows.
    QStringList listedUnits(bool ticked) const;

    QVBoxLayout* top_ = nullptr;
    bool moving_ = false;  // the window, not the user, moves the cursor
};

}  // namespace velto::masters
