#pragma once

#include "common/Session.h"
#include "contracts/CommodityContractNote.h"

#include <QDialog>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;

namespace velto::report {
class ReportViewer;
}

namespace velto::contracts {

// "Contract Note": a trade date's commodity contract notes, for one client
// or all, on the site's own report file, viewed, exported or printed.
class ContNote : public QDialog {
    Q_OBJECT
public:
    explicit ContNote(Session& session, QWidget* parent = nullptr);

    // Builds the notes afresh on the site's layout and shows them.
    std::shared_ptr<report::Report> ShowCont();
    // The notes written as "report.txt"; answers the file.
    QString ContExport();

    void Command2_Click();  // "View(F11)"
    void Command3_Click();  // "Dos Print(F12)"
    void Command4_Click();  // "Export(F7)"
    void Command1_Click();  // the client look-up

    QDateEdit* DTP1 = nullptr;    // "Trade Date"
    QComboBox* Combo1 = nullptr;  // "Exchange"
    QLineEdit* Text1 = nullptr;   // "Client"
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr, *Command4 = nullptr, *Command5 = nullptr;
    report::ReportViewer* CRV = nullptr;

private:
    // False, after the message, while the site keeps no report file.
    bool layoutKept();

    Session& session_;
};

}  // namespace velto::contracts
