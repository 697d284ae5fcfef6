#pragma once

#include "common/Session.h"

#include <QDialog>

class QAction;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace velto::utilities {

// "Transaction Deletion": a day's imported trades of an exchange deleted
// (see TradeDeletion).
class trxndlt : public QDialog {
    Q_OBJECT
public:
    explicit trxndlt(Session& session, QWidget* parent = nullptr);

    void Command1_Click();  // "Delete(Ctrl+D)"

    QComboBox* Combo1 = nullptr;  // "Exchange"
    QLineEdit* Text1 = nullptr;   // "Transaction Date", dd-mm-yyyy
    QLineEdit* Text2 = nullptr;   // "User Id"
    QCheckBox* Check1 = nullptr;  // "Custodian Trades"
    QPushButton *Command1 = nullptr, *Command2 = nullptr;
    QAction *m_delete = nullptr, *m_exit = nullptr;

private:
    Session& session_;
};

// "Contracts Deletion": every client's contract-note numbers of an exchange
// from a day on (see ContractDeletion).
class contdlt : public QDialog {
    Q_OBJECT
public:
    explicit contdlt(Session& session, QWidget* parent = nullptr);

    void Command1_Click();  // "&Delete"

    QComboBox* Combo1 = nullptr;  // "Exchange"
    QLineEdit* Text1 = nullptr;   // "On && After Date", dd-mm-yyyy
    QCheckBox* Check2 = nullptr;  // "Custodian Trades"
    QPushButton *Command1 = nullptr, *Command2 = nullptr;

private:
    Session& session_;
};

}  // namespace velto::utilities
