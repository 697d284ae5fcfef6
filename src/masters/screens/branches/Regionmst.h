#pragma once

#include "BranchWindow.h"

class QAction;
class QLineEdit;
class QPushButton;

namespace velto::masters {

// "Region Master": the regions of REGIONMASTER with their description and zone.
class Regionmst : public BranchWindow {
    Q_OBJECT
public:
    explicit Regionmst(Session& session, QWidget* parent = nullptr);

    // Shows the region of the code on the screen; none empties the other fields.
    void getdata();
    // Empties the description and the zone.
    void ref();

    void Command1_Click();  // "Save (F9)"
    void Command4_Click();  // "Delete "
    void Command3_Click();  // "Refresh (F2)"
    void Command5_Click();  // region look-up
    void br_map_Click();    // "Branch Mapping"

    QLineEdit* Text1 = nullptr;  // "Region Code"
    QLineEdit* Text2 = nullptr;  // "Region Desc"
    QLineEdit* Text4 = nullptr;  // "Zone"
    QPushButton* Command5 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command2 = nullptr;  // "Exit(Esc)"
    QAction* br_map = nullptr;

private:
    void clearAll();
};

}  // namespace velto::masters
