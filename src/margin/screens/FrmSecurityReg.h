#pragma once

#include "common/Session.h"
#include "margin/reports/SecurityRegisterFiles.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace velto::margin {

// "Security Register": the register of securities of a range, viewed, and
// written and mailed to each client as a text file of his own.
class FrmSecurityReg : public QDialog {
    Q_OBJECT
public:
    using AccountSource = std::function<mail::SmtpAccount()>;
    explicit FrmSecurityReg(Session& session, QWidget* parent = nullptr, AccountSource account = {});

    // The range and client on the screen; none, after "Invalid Date", when
    // a date box holds no date.
    std::optional<SecurityRegisterRequest> request();

    void Command1_Click();  // View(F11)
    void Command3_Click();  // Export(F7)
    void Command5_Click();  // client lookup (F3)
    void Command6_Click();  // Email
    void Text3_LostFocus();

    QLineEdit* Text1 = nullptr;   // "Date From"
    QLineEdit* Text2 = nullptr;   // "Date To"
    QLineEdit* Text3 = nullptr;   // "Client"
    QLineEdit* Text4 = nullptr;   // the client's name
    QLineEdit* Text5 = nullptr;   // "Export Path"
    QCheckBox* Check1 = nullptr;  // "Make Client Folders"
    QPushButton *Command1 = nullptr, *Command3 = nullptr, *Command4 = nullptr, *Command5 = nullptr, *Command6 = nullptr;

private:
    void runFiles(const std::function<DocumentRun(const SecurityRegisterRequest&, const RegisterFolders&)>& run);

    Session& session_;
    AccountSource account_;
};

}  // namespace velto::margin
