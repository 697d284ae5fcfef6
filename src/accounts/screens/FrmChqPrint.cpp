/*
 * Lists the payments of a day, lets the user tick some, and prints the ticked ones or writes them
 * to a transfer file. Show fills rows_ and the grid in the same order, and ticked() relies on that
 * to turn grid rows back into payments, so the two must change together. Printing gathers the
 * boxes into a ChequePrintJob, makes sure there is something to print and something to print it
 * by, asks the user, prints, and only then marks the payments. Export proposes a name through
 * transferName, asks for the file, and tells either the refusal or the file written.
 */
#include "FrmChqPrint.h"

#include "accounts/cheques/BankTransferFile.h"
#include "common/DateText.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/FrmMG13.h"
#include "common/screens/ScreenKit.h"
#include "platform/grids/Grid.h"
#include "platform/reports/ReportSite.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace velto::accounts {

namespace {

// Grid column of the tick box, the only one the user can change. Its cell holds "1" when ticked;
// Show fills it with "0".
constexpr int kTick = 5;
constexpr report::TextExport kChequeText{.linesPerPage = 0, .charactersPerInch = 12};

// A message with an OK button under the application's title, without an icon unless one is given.
ui::Message plain(const QString& text, ui::Icon icon = ui::Icon::None) {
    return {ui::applicationTitle(), text, icon, ui::Buttons::Ok};
}

}  // namespace

