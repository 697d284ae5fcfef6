/*
 * Shows the additional margin rows of an exchange and day in a grid where the client code can be
 * corrected, then writes the codes back. Display fills the grid and remembers the exchange,
 * leaving a client cell checks the code and refreshes the name, and Update sends the codes with
 * their row ids. Display has to come first, as both the ids and the remembered exchange come from
 * it.
 */
#include "AddMgnUpd.h"

#include "common/Lookups.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "margin/AdditionalMarginCodes.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/format/Format.h"
#include "platform/grids/Grid.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto::margin {

namespace {
// Grid columns, which must keep step with the order of the headings and of the cells built in
// CmdShowContent_Click. Column 0 gets no heading, and kId follows the six headed columns.
constexpr int kClient = 1, kName = 2, kId = 7;
}  // namespace

AddMgnUpd::AddMgnUpd(const Session& session, QWidget* parent) : QWidget(parent), session_(session) {
    setObjectName(QStringLiteral("AddMgnUpd"));
    setWindowTitle(QStringLiteral("Updation of Addtional Margin"));
    Combo1 = new QComboBox(this);
    FillExchangeCombo(session, Combo1);
    Combo1->setCurrentText(session.currentExchange);
    DTP1 = new QDateEdit(QDate::currentDate(), this);
    DTP1->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    CmdShowContent = ui::button(QStringLiteral("Display"), this);
    CmdShowContent->setToolTip(QStringLiteral("Show Content"));
    MSF = new grid::Grid(this);
    // Columns count from 0, so reaching kId = 7 takes 8 of them.
    MSF->setCols(kId + 1);
    LBLTOTALMARGIN = new QLabel(this);
    cmdsave = ui::button(QStringLiteral("Update"), this);
    cmdsave->setToolTip(QStringLiteral("Save"));
    // There is nothing to save until a display has filled the grid and set shownExchange_.
    cmdsave->setEnabled(false);
    CmdClose = ui::button(QStringLiteral("Exit"), this);
    CmdClose->setToolTip(QStringLiteral("Close"));
    connect(CmdShowContent, &QPushButton::clicked, this, &AddMgnUpd::CmdShowContent_Click);
    connect(cmdsave, &QPushButton::clicked, this, &AddMgnUpd::cmdsave_Click);
    connect(CmdClose, &QPushButton::clicked, this, &AddMgnUpd::CmdClose_Click);
    // The handler gets cancel by reference, so what it sets reaches the grid.
    connect(MSF, &grid::Grid::leaveCell, this,
            [this](int row, int col, int, int, bool& cancel) { MSF_LeaveCell(row, col, cancel); });
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Exchange"), Combo1);
    form->addRow(QStringLiteral("Trade Date"), ui::inRow({DTP1, CmdShowContent}));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(MSF, 1);
    auto* total = new QLabel(QStringLiteral("Total Adnl. Margin"), this);
    layout->addLayout(ui::inRow({total, LBLTOTALMARGIN, cmdsave, CmdClose}));
    resize(760, 520);
}

void AddMgnUpd::CmdShowContent_Click() {
    ui::guard([&] {
        // Kept for the save, so the codes go to the exchange whose rows are on show even if Combo1
        // has been changed since.
        shownExchange_ = Combo1->currentText().trimmed();
        const QList<AdditionalMarginRow> rows = additionalMarginRows(session_, shownExchange_, DTP1->date());
        // Drops the rows of an earlier display and keeps only the heading row, as appendRows()
        // adds to what is there.
        MSF->setRows(1);
        const QStringList headings{QStringLiteral("Client"),     QStringLiteral("Name"),   QStringLiteral("File Code"),
                                   QStringLiteral("Instrument"), QStringLiteral("Symbol"), QStringLiteral("Margin")};
        // The list counts from 0 and the columns from 1: c = 1 takes "Client" and c = 6 takes
        // "Margin". The id column gets no heading because it is hidden.
        for (int c = 1; c <= headings.size(); ++c)
            MSF->setText(0, c, headings[c - 1]);
        MSF->setColWidth(kClient, 50);
        MSF->setColWidth(kName, 144);
        MSF->setColHidden(kId, true);
        QList<QStringList> cells;
        // A null margin is shown as a blank cell, which keeps it apart from a margin of zero. The
        // id goes in last, as text, to be read back when saving.
        for (const AdditionalMarginRow& r : rows)
            cells << QStringList{r.client,
                                 r.name,
                                 r.fileCode,
                                 r.instrument,
                                 r.symbol,
                                 r.margin.isNull() ? QString() : format::plainForm(r.margin.toDouble()),
                                 QString::number(r.id)};
        MSF->appendRows(cells);
        // Locks the name through the id, columns 2 to 7, and leaves the client code open for
        // editing.
        for (int c = kName; c <= kId; ++c)
            MSF->setReadOnly(grid::Range::column(c), true);
        LBLTOTALMARGIN->setText(additionalMarginTotalText(rows));
        cmdsave->setEnabled(true);
    });
}

void AddMgnUpd::MSF_LeaveCell(int row, int col, bool& cancel) {
    // Only client codes below the heading row are checked; leaving another cell passes straight
    // through.
    if (col != kClient || row < 1)
        return;
    ui::guard([&] {
        const QString code = MSF->text(row, kClient).trimmed();
        // An empty code is refused just like an unknown one, without a lookup.
        if (!code.isEmpty() && PartyExists(session_, code)) {
            MSF->setText(row, kName, GetPartyName(session_, code));
            return;
        }
        ui::messageBox(QStringLiteral("Validate"), QStringLiteral("Invalid Client Code!"), ui::Icon::Information,
                       ui::Buttons::Ok, this);
        cancel = true;
    });
}

void AddMgnUpd::cmdsave_Click() {
    const QString title = ui::applicationTitle();
    // A grid holding just its heading row has a count of 1, which means the display found no rows.
    if (MSF->rows() <= 1) {
        ui::messageBox(title, QStringLiteral("No record for updation."), ui::Icon::None, ui::Buttons::Ok, this);
        return;
    }
    QList<AdditionalMarginCode> codes;
    // Every row is sent, edited or not: a grid of 4 rows gives the codes of rows 1 to 3. The
    // hidden id tells which record a code belongs to.
    for (int r = 1; r < MSF->rows(); ++r)
        codes << AdditionalMarginCode{MSF->text(r, kId).toLongLong(), MSF->text(r, kClient)};
    // The completion message depends on guard() returning true, so it does not appear after an
    // update that failed.
    if (ui::guard([&] { updateAdditionalMarginCodes(session_, shownExchange_, codes); }))
        ui::messageBox(title, QStringLiteral("Updation complete."), ui::Icon::None, ui::Buttons::Ok, this);
}

void AddMgnUpd::CmdClose_Click() { close(); }

}  // namespace velto::margin
