#pragma once

#include "common/Session.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace velto::margin {

struct RiskParameterImportRequest;

// "Risk Parameter File Import": an exchange's SPAN file into the risk
// parameters. RiskParameterImport does the work; the screen gathers the
// request, shows the count as it rises and the closing message.
class FrmRiskParamFile : public QDialog {
    Q_OBJECT
public:
    explicit FrmRiskParamFile(Session& session, QWidget* parent = nullptr);

    RiskParameterImportRequest request() const;

    void Form_Load();
    // "Import(F9)" and the menu's Import (F9); the import reads BSE's and
    // USE's files by their own variants.
    void CmdImport_Click();

    QComboBox* Combo1 = nullptr;      // "Exchange"
    QLineEdit* MaskEdBox1 = nullptr;  // "File Date", dd-mm-yyyy
    QLineEdit* Text1 = nullptr;       // "File Name"
    QToolButton* Picture1 = nullptr;  // the file-open button
    QLabel* Label4 = nullptr;         // the count beside "Records"
    QPushButton* CmdImport = nullptr;
    QPushButton* CmdExit = nullptr;

private:
    void import();

    Session& session_;
    QString chosen_;  // the file dialog's last file, which a cancelled dialog hands back
};

}  // namespace velto::margin