FrmChqPrint::FrmChqPrint(Session& session, QWidget* parent) : QWidget(parent), session_(session) {
    setObjectName(QStringLiteral("FrmChqPrint"));
    setWindowTitle(QStringLiteral("Cheque Printing"));
    Combo2 = new QComboBox(this);
    Text2 = ui::textBox(this, 10);
    Text3 = ui::textBox(this, 10);
    Text1 = ui::textBox(this, 10);
    Text4 = ui::textBox(this, 10);
    Combo1 = new QComboBox(this);
    Combo1->setEditable(true);
    Label4 = new QLabel(this);
    Combo3 = new QComboBox(this);
    // The chosen text itself goes into the print job as the cheque type, so rewording an entry
    // changes what the layout search and the cheque text are given.
    Combo3->addItems({"HDFC", "ICICI", "AXIS", "IDBI", "BOI", "UTI"});
    Check1 = new QCheckBox(QStringLiteral("Print A/C no with Name"), this);
    Check3 = new QCheckBox(QStringLiteral("Print Bank Name"), this);
    Check2 = new QCheckBox(QStringLiteral("Windows Print"), this);
    auto* select = new QGroupBox(QStringLiteral("Select"), this);
    Option3 = new QRadioButton(QStringLiteral("Cheque"), select);
    Option4 = new QRadioButton(QStringLiteral("NEFT"), select);
    Option5 = new QRadioButton(QStringLiteral("RTGS"), select);
    Option3->setChecked(true);
    auto* kinds = new QHBoxLayout(select);
    for (QRadioButton* o : {Option3, Option4, Option5})
        kinds->addWidget(o);
    Text5 = ui::textBox(this, 50);
    Text6 = ui::textBox(this, 50);
    Text7 = ui::textBox(this, 10);
    Text8 = ui::textBox(this);
    neftBoxes_ = new QWidget(this);
    // Adding Text5 and Text6 to this layout makes neftBoxes_ their parent, so labels and boxes
    // show and hide as one.
    auto* neft = new QHBoxLayout(neftBoxes_);
    neft->addWidget(new QLabel(QStringLiteral("Remitter A/c No"), neftBoxes_));
    neft->addWidget(Text5);
    neft->addWidget(new QLabel(QStringLiteral("Cash Deposited (Non Customer)"), neftBoxes_));
    neft->addWidget(Text6);
    neftBoxes_->hide();
    Command1 = ui::button(QStringLiteral("&Show"), this);
    Command2 = ui::button(QStringLiteral("&Print"), this);
    Command4 = ui::button(QStringLiteral("Export NEFT/RTGS File"), this);
    // Stays off until a Show lists at least one payment.
    Command4->setEnabled(false);
    Command3 = ui::button(QStringLiteral("E&xit"), this);
    Grid1 = new grid::Grid(this);
    Grid1->setCols(12);
    Grid1->setRows(1);
    Grid1->setColWidth(0, 0);
    // Headings and widths both start at grid column 1, hence the col - 1 below: column 5 takes
    // headings[4], "Print", and widths[4], 50. Column 8 has an empty heading and no width, so it
    // is hidden, yet it still needs its place in both lists and in every row added.
    const QStringList headings{"Client Code", "Client Name",  "Amount",  "Cheque No", "Print", "Ac No", "Bank Name", "",
                               "IFSC Code",   "BANK ADDRESS", "EMAIL ID"};
    // A plain array without a bounds check: it must keep one width for each of the columns 1 to
    // 11.
    const int widths[] = {70, 210, 100, 70, 50, 100, 140, 0, 120, 70, 100};
    for (int col = 1; col <= 11; ++col) {
        Grid1->setText(0, col, headings[col - 1]);
        Grid1->setColWidth(col, widths[col - 1]);
        Grid1->setReadOnly(grid::Range::column(col), col != kTick);
    }
    Grid1->setColKind(kTick, grid::CellKind::CheckBox);

    connect(Command1, &QPushButton::clicked, this, &FrmChqPrint::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &FrmChqPrint::Command2_Click);
    connect(Command4, &QPushButton::clicked, this, &FrmChqPrint::Command4_Click);
    connect(Command3, &QPushButton::clicked, this, &QWidget::close);
    onLostFocus(Text2, [this] { CheckDateBox(Text2); });
    // Leaving the first number copies it over the last one, whatever that held, so a range is
    // entered by typing the last number afterwards.
    onLostFocus(Text1, [this] { Text4->setText(Text1->text()); });
    onLostFocus(Combo1, [this] {
        ui::guard([&] {
            if (Combo1->currentText().isEmpty()) {
                Label4->clear();
                return;
            }
            // Only the table name is put into the statement's text; the typed code is bound as a
            // parameter, so quotes in it do no harm to the statement.
            if (const auto row = session_.db().queryRow(QStringLiteral("SELECT PAR_NAME FROM %1 WHERE PAR_CODE = ?")
                                                            .arg(session_.table(tables::CUPARTYMST)),
                                                        {Combo1->currentText()}))
                Label4->setText(row->text(0));
        });
    });
    onLostFocus(Text7, [this] { transferName(QStringLiteral("AG43")); });
    // A radio button's clicked signal comes from the user's click and not from setChecked, so code
    // that selects NEFT itself has to repeat these steps, as Command4_Click does.
    connect(Option4, &QRadioButton::clicked, this, [this] {
        neftBoxes_->show();
        transferName(QStringLiteral("AG64"));
    });
    connect(Option5, &QRadioButton::clicked, this, [this] { transferName(QStringLiteral("AG64")); });
    connect(Option3, &QRadioButton::clicked, this, [this] { neftBoxes_->hide(); });

    auto* fields = new QGridLayout;
    const std::pair<const char*, QWidget*> boxes[] = {
        {"Exchange", Combo2},     {"Date", Text2},           {"Client Code", Text3},
        {"Chq. No. From", Text1}, {"Chq. No. To", Text4},    {"Bank Code", Combo1},
        {"Cheque Type", Combo3},  {"NEFT User Code", Text7}, {"NEFT/RTGS File", Text8}};
    int at = 0;
    // Three pairs of label and box fit on each grid row: at = 4, "Chq. No. To", goes to row 1 with
    // its label in column 2 and its box in column 3.
    for (const auto& [label, box] : boxes) {
        fields->addWidget(new QLabel(QString::fromLatin1(label), this), at / 3, (at % 3) * 2);
        fields->addWidget(box, at / 3, (at % 3) * 2 + 1);
        ++at;
    }
    auto* checks = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{Label4, Check1, Check3, Check2, select})
        checks->addWidget(w);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {Command1, Command2, Command4, Command3})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(checks);
    layout->addWidget(neftBoxes_);
    layout->addWidget(Grid1, 1);
    layout->addLayout(buttons);
    resize(1100, 620);

    ui::guard([&] {
        FillExchangeCombo(session_, Combo2);
        // The exchange has to be selected before the query below, which lists the bank codes used
        // under it. A voucher without a code shows up as "-".
        Combo2->setCurrentText(session_.currentExchange);
        auto q = session_.db().query(QStringLiteral("SELECT DISTINCT COALESCE(BANKCASHCD, '-') FROM %1 "
                                                    "WHERE VOUTYPE = 'BPV' AND EXCHANGE = ? ORDER BY 1")
                                         .arg(session_.table(tables::VOUFILE)),
                                     {Combo2->currentText()});
        while (q.next())
            Combo1->addItem(q.text(0));
        // Adding to an empty combo box selects its first entry; this takes that selection away, so
        // the bank code stays empty until the user enters or picks one.
        Combo1->setCurrentIndex(-1);
    });
}

