#pragma once

#include "common/Session.h"
#include "trades/positions/PositionImport.h"

#include <QDialog>

#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace velto::report {
class Report;
}

namespace velto::trades {

// "Position File Import": one exchange's position file of one date into
// CUPOSITION, or the date's rows deleted ("Delete Only"), and the day's
// position report. The window asks and shows; PositionImport does the work.
class PS03Imp : public QDialog {
    Q_OBJECT
public:
    explicit PS03Imp(Session& session, QWidget* parent = nullptr);

    // Set when an import refused or failed; kept until the caller clears it.
    bool IMPFLAG = false;

    // The request the fields give for a layout.
    PositionImportRequest request(const PositionLayout& layout) const;

    void Command2_Click();  // "Import(F9)": the data lock, then the reader the exchange picks
    // The readers, each an import through its layout.
    void MCXImport();
    void NCDEXImport();
    void NSE_import();
    void USE_import();
    void BSE_import();
    void NCLNSE_Import();
    void ICCL_import();
    // Builds the position report of the date and exchange (kept for View and Print).
    void showstaxL();

    void Combo1_Click();    // "ICCL" for BSE's clearing corporation, "NCL" otherwise
    void DTP1_LostFocus();  // proposes the day's file name of NSE and MCX
    void Command1_Click();  // the file chooser
    void Command3_Click();  // "Exit(Esc)"
    void Command5_Click();  // "VIEW(F11)"
    void Command4_Click();  // "DOS PRINT(F12)"

    QComboBox* Combo1 = nullptr;  // "Exchange"
    QDateEdit* DTP1 = nullptr;    // "Date"
    QLineEdit* Text1 = nullptr;   // "File"
    QToolButton* Command1 = nullptr;
    QCheckBox* Check3 = nullptr;  // "NCL" / "ICCL"
    QCheckBox* Check5 = nullptr;  // "NSE Interest Future Index"
    QCheckBox* Check1 = nullptr;  // "Delete Only"
    QLineEdit* Text2 = nullptr;   // "Records"
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QCheckBox* Check2 = nullptr;  // "MTM Summary"
    QPushButton* Command5 = nullptr;
    QPushButton* Command4 = nullptr;

private:
    void runImport(const PositionLayout& layout);

    Session& session_;
    std::shared_ptr<report::Report> report_;
};

}  // namespace velto::trades
