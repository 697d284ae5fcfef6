#pragma once

#include "accounts/UnpostedVouchers.h"
#include "common/Session.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace velto::grid {
class Grid;
}

namespace velto::accounts {

// "Voucher Release": the saved, unreleased voucher lines of an exchange,
// filtered; a click chooses a voucher to release or cancel. UnpostedVouchers
// does the work.
class Vou_Rel : public QWidget {
    Q_OBJECT
public:
    explicit Vou_Rel(Session& session, QWidget* parent = nullptr);

    void Command1_Click();  // "Show(F8)"
    void Command3_Click();  // "Release(F9)"
    void Command6_Click();  // "Release All"
    void Command4_Click();  // "Delete(Ctr+D)": cancels the chosen voucher
    void Command2_Click();  // "Exit(Esc)"
    void Grid1_Click(int row);

    // The filters as the boxes hold them.
    UnpostedFilter filter() const;

    QComboBox* Combo3 = nullptr;  // "Exchange"
    QLineEdit* Text1 = nullptr;   // "Voucher Date"
    QComboBox* Combo1 = nullptr;  // "Branch ID", by name
    QComboBox* Combo2 = nullptr;  // "Voucher Type"
    QLineEdit* Text8 = nullptr;   // "Selective Client"
    QLineEdit* Text10 = nullptr;  // "Cheque No"
    QComboBox* Combo6 = nullptr;  // "User ID"
    QComboBox* Combo4 = nullptr;  // "Order By"
    QComboBox* Combo5 = nullptr;  // "Asc", "Desc"
    grid::Grid* Grid1 = nullptr;
    QLineEdit* Text3 = nullptr;   // "Voucher Date" to release under
    QLineEdit* Text5 = nullptr;   // "Account Code"
    QLineEdit* Text2 = nullptr;   // "Bank/Cash Code"
    QLineEdit* Text14 = nullptr;  // "Vou Series"
    QCheckBox* Check1 = nullptr;  // "Single Entry Release"
    QPushButton* Command1 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command6 = nullptr;
    QPushButton* Command2 = nullptr;

private:
    void clearSelection();
    bool selected() const { return chosen_ >= 0; }
    // The chosen voucher as listed.
    VoucherKey listedKey() const;

    Session& session_;
    QList<UnpostedLine> listed_;
    int chosen_ = -1;  // index into listed_
    int clicked_ = -1;
};

}  // namespace velto::accounts
