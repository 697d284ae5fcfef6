/*
 * Lets the user narrow a client list by text, search mode, group and branch, and hands back the
 * code and name of one row. Showing the dialog runs Form_Load(), which resets the four settings
 * and then calls DispData(). Later changes to a setting call DispData() too, and it rebuilds the
 * whole grid from a new search. pick() reads the result out of the grid's own cells and accepts,
 * while leaving by reject() empties the code.
 */
#include "clienthelp.h"

#include "FormHelpers.h"
#include "ScreenKit.h"
#include "platform/grids/Grid.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace velto {

namespace {

bool isEnter(int key) {
    // Qt numbers its Return and Enter keys far above the character codes, so a plain carriage
    // return, 13, equals neither and needs its own test.
    constexpr int kCarriageReturn = 13;
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == kCarriageReturn;
}

}  // namespace

clienthelp::clienthelp(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("clienthelp"));
    setWindowTitle(QStringLiteral("Client List"));
    setModal(true);

    txtSearch = new QLineEdit(this);
    UpperCaseBox(txtSearch);
    cboSearchOn = new QComboBox(this);
    cboSearchOn->addItems(clientSearchModes());
    cboGroup = new QComboBox(this);
    cboBranch = new QComboBox(this);
    cmdClose = ui::button(QStringLiteral("Close"), this);

    DataGrid1 = new grid::Grid(this);
    DataGrid1->setCols(ColumnCount);
    // Both arrays start at PickColumn, not at the hidden column 0: column 1 takes entry 0 and
    // PanColumn, 8, takes entry 7. A new column needs an entry in each array at the matching
    // position.
    const char* const headings[] = {
        " ", "Account Description", "A/c Code", "GROUPCLIENT", "Account Group", "BANKACNO", "BANKNAME", "PANNO"};
    const int widths[] = {200, 3200, 1000, 800, 2700, 1700, 2700, 2700};
    DataGrid1->setColWidth(0, 0);
    for (int column = PickColumn; column < ColumnCount; ++column) {
        DataGrid1->setText(0, column, QString::fromLatin1(headings[column - PickColumn]));
        DataGrid1->setColWidth(column, ui::twips(widths[column - PickColumn]));
    }
    DataGrid1->setReadOnly(grid::Range::all(), true);

    // Connected after the search modes were added, so filling that box starts no search. The first
    // one waits for showEvent().
    connect(txtSearch, &QLineEdit::textChanged, this, &clienthelp::txtSearch_Change);
    for (QComboBox* box : {cboSearchOn, cboGroup, cboBranch})
        connect(box, &QComboBox::currentIndexChanged, this, &clienthelp::DispData);
    connect(DataGrid1, &grid::Grid::cellClicked, this, &clienthelp::DataGrid1_Click);
    connect(DataGrid1, &grid::Grid::keyDown, this, &clienthelp::DataGrid1_KeyPress);
    connect(cmdClose, &QPushButton::clicked, this, &clienthelp::cmdClose_Click);

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Search"), txtSearch);
    fields->addRow(QStringLiteral("Search On"), cboSearchOn);
    fields->addRow(QStringLiteral("Group"), cboGroup);
    fields->addRow(QStringLiteral("Branch"), cboBranch);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(DataGrid1);
    layout->addLayout(buttons);
    resize(900, 480);
}

void clienthelp::showEvent(QShowEvent* event) {
    Form_Load();
    QDialog::showEvent(event);
}

void clienthelp::Form_Load() {
    {
        // Clearing and refilling these fields would otherwise run DispData() several times, some
        // of them with half-filled boxes. The blockers end with this scope, and the single call
        // after it does the one search needed.
        const QSignalBlocker searchBlocker(txtSearch), modeBlocker(cboSearchOn), groupBlocker(cboGroup),
            branchBlocker(cboBranch);
        txtSearch->clear();
        cboSearchOn->setCurrentText(QStringLiteral("Name"));
        // A blank first entry lets the user go back to every group and branch.
        cboGroup->clear();
        cboBranch->clear();
        cboGroup->addItem(QString());
        cboBranch->addItem(QString());
        // The blank entries are already in place here, so both boxes keep a usable choice if
        // reading fails. When reading the groups throws, the branches are not read either.
        ui::guard([&] {
            cboGroup->addItems(accountGroups(session_));
            FillBranchCombo(session_, cboBranch);
        });
    }
    DispData();
    txtSearch->setFocus();
}

void clienthelp::DispData() {
    ClientSearch search;
    search.mode = cboSearchOn->currentText();
    search.text = txtSearch->text();
    search.group = cboGroup->currentText();
    search.branch = cboBranch->currentText();
    // Declared outside the guard and empty at first, so a search that fails inside it adds no
    // clients and the grid is left with its headings alone.
    QList<ClientRow> rows;
    ui::guard([&] { rows = searchClients(session_, search); });
    DataGrid1->setRedraw(false);
    // Drops all old data rows before making room for the new ones. The extra row is the heading:
    // 25 clients need 26 rows.
    DataGrid1->setRows(1);
    DataGrid1->setRows(static_cast<int>(rows.size()) + 1);
    for (int r = 1; r <= rows.size(); ++r) {
        const ClientRow& row = rows[r - 1];
        // The order must follow the Column enum from NameColumn on: cells[0] goes to column 2, the
        // name, and cells[6] to column 8, the PAN.
        const QString cells[] = {row.name,        row.code,     row.groupClient, row.group,
                                 row.bankAccount, row.bankName, row.pan};
        for (int column = NameColumn; column < ColumnCount; ++column)
            DataGrid1->setText(r, column, cells[column - NameColumn]);
    }
    DataGrid1->setRedraw(true);
}

void clienthelp::txtSearch_Change() { DispData(); }

void clienthelp::DataGrid1_Click() {
    if (DataGrid1->col() == PickColumn)
        pick();
}

void clienthelp::DataGrid1_KeyPress(int key) {
    if (isEnter(key) && DataGrid1->col() == PickColumn)
        pick();
}

void clienthelp::pick() {
    const int row = DataGrid1->row();
    // Row 0 is the heading row, so Enter or a click there leaves the dialog open with nothing
    // picked.
    if (row < 1)
        return;
    v_clname = DataGrid1->text(row, NameColumn);
    v_client = DataGrid1->text(row, CodeColumn);
    accept();
}

void clienthelp::cmdClose_Click() { reject(); }

// Only the code is emptied. v_clname keeps the name of an earlier pick when the object is used
// again, so a caller tests v_client to learn whether something was picked.
void clienthelp::reject() {
    v_client.clear();
    QDialog::reject();
}

}  // namespace velto
