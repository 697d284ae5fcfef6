#pragma once

#include "common/Session.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace velto::masters {

// "SMTP Server Detail Edit/Entry": the company's outgoing mail server.
class smtpserver : public QDialog {
    Q_OBJECT
public:
    explicit smtpserver(Session& session, QWidget* parent = nullptr);

    void Command1_Click();  // "&Save"

    QLineEdit* Text1 = nullptr;  // "SMTP Host Name"
    QLineEdit* Text2 = nullptr;  // "SMTP Login ID"
    QLineEdit* Text3 = nullptr;  // "SMTP Login Password", masked
    QLineEdit* Text4 = nullptr;  // "Registered Certificate Mail ID"
    QPushButton *Command1 = nullptr, *Command2 = nullptr;

private:
    Session& session_;
    bool passwordOpened_ = true;
};

}  // namespace velto::masters
