#pragma once

#include "common/Session.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace velto::clients {

// "Client Profile Export for eHastakshar": the accounts opened in a range
// of days, one TAB-separated line each, for the e-signing service.
class CLNTEXP_EHAS : public QDialog {
    Q_OBJECT
public:
    explicit CLNTEXP_EHAS(Session& session, QWidget* parent = nullptr);

    void cmdExport_Click();  // "Export(F12)"

    QLineEdit* txtFrom = nullptr;  // "A/c Open Date From "
    QLineEdit* txtTo = nullptr;    // "To"
    QLineEdit* txtPath = nullptr;  // the file to write
    QPushButton *cmdExport = nullptr, *cmdExit = nullptr;

private:
    Session& session_;
};

}  // namespace velto::clients
