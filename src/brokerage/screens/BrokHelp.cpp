/*
 * Lists the slabs of one exchange in a grid or a report viewer and hands one client code back
 * through v_client. The constructor loads the grid, and later changes to the client text or the
 * exchange run SHOWGRID again, while a report is made only by Show. A click or Enter in the grid
 * ends in pick(), which sets v_client and accepts; Exit clears it and rejects. The last report is
 * kept in report_ so that Dos Print can print it.
 */
#include "BrokHelp.h"

#include "brokerage/SlabList.h"
#include "common/screens/FillGridFromRs.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "common/screens/clienthelp.h"
#include "platform/db/Values.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/files/Files.h"
#include "platform/grids/Grid.h"
#include "platform/reports/Report.h"
#include "platform/reports/ReportSite.h"
#include "platform/reports/ReportViewer.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

namespace velto::brokerage {

BrokHelp::BrokHelp(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("BrokHelp"));
    setWindowTitle(QStringLiteral("Brokerage List"));
    txtClient = ui::textBox(this, 10);
    UpperCaseBox(txtClient);
    cmdClientHelp = ui::button(QString(), this);
    cmdClientHelp->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    cmdClientHelp->setToolTip(QStringLiteral("Client Help"));
    cboExchange = new QComboBox(this);
    optView = new QRadioButton(QStringLiteral("View"), this);
    optReport = new QRadioButton(QStringLiteral("Report"), this);
    optView->setChecked(true);
    cmdShow = ui::button(QStringLiteral("&Show"), this);
    cmdExit = ui::button(QStringLiteral("&Exit"), this);
    cmdDosPrint = ui::button(QStringLiteral("&Dos Print"), this);
    // Nothing can be printed until cmdShow_Click has made a report.
    cmdDosPrint->setEnabled(false);
    MSHFlexGrid1 = new grid::Grid(this);
    MSHFlexGrid1->setReadOnly(grid::Range::all(), true);
    CRViewer1 = new report::ReportViewer(this);
    CRViewer1->hide();

    auto* clientRow = new QHBoxLayout;
    clientRow->addWidget(txtClient);
    clientRow->addWidget(cmdClientHelp);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Client"), clientRow);
    form->addRow(QStringLiteral("Exchange"), cboExchange);
    auto* mode = new QGroupBox(this);
    auto* modeRow = new QHBoxLayout(mode);
    modeRow->addWidget(optView);
    modeRow->addWidget(optReport);
    auto* buttons = new QHBoxLayout;
    buttons->addLayout(form);
    buttons->addWidget(mode);
    for (QPushButton* b : {cmdShow, cmdExit, cmdDosPrint})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(MSHFlexGrid1);
    layout->addWidget(CRViewer1);
    resize(900, 520);

    // textChanged also fires when code sets the text, so a client chosen in the help dialog
    // refreshes the list without a further call. Each typed character runs a query.
    connect(txtClient, &QLineEdit::textChanged, this, &BrokHelp::SHOWGRID);
    // activated fires only on a choice by the user. Filling the combo and setting the current
    // exchange below therefore run no query, and the closing SHOWGRID call does the first load.
    connect(cboExchange, &QComboBox::activated, this, &BrokHelp::SHOWGRID);
    connect(cmdClientHelp, &QPushButton::clicked, this, &BrokHelp::cmdClientHelp_Click);
    connect(cmdShow, &QPushButton::clicked, this, &BrokHelp::cmdShow_Click);
    connect(cmdExit, &QPushButton::clicked, this, &BrokHelp::cmdExit_Click);
    connect(cmdDosPrint, &QPushButton::clicked, this, &BrokHelp::cmdDosPrint_Click);
    connect(MSHFlexGrid1, &grid::Grid::cellClicked, this, &BrokHelp::MSHFlexGrid1_Click);
    connect(MSHFlexGrid1, &grid::Grid::keyDown, this, &BrokHelp::MSHFlexGrid1_KeyPress);

