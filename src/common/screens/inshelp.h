#pragma once

#include "PickList.h"
#include "common/ContractLookup.h"
#include "common/Session.h"

class QLineEdit;
class QPushButton;

namespace velto {

// "Instrument Help": the look-up of the commodity segment's contracts of one
// exchange. The caller sets `v_exch`, shows it modal and, when `picked()`,
// reads `V_symbol` and `v_expdate`; typing narrows the list to the symbols
// that begin with the text. Only the first column picks a row.
class inshelp : public PickList {
    Q_OBJECT
public:
    explicit inshelp(Session& session, QWidget* parent = nullptr);

    QString v_exch;     // input: exchange whose contracts are listed
    QString V_symbol;   // result: the picked contract's symbol
    QString v_expdate;  // result: its expiry as "dd-mm-yyyy"

    void Form_Load();
    void Text1_Change();

    enum Column {
        PickColumn = kPickColumn,
        InstrumentColumn,
        SymbolColumn,
        ExpiryColumn,
        MultiplierColumn,
        PriceUnitColumn,
        DeliveryUnitColumn,
        MarketLotColumn
    };

    QLineEdit* Text1 = nullptr;  // "Search On Symbol"
    QPushButton* Command1 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void take(int index) override;
    void clearResults() override {}

private:
    Session& session_;
    QList<ContractRow> rows_;
};

}  // namespace velto
