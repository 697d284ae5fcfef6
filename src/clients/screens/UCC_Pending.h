#pragma once

#include "common/Session.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QPushButton;

namespace velto::grid {
class Grid;
}

namespace velto::clients {

// "Pending Clients for UCC Export": the clients not yet exported to an
// exchange's registration register.
class UCC_Pending : public QDialog {
    Q_OBJECT
public:
    explicit UCC_Pending(Session& session, QWidget* parent = nullptr);

    void cmdShow_Click();  // "Show(F8)"

    enum Column { CodeColumn = 1, NameColumn, PanColumn, BranchColumn };

    QComboBox* cboExchange = nullptr;  // "Exchange"
    QCheckBox* chkPan = nullptr;       // "Without PAN No"
    QCheckBox* chkAddress = nullptr;   // "Without Address"
    grid::Grid* Grid1 = nullptr;
    QPushButton *cmdShow = nullptr, *cmdExit = nullptr;

private:
    Session& session_;
};

}  // namespace velto::clients
