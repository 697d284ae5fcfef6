/*
 * Numbers the custodial contract lines of a day and then views, prints or exports their notes; it
 * can also list the lines in a grid and write one client's charges to a file. The boxes hold the
 * selection, and day() reads them again whenever an action needs it. The three note actions run
 * checkInput, then numberDay, then build the report, and stop at the first step that fails. The
 * grid listing and the charges file do no numbering. Leaving the date box or changing the exchange
 * refreshes the serial shown in Text3.
 */
#include "Contfo_Cust.h"

#include "common/DateText.h"
#include "common/Lookups.h"
#include "common/Rounding.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/FrmMG13.h"
#include "common/screens/ScreenKit.h"
#include "common/screens/clienthelp.h"
#include "contracts/custodian/CustodianChargesExport.h"
#include "contracts/custodian/CustodianNumbering.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/format/Format.h"
#include "platform/grids/Grid.h"
#include "platform/reports/ReportSite.h"

#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace velto::contracts {

namespace {

// The order must match the cells list in Command6_Click, which is written by position. Heading 0
// goes to grid column 1, as column 0 stays without a heading.
const QStringList kGridHeadings{
    QStringLiteral("Code"),        QStringLiteral("Name"),         QStringLiteral("Symbol"),
    QStringLiteral("Expiry Date"), QStringLiteral("Strike Price"), QStringLiteral("Option Type"),
    QStringLiteral("Qty"),         QStringLiteral("Mkt Rate"),     QStringLiteral("Value"),
    QStringLiteral("Brok"),        QStringLiteral("Trxn. Chrg"),   QStringLiteral("SEBI"),
    QStringLiteral("Stamp")};

// An empty text means there is nothing to tell, so no box opens.
void showMessage(const ui::Message& m, QWidget* parent) {
    if (!m.text.isEmpty())
        ui::messageBox(m.title, m.text, m.icon, m.buttons, parent);
}

QString twoDecimals(const QVariant& value) {
    return value.isNull() ? QString() : QString::number(value.toDouble(), 'f', 2);
}

}  // namespace

