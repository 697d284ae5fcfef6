/*
 * Drives the window that computes charges for a period, lets them be corrected on a grid and posts
 * them. The constructor builds the controls and ends with Form_Load, which sets the starting
 * values and prepares the session's work table. Show branches on the chosen type, fills the grid
 * and keeps a record of the work in lastShow_. UPDATE reads the grid back and hands its rows to
 * the work table. Posting sends the fields and lastShow_ but no grid rows, so a correction on the
 * grid goes on only through UPDATE.
 */
#include "PLEDGE_TXN_COM.h"

#include "billing/clearing/ClearingComputation.h"
#include "billing/clearing/PledgeCharges.h"
#include "common/DateText.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "common/screens/ScreenRegistry.h"
#include "masters/screens/GSTStatecode.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/format/Format.h"
#include "platform/grids/Grid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto::billing {

namespace {

// The order is shared by three places: caption i stands in grid column i + 1, fillGrid writes its
// cells in this order, and Command2_Click reads them back by fixed column number (Code is 2,
// Amount 3, OPT_SELL 9). A caption moved here needs the other two moved with it.
const QStringList kHeadings = {"Exch",    "Code",     "Amount",  "Fut Turn", "Opt Turn",
                               "FUT_BUY", "FUT_SELL", "OPT_BUY", "OPT_SELL"};

}  // namespace

PLEDGE_TXN_COM::PLEDGE_TXN_COM(Session& session, ScreenRegistry* registry, QWidget* parent)
    : QDialog(parent), session_(session), registry_(registry) {
    setObjectName(QStringLiteral("PLEDGE_TXN_COM"));
    setWindowTitle(QStringLiteral("Clearing Charge Posting"));
    Combo1 = new QComboBox(this);
    // These texts are also keys: showdata_QUT and showPledge compare them literally, and
    // postingRequest passes the chosen one on as the type. Rewording one changes which computation
    // runs.
    Combo1->addItems({QStringLiteral("TXN"), QStringLiteral("PLEDGE"), QStringLiteral("P-RPLG")});
    Combo2 = new QComboBox(this);
    Text1 = ui::textBox(this, 10);
    Text2 = ui::textBox(this, 10);
    Text3 = ui::textBox(this, 10);
    Text4 = ui::textBox(this, 10);
    Text5 = ui::textBox(this, 10);
    Text6 = ui::textBox(this, 10);
    Text6->setReadOnly(true);
    UpperCaseBox(Text3);
    UpperCaseBox(Text4);
    Check2 = new QCheckBox(QStringLiteral("Delete Posting"), this);
    Grid1 = new grid::Grid(this);
    Command1 = ui::button(QStringLiteral("&Show(F8)"), this);
    // The ampersand in the caption gives the button an Alt shortcut, which this call replaces with
    // F8. Setting the caption again later would replace F8 in turn.
    Command1->setShortcut(Qt::Key_F8);
    Command2 = ui::button(QStringLiteral("UPDATE"), this);
    Command4 = ui::button(QStringLiteral("Posting"), this);
    Command5 = ui::button(QStringLiteral("&Exit(Esc)"), this);
    // A valid From date is copied to To whenever From loses the focus, so a To date typed earlier
    // is overwritten. An invalid one leaves To as it is.
    onLostFocus(Text1, [this] {
        CheckDateBox(Text1);
        if (readDateText(Text1->text()).isValid())
            Text2->setText(Text1->text());
    });
    onLostFocus(Text2, [this] { CheckDateBox(Text2); });
    onLostFocus(Text5, [this] { CheckDateBox(Text5); });
    connect(Command1, &QPushButton::clicked, this, [this] { ui::guard([this] { showdata_QUT(); }); });
    connect(Command2, &QPushButton::clicked, this, [this] { ui::guard([this] { Command2_Click(); }); });
    connect(Command4, &QPushButton::clicked, this, [this] { ui::guard([this] { Command4_Click(); }); });
    // Escape needs no wiring of its own, since QDialog answers that key with reject() too.
    connect(Command5, &QPushButton::clicked, this, &QDialog::reject);

    auto* bar = new QMenuBar(this);
    bar->addAction(QStringLiteral("Clearing Charges Entry"), this, [this] { mnucEntry_Click(); });

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Type"), Combo1);
    fields->addRow(QStringLiteral("Exchange"), Combo2);
    fields->addRow(QStringLiteral("From"), Text1);
    fields->addRow(QStringLiteral("To"), Text2);
    fields->addRow(QStringLiteral("Code"), Text3);
    fields->addRow(QStringLiteral("Control A/C"), Text4);
    fields->addRow(QStringLiteral("Posting Date"), Text5);
    fields->addRow(QStringLiteral("Working Days"), Text6);
    fields->addRow(QString(), Check2);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {Command1, Command2, Command4, Command5})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(bar);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    layout->addWidget(Grid1, 1);
    // Comes last because Form_Load writes to the combos, the date boxes and the grid created
    // above.
    ui::guard([this] { Form_Load(); });
}

