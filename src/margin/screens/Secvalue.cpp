/*
 * Gathers a date window, client range, exchange and settlement numbers into a request, builds a
 * report from it, and shows, exports or prints the result. The three output commands go through
 * built(), which calls showstockval and leaves either a fully read report in report_ or none, with
 * the error already shown. Each command builds afresh, so it reflects the boxes at that moment.
 * The closing-rate date drives the two settlement boxes through findSettlements, at opening and
 * whenever its box loses focus.
 */
#include "Secvalue.h"

#include "common/DateText.h"
#include "common/ErrorReporter.h"
#include "common/Lookups.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/FrmMG13.h"
#include "common/screens/ScreenKit.h"
#include "common/screens/clienthelp.h"
#include "margin/MarginDay.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/reports/ReportSite.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace velto::margin {

namespace {

// The one date form this window writes to its boxes. An invalid date gives empty text.
QString shownDate(const QDate& day) { return day.toString(QStringLiteral("dd-MM-yyyy")); }

}  // namespace

Secvalue::Secvalue(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("Secvalue"));
    setWindowTitle(QStringLiteral("Stock Valuation Report"));
    optRange = new QRadioButton(QStringLiteral("Date Range"), this);
    optAsOn = new QRadioButton(QStringLiteral("As On"), this);
    lblFromDate = new QLabel(QStringLiteral("Date From"), this);
    txtFromDate = ui::textBox(this, 10);
    txtToDate = ui::textBox(this, 10);
    cboExchange = new QComboBox(this);
    txtClosDate = ui::textBox(this, 10);
    txtFromClient = ui::textBox(this, 10);
    txtToClient = ui::textBox(this, 10);
    for (QLineEdit* box : {txtFromClient, txtToClient})
        UpperCaseBox(box);
    CmdClientHelp = ui::button(QStringLiteral("F3"), this);
    CmdClientHelp->setToolTip(QStringLiteral("Client Help"));
    optClientScrip = new QRadioButton(QStringLiteral("Client/Scrip "), this);
    optScripSummary = new QRadioButton(QStringLiteral("Scrip Summarized"), this);
    // Two choices side by side on one window: each pair apart.
    for (const auto& [first, second] : {std::pair{optRange, optAsOn}, std::pair{optClientScrip, optScripSummary}}) {
        // Radio buttons under one parent all exclude one another, so without the groups choosing
        // "Scrip Summarized" would uncheck "As On".
        auto* pair = new QButtonGroup(this);
        pair->addButton(first);
        pair->addButton(second);
    }
    chkCapital = new QCheckBox(QStringLiteral("Include Capital Sec val"), this);
    txtNseSettlement = ui::textBox(this, 10);
    txtBseSettlement = ui::textBox(this, 10);
    CmdView = ui::button(QStringLiteral("View(F11)"), this);
    CmdDosPrint = ui::button(QStringLiteral("Dos Print(F12)"), this);
    CmdExport = ui::button(QStringLiteral("Export(F7)"), this);
    CmdExit = ui::button(QStringLiteral("Exit(Esc)"), this);

    for (QLineEdit* box : {txtFromDate, txtToDate, txtClosDate}) {
        onGotFocus(box, [box] { SelectAllText(box); });
        onLostFocus(box, [box] { CheckDateBox(box); });
    }
    // This box gets a second lost-focus handler besides the date check, because the settlement
    // numbers follow from its date.
    onLostFocus(txtClosDate, [this] { ui::guard([this] { findSettlements(); }); });
    // Watching one button of the pair is enough: the group unchecks "As On" when "Date Range" is
    // chosen, so this fires in both directions.
    connect(optAsOn, &QRadioButton::toggled, this, &Secvalue::dateWindowChosen);
    connect(CmdClientHelp, &QPushButton::clicked, this, &Secvalue::ClientHelp_Click);
    connect(CmdView, &QPushButton::clicked, this, &Secvalue::View_Click);
    connect(CmdDosPrint, &QPushButton::clicked, this, &Secvalue::DosPrint_Click);
    connect(CmdExport, &QPushButton::clicked, this, &Secvalue::Export_Click);
    connect(CmdExit, &QPushButton::clicked, this, &QDialog::close);

    auto* fields = new QFormLayout;
    fields->addRow(ui::inRow({optRange, optAsOn}));
    fields->addRow(lblFromDate, ui::inRow({txtFromDate, txtToDate}));
    fields->addRow(QStringLiteral("Exch"), cboExchange);
    fields->addRow(QStringLiteral("Clos Rate Date"), txtClosDate);
    fields->addRow(QStringLiteral("Client"), ui::inRow({txtFromClient, CmdClientHelp, txtToClient}));
    fields->addRow(ui::inRow({optClientScrip, optScripSummary}));
    fields->addRow(chkCapital);
    fields->addRow(QStringLiteral("NSE SettNo"), txtNseSettlement);
    fields->addRow(QStringLiteral("BSE SettNo"), txtBseSettlement);
    auto* bar = new QMenuBar(this);
    QMenu* options = bar->addMenu(QStringLiteral("&Options"));
    options->addAction(QStringLiteral("Client Help"), this, &Secvalue::ClientHelp_Click)->setShortcut(Qt::Key_F3);
    options->addAction(QStringLiteral("View"), this, &Secvalue::View_Click)->setShortcut(Qt::Key_F11);
    options->addAction(QStringLiteral("Dos Print"), this, &Secvalue::DosPrint_Click)->setShortcut(Qt::Key_F12);
    options->addAction(QStringLiteral("Export"), this, &Secvalue::Export_Click)->setShortcut(Qt::Key_F7);
    options->addAction(QStringLiteral("Exit"), this, &QDialog::close);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(bar);
    layout->addLayout(fields);
    layout->addLayout(ui::inRow({CmdView, CmdDosPrint, CmdExport, CmdExit}));
    resize(520, 360);

    // "As On" was not checked before, so its toggled signal stays silent here and dateWindowChosen
    // does not run; the two dates are therefore set by hand below.
    optRange->setChecked(true);
    optClientScrip->setChecked(true);
    txtFromDate->setText(shownDate(session_.vars.finYrFrom));
    txtToDate->setText(shownDate(session_.vars.finYrTo));
    ui::guard([this] {
        FillExchangeCombo(session_, cboExchange);
        cboExchange->addItem(QStringLiteral(" "));
        // The blank entry was added last, so its index is the count less one: with three exchanges
        // at 0 to 2, it is 3. Adding at the end does not move the current index by itself.
        cboExchange->setCurrentIndex(cboExchange->count() - 1);
        txtClosDate->setText(shownDate(GetServerDate(session_)));
        // Setting the text of the date box does not fire its lost-focus handler, so the first
        // lookup is called directly.
        findSettlements();
    });
}