Contfo_Cust::Contfo_Cust(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("Contfo_Cust"));
    setWindowTitle(QStringLiteral("Custodian Contract Note Printing"));
    Combo1 = new QComboBox(this);
    Text2 = ui::textBox(this, 10);
    Text1 = ui::textBox(this, 10);
    Text3 = ui::textBox(this, 10);
    Text4 = ui::textBox(this);
    for (QLineEdit* box : {Text2, Text1, Text3})
        box->setMaxLength(10);
    // The next serial is the register's own; a typed one would repeat numbers.
    Text3->setReadOnly(true);
    Grid1 = new grid::Grid(this);
    Grid1->setCols(int(kGridHeadings.size()) + 1);
    for (int c = 0; c < kGridHeadings.size(); ++c)
        Grid1->setText(0, c + 1, kGridHeadings[c]);
    // Row 0 holds the headings, which leaves ten empty rows below them.
    Grid1->setRows(11);
    Command1 = ui::button(QStringLiteral("F3"), this);
    Command6 = ui::button(QStringLiteral("Show(F8)"), this);
    Command5 = ui::button(QStringLiteral("Exit(Esc)"), this);
    Command2 = ui::button(QStringLiteral("View(F11)"), this);
    Command3 = ui::button(QStringLiteral("Dos Print(F12)"), this);
    Command4 = ui::button(QStringLiteral("Export(F7)"), this);
    Command7 = ui::button(QStringLiteral("Export"), this);
    connect(Command1, &QPushButton::clicked, this, &Contfo_Cust::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Contfo_Cust::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Contfo_Cust::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Contfo_Cust::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &QDialog::reject);
    connect(Command6, &QPushButton::clicked, this, &Contfo_Cust::Command6_Click);
    connect(Command7, &QPushButton::clicked, this, &Contfo_Cust::Command7_Click);
    // The shortcuts click the buttons, so key and mouse run the same handler. The button pointer
    // is copied into each lambda because the loop variable is gone by the time the key is pressed.
    for (const auto& [key, button] : {std::pair{Qt::Key_F3, Command1}, std::pair{Qt::Key_F7, Command4},
                                      std::pair{Qt::Key_F11, Command2}, std::pair{Qt::Key_F12, Command3}})
        new QShortcut(key, this, [b = button] { b->click(); });
    onGotFocus(Text2, [this] { SelectAllText(Text2); });
    onGotFocus(Text1, [this] { SelectAllText(Text1); });
    onLostFocus(Text2, [this] { Text2_LostFocus(); });
    onLostFocus(Text1, [this] { Text1_LostFocus(); });
    for (QLineEdit* box : {Text2, Text1})
        UpperCaseBox(box);
    for (QWidget* field : std::initializer_list<QWidget*>{Combo1, Text2, Text1, Text3, Text4})
        EnterMovesOn(field);
    // Connected before the list is filled, which is why the fill below has to block the combo's
    // signals.
    connect(Combo1, &QComboBox::currentTextChanged, this, [this] { refillContno(); });

    auto* top = new QFormLayout;
    top->addRow(QStringLiteral("Exchange"), ui::inRow({Combo1, Command6, Command5}));
    top->addRow(QStringLiteral("Trade Date"), Text2);
    top->addRow(QStringLiteral("Client"), ui::inRow({Text1, Command1}));
    auto* bottom = new QFormLayout;
    bottom->addRow(QStringLiteral("Contno"), ui::inRow({Text3, Command2, Command3, Command4}));
    bottom->addRow(QStringLiteral("File Name :"), ui::inRow({Text4, Command7}));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(Grid1, 1);
    layout->addLayout(bottom);
    // Tabbing begins at the trade date and reaches the exchange late, although the exchange stands
    // first on the screen.
    setTabOrder(Text2, Text1);
    setTabOrder(Text1, Command1);
    setTabOrder(Command1, Command2);
    setTabOrder(Command2, Command3);
    setTabOrder(Command3, Command4);
    setTabOrder(Command4, Command5);
    setTabOrder(Command5, Grid1);
    setTabOrder(Grid1, Command6);
    setTabOrder(Command6, Combo1);
    setTabOrder(Combo1, Text3);
    setTabOrder(Text3, Text4);
    setTabOrder(Text4, Command7);
    // Keeps Exit from being picked as the dialog's default button, which Enter would press.
    Command5->setAutoDefault(false);

    ui::guard([&] {
        Text2->setText(GetServerDate(session_).toString(QStringLiteral("dd-MM-yyyy")));
        // Without this, filling the list and selecting the exchange would look up the next serial
        // at each change; the single refillContno after the block does it once, when both date and
        // exchange are set.
        const QSignalBlocker quiet(Combo1);
        FillExchangeCombo(session_, Combo1);
        Combo1->setCurrentText(session_.currentExchange);
    });
    refillContno();
    refillFileName();
    Text2->setFocus();
}

custodian::CustodianDay Contfo_Cust::day() const {
    // A date that cannot be read comes back as an invalid QDate, not as an error, so callers have
    // to test it or check the box first.
    return {Combo1->currentText().trimmed(), readDateText(Text2->text()), Text1->text().trimmed()};
}

void Contfo_Cust::refillContno() {
    ui::guard([&] {
        const custodian::CustodianDay d = day();
        // The serial depends on exchange and day, not on the client. Without a valid date or a
        // next serial the box is cleared, so no number from an earlier selection remains.
        const auto next =
            d.day.isValid() ? custodian::CustodianNumbering(session_).nextSerial(d.exchange, d.day) : std::nullopt;
        Text3->setText(next ? QString::number(*next) : QString());
    });
}