void PLEDGE_TXN_COM::Form_Load() {
    FillExchangeCombo(session_, Combo2);
    // setCurrentText on a list that can't be edited changes nothing when the text is absent, so
    // NSE is added first where the exchange list lacks it.
    if (Combo2->findText(QStringLiteral("NSE")) < 0)
        Combo2->addItem(QStringLiteral("NSE"));
    Combo2->setCurrentText(QStringLiteral("NSE"));
    // The day comes from the server, not from the clock of this workstation.
    const QString today = GetServerDate(session_).toString(QStringLiteral("dd-MM-yyyy"));
    for (QLineEdit* box : {Text1, Text2, Text5})
        box->setText(today);
    Grid1->setCols(int(kHeadings.size()) + 1);  // after the row headings
    for (int c = 0; c < kHeadings.size(); ++c)
        Grid1->setText(0, c + 1, kHeadings[c]);
    // The work table is the session's: a new opening starts with none.
    clearing::prepareChargeWork(session_);
}

clearing::ChargeRequest PLEDGE_TXN_COM::chargeRequest() const {
    // The values are matched to the members by position. From and To are both dates, so swapping
    // them would still compile.
    return {readDateText(Text1->text()), readDateText(Text2->text()), Combo2->currentText(), Text3->text().trimmed()};
}

clearing::ChargePostingRequest PLEDGE_TXN_COM::postingRequest() const {
    clearing::ChargePostingRequest r;
    r.type = Combo1->currentText();
    r.charge = chargeRequest();
    r.postingDateText = Text5->text();
    r.postingDate = readDateText(Text5->text());
    r.controlAccount = Text4->text().trimmed();
    r.deleteOnly = Check2->isChecked();
    // Empty until a Show has completed in this window; after that it holds the work of the latest
    // completed one.
    r.lastShow = lastShow_;
    r.batchMode = session_.vars.batchMode;
    return r;
}

void PLEDGE_TXN_COM::fillGrid(const QList<clearing::ChargeGridRow>& rows) {
    QList<QStringList> cells;
    for (const clearing::ChargeGridRow& r : rows) {
        // The exchange cell is taken from the combo, not from the row, and UPDATE doesn't read it
        // back.
        QStringList row{Combo2->currentText(), r.client};
        // Must keep the order of the captions from Amount to OPT_SELL, as the cells are placed by
        // position alone.
        for (const double v : {r.charge, r.futTurn, r.optTurn, r.futBuy, r.futSell, r.optBuy, r.optSell})
            row << format::plainForm(v);
        cells << row;
    }
    // Cutting the grid to its heading row drops the former result before the new rows are
    // appended. Two blank rows then follow: 3 clients give 1 + 3 + 2 = 6 rows.
    Grid1->setRows(1);
    Grid1->appendRows(cells);
    Grid1->setRows(Grid1->rows() + 2);
}

// Both Show paths end here when clients lack charges: the message first, then the list of their
// codes. The grid isn't refilled, so it still shows what it held before.
void PLEDGE_TXN_COM::chargesNotDefined(const QStringList& codes) {
    ui::dialogs().message({QStringLiteral("Validate"), QStringLiteral("Charges is not Defined"), ui::Icon::Information},
                          this);
    masters::GSTStatecode list(this);
    for (const QString& code : codes)
        list.addRow(code);
    ui::runModal(list);
}

