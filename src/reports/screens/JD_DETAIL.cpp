/*
 * Lists the FIFO lots of one client and contract in a grid and saves that grid as a workbook. The
 * constructor builds the widgets and has Form_Load lay the headings; the lots come later, when a
 * caller such as JD_Flag::Grid1_Click sets the four boxes, calls Command5_Click and then shows the
 * dialog. No button here is wired to Command5_Click, so opening the dialog alone leaves the grid
 * without lots.
 */
#include "JD_DETAIL.h"

#include "common/screens/ScreenKit.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/grids/Grid.h"
#include "reports/fifo/DeliveryGainReports.h"

#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto::reports {

JD_DETAIL::JD_DETAIL(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("JD_DETAIL"));
    setWindowTitle(QStringLiteral("FIFO Detail"));
    Text1 = ui::textBox(this);
    Text2 = ui::textBox(this);
    Text3 = ui::textBox(this);
    Text4 = ui::textBox(this);
    Grid1 = new grid::Grid(this);
    Command8 = ui::button(QStringLiteral("E&xport "), this);
    Command4 = ui::button(QStringLiteral("Exit(Esc)"), this);
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Client"), ui::inRow({Text1}));
    fields->addRow(QStringLiteral("Symbol"), ui::inRow({Text2}));
    fields->addRow(QStringLiteral("Option Type"), ui::inRow({Text3}));
    fields->addRow(QStringLiteral("Strikeprice"), ui::inRow({Text4, Command8, Command4}));
    auto* page = new QVBoxLayout(this);
    page->addLayout(fields);
    page->addWidget(Grid1, 1);
    connect(Command8, &QPushButton::clicked, this, [this] { ui::guard([this] { Command8_Click(); }); });
    connect(Command4, &QPushButton::clicked, this, &QDialog::reject);
    Form_Load();
}

void JD_DETAIL::Form_Load() {
    const QStringList headings{"TR_Time",     "TR_Date", "Code",  "Security Name", "Option Type",
                               "Strikeprice", "Qty",     "Rate ", "Value"};
    Grid1->setCols(int(headings.size()) + 1);
    // Rows 0 to 2 are fixed headings and row 3 stays blank until Command5_Click replaces it.
    // Column 0 gets no heading, hence ten columns for nine headings.
    Grid1->setRows(kFirstLotRow + 1);
    Grid1->setFixedRows(kFirstLotRow);
    Grid1->setText(1, 1, session_.vars.companyName);
    Grid1->merge({1, 1, 1, Grid1->cols() - 1});
    Grid1->setText(2, 1, QStringLiteral("FIFO Detail "));
    Grid1->merge({2, 1, 2, Grid1->cols() - 1});
    for (int col = 1; col <= headings.size(); ++col)
        Grid1->setText(0, col, headings[col - 1]);
    Grid1->setBold({0, 1, kFirstLotRow - 1, Grid1->cols() - 1}, true);
}

void JD_DETAIL::Command5_Click() {
    bool number = false;
    const double strike = Text4->text().trimmed().toDouble(&number);
    // A strike that is blank or not a plain number is passed as 0; "18500.50" goes as 18500.5.
    const fifo::ReportGrid lots =
        fifo::fifoDeliveryLots(session_, Text1->text(), Text2->text(), Text3->text(), number ? strike : 0);
    // Cutting back to the heading rows makes a second call replace the lots instead of adding to
    // them.
    Grid1->setRows(kFirstLotRow);
    QList<QStringList> rows;
    for (const fifo::ReportGridRow& row : lots.rows)
        rows << row.cells;
    Grid1->appendRows(rows);
    // The last row appended is taken as the totals line: five rows fill 3 to 7 and row 7 turns
    // bold. With no rows the index is 2, a heading row that is bold already.
    const int total = Grid1->rows() - 1;
    Grid1->setBold({total, 1, total, Grid1->cols() - 1}, true);
}

void JD_DETAIL::Command8_Click() {
    const QString path = Grid1->exportWorkbook(QStringLiteral("FIFO"), QDate::currentDate(), this);
    // An empty path means there is no file to report, so the success message is skipped.
    if (path.isEmpty())
        return;
    ui::messageBox(QStringLiteral("Message"),
                   QStringLiteral("File Successfully Exported : ") + QDir::toNativeSeparators(path),
                   ui::Icon::Information, ui::Buttons::Ok, this);
}

}  // namespace velto::reports
