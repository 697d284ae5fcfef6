#pragma once

#include "common/Session.h"

#include <QDialog>

class QPushButton;

namespace velto::utilities {

// "Data Update": the client-code widening and the brokerage conversion of a
// company brought from an earlier version (see DataUpdation).
class oldbillupd : public QDialog {
    Q_OBJECT
public:
    explicit oldbillupd(Session& session, QWidget* parent = nullptr);

    void Command1_Click();  // "&Update"
    void Command3_Click();  // "Brokerage Convert"

    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr;

private:
    Session& session_;
};

}  // namespace velto::utilities
