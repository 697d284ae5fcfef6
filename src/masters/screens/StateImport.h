#pragma once

#include "common/Session.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace velto::masters {

// "State Import": replaces the city list with a city and state file.
class StateImport : public QDialog {
    Q_OBJECT
public:
    explicit StateImport(Session& session, QWidget* parent = nullptr);

    void cmdBrowse_Click();
    void cmdImport_Click();

    QLineEdit* txtFilePath = nullptr;  // "File Path"
    QPushButton* cmdBrowse = nullptr;
    QLineEdit* txtRecords = nullptr;  // "No of Records"
    QPushButton* cmdImport = nullptr;
    QPushButton* cmdExit = nullptr;

private:
    Session& session_;
};

}  // namespace velto::masters
