#pragma once

#include "common/Session.h"
#include "contracts/ConfirmationExport.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace velto {
class ScreenRegistry;
}

namespace velto::contracts {

// "Trade Confirmation": the trades of a period as a confirmation, viewed,
// printed, exported per client or group, mailed and shown in a grid.
class COCONF : public QDialog {
    Q_OBJECT
public:
    explicit COCONF(Session& session, ScreenRegistry* registry = nullptr, QWidget* parent = nullptr);

    // The confirmation the fields ask for; nothing, after the message, when
    // a date is no date.
    std::optional<ConfirmationRequest> request();
    // The confirmation's query (GetConfQry).
    std::optional<BoundQuery> GetConfQry();
    // What the exports and the mail take.
    std::optional<ConfirmationOutput> output();

    void Command4_Click();  // "View(F11)"
    void Command5_Click();  // "Dos Print(F12)"
    void Command6_Click();  // "Export(F7)"
    void Command2_Click();  // "E-&Mail"
    void Command7_Click();  // "Grid Report"
    void Command3_Click();  // the client look-up
    void Command1_Click();  // the contract look-up
    void Check9_Click();
    void Check10_Click();
    void Text1_LostFocus();
    void Text2_LostFocus();

    // The trade table the confirmation reads: the box clicked last decides.
    schema::Table confTable = tables::CUTRNMAST;

    QLineEdit* Text4 = nullptr;       // "Date Range", first day
    QLineEdit* Text6 = nullptr;       // "Date Range", last day
    QComboBox* Combo1 = nullptr;      // "Exchange"
    QComboBox* Combo2 = nullptr;      // "Branch"
    QLineEdit* Text1 = nullptr;       // "Code", first
    QLineEdit* Text2 = nullptr;       // "Code", last
    QLineEdit* Text3 = nullptr;       // "Contract"
    QComboBox* Combo3 = nullptr;      // "Expiry Date"
    QLineEdit* Text5 = nullptr;       // "Client Group"
    QComboBox* Combo5 = nullptr;      // "Group"
    QLineEdit* Text8 = nullptr;       // "UserID"
    QLineEdit* Text9 = nullptr;       // "CTCLID"
    QCheckBox* Check9 = nullptr;      // "Custodian Trades"
    QCheckBox* Check10 = nullptr;     // "Summary Table"
    QCheckBox* Check8 = nullptr;      // "Outstanding Trades"
    QCheckBox* Check7 = nullptr;      // "Merge Same Mkt Rate"
    QCheckBox* Check6 = nullptr;      // "Without Taxes"
    QCheckBox* Check5 = nullptr;      // "Show Actual Qty"
    QCheckBox* Check4 = nullptr;      // "Exchange Trades"
    QCheckBox* Check1 = nullptr;      // "Ignore BF/CF"
    QCheckBox* Check2 = nullptr;      // "Page Break"
    QCheckBox* Check3 = nullptr;      // "Include CL Trxn."
    QRadioButton* Option1 = nullptr;  // "Date ContractWise"
    QRadioButton* Option2 = nullptr;  // "Contract DateWise"
    QCheckBox* Check11 = nullptr;     // "Export In PDF"
    QCheckBox* Check14 = nullptr;     // "Client Wise File Export"
    QCheckBox* Check13 = nullptr;     // "Group Wise File Export"
    QRadioButton* Option4 = nullptr;  // "MS Outlook"
    QRadioButton* Option3 = nullptr;  // "Outlook Express"
    QPushButton* Command4 = nullptr;
    QPushButton* Command5 = nullptr;
    QPushButton* Command6 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command7 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command8 = nullptr;  // "Exit(Esc)"

private:
    // The report of the fields' confirmation, on the office's printer.
    std::shared_ptr<report::Report> showcoconf(const ConfirmationRequest& request);
    void Export();      // one file per client
    void Export_grp();  // one file per client group
    void buildFields();
    void loadFields();

    Session& session_;
    ScreenRegistry* registry_;
};

}  // namespace velto::contracts
