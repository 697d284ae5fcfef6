#pragma once

#include "common/RunResult.h"
#include "common/Session.h"
#include "masters/contracts/ContractMasterImport.h"

#include <QDialog>

class QAction;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace velto::masters {

// "Contract Master Import": reads the chosen exchange's contract master file
// into the contract table. The window asks and shows; ContractMasterImport
// does the work, as it does for the daily batch.
class contimp : public QDialog {
    Q_OBJECT
public:
    explicit contimp(Session& session, QWidget* parent = nullptr);

    // "Import(F9)": the reader of the exchange shown.
    void Command2_Click();
    void Command1_Click();  // the file-open dialog
    void Command3_Click();  // "Exit(Esc)"
    void Combo1_Click();
    void Text1_LostFocus();

    // One import per layout, each reading "Business Date" and "File" and
    // showing its own messages; nothing in the window reaches NCDEXImport.
    void NSE_import();
    void MCXImport();
    void NMCEImport();
    void BSEImport();
    void BSEImport_NEW();
    void NCDEXImport();

    QComboBox* Combo1 = nullptr;  // "Exchange"
    QLineEdit* Text1 = nullptr;   // "Business Date"
    QLineEdit* Text2 = nullptr;   // "File"
    QToolButton* Command1 = nullptr;
    QLineEdit* Text3 = nullptr;   // "Records"
    QCheckBox* Check1 = nullptr;  // "X_CN01_BSE_DDMMYYYY_1.CSV"
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QAction* m_import = nullptr;
    QAction* m_exit = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    ContractImportRequest request() const;
    // Runs the import in `layout`, or in the exchange's, and shows its message.
    void runImport(std::optional<ContractLayout> layout);
    void showResult(const RunResult& result);
    // The exchange's default file, when it has one.
    void proposeFile();

    Session& session_;
    QString proposedFor_;  // the business date the file was last proposed for
};

}  // namespace velto::masters
