#pragma once

#include "common/Session.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace velto::utilities {

// "Backup of Database": one consistent backup of the whole company database
// into a folder, waited for and its outcome reported (see db::backupCompany).
class backup : public QDialog {
    Q_OBJECT
public:
    explicit backup(Session& session, QWidget* parent = nullptr);

    void Command1_Click();  // "&Start"
    void Command3_Click();  // "&View Log"

    QLineEdit* Text1 = nullptr;  // "Full path for backup file": the folder
    QLineEdit* Text2 = nullptr;  // "File Name (without Ext.)"
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr;

private:
    QString logPath() const;

    Session& session_;
};

}  // namespace velto::utilities
