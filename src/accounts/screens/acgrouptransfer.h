#pragma once

#include "common/Session.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace velto::accounts {

// "Account Group Transfer": moves one account to another main group and sub-group.
class acgrouptransfer : public QDialog {
    Q_OBJECT
public:
    explicit acgrouptransfer(Session& session, QWidget* parent = nullptr);

    QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5, *Text6;
    QPushButton *Command1, *Command2, *Command3, *Command4, *Command5;

    void showgroup();
    void Text1_LostFocus();
    void Command1_Click();  // account lookup
    void Command2_Click();  // group lookup
    void Command3_Click();  // proceed
    void Command4_Click();  // refresh

private:
    Session& session_;
};

}  // namespace velto::accounts