void Contfo_Cust::refillFileName() {
    const QDate d = readDateText(Text2->text());
    // The name is exchange, date and ".csv" in the application folder: exchange ABC on 5 March
    // 2024 gives ABC05032024.csv. A date that cannot be read goes in as typed. The whole box is
    // rebuilt, so a name entered by hand is replaced at the next refill.
    Text4->setText(QDir::toNativeSeparators(
        QDir(session_.applicationFolder)
            .filePath(Combo1->currentText().trimmed() +
                      (d.isValid() ? d.toString(QStringLiteral("ddMMyyyy")) : Text2->text().trimmed()) +
                      QStringLiteral(".csv"))));
}

void Contfo_Cust::Text2_LostFocus() {
    refillFileName();
    // A blank date may be left without a message; the actions that need one ask for it later.
    if (Text2->text().trimmed().isEmpty())
        return;
    // The check works on a copy, so the box takes the resulting text only when the date is
    // accepted.
    QString text = Text2->text();
    if (!CheckDateText(session_, text)) {
        ui::inform(QStringLiteral("Validate"), QStringLiteral("Invalid Date"), this);
        Text2->setFocus();
        return;
    }
    Text2->setText(text);
    // Has to come after the box is set, because day() reads the date from it.
    refillContno();
}

void Contfo_Cust::Text1_LostFocus() {
    const QString code = Text1->text().trimmed();
    // Blank is accepted here because viewing and numbering then cover all clients.
    if (code.isEmpty())
        return;
    bool exists = false;
    ui::guard([&] { exists = PartyExists(session_, code); });
    if (exists) {
        refillFileName();
        return;
    }
    ui::inform(QStringLiteral("Validate"), QStringLiteral("Invalid Client"), this);
    Text1->setFocus();
}

void Contfo_Cust::Command1_Click() {
    clienthelp lookup(session_, this);
    ui::runModal(lookup);
    if (!lookup.v_client.isEmpty())
        Text1->setText(lookup.v_client);
}

// Reports one problem at a time, date before client, and puts the cursor in the box concerned.
// Viewing passes false and may run for all clients; dos print and the note export pass true.
bool Contfo_Cust::checkInput(bool needsClient) {
    if (!readDateText(Text2->text()).isValid()) {
        ui::inform(QStringLiteral("Validate"), QStringLiteral("Trade Date is Missing!"), this);
        Text2->setFocus();
        return false;
    }
    if (needsClient && Text1->text().trimmed().isEmpty()) {
        ui::inform(QStringLiteral("Validate"), QStringLiteral("Client Code is missing"), this);
        Text1->setFocus();
        return false;
    }
    return true;
}

bool Contfo_Cust::numberDay() {
    custodian::CustodianNumberingResult numbered;
    {
        // The inner block ends the busy pointer before any message box opens.
        ui::BusyPointer busy;
        numbered = custodian::CustodianNumbering(session_).run(day());
    }
    // Runs after a failed numbering as well, so Text3 shows the register's next serial whatever
    // the outcome.
    refillContno();
    showMessage(numbered.message, this);
    return !numbered.failed();
}

void Contfo_Cust::Command2_Click() {
    if (!checkInput(false) || !numberDay())
        return;
    ui::guard([&] {
        viewReportModal(custodian::noteReport(session_, day()), QStringLiteral("Custodian Charges Report(F&O) "), this);
    });
}

void Contfo_Cust::Command3_Click() {
    if (!checkInput(true) || !numberDay())
        return;
    ui::guard([&] {
        report::printThroughBatch(*custodian::noteReport(session_, day()), custodian::kNotePageFile,
                                  QStringLiteral("printcont.bat"));
    });
}

void Contfo_Cust::Command4_Click() {
    if (!checkInput(true) || !numberDay())
        return;
    QString written;
    // Success is announced only if the guarded block completed and exportText returned a file
    // name; an empty name ends the click silently.
    if (ui::guard([&] {
            written = report::exportText(*custodian::noteReport(session_, day()), custodian::kNotePageFile,
                                         windowTitle(), day().day, this);
        }) &&
        !written.isEmpty())
        ui::inform(QStringLiteral("Message"), QStringLiteral("Custodian Charges Report Exported Successfully"), this);
}

