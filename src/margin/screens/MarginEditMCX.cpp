/*
 * Sets up the shared MarginEditScreen for MCX and adds what differs there: default ticks, the
 * penalty button and the mapping of tick boxes to requests. The constructor builds the controls,
 * lays them out, connects them and then loads the day. The request methods start from the shared
 * request and read the ticks at the time of the call.
 */
#include "MarginEditMCX.h"

#include "common/screens/ScreenKit.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace velto::margin {

MarginEditMCX::MarginEditMCX(Session& session, ScreenRegistry* registry, QWidget* parent)
    : MarginEditScreen(session, registry, QStringLiteral("MCX"), parent) {
    setObjectName(QStringLiteral("MarginEditMCX"));
    setWindowTitle(QStringLiteral("Margin Edit ( MCX )"));
    // The controls have to exist before they can be laid out and connected, and penalpos is used
    // right below.
    buildControls();
    buildLayout();
    connectShared();
    connect(penalpos, &QPushButton::clicked, this, &MarginEditMCX::penalpos_Click);
    // The penalty posting belongs to the penalty screens; greyed until attached.
    penalpos->setEnabled(isAttached(QStringLiteral("ShortPenal")));
    resize(1200, 760);
    ui::guard([this] { Form_Load(); });
}

// The day is loaded before the date box handler runs. The variant defaults come last and just add
// ticks; a variant that is off does not clear a box.
void MarginEditMCX::Form_Load() {
    loadDay(QStringLiteral("MCX"));
    // The day's upload file, settlements and price days, as leaving the date box gives them.
    Text1_LostFocus();
    if (variants.capitalBalanceByDefault)
        Check9->setChecked(true);
    if (variants.chequesAndOptionMtmByDefault) {
        Check24->setChecked(true);
        Check25->setChecked(true);
    }
}

void MarginEditMCX::penalpos_Click() { openByName(QStringLiteral("ShortPenal"), false); }

DepositRequest MarginEditMCX::depositRequest() const {
    DepositRequest r = sharedDepositRequest();
    // Option3 wins over Option5, and Credit is the remaining case, so it also applies when neither
    // is chosen.
    r.capitalSign = Option3->isChecked()   ? CapitalSign::Debit
                    : Option5->isChecked() ? CapitalSign::Both
                                           : CapitalSign::Credit;
    r.finBalance = Check3->isChecked();
    r.securityValue = Check5->isChecked();
    r.cashMarginBalance = Check6->isChecked();
    r.allExchanges = Check7->isChecked();
    r.capitalBalance = Check9->isChecked();
    r.commodityBalance = Check10->isChecked();
    r.mcxBalance = Check11->isChecked();
    r.capitalStock = Check12->isChecked();
    r.ignoreIlliquidCapital = Check13->isChecked();
    r.bseBalance = Check16->isChecked();
    r.bankReceipts = Check17->isChecked();
    r.ownAccountsAtMargin = Check18->isChecked();
    // The same tick also sets ignoreIlliquid in statementRequest(), so a change to Check19 affects
    // both deposits and statements.
    r.ignoreIlliquidCurrency = Check19->isChecked();
    r.dpPoa = Check20->isChecked();
    r.capitalFdr = Check21->isChecked();
    r.capitalMarginAccount = Check22->isChecked();
    r.capitalOptionSellValue = Check23->isChecked();
    r.unclearedCheques = Check24->isChecked();
    r.ignoreOptionMtm = Check25->isChecked();
    return r;
}

// Just these two ticks are added here; the rest of the statement request comes from the shared
// screen.
MarginStatementRequest MarginEditMCX::statementRequest() const {
    MarginStatementRequest r = sharedStatementRequest();
    r.newForm = Check15->isChecked();
    r.ignoreIlliquid = Check19->isChecked();
    return r;
}

// The folder is read from the session on each call, so a changed application folder takes effect
// at the next statement.
StatementFolders MarginEditMCX::statementFolders() const { return {session_.applicationFolder, false}; }

}  // namespace velto::margin
