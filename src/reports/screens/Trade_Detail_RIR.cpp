/*
 * Shows the trades that match an exchange, two dates and a client in a grid, and writes them to
 * files. Show and the CSV and text exports each turn the boxes into a request and read the trades
 * anew, while the Excel export writes the grid as it was last filled. Apart from Exit, the buttons
 * do their work inside ui::guard, so a failure to read or write ends up there and no success
 * message follows.
 */
#include "Trade_Detail_RIR.h"

#include "ReportBoxes.h"

#include "common/DateText.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "common/screens/clienthelp.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/grids/Grid.h"
#include "platform/reports/ReportSite.h"
#include "reports/compliance/TradeDetails.h"

#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace velto::reports {

using namespace compliance;

namespace {

const QStringList kHeadings{"Order Time",        "Trade Time",        "Trade Date", "Order No.",  "Trade No.",
                            "Contract Note No.", "Party Code",        "Party Name", "Scrip Name", "Pur. Qty(In Lot)",
                            "Sale Qty(In Lot)",  "Total Qty(In Lot)", "Mkt Rate",   "Net Rate",   "Brok"};

}  // namespace

Trade_Detail_RIR::Trade_Detail_RIR(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("Trade_Detail_RIR"));
    setWindowTitle(QStringLiteral("Trade Details RIR"));
    // The widget pointers are null until this has run, so the boxes can only be filled after it.
    layOut();
    FillExchangeCombo(session_, Combo1);
    // Combo1 is editable, so the session's exchange shows even if the list has no such entry.
    Combo1->setCurrentText(session_.currentExchange);
    // Both boxes start at the server's day, not the workstation's, which makes the first range a
    // single day.
    const QString today = GetServerDate(session_).toString(QStringLiteral("dd-MM-yyyy"));
    Text1->setText(today);
    Text2->setText(today);
}

void Trade_Detail_RIR::layOut() {
    Combo1 = new QComboBox(this);
    Combo1->setEditable(true);
    Text1 = dateBox(this);
    Text2 = dateBox(this);
    Text3 = ui::textBox(this, 10);
    UpperCaseBox(Text3);
    Text4 = ui::textBox(this);
    Command6 = ui::button(QStringLiteral("F3"), this);
    Command1 = ui::button(QStringLiteral("Show(F8)"), this);
    Command3 = ui::button(QStringLiteral("Export Excel"), this);
    Command4 = ui::button(QStringLiteral("Export CSV"), this);
    Command5 = ui::button(QStringLiteral("Export Text"), this);
    Command2 = ui::button(QStringLiteral("Exit(Esc)"), this);
    Grid1 = listGrid(this, kHeadings);
    Grid1->setRows(13);

    auto* menu = new QMenuBar(this);
    QMenu* options = menu->addMenu(QStringLiteral("&Options"));
    // click() goes through the button's own connection, so F8 gets the same guard as the mouse.
    options->addAction(QStringLiteral("Show"), QKeySequence(Qt::Key_F8), this, [this] { Command1->click(); });
    options->addAction(QStringLiteral("Exit"), this, &QDialog::reject);

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Exchange"), Combo1);
    fields->addRow(QStringLiteral("Date From"), ui::inRow({Text1, new QLabel(QStringLiteral("Date To"), this), Text2}));
    fields->addRow(QStringLiteral("Client"), ui::inRow({Text3, Command6, Text4}));
    fields->addRow(ui::inRow({Command1, Command3, Command4, Command5, Command2}));
    auto* page = new QVBoxLayout(this);
    page->setMenuBar(menu);
    page->addLayout(fields);
    page->addWidget(Grid1, 1);

    connect(Command6, &QPushButton::clicked, this, [this] { ui::guard([this] { Command6_Click(); }); });
    connect(Command1, &QPushButton::clicked, this, [this] { ui::guard([this] { Command1_Click(); }); });
    connect(Command3, &QPushButton::clicked, this, [this] { ui::guard([this] { Command3_Click(); }); });
    connect(Command4, &QPushButton::clicked, this,
            [this] { ui::guard([this] { exportFile(QStringLiteral(".csv")); }); });
    connect(Command5, &QPushButton::clicked, this,
            [this] { ui::guard([this] { exportFile(QStringLiteral(".txt")); }); });
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
}

namespace {

TradeDetailRequest requestOf(const QComboBox* exchange, const QLineEdit* from, const QLineEdit* to,
                             const QLineEdit* client) {
    // The braces fill the request by position, so swapping the two dates would still compile.
    return {exchange->currentText(), readDateText(from->text()), readDateText(to->text()), client->text().trimmed()};
}

}  // namespace

void Trade_Detail_RIR::Command6_Click() {
    clienthelp lookup(session_, this);
    ui::runModal(lookup);
    // Only the code in Text3 goes into a request; the name in Text4 is just for display.
    Text3->setText(lookup.v_client);
    Text4->setText(lookup.v_clname);
}

void Trade_Detail_RIR::Command1_Click() {
    QList<QStringList> rows;
    for (const TradeDetail& t : tradeDetails(session_, requestOf(Combo1, Text1, Text2, Text3)))
        rows << gridFields(t);
    // The grid is touched only after every trade has been read, so a failed read leaves the
    // earlier list standing.
    fillList(Grid1, rows, 10);
}

// Said only once the file is there: a failed write reaches the guard.
void Trade_Detail_RIR::Command3_Click() {
    // The rows come from the grid as last shown, but the day is read from the To box as it stands
    // now.
    const QString path = Grid1->exportWorkbook(QStringLiteral("TradeDetailReport"), readDateText(Text2->text()), this,
                                               QStringLiteral("TradeDetail"));
    if (path.isEmpty())
        return;
    ui::inform(QStringLiteral("Message"),
               QStringLiteral("File Successfully Exported : ") + QDir::toNativeSeparators(path), this);
}

void Trade_Detail_RIR::exportFile(const QString& extension) {
    // Older versions replaced the application folder's one
    // "TradeDetailReport" file of each kind, whatever day it held.
    const QString path =
        report::chooseExportFile(QStringLiteral("TradeDetailReport"), readDateText(Text2->text()), extension, this);
    // The file is asked for before the trades are read, so cancelling costs no query.
    if (path.isEmpty())
        return;
    // A refusal is a returned text, not an exception: it is shown here and ends the export before
    // the success message. An empty text means the file was written.
    if (const QString refusal =
            writeTradeDetailFile(path, tradeDetails(session_, requestOf(Combo1, Text1, Text2, Text3)));
        !refusal.isEmpty()) {
        ui::messageBox(QStringLiteral("Validate"), refusal, ui::Icon::Warning, ui::Buttons::Ok, this);
        return;
    }
    ui::messageBox(ui::applicationTitle(),
                   QStringLiteral("File ") + QDir::toNativeSeparators(path) + QStringLiteral(" Exported"),
                   ui::Icon::None, ui::Buttons::Ok, this);
}

}  // namespace velto::reports
