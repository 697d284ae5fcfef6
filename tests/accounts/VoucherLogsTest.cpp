/*
 * Checks the voucher reports and their screen against a fixture database: the change log, the bank
 * register, the regulator's register with its text file, and the lookup of a bank or cash account.
 * Log and ledger rows are put straight into their tables, so a test picks its own days and times,
 * while the bank register test saves vouchers through saveNewVoucher and then alters the stored
 * lines. One positional filter feeds the three reports: first day, last day, voucher number,
 * status, account. The screen test runs last over the same reports and reads the result back from
 * the grid.
 */
#include "TestFiles.h"
#include "VoucherFixture.h"
#include "accounts/VoucherLogs.h"
#include "accounts/VoucherStore.h"
#include "accounts/screens/Vou_Log.h"
#include "platform/grids/Grid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QTemporaryDir>

using namespace velto;
using namespace velto::accounts;

namespace {

class VoucherLogsTest : public test::VoucherFixture {
protected:
    // ICICI has to be added before its update, which would otherwise match no row. With HDFC and
    // ICICI under "Bank Accounts" and CASH left as it was, the regulator's register below lists
    // the two banks and passes over the CASH line.
    VoucherLogsTest() {
        db().execute(QStringLiteral("UPDATE %1 SET GROUPLEVEL1 = 'Bank Accounts' WHERE PAR_CODE = 'HDFC'")
                         .arg(table(tables::CUPARTYMST)));
        party("ICICI", "ICICI Bank", "Bank Accounts");
        db().execute(QStringLiteral("UPDATE %1 SET GROUPLEVEL1 = 'Bank Accounts' WHERE PAR_CODE = 'ICICI'")
                         .arg(table(tables::CUPARTYMST)));
    }

    // The change date is fixed at 5 April whatever the voucher's day, so the order of logged rows
    // rests on the time given here.
    void logged(const char* day, const char* number, const char* status, const char* time) {
        insert(tables::VOUFILE_LOG, {{"WDATE", QDate::fromString(QString::fromLatin1(day), Qt::ISODate)},
                                     {"BILLNO", QString::fromLatin1(number)},
                                     {"PARTY_CD", "C001"},
                                     {"DEBIT", 10},
                                     {"CREDIT", 0},
                                     {"STATUS", QString::fromLatin1(status)},
                                     {"CHNGDATE", QDate(2024, 4, 5)},
                                     {"CHNGTIME", QString::fromLatin1(time)},
                                     {"EXCHANGE", "NSE"}});
    }

    // Amounts go in as decimals and come back from the regulator's register in paise. A debit on
    // the bank's line is reported as a receipt and a credit as a payment; counter is the account
    // on the other side, whose name the register looks up.
    void ledgerLine(const char* bank, const char* day, const char* number, double debit, double credit,
                    const char* counter = "", const char* narration = "") {
        insert(tables::PARTYTRN, {{"PARTY_CD", QString::fromLatin1(bank)},
                                  {"WDATE", QDate::fromString(QString::fromLatin1(day), Qt::ISODate)},
                                  {"BILLNO", QString::fromLatin1(number)},
                                  {"DEBIT", debit},
                                  {"CREDIT", credit},
                                  {"ETAX_CLIENT", QString::fromLatin1(counter)},
                                  {"NARR", QString::fromLatin1(narration)},
                                  {"EXCHANGE", "NSE"}});
    }

