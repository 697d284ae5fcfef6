#pragma once

#include "billing/taxes/StampDutyRegister.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace velto::grid {
class Grid;
}

namespace velto::billing {

// "Stampduty Register": each client's stamp duty, its tax and his turnover
// of a period, by branch or by state, shown, viewed, printed and exported.
class CurrStampReg : public QDialog {
    Q_OBJECT
public:
    explicit CurrStampReg(Session& session, QWidget* parent = nullptr);

    // The register's choices as they stand.
    taxes::StampDutyRequest RirStampQry() const;
    void Stampdutyregister();                          // Show: fills the grid
    std::shared_ptr<report::Report> ShowFOStampRep();  // the report of the choices
    QString StampExport();                             // the report as text; the file written

    void Command1_Click();  // View
    void Command2_Click();  // Dos Print
    void Command3_Click();  // Export
    void Command7_Click();  // Show
    void Picture1_Click();  // Export to Excel

    QComboBox* Combo2 = nullptr;      // "Exchange"
    QLineEdit* Text1 = nullptr;       // "Date From"
    QLineEdit* Text2 = nullptr;       // "To Date"
    QComboBox* Combo1 = nullptr;      // "Branch"
    QLineEdit* Text3 = nullptr;       // "Client"
    QRadioButton* Option1 = nullptr;  // "Premium"
    QRadioButton* Option2 = nullptr;  // "Strikeprice"
    QRadioButton* Option6 = nullptr;  // "Branchwise"
    QRadioButton* Option5 = nullptr;  // "Statewise"
    QCheckBox* Check2 = nullptr;      // "Inlcude CL"
    QCheckBox* Check1 = nullptr;      // "Include Exchange/Broker Code"
    QCheckBox* Check3 = nullptr;      // "Buy TurnOver Only"
    QCheckBox* Check4 = nullptr;      // "Custodian"
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command7 = nullptr;
    QPushButton* Command4 = nullptr;
    QToolButton* Picture1 = nullptr;
    grid::Grid* Grid2 = nullptr;

private:
    // The from-date that View, Dos Print and Export need.
    bool haveFromDate();
    // The register's columns: the group, client and name, and the amounts
    // as wide as the widest the register shows.
    void layColumns();

    Session& session_;
};

}  // namespace velto::billing
