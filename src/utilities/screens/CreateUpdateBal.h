#pragma once

#include "common/Session.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace velto::utilities {

// "Create/Update Balance": the year's opening balances written into the
// ledger (see OpeningBalances).
class CreateUpdateBal : public QDialog {
    Q_OBJECT
public:
    explicit CreateUpdateBal(Session& session, QWidget* parent = nullptr);

    void Command1_Click();  // "Start"
    // One account's opening balance of an exchange (positive a credit).
    void BalanceUpdate(const QString& EXCHANGE, const QString& client, double Amount);

    QLineEdit* Text1 = nullptr;  // "Client", which Start does not read
    QPushButton *Command1 = nullptr, *Command2 = nullptr;

private:
    Session& session_;
};

}  // namespace velto::utilities
