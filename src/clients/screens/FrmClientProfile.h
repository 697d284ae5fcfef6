#pragma once

#include "clients/ClientProfileReport.h"
#include "platform/mail/Mail.h"

#include <QDialog>
#include <functional>

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace velto::clients {

// "Client Profile ": the client profile of one exchange, viewed, printed
// as text or exported, and mailed to each client as his welcome letter.
class FrmClientProfile : public QDialog {
    Q_OBJECT
public:
    explicit FrmClientProfile(Session& session, QWidget* parent = nullptr);

    // The profile of the clients the screen chooses.
    report::Report showwelcome() const;
    ClientProfileRequest request() const;

    void cmdView_Click();      // "View(F11)"
    void cmdDosPrint_Click();  // "Dos Print(F12)"
    void cmdExport_Click();    // "Export(F7)"
    void cmdEmail_Click();     // "Email (WL)"
    void cmdClientHelp_Click();

    QComboBox* cboExchange = nullptr;    // "Exchange"
    QLineEdit* txtDateFrom = nullptr;    // "Date From"
    QLineEdit* txtDateTo = nullptr;      // "Date To"
    QLineEdit* txtClientFrom = nullptr;  // "Client"
    QLineEdit* txtClientTo = nullptr;
    QPushButton* cmdClientHelp = nullptr;
    QRadioButton* optOutlookExpress = nullptr;  // "Mail Option (WL PDF)": both send through
    QRadioButton* optOutlook = nullptr;         // the company's mail server
    QPushButton *cmdView = nullptr, *cmdDosPrint = nullptr, *cmdExport = nullptr, *cmdEmail = nullptr,
                *cmdExit = nullptr;

private:
    Session& session_;
};

}  // namespace velto::clients