void Contfo_Cust::Command6_Click() {
    ui::guard([&] {
        db::Query q = custodian::noteReportQuery(session_, day()).open(session_.db());
        // Shrinking to the heading row first drops the lines of the previous listing; the second
        // call restores the ten empty rows.
        Grid1->setRows(1);
        Grid1->setRows(11);
        int row = 1;
        while (q.next()) {
            // Grows the grid one row early so that an empty row stays below the last line. With 11
            // rows, the tenth line finds row 10 to be the last, the grid becomes 12 rows, and row
            // 11 stays blank.
            if (row == Grid1->rows() - 1)
                Grid1->setRows(Grid1->rows() + 1);
            // Net quantity, negative when more was sold than bought: 50 bought and 75 sold give
            // -25, and at a rate of 10.5 the value is -262.5.
            const double qty = q.number(QStringLiteral("BUYQTY")) - q.number(QStringLiteral("SALEQTY"));
            const QVariant rate = q.value(QStringLiteral("MKTRATE"));
            const QStringList cells{
                q.text(QStringLiteral("CLIENTCODE")), q.text(QStringLiteral("PAR_NAME")),
                q.text(QStringLiteral("SYMBOL")),
                q.date(QStringLiteral("EXPIRYDATE")).toString(QStringLiteral("dd-MM-yyyy")),
                format::plainForm(q.number(QStringLiteral("STRIKEPRICE"))), q.text(QStringLiteral("OPTIONTYPE")),
                format::plainForm(qty),
                // A line the custodial posting has not charged has no rate yet.
                rate.isNull() ? QString() : format::plainForm(rate.toDouble()),
                rate.isNull() ? QString() : format::plainForm(roundDecimal(qty * rate.toDouble(), 2)),
                twoDecimals(q.value(QStringLiteral("BROK_STAX"))), twoDecimals(q.value(QStringLiteral("CUST_TRXN"))),
                twoDecimals(q.value(QStringLiteral("CUST_SEBI"))), twoDecimals(q.value(QStringLiteral("CUST_STAMP")))};
            for (int c = 0; c < cells.size(); ++c)
                Grid1->setText(row, c + 1, cells[c]);
            ++row;
        }
    });
}

void Contfo_Cust::Command7_Click() {
    // Taken once, so the file and the message about missing charges speak of the same selection.
    const custodian::CustodianDay d = day();
    if (Text2->text().trimmed().isEmpty()) {
        ui::messageBox(ui::applicationTitle(), QStringLiteral(" Please Enter Trade Date   "), ui::Icon::None,
                       ui::Buttons::Ok, this);
        return;
    }
    if (d.client.isEmpty()) {
        ui::messageBox(ui::applicationTitle(), QStringLiteral("Please Enter Client Code "), ui::Icon::None,
                       ui::Buttons::Ok, this);
        return;
    }
    qint64 lines = 0;
    // The return inside the lambda leaves only the lambda, so this flag tells the outer method
    // that no file was settled on and that it must end without a message.
    bool asked = true;
    if (!ui::guard([&] {
            // The day's file is replaced only when the user says so.
            const std::optional<QString> file = report::typedExportFile(Text4->text(), QStringLiteral(".csv"), this);
            if (!file) {
                asked = false;
                return;
            }
            lines = custodian::writeChargesFile(session_, d, *file);
        }) ||
        !asked)
        return;
    // Zero lines means there were no charges to write, which gets its own message in place of the
    // success one.
    if (lines == 0) {
        showMessage(custodian::noCharges(d), this);
        return;
    }
    ui::messageBox(ui::applicationTitle(), QStringLiteral(" File Successfully Exported "), ui::Icon::None,
                   ui::Buttons::Ok, this);
}

}  // namespace velto::contracts
