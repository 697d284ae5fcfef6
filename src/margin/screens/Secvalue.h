#pragma once

#include "common/Session.h"
#include "margin/collateral/StockValuation.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace velto::margin {

// "Stock Valuation Report": the clients' deposited securities valued
// after haircut, viewed, exported to "report.txt" or printed from it.
// StockValuation gives the lines; the window gathers the request.
class Secvalue : public QDialog {
    Q_OBJECT
public:
    explicit Secvalue(Session& session, QWidget* parent = nullptr);

    StockValuationRequest request() const;

    // Builds the chosen layout's report from the window as it stands.
    void showstockval();
    // Builds it and writes it as text to the file the user is asked for; the
    // file, none when cancelled.
    QString stockval_export();
    void View_Click();
    void Export_Click();
    void DosPrint_Click();
    void ClientHelp_Click();
    // The sister database's settlements begun before the closing-rate day.
    void findSettlements();

    QRadioButton* optRange = nullptr;  // "Date Range"
    QRadioButton* optAsOn = nullptr;   // "As On"
    QLabel* lblFromDate = nullptr;     // "Date From", or "As On Date"
    QLineEdit* txtFromDate = nullptr;
    QLineEdit* txtToDate = nullptr;    // hidden while "As On" is chosen
    QComboBox* cboExchange = nullptr;  // "Exch", its blank entry last
    QLineEdit* txtClosDate = nullptr;  // "Clos Rate Date"
    QLineEdit* txtFromClient = nullptr;
    QLineEdit* txtToClient = nullptr;
    QRadioButton* optClientScrip = nullptr;   // "Client/Scrip "
    QRadioButton* optScripSummary = nullptr;  // "Scrip Summarized"
    QCheckBox* chkCapital = nullptr;          // "Include Capital Sec val"
    QLineEdit* txtNseSettlement = nullptr;    // "NSE SettNo"
    QLineEdit* txtBseSettlement = nullptr;    // "BSE SettNo"
    QPushButton* CmdClientHelp = nullptr;     // "F3"
    QPushButton* CmdView = nullptr;
    QPushButton* CmdDosPrint = nullptr;
    QPushButton* CmdExport = nullptr;
    QPushButton* CmdExit = nullptr;

private:
    void dateWindowChosen();
    // False, and the error said with no title of its own, when the build fails.
    bool built();

    Session& session_;
    std::shared_ptr<report::Report> report_;
};

}  // namespace velto::margin
