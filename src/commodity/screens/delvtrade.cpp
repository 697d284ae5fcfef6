#include "delvtrade.h"

#include "commodity/delivery/TradeDeliverySave.h"
#include "common/ContractLookup.h"
#include "common/Lookups.h"
#include "common/screens/ScreenKit.h"
#include "common/screens/clienthelp.h"
#include "common/screens/conthelp.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/grids/Grid.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace velto::commodity {

delvtrade::delvtrade(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("delvtrade"));
    setWindowTitle(QStringLiteral("Trade Delivery"));

    Grid1 = new grid::Grid(this);
    Grid1->setCols(TypeColumn + 1);
    Grid1->setRows(1);
    const struct {
        int col;
        const char* heading;
        int maxLength;
    } columns[] = {{PartyColumn, "Party Code", 6},
                   {IsinColumn, "Isin Code", 12},
                   {ContractColumn, "Contract Name", 35},
                   {ExpiryColumn, "Expiry Date", 0},
                   {MultiplierColumn, "Multiplier", 0},
                   {QtyColumn, "Qty", 7},
                   {SpareColumn, "", 10},
                   {AmountColumn, "Amount", 0},
                   {ValidityColumn, "Validity", 1},
                   {TypeColumn, "Type", 10}};
    for (const auto& c : columns) {
        Grid1->setText(0, c.col, QString::fromLatin1(c.heading));
        if (c.maxLength > 0)
            Grid1->setColMaxLength(c.col, c.maxLength);
    }
    Grid1->setColKind(PartyColumn, grid::CellKind::Button);
    Grid1->setColKind(ContractColumn, grid::CellKind::Button);
    Grid1->setColWidth(ContractColumn, 200);
    for (int col : {MultiplierColumn, SpareColumn, AmountColumn}) {
        Grid1->setColKind(col, grid::CellKind::Number);
        Grid1->setColFormat(col, QStringLiteral("0.00"));
    }
    Grid1->setColKind(QtyColumn, grid::CellKind::Number);
    Grid1->setColWidth(SpareColumn, 0);
    Grid1->setColKind(ValidityColumn, grid::CellKind::List, {QStringLiteral("Y"), QStringLiteral("N")});
    Grid1->setColKind(TypeColumn, grid::CellKind::List,
                      {QStringLiteral("DMAT"), QStringLiteral("REMAT"), QStringLiteral("PHY")});
    connect(Grid1, &grid::Grid::keyPress, this, [](QChar& c) { c = c.toUpper(); });
    connect(Grid1, &grid::Grid::cellButtonClicked, this, &delvtrade::lookUp);
    connect(Grid1, &grid::Grid::keyDown, this, [this](int key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_F3)
            lookUp(Grid1->row(), Grid1->col());
    });
    connect(Grid1, &grid::Grid::leaveCell, this, [this](int row, int col, int, int, bool&) { leftCell(row, col); });

    Command3 = ui::button(QStringLiteral("&Add"), this);
    Command1 = ui::button(QStringLiteral("&Save"), this);
    Command4 = ui::button(QStringLiteral("&Delete"), this);
    Command2 = ui::button(QStringLiteral("&Exit"), this);
    Command1->setEnabled(false);
    Command4->setEnabled(false);
    connect(Command3, &QPushButton::clicked, this, &delvtrade::Command3_Click);
    connect(Command1, &QPushButton::clicked, this, &delvtrade::Command1_Click);
    connect(Command4, &QPushButton::clicked, this, &delvtrade::Command4_Click);
    connect(Command2, &QPushButton::clicked, this, &delvtrade::close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Grid1, 1);
    layout->addLayout(ui::inRow({Command3, Command1, Command4, Command2}));
    resize(900, 420);
}

void delvtrade::inform(const QString& text) { ui::inform(QStringLiteral("Validate"), text, this); }

void delvtrade::Command3_Click() {
    Command1->setEnabled(true);
    Command4->setEnabled(true);
    const int last = Grid1->rows() - 1;
    if (Grid1->text(last, PartyColumn).isEmpty()) {
        inform(QStringLiteral("Can't Insert Null Values"));
        return;
    }
    Grid1->setRows(last + 2);
    Grid1->setCurrent(last + 1, PartyColumn);
}

void delvtrade::Command4_Click() {
    if (Grid1->rows() > 1)
        Grid1->removeRows(Grid1->rows() - 1);
    if (Grid1->rows() == 1) {
        Command1->setEnabled(false);
        Command4->setEnabled(false);
    }
}

void delvtrade::lookUp(int row, int col) {
    if (row < 1)
        return;
    if (col == PartyColumn) {
        clienthelp help(session_, this);
        if (ui::runModal(help) == QDialog::Accepted && !help.v_client.isEmpty())
            Grid1->setText(row, PartyColumn, help.v_client);
        Grid1->setCurrent(row, IsinColumn);
    } else if (col == ContractColumn) {
        conthelp help(session_, this);
        help.v_book = ContractBook::Commodity;
        if (ui::runModal(help) == QDialog::Accepted && !help.v_cont.isEmpty()) {
            Grid1->setText(row, ContractColumn, help.v_cont);
            leftCell(row, ContractColumn);
        }
        Grid1->setCurrent(row, QtyColumn);
    }
}

void delvtrade::leftCell(int row, int col) {
    if (row < 1)
        return;
    ui::guard([&] {
        const QString text = Grid1->text(row, col);
        if (col == PartyColumn && !PartyExists(session_, text)) {
            inform(QStringLiteral("Party doesn't exist"));
        } else if (col == IsinColumn && text.size() != 12) {
            inform(QStringLiteral("IsIn Code must be of 12 characters"));
        } else if (col == ContractColumn) {
            const std::optional<CommodityContract> contract = commodityContract(session_, text);
            if (!contract)
                return;
            Grid1->setText(row, ExpiryColumn, contract->expiry.toString(QStringLiteral("dd-MM-yyyy")));
            if (contract->multiplier)
                Grid1->setText(row, MultiplierColumn, QString::number(*contract->multiplier, 'g', 15));
        }
    });
}

void delvtrade::Command1_Click() {
    QList<TradeDeliveryRow> rows;
    for (int r = 1; r < Grid1->rows(); ++r) {
        const auto cell = [&](int col) { return Grid1->text(r, col); };
        rows.append({cell(PartyColumn), cell(IsinColumn), cell(ContractColumn), cell(ExpiryColumn),
                     cell(MultiplierColumn), cell(QtyColumn), cell(AmountColumn), cell(ValidityColumn),
                     cell(TypeColumn)});
    }
    ui::guard([&] {
        const RunResult r = saveTradeDeliveries(session_, rows);
        if (!r.message.text.isEmpty())
            ui::messageBox(r.message.title, r.message.text, r.message.icon, r.message.buttons, this);
        if (r.outcome != Outcome::Done)
            return;
        Grid1->setRows(1);
        Grid1->setRows(2);
    });
}

}  // namespace velto::commodity
