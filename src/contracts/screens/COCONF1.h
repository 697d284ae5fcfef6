#pragma once

#include "common/Session.h"
#include "contracts/ConfirmationExport.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;

namespace velto::report {
class ReportViewer;
}

namespace velto::contracts {

// "Trade Confirmation(Contract-Date wise)": the commodity trades of a period
// on MCX or NCDEX confirmed by contract and date in the window's own
// viewer, exported, printed and mailed to the clients of the view.
class COCONF1 : public QDialog {
    Q_OBJECT
public:
    explicit COCONF1(Session& session, QWidget* parent = nullptr);

    // What the fields ask for.
    ConfirmationOutput output() const;
    // Builds the confirmation afresh and shows it in the viewer.
    std::shared_ptr<report::Report> showcoconf();
    // The confirmation written as "report.txt"; answers the file.
    QString coconf_export();

    void Command4_Click();  // "&View"
    void Command5_Click();  // "&Dos Print"
    void Command6_Click();  // "E&xport"
    void Command2_Click();  // "E-&Mail"
    void ClientHelp_Click();
    void ContractHelp_Click();
    void Text1_LostFocus();  // a known first code is also the last
    void Text2_LostFocus();

    QDateEdit *DTP1 = nullptr, *DTP2 = nullptr;    // "Trade Date Range"
    QComboBox* Combo1 = nullptr;                   // "Exchange": NCDEX, MCX
    QComboBox* Combo2 = nullptr;                   // "Branch"
    QLineEdit *Text1 = nullptr, *Text2 = nullptr;  // "Client Code"
    QLineEdit* Text5 = nullptr;                    // "Group"
    QLineEdit* Text3 = nullptr;                    // "Contract"
    QCheckBox* Check4 = nullptr;                   // "Show Exchange"
    QCheckBox* Check1 = nullptr;                   // "Ignore BF/CF"
    QCheckBox* Check2 = nullptr;                   // "Page Break"
    QCheckBox* Check3 = nullptr;                   // "Include CL Trxn."
    QPushButton *Command4 = nullptr, *Command5 = nullptr, *Command6 = nullptr, *Command2 = nullptr, *Command8 = nullptr;
    report::ReportViewer* CRV = nullptr;

private:
    bool checkClient(QLineEdit* box);

    Session& session_;
};

}  // namespace velto::contracts
