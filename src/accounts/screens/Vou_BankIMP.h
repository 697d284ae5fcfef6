#pragma once

#include "accounts/VoucherImport.h"
#include "common/Session.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace velto::grid {
class Grid;
}

namespace velto::accounts {

// "Voucher Imp": a bank or journal voucher sheet staged and checked, then
// turned into vouchers by "Proceed". VoucherImport does the work.
class Vou_BankIMP : public QWidget {
    Q_OBJECT
public:
    explicit Vou_BankIMP(Session& session, QWidget* parent = nullptr);

    void Command1_Click();  // "Import (F1) "
    void Command2_Click();  // "Exit (Esc)"
    void Command3_Click();  // the file-open dialog
    void Command4_Click();  // "Proceed"
    void Check1_Click();
    void showdata();

    QCheckBox* Check1 = nullptr;  // "JV IMP"
    QCheckBox* Check2 = nullptr;  // "Incl Branch"
    QLineEdit* Text2 = nullptr;   // "File Path"
    QLineEdit* Text1 = nullptr;   // "No of Records"
    QLineEdit* Text3 = nullptr;   // first total
    QLineEdit* Text4 = nullptr;   // "BRV Amount"
    QLabel* Label6 = nullptr;     // "BPV Amount" / "JV Amount"
    grid::Grid* Grid3 = nullptr;  // "Missing Code/Disabled Code"
    grid::Grid* Grid1 = nullptr;  // "Missing Bank code/Inactive Exch"
    grid::Grid* Grid2 = nullptr;  // the staged lines
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;

private:
    Session& session_;
    QString run_;  // the staging of the sheet last imported
};

}  // namespace velto::accounts
