/*
 * Lists the symbols found for the search text, exchange and contract book, and returns the one
 * picked. Showing the window and typing both end in txtSearch_Change, which refills symbols_ and
 * the grid together; take then reads symbols_ by index. v_exch and v_book are read at each refill,
 * so they must be set before the window is shown.
 */
#include "symbolhelp.h"

#include "FormHelpers.h"
#include "ScreenKit.h"
#include "common/ContractLookup.h"
#include "platform/grids/Grid.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace velto {

symbolhelp::symbolhelp(Session& session, QWidget* parent)
    : PickList({QString(), QStringLiteral("Symbol")}, {300, 1500}, parent), session_(session) {
    setObjectName(QStringLiteral("symbolhelp"));
    setWindowTitle(QStringLiteral("Symbol Help"));

    txtSearch = new QLineEdit(this);
    UpperCaseBox(txtSearch);
    connect(txtSearch, &QLineEdit::textChanged, this, &symbolhelp::txtSearch_Change);
    // Enter in the search box moves on to the list, where Enter in the blank column picks.
    connect(txtSearch, &QLineEdit::returnPressed, grid(), qOverload<>(&QWidget::setFocus));
    // Enter in the symbol column does nothing here, in line with clicks, which pick only in the
    // blank column.
    connect(grid(), &grid::Grid::keyDown, this, [this](int key, Qt::KeyboardModifiers) {
        if (isEnterKey(key) && grid()->col() == kPickColumn)
            pick(grid()->row());
    });

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Symbol"), this));
    top->addWidget(txtSearch, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(grid());
    setTabOrder(txtSearch, grid());
    resize(230, 380);
}

void symbolhelp::showEvent(QShowEvent* event) {
    Form_Load();
    PickList::showEvent(event);
}

void symbolhelp::Form_Load() {
    {
        // Keeps clear() from starting a look-up of its own beside the one called below.
        const QSignalBlocker blocker(txtSearch);
        txtSearch->clear();
    }
    txtSearch_Change();
    txtSearch->setFocus();
}

void symbolhelp::txtSearch_Change() {
    // A look-up that throws leaves this list empty, not filled with the symbols of the earlier
    // text.
    symbols_.clear();
    ui::guard([&] { symbols_ = contractSymbols(session_, v_exch, txtSearch->text(), v_book); });
    list(static_cast<int>(symbols_.size()));
    for (int row = 1; row <= symbols_.size(); ++row)
        grid()->setText(row, SymbolColumn, symbols_[row - 1]);
}

void symbolhelp::take(int index) { V_symbol = symbols_[index]; }

}  // namespace velto
