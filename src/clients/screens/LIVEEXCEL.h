#pragma once

#include "common/Session.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace velto::clients {

// "Form2": loads a depository's static code list (NSDL or CDSL) from its
// comma-separated file in place of the list loaded before.
class LIVEEXCEL : public QDialog {
    Q_OBJECT
public:
    explicit LIVEEXCEL(Session& session, QWidget* parent = nullptr);

    void cmdBrowse_Click();  // "<>"
    void cmdImport_Click();  // "Import"

    QRadioButton* optNsdl = nullptr;  // "NSDL"
    QRadioButton* optCdsl = nullptr;  // "CDSL"
    QLineEdit* txtFile = nullptr;     // "File Name"
    QPushButton* cmdBrowse = nullptr;
    QLineEdit* txtCount = nullptr;  // "Record Count"
    QPushButton* cmdImport = nullptr;
    QPushButton* cmdExit = nullptr;

private:
    Session& session_;
};

}  // namespace velto::clients