// Combines the site folder, the user code, the prefix and the typed day into a proposed path. When
// no name can be made, Text8 keeps what it held and the caller must not go on with it as if it
// were new.
bool FrmChqPrint::transferName(const QString& defaultPrefix) {
    const auto name = transferFileName(report::site().folder, Text7->text(), defaultPrefix, Text2->text().trimmed());
    if (name)
        Text8->setText(QDir::toNativeSeparators(*name));
    else
        ui::messageBox(QStringLiteral("Validate"), QStringLiteral("NEFT User Code takes letters and digits only."),
                       ui::Icon::Information, ui::Buttons::Ok, this);
    return name.has_value();
}

void FrmChqPrint::Command1_Click() {
    // Checked before anything is read, so the list from the last Show stays on the screen when the
    // date is missing.
    if (Text2->text().trimmed().isEmpty()) {
        ui::dialogs().message(plain(QStringLiteral("Date is mandatory.")), this);
        Text2->setFocus();
        return;
    }
    ui::guard([&] {
        // The members are filled by position: exchange, day, bank code, client, first and last
        // cheque number. Several are plain texts, so swapping two would still compile.
        ChequeListRequest r{Combo2->currentText(), readDateText(Text2->text().trimmed()),
                            Combo1->currentText(), Text3->text(),
                            Text1->text(),         Text4->text()};
        // Read before the grid is touched: if this throws, rows_ and the grid both keep the
        // earlier list and still match.
        rows_ = chequesOfDay(session_, r);
        Grid1->setRedraw(false);
        // Cuts the grid back to its heading row, so that a second Show replaces the list and does
        // not add to it.
        Grid1->setRows(1);
        // The texts go to columns 1 to 11 in order. The "0" is fifth, so each payment starts
        // unticked, and the second row.name fills the hidden column 8.
        for (const ChequeRow& row : rows_)
            Grid1->addItem(QStringList{row.client, row.name, row.amount, row.cheque, QStringLiteral("0"), row.accountNo,
                                       row.bankName, row.name, row.ifsc, row.bankAddress, row.email}
                               .join(QLatin1Char('\t')),
                           false);
        Grid1->setRedraw(true);
        Command4->setEnabled(!rows_.isEmpty());
    });
}

// Grid row n stands for rows_[n - 1], because row 0 is the heading: a tick in grid row 3 answers
// rows_[2]. The second bound keeps the index inside rows_ even if the grid had more rows. The
// payments come out in the order they were listed.
QList<ChequeRow> FrmChqPrint::ticked() const {
    QList<ChequeRow> out;
    for (int row = 1; row < Grid1->rows() && row - 1 < rows_.size(); ++row)
        if (Grid1->text(row, kTick) == QLatin1String("1"))
            out << rows_[row - 1];
    return out;
}

// Reads the boxes and ticks as they stand at the moment of the call and keeps no link to them
// afterwards.
ChequePrintJob FrmChqPrint::job() const {
    ChequePrintJob j;
    j.document = Option4->isChecked() ? ChequeDocument::Neft : ChequeDocument::Cheque;
    j.windowsPrint = Check2->isChecked();
    j.chequeType = Combo3->currentText();
    j.bankCode = Combo1->currentText();
    j.date = readDateText(Text2->text().trimmed());
    j.withAccount = Check1->isChecked();
    j.withBankName = Check3->isChecked();
    j.remitterAccount = Text5->text();
    j.cashDeposited = Text6->text();
    j.ticked = ticked();
    return j;
}

