/*
 * Shows one of three listings of voucher changes or bank entries in a read-only grid and exports
 * them to a workbook or a text file. The input boxes hold the state: filter() reads them afresh
 * for each query, and the two check boxes pick the listing. Whatever the source, the rows reach
 * the grid as text through show(), which rebuilds it from the title rows down. The workbook is
 * made from the grid as it stands, so it needs a Show first, while the text file queries the
 * register again. The account's code and name boxes fill each other.
 */
#include "Vou_Log.h"

#include "common/DateText.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/grids/Grid.h"
#include "platform/process/Process.h"
#include "platform/reports/ReportSite.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace velto::accounts {

namespace {

const QString kDay = QStringLiteral("dd-MM-yyyy");
// Three title rows and the heading row. show() addresses them by number, 0 to 2 and 3, so a change
// here has to be made there as well.
constexpr int kTitleRows = 4;

// Amounts stay whole paise until they are shown: 123456 becomes "1234.56".
QString amountText(qint64 paise) { return QString::number(double(paise) / 100, 'f', 2); }

// The text is normalised before it is read, as the box may still hold the date the way it was
// typed.
QDate dateOf(const QLineEdit* box) { return readDateText(normaliseDateText(box->text())); }

}  // namespace

// Builds the controls and connects them first, then reads the starting values from the database,
// so the queries at the end find every box in place.
Vou_Log::Vou_Log(Session& session, QWidget* parent) : QWidget(parent), session_(session) {
    setObjectName(QStringLiteral("Vou_Log"));
    setWindowTitle(QStringLiteral("Voucher Log Details"));
    Text1 = ui::textBox(this, 10);
    Text2 = ui::textBox(this, 10);
    Text3 = ui::textBox(this, 20);
    for (QLineEdit* box : {Text1, Text2, Text3})
        UpperCaseBox(box);
    Combo1 = new QComboBox(this);
    Combo1->addItems(
        {QStringLiteral("ADD"), QStringLiteral("CHANGE"), QStringLiteral("DELETE"), QStringLiteral("ALL")});
    Combo1->setCurrentText(QStringLiteral("ALL"));
    Check1 = new QCheckBox(QStringLiteral("Log Register"), this);
    Check2 = new QCheckBox(QStringLiteral("Log Register SEBI"), this);
    clntcode = ui::textBox(this, 10);
    clntcode->setMaxLength(10);
    UpperCaseBox(clntcode);
    Combo3 = new QComboBox(this);
    Grid2 = new grid::Grid(this);
    Grid2->setReadOnly(grid::Range::all(), true);
    Command1 = ui::button(QStringLiteral("Show(F8)"), this);
    Command3 = ui::button(QStringLiteral("Export Excel"), this);
    Command4 = ui::button(QStringLiteral("Export Txt"), this);
    Command2 = ui::button(QStringLiteral("Exit(Esc)"), this);
    connect(Command1, &QPushButton::clicked, this, &Vou_Log::Command1_Click);
    connect(Command3, &QPushButton::clicked, this, &Vou_Log::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Vou_Log::Command4_Click);
    connect(Command2, &QPushButton::clicked, this, &Vou_Log::Command2_Click);
    // activated fires when the user picks an entry, not when code changes the selection.
    // clntcode_LostFocus can therefore set the name without Combo3_Click writing a code back over
    // the typed one, which matters when two accounts share a name.
    connect(Combo3, qOverload<int>(&QComboBox::activated), this, [this](int) { Combo3_Click(); });
    new QShortcut(QKeySequence(Qt::Key_F8), this, [this] { Command1_Click(); });
    ui::exitOnEscape(*this, [this] { Command2_Click(); });
    onLostFocus(Text1, [this] { CheckDateBox(Text1); });
    onLostFocus(Text2, [this] { CheckDateBox(Text2); });
    onLostFocus(clntcode, [this] { clntcode_LostFocus(); });

    auto* boxes = new QGridLayout;
    const auto place = [&](int row, int col, const char* label, QWidget* field) {
        boxes->addWidget(new QLabel(QString::fromLatin1(label), this), row, col * 2);
        boxes->addWidget(field, row, col * 2 + 1);
    };
    place(0, 0, "Date From", Text1);
    place(0, 1, "Date To", Text2);
    boxes->addLayout(ui::inRow({Command1, Command3, Command4, Command2}), 0, 4, 1, 4);
    place(1, 0, "Vou No", Text3);
    place(1, 1, "Status", Combo1);
    boxes->addWidget(Check1, 1, 4);
    boxes->addWidget(Check2, 1, 5);
    place(2, 0, "Bank/Cash Cd", clntcode);
    boxes->addWidget(Combo3, 2, 2, 1, 3);
    auto* all = new QVBoxLayout(this);
    all->addLayout(boxes);
    all->addWidget(Grid2, 1);

    ui::guard([this] {
        const QVariant first =
            session_.db().scalar(QStringLiteral("SELECT MIN(WDATE) FROM %1").arg(session_.table(tables::VOUFILE_LOG)));
        // MIN over an empty log is null, which gives no valid date and leaves "Date From" blank.
        if (const QDate day = db::toDate(first); day.isValid())
            Text1->setText(day.toString(kDay));
        Text2->setText(session_.vars.finYrTo.toString(kDay));
        // Names are added in the order of accounts_, because Combo3_Click uses the entry's index
        // to find its code. Sorting the combo alone would pair names with wrong codes.
        accounts_ = bankAndCashAccounts(session_);
        for (const auto& [code, name] : accounts_)
            Combo3->addItem(name);
        // Qt selects the first item added to an empty combo; this undoes it, so no account appears
        // chosen at the start.
        Combo3->setCurrentIndex(-1);
    });
}

