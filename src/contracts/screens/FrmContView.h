#pragma once

#include "common/Session.h"
#include "contracts/ContractNoteReport.h"

#include <QDialog>

namespace velto::grid {
class Grid;
}

namespace velto::contracts {

// "Contract Note View": the register's notes of the contract-note window's
// dates, read only.
class FrmContView : public QDialog {
    Q_OBJECT
public:
    FrmContView(Session& session, const NoteReportRequest& request, QWidget* parent = nullptr);

    grid::Grid* Grid1 = nullptr;
};

}  // namespace velto::contracts
