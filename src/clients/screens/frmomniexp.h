#pragma once

#include "common/Session.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace velto::clients {

// "Omni File Upload ": the clients enabled on the commodity exchanges, for
// the front-office system.
class frmomniexp : public QDialog {
    Q_OBJECT
public:
    explicit frmomniexp(Session& session, QWidget* parent = nullptr);

    void cmdBrowse_Click();  // the picture button
    void cmdExport_Click();  // "Export"

    QLineEdit* txtPath = nullptr;
    QPushButton *cmdBrowse = nullptr, *cmdExport = nullptr;

private:
    Session& session_;
};

}  // namespace velto::clients
