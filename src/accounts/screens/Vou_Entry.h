#pragma once

#include "accounts/VoucherLoad.h"
#include "accounts/VoucherType.h"
#include "common/Session.h"

#include <QWidget>
#include <optional>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace velto {
class ScreenRegistry;
}
namespace velto::grid {
class Grid;
}

namespace velto::accounts {

// "Voucher Entry": one journal, bank or cash voucher at a time, new or
// loaded for a change (vouedit). The grid guides a line's typing; Save,
// Delete Voucher and the release go through the voucher logic
// (VoucherStore, VoucherChange), which tests everything again.
class Vou_Entry : public QWidget {
    Q_OBJECT
public:
    Vou_Entry(Session& session, ScreenRegistry* registry, QWidget* parent = nullptr);

    // "SAVE" for a new voucher, "UPDATE" once vouedit has loaded one.
    QString action;
    // The code of the bank or cash account chosen in Combo3.
    QString bankcode;
    // Set by the ledger's drill-down: a successful save closes the window.
    bool DrillFromFin = false;

    // Saves the screen's voucher as a new one; false when refused.
    bool SAVEDATA();
    // Saves the change of the loaded voucher (unposted or released).
    bool UPDATEDATA();
    bool updatedata1() { return UPDATEDATA(); }
    // Rewrites a date typed without separators ("050424" -> "05-04-2024").
    void setdateformat(QLineEdit* TxtDate);
    // The debit and credit totals of the lines with a code.
    void totaldrcr();
    // Loads a saved voucher for a change; false when it has no lines.
    bool vouedit(const QString& VouType, double CONTROLNO, const QString& VouDate, const QString& VouNo, bool Posted,
                 const QString& EXCHANGE);
    // Clears the window for the next new voucher.
    void ref();

    void Combo1_Click();    // the voucher type
    void Combo3_Click();    // the bank or cash account
    void Command1_Click();  // "&Save(F9)"
    void Command2_Click();  // "Delete Row"
    void Command3_Click();  // "Delete Voucher (Ctrl+D) "
    void Command4_Click();  // "&Exit(Esc)"
    void Command5_Click();  // "&Refresh"
    void Command6_Click();  // the bank account look-up of the current line
    void m_prevnarr_Click();

    // The voucher as the screen holds it.
    Voucher voucher() const;

    QComboBox* Combo6 = nullptr;  // "Exchange"
    QLineEdit* Text6 = nullptr;   // "Voucher date"
    QComboBox* Combo1 = nullptr;  // "Voucher type "
    QLineEdit* Text2 = nullptr;   // "Voucher no"
    QComboBox* Combo3 = nullptr;  // "Bank/Cash code": names, each with its code
    QLineEdit* Text5 = nullptr;   // control number
    QComboBox* Combo2 = nullptr;  // "Branch Code"
    QComboBox* Combo4 = nullptr;  // "Sett No."
    QLineEdit* Text10 = nullptr;  // "Bill Date"
    QComboBox* Combo7 = nullptr;  // "Vou Series"
    QLabel* seriesLabel = nullptr;
    QComboBox* Combo10 = nullptr;  // "Inst Type"
    QComboBox* Combo11 = nullptr;  // "Reason"
    QCheckBox* Check15 = nullptr;  // "Brok"
    QCheckBox* Check16 = nullptr;  // "Stax"
    QCheckBox* Check1 = nullptr;   // "UnPosted Only"
    QCheckBox* Check2 = nullptr;   // "Cheque No. Mandatory"
    QCheckBox* Check3 = nullptr;   // "Bank A/c No. Mandatory"
    QLineEdit* Text3 = nullptr;    // "Total Debit"
    QLineEdit* Text4 = nullptr;    // "Total Credit"
    QLineEdit* Text1 = nullptr;    // "Balance"
    QLineEdit* Text7 = nullptr;    // "Bank A/c No"
    QLineEdit* Text8 = nullptr;    // "Bank Name"
    QLineEdit* Text9 = nullptr;    // "Vou No" given by a release on save
    QComboBox* Combo5 = nullptr;   // the loaded lines taken out (hidden)
    grid::Grid* Grid1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command5 = nullptr;
    QPushButton* Command6 = nullptr;
    QAction* m_save = nullptr;
    QAction* m_delete = nullptr;

    // Grid columns.
    enum Column { Code = 1, Name, Narration, BankAccount, Cheque, Debit, Credit, RowId, Spare, ColumnCount };

private:
    void build();
    void buildMenu();
    void load();
    void leaveCell(int row, int col, int newRow, int newCol, bool& cancel);
    void acceptCode(int row);
    void leaveCheque(int row);
    void cellChanged(int row, int col);
    void clientHelp();
    void moveTo(int row, int col);
    void emptyGrid();
    // Every cell of the row open to typing, but for the columns locked whole.
    void openRow(int row);
    void pickBankAccount(int row);
    std::optional<VoucherType> type() const;
    bool confirmSave();
    void saved();

    Session& session_;
    ScreenRegistry* registry_;
    std::optional<LoadedVoucher> loaded_;
    int lastChequeNo_ = 0;
    QString lastNarration_;
    bool seriesKept_ = false;
};

}  // namespace velto::accounts
