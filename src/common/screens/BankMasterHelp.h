#pragma once

#include "PickList.h"
#include "common/Banks.h"

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace velto {

// "Bank Master Help": picks a bank branch of BANKMASTER by a prefix of its
// name, MICR or IFSC code (letter case counting). A pick gives the whole row:
// the V_ members and `bank`.
class BankMasterHelp : public PickList {
    Q_OBJECT
public:
    explicit BankMasterHelp(Session& session, QWidget* parent = nullptr);

    QString V_BANKCODE, V_BANKNAME, V_MICR, V_BANK_ADD1, V_BANK_ADD2, V_IFSC;
    BankRow bank;  // the picked row, every column

    void Form_Load();
    void txtSearch_Change();

    // Grid columns.
    enum Column { CodeColumn = kPickColumn, NameColumn, MicrColumn, IfscColumn };

    QLineEdit* txtSearch = nullptr;   // "Search"
    QRadioButton* optName = nullptr;  // "Bank Name"
    QRadioButton* optMicr = nullptr;  // "Micr No"
    QRadioButton* optIfsc = nullptr;  // "IFSC"
    QPushButton* cmdExit = nullptr;   // "Exit(Esc)"

protected:
    void take(int index) override;
    void clearResults() override;

private:
    void fill(const QList<BankRow>& rows);

    Session& session_;
    QList<BankRow> rows_;
};

}  // namespace velto
