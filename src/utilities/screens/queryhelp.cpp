/*
 * Fills a picker with saved statements and hands the chosen one back through public members. Each
 * change of the name box reads the list again with that text as the filter. A click or Enter on a
 * row ends in pick, which stores the row's texts and accepts the dialog, while Close rejects it
 * and leaves them empty.
 */
#include "queryhelp.h"

#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "platform/dialogs/Twips.h"
#include "platform/grids/Grid.h"
#include "utilities/QueryBuilder.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto::utilities {

queryhelp::queryhelp(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("queryhelp"));
    setWindowTitle(QStringLiteral("Query Help"));
    Text1 = ui::textBox(this, 100);
    UpperCaseBox(Text1);
    DataGrid1 = new grid::Grid(this);
    DataGrid1->setCols(3);
    DataGrid1->setText(0, 1, QStringLiteral("NAME"));
    DataGrid1->setText(0, 2, QStringLiteral("QUERY"));
    DataGrid1->setColWidth(1, ui::twips(1000));
    DataGrid1->setColWidth(2, ui::twips(5000));
    DataGrid1->setReadOnly(grid::Range::all(), true);
    Command1 = ui::button(QStringLiteral("Close"), this);
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Query Name"), Text1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(DataGrid1);
    layout->addWidget(Command1, 0, Qt::AlignRight);
    connect(Text1, &QLineEdit::textChanged, this, [this] { ui::guard([this] { list(); }); });
    connect(DataGrid1, &grid::Grid::cellClicked, this, [this](int row, int) { pick(row); });
    connect(DataGrid1, &grid::Grid::keyDown, this, [this](int key, Qt::KeyboardModifiers) {
        if (isEnterKey(key))
            pick(DataGrid1->row());
    });
    connect(Command1, &QPushButton::clicked, this, &QDialog::reject);
    ui::guard([this] { list(); });
}

void queryhelp::list() {
    // Cutting the grid to its heading row drops the earlier matches first, so rows of an older
    // filter never stand beside the new ones.
    DataGrid1->setRows(1);
    QList<QStringList> rows;
    for (const SavedQuery& q : savedQueries(session_, Text1->text()))
        rows << QStringList{q.name, q.query};
    DataGrid1->appendRows(rows);
    DataGrid1->setReadOnly(grid::Range::all(), true);
}

void queryhelp::pick(int row) {
    // Row 0 holds the headings. With 3 matches the grid has 4 rows and rows 1 to 3 can be picked;
    // with none, Enter does nothing.
    if (row < 1 || row >= DataGrid1->rows())
        return;
    v_Name = DataGrid1->text(row, 1);
    v_query = DataGrid1->text(row, 2);
    picked_ = true;
    accept();
}

}  // namespace velto::utilities