// Switches between one date and two. "As On" uses the from box as its single date, starting at the
// financial year's end, while a range starts as the whole year. Each switch overwrites dates typed
// earlier.
void Secvalue::dateWindowChosen() {
    const bool asOn = optAsOn->isChecked();
    // Hiding the box keeps its text, so request() still carries a to-date with "As On"; the asOn
    // flag tells which dates count.
    txtToDate->setVisible(!asOn);
    lblFromDate->setText(asOn ? QStringLiteral("As On Date") : QStringLiteral("Date From"));
    txtFromDate->setText(shownDate(asOn ? session_.vars.finYrTo : session_.vars.finYrFrom));
    if (!asOn)
        txtToDate->setText(shownDate(session_.vars.finYrTo));
}

void Secvalue::findSettlements() {
    const QString text = txtClosDate->text().trimmed();
    const QDate day = readDateText(text);
    // A box that holds no date is the date check's to say; an empty one finds none.
    if (!text.isEmpty() && !day.isValid())
        return;
    // Three cases remain: a valid day is looked up; an empty box gives default settlements when
    // there is an NSE sibling; without that sibling it gives nothing. The default is wrapped in an
    // optional so that both arms of the inner choice have one type.
    const std::optional<MarginSettlements> found =
        day.isValid()
            ? settlementsBefore(session_, day)
            : (session_.siblings.of(QStringLiteral("NSE")) ? std::optional(MarginSettlements{}) : std::nullopt);
    // Nothing found leaves the two boxes as they are, including numbers typed by hand.
    if (!found)
        return;
    txtNseSettlement->setText(found->nse);
    txtBseSettlement->setText(found->bse);
}