    // Whole paise are printed rather than decimals, so the comparison is exact and a failure shows
    // complete rows. The four strings fill %1 to %4 in one call, and the three numbers then take
    // the markers left, lowest first.
    static QStringList said(const QList<SebiRegisterRow>& rows) {
        QStringList out;
        for (const SebiRegisterRow& r : rows)
            out << QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
                       .arg(r.bankCode, r.date.toString(Qt::ISODate), r.voucherNo, r.accountName)
                       .arg(r.receiptsPaise)
                       .arg(r.paymentsPaise)
                       .arg(r.runningPaise);
        return out;
    }
};

// The change log by its filters: a status, a number typed in small letters,
// a "Date From" after "Date To"; by change date and time.
TEST_F(VoucherLogsTest, TheChangeLogByItsFilters) {
    // Entered out of time order, so the expected list cannot come from the order of insertion. By
    // time the JV at 09:00:00 leads, then DELETE at 10:00:01, then ADD at 10:00:02; by voucher day
    // the JV would come last.
    logged("2024-04-05", "BPV1-0504", "ADD", "10:00:02");
    logged("2024-04-05", "BPV1-0504", "DELETE", "10:00:01");
    logged("2024-04-06", "JV1-0604", "ADD", "09:00:00");
    // Column 1 holds the voucher number and column 7 the status; the full row checked below shows
    // the other columns.
    const auto numbers = [&](VoucherLogFilter f) {
        QStringList out;
        for (const QStringList& row : voucherChangeLog(session, f))
            out << row[1] + QLatin1Char(' ') + row[7];
        return out;
    };
    const QDate from(2024, 4, 1), to(2025, 3, 31);
    EXPECT_EQ(numbers({from, to}), (QStringList{"JV1-0604 ADD", "BPV1-0504 DELETE", "BPV1-0504 ADD"}));
    EXPECT_EQ(numbers({from, to, {}, QStringLiteral("DELETE")}), (QStringList{"BPV1-0504 DELETE"}));
    EXPECT_EQ(numbers({from, to, QStringLiteral("bpv1-0504"), QStringLiteral("ADD")}), (QStringList{"BPV1-0504 ADD"}));
    // A reversed range gives an empty list, not an error and not the same days swapped round.
    EXPECT_EQ(numbers({to, from}), QStringList());
    // The voucher's day (06-04) and the day of the change (05-04) are separate columns, and differ
    // here so that a mix-up would show.
    EXPECT_EQ(voucherChangeLog(session, {from, to, QStringLiteral("JV1-0604")}).front(),
              (QStringList{"06-04-2024", "JV1-0604", "C001", "10.00", "0.00", "", "", "ADD", "05-04-2024", "09:00:00",
                           "", "NSE"}));
}

// A released bank payment of two lines lists each line once with its own
// bank line's reconciliation date (not two lines times two bank lines); a
// journal line with its own account as the bank; an unposted voucher never.
TEST_F(VoucherLogsTest, TheBankRegisterListsEachVoucherLineOnce) {
    // The flag is read when a voucher is saved: under 'N' the payment and the first journal are
    // released, and under 'Y' the journal of 7 stays unposted. The saves must therefore keep their
    // places between the two updates.
    db().execute(QStringLiteral("UPDATE %1 SET VOUCHERFLAG = 'N' WHERE EXCHANGE = 'NSE'").arg(table(tables::CUPARA)));
    ASSERT_FALSE(saveNewVoucher(session, bankPayment()).refusal);
    ASSERT_FALSE(saveNewVoucher(session, journal("40", "40")).refusal);
    db().execute(QStringLiteral("UPDATE %1 SET VOUCHERFLAG = 'Y' WHERE EXCHANGE = 'NSE'").arg(table(tables::CUPARA)));
    ASSERT_FALSE(saveNewVoucher(session, journal("7", "7")).refusal);
    // Only the bank line facing C002 gets a date, so the expected rows show 09-04-2024 beside C002
    // and nothing beside C001. A join on the voucher number alone would spread the date over both
    // lines.
    db().execute(QStringLiteral("UPDATE %1 SET REALDATE = ? WHERE PARTY_CD = 'HDFC' AND ETAX_CLIENT = 'C002'")
                     .arg(table(tables::PARTYTRN)),
                 {QDate(2024, 4, 9)});
    // The settlement number changes the exchange shown in column 4 to BSE for this line, while
    // column 15 still gives the voucher's own exchange, NSE.
    db().execute(QStringLiteral("UPDATE %1 SET SETTNO = 'BCUR' WHERE CLIENTCODE = 'C002' AND VOUTYPE = 'BPV'")
                     .arg(table(tables::VOUFILE)));
    QStringList listed;
    // Columns 10 and 11 are the two amounts, 14 the reconciliation date. For a journal line the
    // bank code in column 2 is empty and column 3 carries the name of the line's own account.
    for (const QStringList& r : bankLogRegister(session, {QDate(2024, 4, 1), QDate(2025, 3, 31)}))
        listed << QStringList{r[1], r[2], r[3], r[4], r[5], r[7], r[10], r[11], r[14], r[15]}.join(u'|');
    EXPECT_EQ(listed, (QStringList{"BPV1-0504|HDFC|HDFC Bank|NSE|HO|C001|0.00|1000.00||NSE",
                                   "BPV1-0504|HDFC|HDFC Bank|BSE|HO|C002|0.00|250.00|09-04-2024|NSE",
                                   "JV1-0504||Client One|NSE|HO|C001|0.00|40.00||NSE",
                                   "JV1-0504||Client Two|NSE|HO|C002|40.00|0.00||NSE"}));
    // The fifth filter value is the bank's code; the journal lines have none, so the two payment
    // lines remain.
    EXPECT_EQ(bankLogRegister(session, {QDate(2024, 4, 1), QDate(2025, 3, 31), {}, {}, QStringLiteral("HDFC")}).size(),
              2);
}

// The regulator's register: opening rows first in each account (also before
// a voucher "00012" of the first day), with a zero, a debit and a credit
// opening; the running balance per account; and its file as Python's csv
// reads it: 11 fields a line, CR LF, a narration with a comma kept whole.
TEST_F(VoucherLogsTest, TheSebiRegisterOpensEachAccountAndWritesItsFile) {
    ledgerLine("HDFC", "2024-03-20", "OLD1", 1000, 0);
    // 0.1 and 0.2 have no exact binary form, yet the opening must come to exactly 1000 - 0.1 - 0.2
    // = 999.70, or 99970 paise.
    ledgerLine("HDFC", "2024-03-21", "OLD2", 0, 0.1);
    ledgerLine("HDFC", "2024-03-22", "OLD3", 0, 0.2);
    ledgerLine("ICICI", "2024-03-20", "OLD4", 50, 50);
    // As plain text "00012" sorts before "0OPN", since '0' comes before 'O', so sorting by number
    // alone would put this voucher above the opening row.
    ledgerLine("HDFC", "2024-04-01", "00012", 0, 200, "C001", "Paid, with thanks");
    // No name is found for C404; the row is still listed, with its name empty.
    ledgerLine("HDFC", "2024-04-02", "BRV1", 300.3, 0, "C404");
    ledgerLine("CASH", "2024-04-02", "CRV1", 5, 0);
    const VoucherLogFilter all{QDate(2024, 4, 1), QDate(2024, 4, 30)};
    const QList<SebiRegisterRow> rows = sebiBankRegister(session, all);
    // The running balance is payments less receipts: -99970 + 20000 = -79970, then -79970 - 30030
    // = -110000. ICICI starts afresh, and its opening row appears although 50 less 50 is zero.
    EXPECT_EQ(said(rows),
              (QStringList{"HDFC|2024-04-01|0OPN||99970|0|-99970", "HDFC|2024-04-01|00012|Client One|0|20000|-79970",
                           "HDFC|2024-04-02|BRV1||30030|0|-110000", "ICICI|2024-04-01|0OPN||0|0|0"}));
    // BRV1 belongs to HDFC, so under ICICI no voucher matches, but the opening row is kept
    // whatever the number filter says. The new line turns it into a credit opening of 2550 paise.
    ledgerLine("ICICI", "2024-03-25", "OLD5", 0, 25.5);
    EXPECT_EQ(said(sebiBankRegister(session, {all.from, all.to, QStringLiteral("brv1"), {}, QStringLiteral("ICICI")})),
              (QStringList{"ICICI|2024-04-01|0OPN||0|2550|2550"}));

    QTemporaryDir folder;
    EXPECT_EQ(sebiRegisterTitle(QString()), QStringLiteral("All_Log Register SEBI"));
    EXPECT_EQ(sebiRegisterTitle(QStringLiteral("HDFC")), QStringLiteral("HDFC_Log Register SEBI"));
    // The title serves as a file name, so a code such as "../X", which would lead to another
    // folder, throws instead.
    EXPECT_THROW(sebiRegisterTitle(QStringLiteral("../X")), std::invalid_argument);
    const QString path = folder.filePath(QStringLiteral("All_Log Register SEBI.txt"));
    writeSebiRegisterFile(path, QStringLiteral("ACME FX BROKING"), rows);
    const QByteArray written = test::read(path);
    // Six lines are the firm's name, the headings and the four rows collected before OLD5 was
    // added. Equal counts of CR LF and of LF mean that no line ends in a bare LF.
    EXPECT_EQ(written.count("\r\n"), 6);
    EXPECT_EQ(written.count('\n'), 6);
    // newline="" hands the line ends to the csv module untouched. If the script printed no valid
    // JSON the array would be empty, and the assertion on its size ends the test there.
    const QJsonArray read = QJsonDocument::fromJson(test::python(QStringLiteral(R"(
import csv, json, sys
with open(sys.argv[1], newline="", encoding="cp1252") as f:
    print(json.dumps(list(csv.reader(f))))
)"),
                                                                 {path}))
                                .array();
    ASSERT_EQ(read.size(), 6);
    EXPECT_EQ(read[0].toArray(), (QJsonArray{"ACME FX BROKING"}));
    for (int line = 1; line < 6; ++line)
        EXPECT_EQ(read[line].toArray().size(), 11) << line;
    // The file writes amounts without trailing zeros, 999.7 and 0, where the screen's grid shows
    // two decimals.
    EXPECT_EQ(read[2].toArray(), (QJsonArray{"HDFC", "HDFC Bank", "01-04-2024", "0OPN", "", "", "", "Opening Balance",
                                             "999.7", "0", "-999.7"}));
    EXPECT_EQ(read[3].toArray()[7], QStringLiteral("Paid, with thanks"));
    EXPECT_EQ(read[4].toArray()[10], QStringLiteral("-1100"));
}

// Only a bank or cash account names a register.
TEST_F(VoucherLogsTest, OnlyABankOrCashAccountIsTaken) {
    // Both group columns are set for CASH here; HDFC needs only GROUPCODE, having its GROUPLEVEL1
    // from the constructor.
    db().execute(QStringLiteral("UPDATE %1 SET GROUPCODE = 'Current Assets', GROUPLEVEL1 = 'Cash' WHERE PAR_CODE = "
                                "'CASH'")
                     .arg(table(tables::CUPARTYMST)));
    db().execute(QStringLiteral("UPDATE %1 SET GROUPCODE = 'Current Assets' WHERE PAR_CODE = 'HDFC'")
                     .arg(table(tables::CUPARTYMST)));
    // The code is matched without regard to case. A client's code and an unknown one both give
    // nullopt, so a caller cannot tell them apart.
    EXPECT_EQ(bankOrCashAccountName(session, QStringLiteral("hdfc")), QStringLiteral("HDFC Bank"));
    EXPECT_EQ(bankOrCashAccountName(session, QStringLiteral("CASH")), QStringLiteral("Cash in Hand"));
    EXPECT_EQ(bankOrCashAccountName(session, QStringLiteral("C001")), std::nullopt);
    EXPECT_EQ(bankOrCashAccountName(session, QStringLiteral("NONE")), std::nullopt);
}

// The screen: its title block over the view's headings, the view chosen by
// its boxes (the bank register when both are ticked), a code that is no bank
// or cash account refused.
TEST_F(VoucherLogsTest, TheScreenShowsTheChosenView) {
    db().execute(QStringLiteral("UPDATE %1 SET GROUPCODE = 'Current Assets' WHERE PAR_CODE IN ('HDFC', 'ICICI')")
                     .arg(table(tables::CUPARTYMST)));
    // Set before the screen is built, because its constructor already fills the "to" box from the
    // end of the financial year.
    session.vars.companyName = QStringLiteral("ACME FX BROKING");
    session.vars.finYrTo = QDate(2025, 3, 31);
    logged("2024-04-05", "BPV1-0504", "ADD", "10:00:02");
    ledgerLine("HDFC", "2024-04-02", "BRV1", 300.3, 0, "C001");
    Vou_Log w(session);
    EXPECT_EQ(w.Text1->text(), QStringLiteral("05-04-2024"));
    EXPECT_EQ(w.Text2->text(), QStringLiteral("31-03-2025"));
    EXPECT_EQ(w.Combo3->count(), 2) << "the two bank accounts";
    // Grid column 0 is skipped, so cell n of this list is grid column n + 1. Rows 0 and 1 hold the
    // title block, row 3 the headings, and row 4 the first line of data.
    const auto row = [&](int r) {
        QStringList cells;
        for (int col = 1; col < w.Grid2->cols(); ++col)
            cells << w.Grid2->text(r, col);
        return cells;
    };
    w.Command1_Click();
    EXPECT_EQ(w.Grid2->text(0, 1), QStringLiteral("ACME FX BROKING"));
    EXPECT_EQ(w.Grid2->text(1, 1), QStringLiteral("Date From - 05-04-2024 To 31-03-2025"));
    EXPECT_EQ(row(3).size(), 12);
    EXPECT_EQ(row(4)[1], QStringLiteral("BPV1-0504"));
    // The ledger line is dated 2 April, before the day the box starts with, so the range has to be
    // moved back to take it in.
    w.Text1->setText(QStringLiteral("01-04-2024"));
    w.Check2->setChecked(true);
    w.Command1_Click();
    EXPECT_EQ(row(3).last(), QStringLiteral("Running Balance"));
    // No ledger line is entered before 1 April here, so the voucher comes first, with no opening
    // row above it.
    EXPECT_EQ(row(4), (QStringList{"HDFC", "HDFC Bank", "02-04-2024", "BRV1", "", "C001", "Client One", "", "300.30",
                                   "0.00", "-300.30"}));
    // Check2 is still ticked from the step before; the 16 headings are those of the bank register,
    // against 11 for the regulator's.
    w.Check1->setChecked(true);
    w.Command1_Click();
    EXPECT_EQ(row(3).size(), 16);

    // The handler is called directly, as the test moves no focus. A refused code is cleared from
    // the box, while an accepted one selects the account's name in Combo3.
    w.clntcode->setText(QStringLiteral("C001"));
    w.clntcode_LostFocus();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Invalid Code."));
    EXPECT_EQ(w.clntcode->text(), QString());
    w.clntcode->setText(QStringLiteral("ICICI"));
    w.clntcode_LostFocus();
    EXPECT_EQ(w.Combo3->currentText(), QStringLiteral("ICICI Bank"));
}

}  // namespace
