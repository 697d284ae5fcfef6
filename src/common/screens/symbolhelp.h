#pragma once

#include "PickList.h"
#include "common/ContractLookup.h"
#include "common/Session.h"

class QLineEdit;

namespace velto {

// "Symbol Help": the look-up in which staff pick an underlying symbol of the
// contract table. One per use: the caller sets `v_exch` where it wants one
// exchange's symbols, shows it modal and, when `picked()`, reads `V_symbol`.
// Only the blank first column picks, so a click that only moves about the
// list does not close it.
class symbolhelp : public PickList {
    Q_OBJECT
public:
    explicit symbolhelp(Session& session, QWidget* parent = nullptr);

    QString v_exch;                                // input: empty lists every exchange's symbols
    QString V_symbol;                              // result of a pick
    ContractBook v_book = ContractBook::Currency;  // input: the commodity desk lists its own contracts' symbols

    void Form_Load();
    void txtSearch_Change();

    enum Column { PickColumn = kPickColumn, SymbolColumn };

    QLineEdit* txtSearch = nullptr;  // "Symbol"

protected:
    void showEvent(QShowEvent* event) override;
    void take(int index) override;
    void clearResults() override {}

private:
    Session& session_;
    QStringList symbols_;
};

}  // namespace velto
