/*
 * Collects dates, branch, group, client and exchange and turns them into a day summary to view,
 * print, export or write as CSV. The View, Dos Print and Export buttons are wired by one shared
 * helper, which gets a callback that runs ShowSTTRep and returns report_, so the boxes are read at
 * the time of output. The CSV path leaves report_ alone and uses only the exchange and the From
 * date.
 */
#include "DaySummFrm.h"

#include "ReportBoxes.h"

#include "common/DateText.h"
#include "common/Lookups.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "common/screens/clienthelp.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/reports/Printing.h"
#include "platform/reports/ReportSite.h"
#include "reports/compliance/DaySummary.h"

#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto::reports {

using namespace compliance;

// layOut() must run first because it creates the boxes filled here. Both dates open on the
// server's date, so the range starts as a single day.
DaySummFrm::DaySummFrm(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("DaySummFrm"));
    setWindowTitle(QStringLiteral("Day Summary"));
    layOut();
    const QString today = GetServerDate(session_).toString(QStringLiteral("dd-MM-yyyy"));
    Text1->setText(today);
    Text4->setText(today);
    FillBranchCombo(session_, Combo1);
    Combo1->setCurrentText(QString());
    FillExchangeCombo(session_, Combo3);
    Combo3->addItem(QStringLiteral("All"));
    // Combo3 is not editable and accepts only a text from its list, so the current exchange is set
    // after the filling.
    Combo3->setCurrentText(session_.currentExchange);
}

void DaySummFrm::layOut() {
    Text1 = dateBox(this);
    UpperCaseBox(Text1);
    EnterMovesOn(Text1);
    Text4 = dateBox(this);
    Combo1 = new QComboBox(this);
    Combo2 = new QComboBox(this);
    // A combo box has a line edit only once it is editable, so setEditable must come before
    // UpperCaseBox; otherwise lineEdit() would be null.
    for (QComboBox* box : {Combo1, Combo2}) {
        box->setEditable(true);
        UpperCaseBox(box->lineEdit());
        EnterMovesOn(box);
    }
    Text2 = ui::textBox(this, 10);
    UpperCaseBox(Text2);
    EnterMovesOn(Text2);
    onLostFocus(Text2, [this] { Text2_Validate(); });
    Text3 = ui::textBox(this);
    Command5 = ui::button(QStringLiteral("F3"), this);
    Combo3 = new QComboBox(this);
    Command1 = ui::button(QStringLiteral("View(F11)"), this);
    Command2 = ui::button(QStringLiteral("Dos Print(F12)"), this);
    Command3 = ui::button(QStringLiteral("Export(F7)"), this);
    Command4 = ui::button(QStringLiteral("Exit(Esc)"), this);

    auto* menu = new QMenuBar(this);
    QMenu* items = menu->addMenu(QStringLiteral("&Options"));
    // The menu entries click the buttons instead of calling methods, so key and button share one
    // path, and a disabled button would disable its key too.
    items->addAction(QStringLiteral("Client Help"), QKeySequence(Qt::Key_F3), this, [this] { Command5->click(); });
    items->addAction(QStringLiteral("View"), QKeySequence(Qt::Key_F11), this, [this] { Command1->click(); });
    items->addAction(QStringLiteral("Dos Print"), QKeySequence(Qt::Key_F12), this, [this] { Command2->click(); });
    items->addAction(QStringLiteral("Export"), QKeySequence(Qt::Key_F7), this, [this] { Command3->click(); });
    items->addAction(QStringLiteral("Exit"), this, &QDialog::reject);
    // There is no button for the CSV file, so this entry calls the method itself and brings its
    // own guard.
    items->addAction(QStringLiteral("Csv Export"), this, [this] { ui::guard([this] { csvExport(); }); });

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("From  Date"),
                   ui::inRow({Text1, new QLabel(QStringLiteral("To  Date"), this), Text4}));
    fields->addRow(QStringLiteral("Branch"), ui::inRow({Combo1, new QLabel(QStringLiteral("Group"), this), Combo2}));
    fields->addRow(QStringLiteral("Client"), ui::inRow({Text2, Command5, Text3}));
    fields->addRow(QStringLiteral("Exchange"), Combo3);
    fields->addRow(ui::inRow({Command1, Command2, Command3, Command4}));
    auto* page = new QVBoxLayout(this);
    page->setMenuBar(menu);
    page->addLayout(fields);

    connect(Command5, &QPushButton::clicked, this, [this] { ui::guard([this] { Command5_Click(); }); });
    // The first callback makes the report anew on each call, so changed boxes count at once. The
    // second supplies the To date, the end of the range.
    connectReportButtons(
        this, Command1, Command2, Command3, QStringLiteral("Day Summary"),
        [this] {
            ShowSTTRep();
            return report_;
        },
        [this] { return readDateText(Text4->text()); }, kDaySummaryText);
    connect(Command4, &QPushButton::clicked, this, &QDialog::reject);
}

// A blank code passes without a lookup. The name put into Text3 is for display only, as the report
// takes the client from Text2.
bool DaySummFrm::Text2_Validate() {
    const QString code = Text2->text().trimmed();
    if (code.isEmpty())
        return true;
    if (!PartyExists(session_, code)) {
        ui::inform(QStringLiteral("Validate"), QStringLiteral("Invalid Client Code!"), this);
        Text2->setFocus();
        return false;
    }
    Text3->setText(GetPartyName(session_, code));
    return true;
}

void DaySummFrm::Command5_Click() {
    clienthelp lookup(session_, this);
    ui::runModal(lookup);
    Text2->setText(lookup.v_client);
    Text3->setText(lookup.v_clname);
}

void DaySummFrm::ShowSTTRep() {
    // Lives until the method ends, by return or by exception, and so spans the making of the
    // report.
    ui::BusyPointer busy;
    DaySummaryRequest r;
    r.exchange = Combo3->currentText();
    r.from = readDateText(Text1->text());
    r.to = readDateText(Text4->text());
    // Typed text is trimmed, so a box with only spaces counts as empty.
    r.branch = Combo1->currentText().trimmed();
    r.group = Combo2->currentText().trimmed();
    r.client = Text2->text().trimmed();
    report_ = daySummaryReport(session_, r, report::printerList());
}

void DaySummFrm::csvExport() {
    if (Text1->text().trimmed().isEmpty()) {
        ui::inform(QStringLiteral("Validate"), QStringLiteral("Trade Date is Missing"), this);
        Text1->setFocus();
        return;
    }
    // The file covers one day: with 01-04-2024 to 05-04-2024 in the boxes it holds 01-04-2024.
    const QDate day = readDateText(Text1->text());
    // Fetched before the file dialog, so the user is not asked for a name when there is nothing to
    // write.
    const QStringList lines = daySummaryCsvLines(session_, Combo3->currentText(), day);
    if (lines.isEmpty()) {
        ui::inform(QStringLiteral("Validate"), QStringLiteral("No Data Found to Export for This Date"), this);
        return;
    }
    // Older versions replaced "DaySumm.csv" of the application folder, the
    // last day's summary with it, without a word.
    const QString path = report::chooseExportFile(QStringLiteral("DaySumm"), day, QStringLiteral(".csv"), this);
    // An empty path means the dialog was cancelled; nothing is written and no success is reported.
    if (path.isEmpty())
        return;
    writeDaySummaryCsv(path, lines);
    ui::inform(QStringLiteral("Message"),
               QStringLiteral("Details Successfully Exported to : ") + QDir::toNativeSeparators(path), this);
}

}  // namespace velto::reports
