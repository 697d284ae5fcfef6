/*
 * Builds a fixed-size window around a read-only grid and reports whether the user chose to
 * continue. Both public constructors delegate to the private one for the widgets, fill the grid
 * from a query or from rows in hand, then call headings(). The show() functions wrap making the
 * window, running it and reading ContFlag, so a caller gets a plain yes or no.
 */
#include "brokcheck.h"

#include "common/screens/FillGridFromRs.h"
#include "common/screens/ScreenKit.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/grids/Grid.h"

#include <QPushButton>

namespace velto::brokerage {

namespace {
constexpr int kReasonWidth = 3200;  // twips
}

brokcheck::brokcheck(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("brokcheck"));
    setWindowTitle(QStringLiteral("Brokerage Check "));
    Command1 = ui::button(QStringLiteral("Continue"), this);
    Command2 = ui::button(QStringLiteral("Exit(Esc)"), this);
    for (QPushButton* b : {Command1, Command2})
        b->setFixedSize(ui::twips(1215), ui::twips(315));
    Command1->move(ui::twips(3600), ui::twips(240));
    Command2->move(ui::twips(4920), ui::twips(240));
    MSHFlexGrid1 = new grid::Grid(this);
    MSHFlexGrid1->setGeometry(ui::twips(240), ui::twips(720), ui::twips(5895), ui::twips(5295));
    MSHFlexGrid1->setReadOnly(grid::Range::all(), true);
    setFixedSize(ui::twips(6420), ui::twips(6480));
    connect(Command1, &QPushButton::clicked, this, &brokcheck::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &brokcheck::Command2_Click);
}

brokcheck::brokcheck(Session& session, const CheckList& list, QWidget* parent) : brokcheck(parent) {
    ui::BusyPointer busy;
    auto rs = session.db().query(list.sql, list.params);
    FillGridFromRs(rs, *MSHFlexGrid1);
    // Has to follow the fill: headings() looks at the column count to see whether there is a
    // Reason column.
    headings();
}

brokcheck::brokcheck(const QList<QStringList>& rows, QWidget* parent) : brokcheck(parent) {
    MSHFlexGrid1->setCols(3);
    MSHFlexGrid1->setRows(1 + static_cast<int>(rows.size()));
    // Grid row 0 holds the headings and column 0 is hidden, so everything shifts by one: field 1
    // of rows[0] lands in row 1, column 2. value() yields an empty string where a row has no
    // reason.
    for (int row = 1; row <= rows.size(); ++row)
        for (int col = 1; col <= 2; ++col)
            MSHFlexGrid1->setText(row, col, rows[row - 1].value(col - 1));
    MSHFlexGrid1->setReadOnly(grid::Range::all(), true);
    headings();
}

void brokcheck::headings() {
    MSHFlexGrid1->setColWidth(0, 0);
    MSHFlexGrid1->setText(0, 1, QStringLiteral("Code"));
    if (MSHFlexGrid1->cols() > 2) {
        MSHFlexGrid1->setText(0, 2, QStringLiteral("Reason"));
        MSHFlexGrid1->setColWidth(2, ui::twips(kReasonWidth));
    }
}

void brokcheck::Command1_Click() {
    // Set before accept() ends the modal run, because show() reads it right after; every other way
    // out leaves it false.
    ContFlag = true;
    accept();
}

// Esc and the close box come here too: the dialog's reject.
void brokcheck::Command2_Click() { reject(); }

bool brokcheck::show(Session& session, const CheckList& list, QWidget* parent) {
    brokcheck window(session, list, parent);
    // Comes after construction so that the list's own headings replace "Code" and "Reason".
    // Headings and width keys count from 0 without the hidden column: key 1 sets the width of grid
    // column 2.
    for (qsizetype i = 0; i < list.headings.size(); ++i)
        window.MSHFlexGrid1->setText(0, static_cast<int>(i) + 1, list.headings[i]);
    for (auto it = list.widths.cbegin(); it != list.widths.cend(); ++it)
        window.MSHFlexGrid1->setColWidth(it.key() + 1, ui::twips(it.value()));
    ui::runModal(window);
    return window.ContFlag;
}

bool brokcheck::show(const QList<QStringList>& rows, QWidget* parent) {
    brokcheck window(rows, parent);
    ui::runModal(window);
    return window.ContFlag;
}

}  // namespace velto::brokerage
