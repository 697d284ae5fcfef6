#pragma once

#include "common/Session.h"

#include <QDialog>

class QAction;
class QLineEdit;
class QPushButton;

namespace velto::grid {
class Grid;
}

namespace velto::billing {

// "Missing Posting": the trades of a date range whose bill is not posted,
// and the positions whose brought-forward quantity on a day differs from
// what was open before it. Reads only.
class Postingcheck : public QDialog {
    Q_OBJECT
public:
    explicit Postingcheck(Session& session, QWidget* parent = nullptr);

    void Command1_Click();  // "Show(F8)": the trades not posted
    void Command3_Click();  // "Show": brought forward against the open position
    void Command2_Click();  // "Exit(Esc)"

    QLineEdit* Text1 = nullptr;  // "Date From"
    QLineEdit* Text2 = nullptr;  // "Date To"
    QLineEdit* Text3 = nullptr;  // "As on Vs Same Day"
    QPushButton* Command1 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command2 = nullptr;
    grid::Grid* Grid1 = nullptr;
    grid::Grid* Grid2 = nullptr;
    QAction* mnuShow = nullptr;
    QAction* mnuExit = nullptr;

private:
    Session& session_;
};

}  // namespace velto::billing
