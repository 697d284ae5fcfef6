#pragma once

#include "common/Session.h"
#include "reports/positions/NetPositionSummary.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace velto::grid {
class Grid;
}

namespace velto::reports {

// "Net Position Summary": open or traded positions with their MTM per client,
// for the firm or per user id, in a grid that can be saved as a workbook.
class frmnetpossum : public QWidget {
    Q_OBJECT
public:
    explicit frmnetpossum(Session& session, QWidget* parent = nullptr);

    QRadioButton *Option1 = nullptr, *Option2 = nullptr;                                 // "As On", "Date Range"
    QRadioButton *Option3 = nullptr, *Option4 = nullptr, *Option5 = nullptr;             // client, firm, user id
    QComboBox* Combo1 = nullptr;                                                         // "Exchange"
    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text4 = nullptr;                      // from, to, closing date
    QLineEdit *Text3 = nullptr, *Text5 = nullptr, *Text7 = nullptr;                      // group, client, its name
    QLineEdit *Text8 = nullptr, *Text9 = nullptr, *Text10 = nullptr, *Text11 = nullptr;  // branch, symbol, expiry, org
    QPushButton *Command4 = nullptr, *Command5 = nullptr;                       // the client and symbol look-ups
    QCheckBox *Check1 = nullptr, *Check2 = nullptr, *Check3 = nullptr;          // first BF, net summary, BF/CF
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr;  // Show, Export, Exit
    grid::Grid* Grid1 = nullptr;

    positions::NetPositionSummaryRequest request() const;
    void Command1_Click();
    void Command2_Click();
    void Command4_Click();
    void Command5_Click();
    void FixHeader();

private:
    void layOut();
    void Text5_Validate();

    Session& session_;
};

}  // namespace velto::reports