    v_client.clear();
    FillExchangeCombo(session_, cboExchange);
    cboExchange->setCurrentText(session_.currentExchange);
    SHOWGRID();
}

BrokHelp::~BrokHelp() = default;

void BrokHelp::SHOWGRID() {
    ui::guard([&] {
        const CheckList list = slabListQuery(session_, cboExchange->currentText(), txtClient->text());
        auto rs = session_.db().query(list.sql, list.params);
        // Cells are read by position from here on, so the columns of slabListQuery have to keep
        // the order of the Column enum. Row 0 holds the headings, which is why the date loop
        // starts at row 1.
        FillGridFromRs(rs, *MSHFlexGrid1);
        // The range's days as "dd-mm-yyyy" on both engines: SQLite keeps them as text.
        for (int row = 1; row < MSHFlexGrid1->rows(); ++row)
            for (int col : {DateFromColumn, DateToColumn})
                MSHFlexGrid1->setText(row, col,
                                      files::writeDdMmYyyy(db::toDateTime(MSHFlexGrid1->text(row, col)).date()));
        MSHFlexGrid1->setText(0, PickColumn, QStringLiteral(" "));
        // Width 0 hides the row heading column; the data starts at PickColumn, which is 1.
        MSHFlexGrid1->setColWidth(0, 0);
        MSHFlexGrid1->setColWidth(PickColumn, ui::twips(200));
        MSHFlexGrid1->setColWidth(DateFromColumn, ui::twips(1500));
        MSHFlexGrid1->setColWidth(DateToColumn, ui::twips(1500));
    });
}

// Makes the report from the exchange alone; the typed client text does not narrow it. There is no
// guard here, so an error passes to the guard of cmdShow_Click, and report_ keeps the former
// report because it is assigned only after slabListReport returns.
void BrokHelp::ShowBrok() {
    report_ = slabListReport(session_, cboExchange->currentText());
    CRViewer1->setReportSource(report_);
    CRViewer1->ViewReport();
}

void BrokHelp::cmdShow_Click() {
    ui::guard([&] {
        const bool asReport = optReport->isChecked();
        // Grid and viewer are swapped before the data is loaded, so exactly one of them is shown
        // in either mode.
        MSHFlexGrid1->setVisible(!asReport);
        CRViewer1->setVisible(asReport);
        if (!asReport) {
            SHOWGRID();
            return;
        }
        ShowBrok();
        // Reached only when ShowBrok raised no error. The button then stays enabled in view mode
        // too, where it prints the last report made.
        cmdDosPrint->setEnabled(true);
    });
}

void BrokHelp::cmdDosPrint_Click() {
    if (!report_)
        return;
    ui::guard([&] { report::dosPrint(*report_, kSlabListCpi, kSlabListLines); });
}

void BrokHelp::cmdClientHelp_Click() {
    clienthelp help(session_, this);
    ui::runModal(help);
    // The help dialog is a local object, so its choice is read after the modal run ends and before
    // it is destroyed.
    txtClient->setText(help.v_client);
}

void BrokHelp::MSHFlexGrid1_Click(int row, int col) {
    // A click in another column only moves within the grid; Enter picks the current row whatever
    // the column.
    if (col == PickColumn)
        pick(row);
}

void BrokHelp::MSHFlexGrid1_KeyPress(int key) {
    if (isEnterKey(key))
        pick(MSHFlexGrid1->row());
}

void BrokHelp::cmdExit_Click() {
    v_client.clear();
    reject();
}

void BrokHelp::pick(int row) {
    // Row 0 is the heading. With three rows in the grid, rows 1 and 2 can be picked; with the
    // heading alone nothing can, and the dialog stays open.
    if (row < 1 || row >= MSHFlexGrid1->rows())
        return;
    // Must be set before accept(), since the caller reads it once the modal run is over.
    v_client = MSHFlexGrid1->text(row, ClientColumn);
    accept();
}

}  // namespace velto::brokerage
