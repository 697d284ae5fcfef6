#pragma once

#include "common/Session.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace velto {
class ScreenRegistry;
}

namespace velto::brokerage {

// "Brokerage Pwd Master": the password some firms keep in front of the
// brokerage master. The typed text is checked against the company's stored
// hash and goes nowhere else.
class Brok_Pwd : public QDialog {
    Q_OBJECT
public:
    Brok_Pwd(Session& session, ScreenRegistry* windows, QWidget* parent = nullptr);

    void cmdOk_Click();

    QLineEdit* txtPassword = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdExit = nullptr;

private:
    Session& session_;
    ScreenRegistry* windows_;
};

}  // namespace velto::brokerage
