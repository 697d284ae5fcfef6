#pragma once

#include "clients/ClientListing.h"

#include <QDialog>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace velto::report {
class ReportViewer;
}

namespace velto::clients {

// "Client Master Printing": the parties of the client master with their
// addresses, PAN, opening days and open brokerage slabs, as a summary or
// with the further fields chosen, viewed, exported and printed as text.
class partylist : public QDialog {
    Q_OBJECT
public:
    explicit partylist(Session& session, QWidget* parent = nullptr);

    void View();  // "&View", "Show": the listing of the current mode
    // The last view's report to the file the user names; false when cancelled.
    bool party_exp();
    void cmdExport_Click();    // "E&xport": view, then export
    void cmdDosPrint_Click();  // "&Dos Print": view, export, print
    void mnuExport_Click();    // "Export": the last view exported
    void mnuDosPrint_Click();  // "Dos Print": the last view exported and printed
    void cboAccountGroup_LostFocus();
    void chkDetail_Click();
    void chkSelectAll_Click();
    void cmdOk_Click();          // "OK" of "Print Fields": the detail listing as it stands
    void cmdFieldsExit_Click();  // "Exit" of "Print Fields"

    ClientListingFilters filters() const;
    ClientListingFields fields() const;
    // The report of the last view; none before one.
    std::shared_ptr<report::Report> shownReport() const { return report_; }

    QLineEdit* txtDateFrom = nullptr;      // "Date From"
    QLineEdit* txtDateTo = nullptr;        // "To"
    QComboBox* cboAccountGroup = nullptr;  // "Account Group"
    QComboBox* cboExchange = nullptr;      // "Exchange"
    QComboBox* cboBranch = nullptr;        // "Branch"
    QComboBox* cboGroup = nullptr;         // "Group "
    QCheckBox* chkDetail = nullptr;        // "Detail Report"
    QGroupBox* fraFields = nullptr;        // "Print Fields"
    QCheckBox *chkAddress = nullptr, *chkPhone = nullptr, *chkEmail = nullptr, *chkBranch = nullptr,
              *chkGroup = nullptr, *chkOpened = nullptr, *chkUci = nullptr, *chkPan = nullptr, *chkOpBal = nullptr,
              *chkBrokerage = nullptr, *chkSelectAll = nullptr;
    QPushButton *cmdOk = nullptr, *cmdFieldsExit = nullptr;
    QPushButton *cmdView = nullptr, *cmdDosPrint = nullptr, *cmdExport = nullptr, *cmdExit = nullptr;
    report::ReportViewer* CRViewer1 = nullptr;

private:
    QList<QCheckBox*> fieldBoxes() const;
    // The report of the last view; throws before one.
    const report::Report& heldReport() const;

    Session& session_;
    // The detail listing as "OK" left it: its filters and fields.
    std::optional<std::pair<ClientListingFilters, ClientListingFields>> detail_;
    std::shared_ptr<report::Report> report_;
};

}  // namespace velto::clients