// Copies the window as it stands. The dates travel as text and are not checked here; the
// "Client/Scrip " layout is the fallback when the summary is not chosen.
StockValuationRequest Secvalue::request() const {
    StockValuationRequest r;
    r.asOn = optAsOn->isChecked();
    r.fromDate = txtFromDate->text();
    r.toDate = txtToDate->text();
    r.closingRateDate = txtClosDate->text();
    r.exchange = cboExchange->currentText();
    r.fromClient = txtFromClient->text();
    r.toClient = txtToClient->text();
    r.layout = optScripSummary->isChecked() ? StockValueLayout::ScripSummary : StockValueLayout::ClientScrip;
    r.includeCapitalSecurities = chkCapital->isChecked();
    r.nseSettlement = txtNseSettlement->text();
    r.bseSettlement = txtBseSettlement->text();
    r.compPrefix = session_.vars.compPrefix;
    return r;
}

// Keeps failures out of the callers: on an exception it tells the user and returns false, so a
// caller just stops. Callers may use report_ only after true.
bool Secvalue::built() {
    try {
        showstockval();
        return true;
    } catch (const std::exception& error) {
        // report_ may hold a report whose lines failed to read, since it is assigned before they
        // are, or the one from an earlier command. Neither may be left to be shown as this one's
        // result.
        report_.reset();
        ui::dialogs().message({ui::applicationTitle(), errorDescription(error), ui::Icon::None, ui::Buttons::Ok}, this);
        return false;
    }
}

// Lets exceptions through, and built() turns them into a message.
void Secvalue::showstockval() {
    report_ = stockValuationReport(session_, request());
    // The lines are read now, so that a failing statement stops the command here.
    report_->pageCount();
}

// Empty text means that no file was written, either because the build failed or because the user
// cancelled. Export_Click relies on this to hold back its closing message.
QString Secvalue::stockval_export() {
    ui::BusyPointer wait;
    if (!built())
        return {};
    const StockValuationRequest r = request();
    // The day handed to the export is the last one covered: for a range the to-date, for "As On"
    // the from box, which then holds the only date.
    return report::exportText(*report_, report::TextExport{60, 12}, windowTitle(),
                              readDateText(r.asOn ? r.fromDate : r.toDate), this);
}

void Secvalue::View_Click() {
    ui::guard([this] {
        // Each end of the range is checked on its own and an empty end is accepted. The first
        // unknown code stops the command before the report is built, with the focus on the box to
        // correct.
        for (QLineEdit* box : {txtFromClient, txtToClient})
            if (!box->text().isEmpty() && !PartyExists(session_, box->text())) {
                ui::dialogs().message({QStringLiteral("Validate"), QStringLiteral("Invalid Client Code!"),
                                       ui::Icon::Information, ui::Buttons::Ok},
                                      this);
                box->setFocus();
                return;
            }
        if (built())
            viewReportModal(report_, QStringLiteral("Stock Value Report"), this);
    });
}

void Secvalue::Export_Click() {
    ui::guard([this] {
        // A failed build has already shown its own message and a cancel needs none, so only a
        // written file is announced.
        if (!stockval_export().isEmpty())
            ui::dialogs().message({QStringLiteral("Information"), QStringLiteral("Stock Valuation Report Exported"),
                                   ui::Icon::Information, ui::Buttons::Ok},
                                  this);
    });
}

void Secvalue::DosPrint_Click() {
    ui::guard([this] {
        // Covers both the build and the printing, and ends with the lambda on every way out.
        ui::BusyPointer wait;
        // The site's print command reads "report.txt"; older installations
        // handed it a file name the export never wrote.
        if (built())
            report::dosPrint(*report_, 12, 60);
    });
}

void Secvalue::ClientHelp_Click() {
    ui::guard([this] {
        clienthelp help(session_, this);
        help.exec();
        // Closing the help without a client keeps the range already typed.
        if (help.v_client.isEmpty())
            return;
        // Both ends get the same code, so a pick narrows the report to that one client; a wider
        // range is made by then changing one end.
        txtFromClient->setText(help.v_client);
        txtToClient->setText(help.v_client);
    });
}

}  // namespace velto::margin