void PLEDGE_TXN_COM::showdata_QUT() {
    // TXN is computed here; the other types go to showPledge, which leaves Working Days untouched.
    if (Combo1->currentText() != QLatin1String("TXN")) {
        showPledge();
        return;
    }
    ui::BusyPointer busy;
    const clearing::ClearingShow show = clearing::showClearingCharges(session_, chargeRequest());
    // The pointer is given back before a dialog can open, so the user doesn't answer a message
    // under a busy pointer.
    busy.release();
    switch (show.outcome) {
    // Returns before Working Days is written, so that box, the grid and lastShow_ keep their
    // earlier contents.
    case clearing::ClearingShow::Outcome::NoWorkingDays:
        ui::dialogs().message(
            {QStringLiteral("Alert"), QStringLiteral("Working Days is Zero Check Date Range"), ui::Icon::Information},
            this);
        return;
    case clearing::ClearingShow::Outcome::ChargesNotDefined:
        Text6->setText(QString::number(show.workingDays));
        chargesNotDefined(show.undefined);
        return;
    case clearing::ClearingShow::Outcome::Done:
        break;
    }
    Text6->setText(QString::number(show.workingDays));
    fillGrid(show.rows);
    // Set only once the grid is filled; the early returns above keep the record of the last
    // completed Show.
    lastShow_ = show.work;
}

void PLEDGE_TXN_COM::showPledge() {
    const clearing::PledgeSettings settings = clearing::PledgeSettings::read(session_.applicationFolder);
    ui::BusyPointer busy;
    // TXN never gets this far, so whatever isn't PLEDGE is P-RPLG. A further type added to the
    // combo would be computed as a repledge unless it gets a branch here.
    const clearing::PledgeShow show = Combo1->currentText() == QLatin1String("PLEDGE")
                                          ? clearing::showPledgeCharges(session_, chargeRequest(), settings)
                                          : clearing::showRepledgeCharges(session_, chargeRequest(), settings);
    busy.release();
    if (show.outcome == clearing::PledgeShow::Outcome::ChargesNotDefined) {
        chargesNotDefined(show.undefined);
        return;
    }
    fillGrid(show.rows);
    lastShow_ = show.work;
}

void PLEDGE_TXN_COM::Command2_Click() {
    QList<clearing::ChargeGridRow> rows;
    for (int r = 1; r < Grid1->rows(); ++r) {
        // A row without a code is passed over, which takes care of the two blank rows fillGrid
        // leaves at the end.
        if (Grid1->text(r, 2).trimmed().isEmpty())
            continue;
        // Columns 2 to 9 go in by position: the code, the charge, the two turnovers, then futures
        // buy and sell and options buy and sell.
        rows.append({Grid1->text(r, 2).trimmed(), Grid1->number(r, 3), Grid1->number(r, 4), Grid1->number(r, 5),
                     Grid1->number(r, 6), Grid1->number(r, 7), Grid1->number(r, 8), Grid1->number(r, 9)});
    }
    // Receives every row that has a code, whether or not it was edited.
    clearing::updateChargeWork(session_, rows);
    ui::dialogs().message({QStringLiteral("Message"), QStringLiteral("Update Successfully"), ui::Icon::Information},
                          this);
}

void PLEDGE_TXN_COM::Command4_Click() {
    ui::BusyPointer busy;
    // The fields are read at this click, not at Show, so a posting date, control account or delete
    // tick changed in between counts.
    const RunResult result = clearing::postCharges(session_, postingRequest());
    busy.release();
    // An empty message text means there is nothing to tell, and no dialog opens.
    if (!result.message.text.isEmpty())
        ui::dialogs().message(result.message, this);
}

void PLEDGE_TXN_COM::mnucEntry_Click() {
    // The slab master stands under "&Utilities": a user shut out of it
    // there is shut out here too.
    if (registry_)
        registry_->open(QStringLiteral("FrmClearingChargesEntry"));
}

}  // namespace velto::billing
