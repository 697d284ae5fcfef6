#pragma once

#include "accounts/VoucherLogs.h"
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

// "Voucher Log Details": the change log of voucher lines, the bank log
// register and the register for SEBI, with their exports. VoucherLogs reads.
class Vou_Log : public QWidget {
    Q_OBJECT
public:
    explicit Vou_Log(Session& session, QWidget* parent = nullptr);

    void Command1_Click();  // "Show(F8)"
    void Command3_Click();  // "Export Excel"
    void Command4_Click();  // "Export Txt"
    void Command2_Click();  // "Exit(Esc)"
    void clntcode_LostFocus();
    void Combo3_Click();

    VoucherLogFilter filter() const;

    QLineEdit* Text1 = nullptr;     // "Date From"
    QLineEdit* Text2 = nullptr;     // "Date To"
    QLineEdit* Text3 = nullptr;     // "Vou No"
    QComboBox* Combo1 = nullptr;    // "Status"
    QCheckBox* Check1 = nullptr;    // "Log Register"
    QCheckBox* Check2 = nullptr;    // "Log Register SEBI"
    QLineEdit* clntcode = nullptr;  // "Bank/Cash Cd"
    QComboBox* Combo3 = nullptr;    // the bank and cash accounts' names
    grid::Grid* Grid2 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command2 = nullptr;

private:
    void show(const QStringList& headings, const QList<QStringList>& rows, const QList<int>& amountColumns);

    Session& session_;
    QList<std::pair<QString, QString>> accounts_;  // code, name of Combo3's entries
};

}  // namespace velto::accounts
