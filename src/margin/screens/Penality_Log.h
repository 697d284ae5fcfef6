#pragma once

#include "common/Session.h"
#include "margin/penalty/PenaltyLetters.h"

#include <QDialog>
#include <functional>

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace velto::margin {

// "Penality Log": the penalty letters of a day and exchange viewed, and
// written and mailed to every client with the dispatch log. PenaltyLetters
// and mailPenaltyLetters do the work.
class Penality_Log : public QDialog {
    Q_OBJECT
public:
    // `account` gives the mail server the letters go through; by default the
    // company's (`mail::companyMailAccount`).
    using Account = std::function<mail::SmtpAccount()>;
    explicit Penality_Log(Session& session, QWidget* parent = nullptr, Account account = {});

    void Form_Load();
    void Get_Digital();     // the site's signing identities into "Digital Id"
    void Exchange_Click();  // the subject follows the exchange
    void View_Click();
    void Email_Click();

    QComboBox* DigitalId = nullptr;     // "Digital Id"
    QComboBox* Exchange = nullptr;      // "Exchange": NSE, MCX
    QLineEdit* Date = nullptr;          // "Date"
    QLineEdit* Client = nullptr;        // "Client"
    QPushButton* ClientHelp = nullptr;  // "F3"
    QLineEdit* Subject = nullptr;       // "Subject Line"
    QLineEdit* FileName = nullptr;      // "File Name": the letter written last
    QPushButton* Browse = nullptr;
    QRadioButton* Outlook = nullptr;         // "MS Outlook"
    QRadioButton* OutlookExpress = nullptr;  // "Outlook Express"
    QPushButton* View = nullptr;
    QPushButton* Email = nullptr;
    QPushButton* ExitButton = nullptr;  // "Exit(Esc)"

private:
    Session& session_;
    Account account_;
};

}  // namespace velto::margin