// The members are filled by position, so the order here has to follow the struct: from, to,
// voucher number, status, account code.
VoucherLogFilter Vou_Log::filter() const {
    return {dateOf(Text1), dateOf(Text2), Text3->text(), Combo1->currentText(), clntcode->text().trimmed()};
}

// Grid column 0 stays blank, so heading n sits in column n + 1. amountColumns counts grid columns:
// 9, 10 and 11 in the SEBI register are Receipts, Payments and Running Balance.
void Vou_Log::show(const QStringList& headings, const QList<QStringList>& rows, const QList<int>& amountColumns) {
    const int columns = int(headings.size()) + 1;
    // Cutting the grid to its title rows drops the previous listing; without it appendRows would
    // add the new rows below the old ones.
    Grid2->setRows(kTitleRows);
    Grid2->setCols(columns);
    Grid2->setFixedRows(kTitleRows);
    const QString titles[] = {session_.vars.companyName,
                              QStringLiteral("Date From - %1 To %2").arg(Text1->text(), Text2->text()), QString()};
    for (int row = 0; row < 3; ++row) {
        Grid2->setText(row, 1, titles[row]);
        // Each title is spread over all columns but the blank first one, so a long company name is
        // not cut at the width of one column.
        Grid2->merge({row, 1, row, columns - 1});
        Grid2->setBold(grid::Range::row(row), true);
        Grid2->setFontSize(grid::Range::row(row), 11);
        Grid2->setAlignment(grid::Range::row(row), Qt::AlignLeft | Qt::AlignVCenter);
    }
    for (int col = 1; col < columns; ++col) {
        Grid2->setText(3, col, headings[col - 1]);
        Grid2->setColAlignment(
            col, amountColumns.contains(col) ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
    }
    Grid2->setBold(grid::Range::row(3), true);
    Grid2->appendRows(rows);
    // Comes last, since the widths depend on the rows just added.
    Grid2->autoFit();
}

void Vou_Log::Command1_Click() {
    ui::guard([this] {
        // With both boxes ticked the log register is shown, as Check1 is tested first. With
        // neither, the change log is shown.
        if (Check1->isChecked()) {
            show({"Date", "Voucher", "Bank Code", "Bank Name", "Exch", "Branch", "Cheque", "A/C Code", "A/C Name",
                  "Narration", "Receipts", "Payments", "Created By", "Last Modified by", "Reco Date", "Exchange"},
                 bankLogRegister(session_, filter()), {11, 12, 16});
        } else if (Check2->isChecked()) {
            // This register arrives as typed records, so dates and paise become text here. The
            // other two are passed to show() as they come.
            QList<QStringList> rows;
            for (const SebiRegisterRow& r : sebiBankRegister(session_, filter()))
                rows.append({r.bankCode, r.bankName, r.date.toString(kDay), r.voucherNo, r.cheque, r.accountCode,
                             r.accountName, r.narration, amountText(r.receiptsPaise), amountText(r.paymentsPaise),
                             amountText(r.runningPaise)});
            show({"Bank Code", "Bank Name", "Date", "Voucher No", "Cheque", "A/C Code", "A/C Name", "Narration",
                  "Receipts", "Payments", "Running Balance"},
                 rows, {9, 10, 11});
        } else {
            show({"Vou. Date", "Bill No", "Code", "Debit", "Credit", "Cheque No", "Userid", "Status", "Change Date",
                  "Change Time", "Change IP", "Exchange"},
                 voucherChangeLog(session_, filter()), {4, 5});
        }
    });
}

void Vou_Log::Command3_Click() {
    ui::guard([this] {
        const QString path = Grid2->exportWorkbook(QStringLiteral("_Log_Register"), filter().to, this);
        // An empty path means there is no file to announce or open.
        if (path.isEmpty())
            return;
        ui::dialogs().message(
            {QStringLiteral("Message"), QStringLiteral("File Export to ") + path, ui::Icon::Information}, this);
        process::OpenAndExporeFile(path);
    });
}

void Vou_Log::Command4_Click() {
    // The text form exists for the SEBI register alone; with Check2 not ticked the button does
    // nothing.
    if (!Check2->isChecked())
        return;
    ui::guard([this] {
        // Only a bank or cash account, checked as it left its box, names the file.
        const QString code = clntcode->text().trimmed();
        // An unknown code is handed to clntcode_LostFocus, which tells the user and empties the
        // box. An empty code is let through.
        if (!code.isEmpty() && !bankOrCashAccountName(session_, code))
            return clntcode_LostFocus();
        // Older versions replaced the application folder's one register of
        // the account, whatever period it held.
        const VoucherLogFilter shown = filter();
        // The filter was taken before the dialog opens and serves both the suggested name and the
        // query, so the two agree on the period.
        const QString path = report::chooseExportFile(sebiRegisterTitle(code), shown.to, QStringLiteral(".txt"), this);
        if (path.isEmpty())
            return;
        writeSebiRegisterFile(path, session_.vars.companyName, sebiBankRegister(session_, shown));
        process::OpenAndExporeFile(path);
    });
}

void Vou_Log::clntcode_LostFocus() {
    const QString code = clntcode->text().trimmed();
    if (code.isEmpty())
        return;
    ui::guard([this, &code] {
        // A known code brings up its name in Combo3. An unknown one is cleared after the message,
        // so a later filter() does not carry it.
        if (const auto name = bankOrCashAccountName(session_, code)) {
            Combo3->setCurrentText(*name);
            return;
        }
        ui::dialogs().message({QStringLiteral("Message"), QStringLiteral("Invalid Code."), ui::Icon::Information},
                              this);
        clntcode->clear();
    });
}

void Vou_Log::Combo3_Click() {
    const int chosen = Combo3->currentIndex();
    // Guards against no selection, which is index -1, and against an index beyond accounts_.
    if (chosen >= 0 && chosen < accounts_.size())
        clntcode->setText(accounts_[chosen].first);
}

void Vou_Log::Command2_Click() { close(); }

}  // namespace velto::accounts
