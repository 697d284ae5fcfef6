/*
 * Runs the window shared by the branch look-ups, with its wording, columns, focus and Enter key
 * set by the Look that a derived class passes in. Opening and typing both go through fill, which
 * reads rows_ and writes the grid from it. Derived classes get at a picked row through listed, so
 * an index holds only until the next fill.
 */
#include "BranchUnitHelp.h"

#include "FormHelpers.h"
#include "common/ErrorReporter.h"
#include "platform/grids/Grid.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto {

// The base is built first and reads `look` before it is moved into look_; the body must use look_,
// as `look` has been moved from by then.
BranchUnitHelp::BranchUnitHelp(Session& session, Look look, QWidget* parent, QString branch)
    : PickList(look.headings, look.widthsTwips, parent),
      session_(session),
      look_(std::move(look)),
      branch_(std::move(branch)) {
    setWindowTitle(look_.caption);
    if (!look_.blankPickColumn) {
        pickOnAnyColumn();
        pickOnEnter();
    }
    txtSearch = new QLineEdit(this);
    if (look_.upperCase)
        UpperCaseBox(txtSearch);
    cmdClose = new QPushButton(look_.closeCaption, this);
    cmdClose->setToolTip(look_.closeTip);
    cmdClose->setAutoDefault(false);
    connect(txtSearch, &QLineEdit::textChanged, this, &BranchUnitHelp::txtSearch_Change);
    // EnterInSearch::Nothing matches neither test and leaves the focus in the box.
    connect(txtSearch, &QLineEdit::returnPressed, this, [this] {
        if (look_.enter == EnterInSearch::ToClose)
            cmdClose->setFocus();
        else if (look_.enter == EnterInSearch::ToGrid)
            grid()->setFocus();
    });
    connect(cmdClose, &QPushButton::clicked, this, &BranchUnitHelp::reject);

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(look_.searchLabel, this));
    top->addWidget(txtSearch);
    top->addStretch();
    top->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(grid());
    resize(560, 400);
    Form_Load();
}

void BranchUnitHelp::Form_Load() { fill(std::nullopt); }

void BranchUnitHelp::txtSearch_Change() { fill(txtSearch->text()); }

// No value means no search at all; a box the user has emptied passes an empty text instead, which
// is still a value.
void BranchUnitHelp::fill(const std::optional<QString>& search) {
    try {
        rows_ = listBranchUnits(session_, look_.list, search, branch_);
    } catch (const std::exception& e) {
        // Emptied so that a failed read leaves no rows of the former search in the list.
        rows_.clear();
        ShowError(e);
    }
    list(static_cast<int>(rows_.size()));
    const int first = codeColumn();
    // Four headings with a blank pick column leave 3 text columns. `cells` holds three texts, so a
    // Look may not ask for more.
    const int columns = static_cast<int>(look_.headings.size()) - (look_.blankPickColumn ? 1 : 0);
    for (int r = 1; r <= rows_.size(); ++r) {
        const BranchListRow& row = rows_[r - 1];
        const QString cells[] = {row.code, row.name, row.detail};
        for (int c = 0; c < columns; ++c)
            grid()->setText(r, first + c, cells[c]);
    }
}

void BranchUnitHelp::showEvent(QShowEvent* event) {
    PickList::showEvent(event);
    if (look_.focusOnSearch)
        txtSearch->setFocus();
    else
        cmdClose->setFocus();
}

}  // namespace velto
