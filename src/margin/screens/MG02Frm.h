#pragma once

#include "common/Session.h"
#include "margin/reports/ClientMarginDocuments.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace velto::margin {

// "Clientwise Margin Report": the daily margin report of the exchange for
// the report day and the day before, viewed, written per client, mailed or
// printed as text.
class MG02Frm : public QDialog {
    Q_OBJECT
public:
    using AccountSource = std::function<mail::SmtpAccount()>;
    // `account`: the mail server the clients are mailed through; by default
    // the company's (`mail::companyMailAccount`).
    explicit MG02Frm(Session& session, QWidget* parent = nullptr, AccountSource account = {});

    // The selection on the screen; none, after "Invalid Date", when a day
    // box holds no date.
    std::optional<ClientMarginSelection> selection();
    MarginDocumentOptions documentOptions() const;

    void Command1_Click();  // View(F11)
    void Command2_Click();  // Export(F7)
    void Command3_Click();  // Dos Print(F12)
    void Command5_Click();  // client lookup
    void Command6_Click();  // EMail

    QComboBox* Combo1 = nullptr;  // "Exchange"
    QLineEdit* DTP1 = nullptr;    // "Today"
    QLineEdit* Text4 = nullptr;   // "Previous Day"
    QLineEdit* Text1 = nullptr;   // "Client"
    QLineEdit* Text7 = nullptr;   // "Export Path"
    QCheckBox* chkallclient = nullptr;
    QCheckBox* Check1 = nullptr;  // "Fin from All Exchanges"
    QCheckBox* Check7 = nullptr;  // "Cash Margin Amount"
    QCheckBox* Check8 = nullptr;  // "Fin from NSE DataBase"
    QCheckBox* Check3 = nullptr;  // "MG2 Format"
    QCheckBox* Check5 = nullptr;  // "Export in PDF Format"
    QCheckBox* Check2 = nullptr;  // "Make Client Folders"
    QRadioButton *Option1 = nullptr, *Option2 = nullptr, *Option3 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr, *Command4 = nullptr, *Command5 = nullptr,
                *Command6 = nullptr;

private:
    void runDocuments(const std::function<DocumentRun(const ClientMarginSelection&)>& run);
    void refused(const std::function<void()>& body);

    Session& session_;
    AccountSource account_;
};

}  // namespace velto::margin
