#pragma once

#include "common/Session.h"

#include <QDialog>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;

namespace velto::commodity {

// "WAREHOUSE": adds the NCDEX warehouse codes of a comma-separated file.
class WAREHOUSE_imp : public QDialog {
    Q_OBJECT
public:
    explicit WAREHOUSE_imp(Session& session, QWidget* parent = nullptr);

    void CmdOpenFile_Click();
    void CmdImport_Click();

    QLineEdit* TxtFileName = nullptr;  // "File Name"
    QPushButton* CmdOpenFile = nullptr;
    QLabel* LblNOR = nullptr;  // "Records"
    QPushButton* CmdImport = nullptr;
    QPushButton* CmdExit = nullptr;
    QAction* m_import = nullptr;
    QAction* m_exit = nullptr;

private:
    Session& session_;
};

}  // namespace velto::commodity
