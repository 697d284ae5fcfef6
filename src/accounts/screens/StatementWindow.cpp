/*
 * Runs the statement windows that need one exchange and one date. The base class holds the boxes
 * and buttons; checkedReport() validates the date and calls the virtual prepare(), through which
 * BalSheet and ProfitLossAc each supply their own report. View, Dos Print and Export all start
 * from checkedReport(), so each builds the report anew from what the boxes hold at that moment.
 * The work of each command runs inside ui::guard.
 */
#include "StatementWindow.h"

#include "accounts/LedgerReports.h"
#include "common/DateText.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/FrmMG13.h"
#include "common/screens/ScreenKit.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/reports/ReportSite.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace velto::accounts {

StatementWindow::StatementWindow(Session& session, const QString& name, const QString& caption,
                                 const QString& viewerCaption, const QString& exitCaption, QWidget* parent)
    : QWidget(parent), session_(session), viewerCaption_(viewerCaption) {
    setObjectName(name);
    setWindowTitle(caption);
    Combo1 = new QComboBox(this);
    Text1 = ui::textBox(this, 10);
    Command1 = ui::button(QStringLiteral("View(F11)"), this);
    Command2 = ui::button(QStringLiteral("Dos Print(F12)"), this);
    Command3 = ui::button(QStringLiteral("Export(F7)"), this);
    Command4 = ui::button(exitCaption, this);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Exchange"), Combo1);
    form->addRow(QStringLiteral("Date as on"), Text1);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {Command1, Command2, Command3, Command4})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    connect(Command1, &QPushButton::clicked, this, &StatementWindow::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &StatementWindow::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &StatementWindow::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &QWidget::close);
    connect(new QShortcut(Qt::Key_F11, this), &QShortcut::activated, this, &StatementWindow::Command1_Click);
    connect(new QShortcut(Qt::Key_F12, this), &QShortcut::activated, this, &StatementWindow::Command2_Click);
    connect(new QShortcut(Qt::Key_F7, this), &QShortcut::activated, this, &StatementWindow::Command3_Click);
    onLostFocus(Text1, [this] { CheckDateBox(Text1); });
    ui::guard([&] {
        FillExchangeCombo(session_, Combo1);
        // The combo is not editable, so setting its text only selects an item that is already
        // there; it must follow the filling.
        Combo1->setCurrentText(session_.currentExchange);
    });
    // The date starts as the last day of the financial year.
    Text1->setText(session_.vars.finYrTo.toString(QStringLiteral("dd-MM-yyyy")));
}

// The viewer caption and the date in the box are passed on for the file choice. Command3_Click()
// calls this only after checkedReport() has accepted that date.
QString StatementWindow::exportFile() {
    return report::chooseExportFile(viewerCaption_, readDateText(Text1->text().trimmed()), QStringLiteral(".txt"),
                                    this);
}

// A null result tells the calling command to stop without a further message, since the user has
// already seen one here.
std::shared_ptr<report::Report> StatementWindow::checkedReport() {
    const QDate asOn = readDateText(Text1->text().trimmed());
    if (!asOn.isValid()) {
        ui::messageBox(QString(), QStringLiteral("Date is invalid or blank."), ui::Icon::None, ui::Buttons::Ok, this);
        return nullptr;
    }
    return prepare(Combo1->currentText(), asOn);
}

void StatementWindow::Command1_Click() {
    ui::guard([&] {
        if (auto r = checkedReport())
            viewReportModal(r, viewerCaption_, this);
    });
}

void StatementWindow::Command2_Click() {
    ui::guard([&] {
        // The pitch and page length come from kLedgerText, the same layout the text export uses.
        if (auto r = checkedReport())
            report::dosPrint(*r, kLedgerText.charactersPerInch, kLedgerText.linesPerPage);
    });
}

void StatementWindow::Command3_Click() {
    // A bad date or a cancelled file choice leaves the guarded block by a plain return, not by an
    // error, so success needs a flag of its own. It is set only after exportText() has returned.
    bool exported = false;
    ui::guard([&] {
        // The report is built before the file is asked for, so an invalid date never opens the
        // file choice.
        auto r = checkedReport();
        if (!r)
            return;
        const QString file = exportFile();
        if (file.isEmpty())
            return;
        r->exportText(file, kLedgerText);
        exported = true;
    });
    if (exported)
        ui::inform(QStringLiteral("Message"), QStringLiteral("Report Exported Successfully!"), this);
}

BalSheet::BalSheet(Session& session, QWidget* parent)
    : StatementWindow(session, QStringLiteral("BalSheet"), QStringLiteral("Balance Sheet"),
                      QStringLiteral("Balance Sheet"), QStringLiteral("Exit(Esc)"), parent) {}

std::shared_ptr<report::Report> BalSheet::prepare(const QString& exchange, const QDate& asOn) const {
    return balanceSheetReport(session_, exchange, asOn);
}

ProfitLossAc::ProfitLossAc(Session& session, QWidget* parent)
    : StatementWindow(session, QStringLiteral("ProfitLossAc"), QStringLiteral("Profit and Loss Account"),
                      QStringLiteral("Profit/Loss Statement"), QStringLiteral("&Exit"), parent) {
    // The base constructor has already filled the combo and chosen the session's exchange. "All"
    // must be added before it can be selected, and it then replaces that choice as the default.
    // prepare() passes the word on unchanged as the exchange.
    Combo1->addItem(QStringLiteral("All"));
    Combo1->setCurrentText(QStringLiteral("All"));
}

std::shared_ptr<report::Report> ProfitLossAc::prepare(const QString& exchange, const QDate& asOn) const {
    return profitLossReport(session_, exchange, asOn);
}

}  // namespace velto::accounts
