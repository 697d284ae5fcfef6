#pragma once

#include "PickList.h"
#include "common/ContractLookup.h"
#include "common/Session.h"

#include <QDate>

class QLineEdit;
class QToolButton;

namespace velto {

// "Contract Help": the look-up in which staff pick a contract of the contract
// table. A caller makes one per use, sets the inputs it needs, shows it modal
// and, when `picked()`, reads `v_cont` and `v_multiplier`; a look-up closed
// without a pick leaves the caller's fields as they were. Typing narrows the
// list to the names whose symbol and expiry begin with the text.
class conthelp : public PickList {
    Q_OBJECT
public:
    explicit conthelp(Session& session, QWidget* parent = nullptr);

    // Inputs.
    QString v_exch;                                // exchange whose contracts are listed; empty: every exchange
    QDate v_expdate;                               // only contracts expiring on or after it; invalid: no limit
    QString v_expdate1;                            // "dd-mm-yyyy": only contracts expiring that day; empty: any day
    ContractBook v_book = ContractBook::Currency;  // the commodity desk lists its own contracts
    // Results of a pick; a close changes neither.
    QString v_cont;           // the contract name
    double v_multiplier = 1;  // its multiplier on exchange `v_exch`, when that exchange has it

    void Form_Load();
    void txtSearch_Change();

    enum Column { PickColumn = kPickColumn, NameColumn };

    QLineEdit* txtSearch = nullptr;  // "Symbol"
    QToolButton* cmdClose = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void take(int index) override;
    void clearResults() override {}

private:
    Session& session_;
    QStringList names_;
};

}  // namespace velto