void FrmChqPrint::Command2_Click() {
    ui::guard([&] {
        // Taken once and used to the end, so the payments that are marked are the very ones that
        // were printed.
        const ChequePrintJob j = job();
        // Nothing ticked prints no page: the last page file stays as it was.
        if (j.ticked.isEmpty()) {
            ui::dialogs().message(plain(report::nothingPrinted(QStringLiteral("no payment is ticked"))), this);
            return;
        }
        const QString folder = report::site().folder;
        // May be empty. NEFT and Windows printing cannot go on without a layout, while a cheque
        // printed as text can fall back on CHEQUE.SET.
        const auto layout = chequeLayoutPath(folder, j);
        const bool neft = j.document == ChequeDocument::Neft;
        const QString chequeSet = QDir(folder).filePath(QStringLiteral("CHEQUE.SET"));
        // Nothing is printed, so nothing is marked, without a layout to print by.
        if (!layout && (neft || j.windowsPrint)) {
            ui::dialogs().message(
                plain(neft ? QStringLiteral("NEFT File Not Found.") : QStringLiteral("Cheque File Not Found.")), this);
            return;
        }
        // Only a cheque to be printed as text gets here without a layout. The folder is tested
        // too, because with an empty one the path would be looked up in the current directory.
        if (!layout && (folder.isEmpty() || !QFileInfo(chequeSet).isFile())) {
            ui::dialogs().message(plain(QStringLiteral("Cheque configuration file not found."), ui::Icon::Critical),
                                  this);
            return;
        }
        if (!ui::askYesNo(ui::applicationTitle(), QStringLiteral("Do you print these cheque?"), this))
            return;
        // Stays null when CHEQUE.SET is used. Windows printing without a layout has already
        // returned, so only the text branch can meet a null report, and it tests for that.
        std::shared_ptr<report::Report> r;
        if (layout) {
            r = std::make_shared<report::Report>(report::loadLayout(*layout));
            r->setDataSource(chequeReportRows(session_, j));
        }
        if (j.windowsPrint) {
            viewReportModal(r, QString(), this);
        } else {
            report::dosPrintText(r ? r->text(kChequeText) : chequeSetText(chequeSet, j));
        }
        // Must stay last: an exception while loading, filling or printing leaves the block before
        // this line, and the payments are not marked.
        markChequesPrinted(session_, j.ticked);
    });
}

void FrmChqPrint::Command4_Click() {
    if (Text2->text().trimmed().isEmpty()) {
        ui::dialogs().message(plain(QStringLiteral("Date is mandatory.")), this);
        Text2->setFocus();
        return;
    }
    // With Cheque still selected the export is made as NEFT. setChecked does not emit clicked, so
    // the boxes are shown and the file is named here by hand; a user code that cannot name a file
    // ends the export.
    if (Option3->isChecked()) {
        Option4->setChecked(true);
        neftBoxes_->show();
        if (!transferName(QStringLiteral("AG64")))
            return;
    }
    // The bank's name for the file is the same for an NEFT and an RTGS
    // export of one day: the user is asked, so that neither replaces the
    // other without a word, and told which file holds the export.
    QString file, refusal;
    if (ui::guard([&] {
            // Text8 shows the path with the platform's own separators, and Qt's path functions
            // work with forward slashes, so it is converted on the way in and back again on the
            // way out.
            file = report::chooseExportFile(QDir::fromNativeSeparators(Text8->text()), QString(), this);
            // Returning here is no failure to the guard, so the name is tested once more outside
            // to tell a cancel from a written file.
            if (file.isEmpty())
                return;
            const TransferKind kind = Option5->isChecked() ? TransferKind::Rtgs : TransferKind::Neft;
            QList<TransferPayment> payments;
            for (const ChequeRow& row : ticked())
                payments << TransferPayment{row.client, row.name,     row.accountNo,   row.amount,
                                            row.ifsc,   row.bankName, row.bankAddress, row.email};
            refusal = writeTransferFile(file, kind, readDateText(Text2->text().trimmed()), payments);
        }) &&
        !file.isEmpty()) {
        // A refusal comes back as text and not as an exception, so the guard does not see it.
        // Text8 then keeps the proposed name, not the chosen one.
        if (!refusal.isEmpty()) {
            ui::messageBox(QStringLiteral("Validate"), refusal, ui::Icon::Warning, ui::Buttons::Ok, this);
            return;
        }
        Text8->setText(QDir::toNativeSeparators(file));
        ui::messageBox(QStringLiteral("Message"),
                       QStringLiteral("NEFT/RTGS Exported Successfully\n") + QDir::toNativeSeparators(file),
                       ui::Icon::Information, ui::Buttons::Ok, this);
    }
}

}  // namespace velto::accounts
