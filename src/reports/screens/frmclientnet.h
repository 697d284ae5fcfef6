#pragma once

#include "common/Session.h"
#include "reports/positions/ClientNetReports.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace velto::report {
class ReportViewer;
}

namespace velto::reports {

// The boxes both client net windows share: the exchange with "All", the
// client and symbol with their look-ups, the two layouts' choice and the
// own-code option.
class ClientNetWindow : public QDialog {
    Q_OBJECT
public:
    QComboBox* Combo1 = nullptr;                           // "Exchange"
    QLineEdit *Text4 = nullptr, *Text6 = nullptr;          // "Client Code", "Symbol"
    QPushButton *Command5 = nullptr, *Command1 = nullptr;  // client and symbol look-ups
    QRadioButton *Option1 = nullptr, *Option2 = nullptr;   // "Client Wise", "Symbol Wise"
    QCheckBox* Check1 = nullptr;
    QPushButton *Command2 = nullptr, *Command3 = nullptr, *Command6 = nullptr, *Command4 = nullptr;

    void Command5_Click();
    void Command1_Click();
    void panexp() {}

protected:
    ClientNetWindow(Session& session, const QString& name, const QString& ownCodes, QWidget* parent);
    // The request the shared boxes make.
    positions::ClientNetReportRequest shared() const;
    Session& session_;
};

// "Client Net": bought, sold and net quantity per client, symbol and trade
// date over a period, in its own viewer, client-wise or symbol-wise.
class frmclientnet : public ClientNetWindow {
    Q_OBJECT
public:
    explicit frmclientnet(Session& session, QWidget* parent = nullptr);

    positions::ClientNetReportRequest request() const;
    std::shared_ptr<report::Report> View();
    void Export();
    void DosPrint();

    QLineEdit *Text2 = nullptr, *Text3 = nullptr;  // "Date From", "To"
    report::ReportViewer* CRV = nullptr;
};

// "Client Net": the open net quantity per client, symbol and expiry on a day.
class frmclientnetpos : public ClientNetWindow {
    Q_OBJECT
public:
    explicit frmclientnetpos(Session& session, QWidget* parent = nullptr);

    positions::ClientNetReportRequest request() const;
    void View();
    QString Export();  // the file written, after its message
    void DosPrint();

    QDateEdit* DTP1 = nullptr;  // "On Date"
};

}  // namespace velto::reports
