/*
 * Lists contract names that pass the caller's filter and the typed text, and looks up the
 * multiplier of the one picked. The caller sets the input fields after construction, so the first
 * listing waits for showEvent() and is not made in the constructor. Every listing goes through
 * txtSearch_Change(), which fills names_ and the grid in the same order for take() to index.
 */
#include "conthelp.h"

#include "FormHelpers.h"
#include "ScreenKit.h"
#include "common/ContractLookup.h"
#include "platform/grids/Grid.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace velto {

conthelp::conthelp(Session& session, QWidget* parent)
    : PickList({QString(), QStringLiteral("Contract Name")}, {300, 3500}, parent), session_(session) {
    setObjectName(QStringLiteral("conthelp"));
    setWindowTitle(QStringLiteral("Contract Help"));

    txtSearch = new QLineEdit(this);
    UpperCaseBox(txtSearch);
    cmdClose = new QToolButton(this);
    cmdClose->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    cmdClose->setToolTip(QStringLiteral("Close"));
    cmdClose->setAutoRaise(true);
    connect(txtSearch, &QLineEdit::textChanged, this, &conthelp::txtSearch_Change);
    // Enter in the search box moves on to the close button, as the tab order runs.
    connect(txtSearch, &QLineEdit::returnPressed, cmdClose, qOverload<>(&QWidget::setFocus));
    connect(cmdClose, &QToolButton::clicked, this, &conthelp::reject);
    // A click anywhere on a row picks it, and so does Enter.
    connect(grid(), &grid::Grid::cellClicked, this, [this](int row, int col) {
        // The pick column is left to the base class, which handles it for the other pick lists as
        // well. Without this test one click there would be handled twice.
        if (col != kPickColumn)
            pick(row);
    });
    pickOnEnter();

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Symbol"), this));
    top->addWidget(txtSearch, 1);
    top->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(grid());
    setTabOrder(txtSearch, cmdClose);
    setTabOrder(cmdClose, grid());
    resize(330, 420);
}

void conthelp::showEvent(QShowEvent* event) {
    Form_Load();
    PickList::showEvent(event);
}

void conthelp::Form_Load() {
    {
        // Clearing signals a change only if there was text. Blocking it and calling
        // txtSearch_Change() below gives one listing in either case.
        const QSignalBlocker blocker(txtSearch);
        txtSearch->clear();
    }
    txtSearch_Change();
    txtSearch->setFocus();
}

void conthelp::txtSearch_Change() {
    ContractFilter filter;
    filter.book = v_book;
    filter.exchange = v_exch;
    filter.expiringFrom = v_expdate;
    filter.expiringOn = v_expdate1;
    filter.typed = txtSearch->text();
    // Emptied first, so a failed look-up shows an empty list and not names that belong to an
    // earlier filter.
    names_.clear();
    ui::guard([&] { names_ = contractNames(session_, filter); });
    list(static_cast<int>(names_.size()));
    for (int row = 1; row <= names_.size(); ++row)
        grid()->setText(row, NameColumn, names_[row - 1]);
}

void conthelp::take(int index) {
    // The name is stored before the multiplier is read. If no multiplier is found, v_multiplier
    // keeps its value, 1 unless the caller changed it, and the pick still stands.
    v_cont = names_[index];
    ui::guard([&] {
        if (const std::optional<double> multiplier = contractMultiplier(session_, v_exch, v_cont, v_book))
            v_multiplier = *multiplier;
    });
}

}  // namespace velto
