/*
 * Shows a trial balance in a grid and exports that grid to a workbook. The dialog opens with its
 * heading lines only; Show reads the rows for the request it holds and rewrites the grid, and
 * Export saves what the grid contains at that moment. The request also supplies the date passed to
 * the export, so it has to be filled in before either button is used.
 */
#include "FRmTrialNet.h"

#include "LineGrid.h"
#include "accounts/TrialGrid.h"
#include "common/screens/ScreenKit.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/grids/Grid.h"

#include <QDir>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto::accounts {

// Lays out the grid before writing to it, then puts in the company name and title so that the
// dialog is not blank before the first Show. The session is kept by reference and must outlive the
// dialog.
FRmTrialNet::FRmTrialNet(const Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("FRmTrialNet"));
    setWindowTitle(QStringLiteral("Trail Report"));
    Grid1 = new grid::Grid(this);
    layOutLineGrid(*Grid1, {10, 90, 80, 70, 80, 210, 80, 80, 80, 80, 80}, kTrialGridHeaderRows);
    // Columns from 6 on hold amounts and are aligned to the right with two decimals; the columns
    // before them keep the grid's own settings.
    for (int c = 6; c < kTrialGridColumns; ++c) {
        Grid1->setColKind(c, grid::CellKind::Number);
        Grid1->setColFormat(c, QStringLiteral("0.00"));
        Grid1->setColAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    }
    writeLineGrid(*Grid1, trialGridHeaderLines(session.vars.companyName, QStringLiteral("Trial Balance")));
    Command5 = ui::button(QStringLiteral("Show(F8)"), this);
    Command8 = ui::button(QStringLiteral("E&xport "), this);
    Command4 = ui::button(QStringLiteral("Exit(Esc)"), this);
    connect(Command5, &QPushButton::clicked, this, &FRmTrialNet::Command5_Click);
    connect(Command8, &QPushButton::clicked, this, &FRmTrialNet::Command8_Click);
    connect(Command4, &QPushButton::clicked, this, &FRmTrialNet::Command4_Click);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* b : {Command5, Command8, Command4})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Grid1, 1);
    layout->addLayout(buttons);
    resize(1000, 600);
}

// Passes on the guard's result, so a caller can tell whether the rows were read and written. The
// lines are built completely before writeLineGrid is called, so a failed read leaves the previous
// grid in place.
bool FRmTrialNet::Command5_Click() {
    return ui::guard([&] {
        writeLineGrid(*Grid1, trialGridLines(session_.vars.companyName, trialGridHeading(request),
                                             trialRows(session_, request, withoutCode)));
    });
}

void FRmTrialNet::Command8_Click() {
    // Starts empty and is still empty when the export gives no file name, which the condition
    // below treats like a failure: no message.
    QString file;
    // Told only of a workbook that was written.
    if (ui::guard([&] { file = Grid1->exportWorkbook(QStringLiteral("TrialDetail"), request.to, this); }) &&
        !file.isEmpty())
        ui::messageBox(QStringLiteral("Message"), QStringLiteral("File Successfully Exported : ") + file,
                       ui::Icon::Information, ui::Buttons::Ok, this);
}

// Closes with the Rejected result. QDialog calls reject on Escape by itself, so the key named on
// the button needs no shortcut here.
void FRmTrialNet::Command4_Click() { reject(); }

}  // namespace velto::accounts
