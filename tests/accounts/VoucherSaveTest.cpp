/*
 * Saves vouchers through saveNewVoucher and checks both what is stored and what is refused. The
 * release flag is set to Y for the whole class, so a successful save leaves unposted voucher
 * lines, log rows and, for bank payments, issued cheques, but no ledger lines. Tests start from
 * the fixture's sample bank payment or journal, change a few fields and save. A refusal comes back
 * inside the outcome with its text, title and grid position, and must leave the tables as they
 * were.
 */
#include "VoucherFixture.h"
#include "accounts/VoucherStore.h"

#include <functional>

using namespace velto;
using namespace velto::accounts;

namespace {

class VoucherSaveTest : public test::VoucherFixture {
protected:
    // Saved vouchers wait for the release screen.
    VoucherSaveTest() { db().execute(QStringLiteral("UPDATE %1 SET VOUCHERFLAG = 'Y'").arg(table(tables::CUPARA))); }

    // Ordering by client code makes the result independent of the order of insertion. Columns
    // without a value read as ~, which tells an amount left out from a stored 0.
    QStringList voucherLines() {
        return rows(
            QStringLiteral("SELECT CONTROLNO, VOUTYPE, VOUDATE, VOUNO, EXCHANGE, CLIENTCODE, NARR, CHQNO, DEBIT, "
                           "CREDIT, BANKCASHCD, SETTNO, BILLDATE, REASON, INSTR_TYPE, BROKFLAG, USERID "
                           "FROM %1 ORDER BY CLIENTCODE")
                .arg(table(tables::VOUFILE)));
    }
};

TEST_F(VoucherSaveTest, ABankPaymentIsSavedUnpostedWithItsLogAndCheques) {
    const SaveOutcome saved = saveNewVoucher(session, bankPayment());
    ASSERT_FALSE(saved.refusal) << saved.refusal->message.text.toStdString();
    const QString no = QString::number(qint64(saved.controlNo));
    // Both lines share one control number and the placeholder UnPosted instead of a voucher
    // number. The credit side of a payment is left without a value here, while the log below
    // records it as 0.
    EXPECT_EQ(
        voucherLines(),
        (QStringList{
            no + "|BPV|2024-04-05 00:00:00|UnPosted|NSE|C001|Cheque Paid|101|1000|~|HDFC|N|~|PAY|CHEQUE|~|ADMIN",
            no + "|BPV|2024-04-05 00:00:00|UnPosted|NSE|C002|Cheque Paid|102|250|~|HDFC|N|~|PAY|CHEQUE|~|ADMIN"}));
    // The entry time comes from the clock at the save, so it can only be checked for being close
    // to now. MIN checks the earliest of the lines.
    EXPECT_TRUE(test::isNearNow(
        value(QStringLiteral("SELECT MIN(ENTRYDATE) FROM %1").arg(table(tables::VOUFILE))).toDateTime()));
    EXPECT_EQ(
        rows(QStringLiteral("SELECT WDATE, BILLNO, PARTY_CD, DEBIT, CREDIT, CONTROLNO, STATUS, USERID, MACHINEIP, "
                            "CHQNO FROM %1 ORDER BY PARTY_CD")
                 .arg(table(tables::VOUFILE_LOG))),
        (QStringList{"2024-04-05 00:00:00|UnPosted|C001|1000|0|" + no + "|ADD|ADMIN|10.0.0.7|101",
                     "2024-04-05 00:00:00|UnPosted|C002|250|0|" + no + "|ADD|ADMIN|10.0.0.7|102"}));
    // Saving already marks the cheques as issued, with the voucher date, the line's amount, the
    // client's name and the narration, although nothing has been posted.
    EXPECT_EQ(rows(QStringLiteral("SELECT CHQNO, ISSDATE, CHQAMOUNT, NAME, CHQDETAIL FROM %1 "
                                  "WHERE ISSDATE IS NOT NULL ORDER BY CHQNO")
                       .arg(table(tables::CHEQUEFILE))),
              (QStringList{"101|2024-04-05 00:00:00|1000|Client One|Cheque Paid",
                           "102|2024-04-05 00:00:00|250|Client Two|Cheque Paid"}));
    EXPECT_EQ(count(tables::PARTYTRN), 0);

    // The same voucher saved again is accepted as a separate one under a new control number, even
    // though it repeats the cheque numbers.
    const SaveOutcome next = saveNewVoucher(session, bankPayment());
    ASSERT_FALSE(next.refusal);
    EXPECT_NE(next.controlNo, saved.controlNo);
}

TEST_F(VoucherSaveTest, EachKindStoresOnlyItsOwnSides) {
    // The cash payment carries the optional fields: a series, a settlement number and a bill date.
    // The code typed as c001 is expected back as C001.
    Voucher cash = bankPayment();
    cash.typeDescription = QStringLiteral("Cash Payment Voucher");
    cash.bankCashCode = QStringLiteral("CASH");
    cash.lines[0].code = QStringLiteral("c001");  // typed in lower case, left other than to the right
    cash.lines.removeAt(1);
    cash.series = QStringLiteral("A");
    cash.settlement = QStringLiteral("202401");
    // Six digits are read as day, month and year, giving 31 March 2024. That day is accepted as a
    // bill date, while the same day as a voucher date is refused in the next test for lying
    // outside the financial year.
    cash.billDateText = QStringLiteral("310324");

    Voucher receipt = bankPayment();
    receipt.typeDescription = QStringLiteral("Bank Receipt Voucher");
    receipt.instrumentType.clear();
    receipt.reason.clear();
    // The line has an amount on both sides, but a receipt stores its credit of 500 and leaves the
    // debit without a value. The text 0001234 must reach ACNO with its leading zeros, so it cannot
    // be handled as a number.
    receipt.lines = {{1,
                      QStringLiteral("C002"),
                      QStringLiteral("Cheque Received"),
                      QStringLiteral("0001234"),
                      QString(),
                      QStringLiteral("75"),
                      QStringLiteral("500"),
                      {}}};

    // Both switches are on, yet each line gets the single flag B. A journal keeps both sides, so
    // the empty side is stored as 0 and not left without a value as on a payment or receipt.
    Voucher transfer = journal("1500", "1500.00");
    transfer.brokerage = true;
    transfer.serviceTax = true;

    for (const Voucher& v : {cash, receipt, transfer}) {
        const SaveOutcome saved = saveNewVoucher(session, v);
        ASSERT_FALSE(saved.refusal) << saved.refusal->message.text.toStdString();
    }
    EXPECT_EQ(rows(QStringLiteral("SELECT VOUTYPE, CLIENTCODE, CHQNO, DEBIT, CREDIT, BANKCASHCD, SETTNO, BILLDATE, "
                                  "VOU_SERIES, REASON, INSTR_TYPE, BROKFLAG, ACNO FROM %1 ORDER BY VOUTYPE, CLIENTCODE")
                       .arg(table(tables::VOUFILE))),
              (QStringList{"BRV|C002|~|~|500|HDFC|N|~|~|~|~|~|0001234",
                           "CPV|C001|101|1000|~|CASH|202401|2024-03-31 00:00:00|A|PAY|CHEQUE|~|~",
                           "JV|C001|~|1500|0|~|N|~|~|~|~|B|~", "JV|C002|~|0|1500|~|N|~|~|~|~|B|~"}));
    EXPECT_EQ(count(tables::CHEQUEFILE, QStringLiteral("ISSDATE IS NOT NULL")), 0) << "a cash cheque is the client's";
    // The receipt's debit of 75, left out of the voucher line, is still in its log row. The second
    // row is the journal's credit to the same client.
    EXPECT_EQ(rows(QStringLiteral("SELECT DEBIT, CREDIT FROM %1 WHERE PARTY_CD = 'C002' ORDER BY CREDIT")
                       .arg(table(tables::VOUFILE_LOG))),
              (QStringList{"75|500", "0|1500"}))
        << "the log keeps the amounts as typed";
}

TEST_F(VoucherSaveTest, ARefusedVoucherWritesNothing) {
    using Change = std::function<void(Voucher&)>;
    // Each case makes one change to a valid voucher and names the refusal it must cause. Limits
    // are tested one step beyond: 101 characters of narration against 100, seven of settlement
    // number against six. A narration of one blank counts as empty, and 15,00 with a comma is not
    // an amount.
    const struct {
        const char* name;
        Change change;
        const char* text;
        const char* title;
        // Row and column tell the screen where to put the cursor. Lines count from 1, and 0 with 0
        // stands for a refusal that belongs to the voucher's head and not to a grid cell.
        int row;
        int column;
    } cases[] = {
        {"no date", [](Voucher& v) { v.dateText.clear(); }, "Invalid Date", "Validate", 0, 0},
        {"bill date 3102", [](Voucher& v) { v.billDateText = QStringLiteral("3102"); }, "Invalid Date", "Validate", 0,
         0},
        {"unknown code", [](Voucher& v) { v.lines[1].code = QStringLiteral("C999"); }, "Invalid Code(Row:2)", "", 2, 1},
        {"no narration", [](Voucher& v) { v.lines[1].narration = QStringLiteral(" "); },
         "Narration can not blank(Row:2)", "", 2, 3},
        {"bank account mandatory", [](Voucher& v) { v.bankAccountMandatory = true; }, "Bank A/c No is Mandatory(Row:1)",
         "", 1, 4},
        {"cheque mandatory",
         [](Voucher& v) {
             v.chequeMandatory = true;
             v.lines[1].cheque.clear();
         },
         "Cheque No can not blank(Row:2)", "", 2, 5},
        {"long narration", [](Voucher& v) { v.lines[0].narration = QString(101, QLatin1Char('x')); },
         "Narration can have at most 100 characters(Row:1)", "", 1, 3},
        {"eight-digit cheque", [](Voucher& v) { v.lines[0].cheque = QStringLiteral("12345678"); },
         "Invalid Cheque No(Row:1)", "", 1, 5},
        {"15,00", [](Voucher& v) { v.lines[0].debit = QStringLiteral("15,00"); }, "Invalid Amount(Row:1)", "", 1, 6},
        {"zero debit", [](Voucher& v) { v.lines[1].debit = QStringLiteral("0"); }, "Debit Amount is Mandatory!",
         "Validate", 2, 6},
        {"receipt without credit", [](Voucher& v) { v.typeDescription = QStringLiteral("Bank Receipt Voucher"); },
         "Credit Amount is Mandatory!", "Validate", 1, 7},
        {"journal without credit",
         [](Voucher& v) {
             // The first line keeps its debit and loses its credit text. A journal line needs both
             // amounts filled in, with 0 for the unused side, so the refusal points at the credit
             // column.
             v.typeDescription = QStringLiteral("Journal Voucher");
             v.lines[0].credit.clear();
         },
         "Both Debit & Credit Amount is Mandatory!", "Validate", 1, 7},
        {"NUL in the narration",
         [](Voucher& v) { v.lines[1].narration = QStringLiteral("Cheque") + QChar(0) + "Paid"; },
         "Narration can not hold a NUL character(Row:2)", "", 2, 3},
        {"NUL in the bank account", [](Voucher& v) { v.lines[0].bankAccount = QString(QChar(0)) + "123"; },
         "Bank A/c No can not hold a NUL character(Row:1)", "", 1, 4},
        {"journal line with both sides",
         [](Voucher& v) {
             // One paisa is added to both sides, so the totals still agree at 1500.01 each. The
             // refusal must therefore come from the rule on a single line and not from the balance
             // check.
             v = journal("1500", "1500");
             v.lines[1].debit = QStringLiteral("0.01");
             v.lines[0].credit = QStringLiteral("0.01");
         },
         "A line takes either a Debit or a Credit Amount, not both!", "Validate", 1, 7},
        {"journal of nothing", [](Voucher& v) { v = journal("0", "0.00"); }, "Voucher Amount can not be Zero!",
         "Validate", 1, 6},
        {"no type", [](Voucher& v) { v.typeDescription.clear(); }, "Voucher Type  is missing", "Error", 0, 0},
        {"no bank", [](Voucher& v) { v.bankCashCode.clear(); }, "Bank/Cash Code is Missing", "Error", 0, 0},
        {"no instrument", [](Voucher& v) { v.instrumentType.clear(); }, "Instr Type  is missing", "Error", 0, 0},
        {"no reason", [](Voucher& v) { v.reason.clear(); }, "Reason Type  is missing", "Error", 0, 0},
        {"long settlement", [](Voucher& v) { v.settlement = QStringLiteral("2024001"); },
         "Settlement No can have at most 6 characters", "Validate", 0, 0},
        {"before the year", [](Voucher& v) { v.dateText = QStringLiteral("31-03-2024"); },
         "Voucher Date should be in Financial Year!", "Validate", 0, 0},
    };
    const QStringList before = written();
    // This row takes the voucher entry right away from the user, so a voucher that is otherwise
    // valid is refused.
    insert(tables::CUMNUFILE, {{"USERID", "ADMIN"}, {"MNUNAME", "Voucher Entry"}, {"SECTYPE", "10000"}});
    const SaveOutcome locked = saveNewVoucher(session, bankPayment());
    ASSERT_TRUE(locked.refusal);
    EXPECT_EQ(locked.refusal->message.text, QStringLiteral("You are not Allowed to Voucher Entry/Edit!"));
    EXPECT_EQ(locked.refusal->message.title, QStringLiteral("Validate"));
    // The right has to be restored before the cases run, or the missing permission could refuse
    // them before their own fault is seen.
    db().execute(QStringLiteral("DELETE FROM %1").arg(table(tables::CUMNUFILE)));
    for (const auto& c : cases) {
        // A fresh voucher for each case keeps the changes from adding up, so the refusal belongs
        // to the one change made.
        Voucher v = bankPayment();
        c.change(v);
        const SaveOutcome outcome = saveNewVoucher(session, v);
        ASSERT_TRUE(outcome.refusal) << c.name;
        EXPECT_EQ(outcome.refusal->message.text, QString::fromLatin1(c.text)) << c.name;
        EXPECT_EQ(outcome.refusal->message.title, QString::fromLatin1(c.title)) << c.name;
        EXPECT_EQ(outcome.refusal->row, c.row) << c.name;
        EXPECT_EQ(outcome.refusal->column, c.column) << c.name;
    }
    // One comparison covers the whole list, the locked attempt included: a row left behind by any
    // of them would show here.
    EXPECT_EQ(written(), before);
}

TEST_F(VoucherSaveTest, AJournalMustBalanceToThePaisaOverEveryLineSaved) {
    // A difference of 0.01 is enough for a refusal; the balance check allows no tolerance.
    const SaveOutcome unbalanced = saveNewVoucher(session, journal("1500.00", "1499.99"));
    ASSERT_TRUE(unbalanced.refusal);
    EXPECT_EQ(unbalanced.refusal->message.text, QStringLiteral("Amount Doesn't match"));

    Voucher lastRowCounts = journal("1500", "1500");
    // The first two lines balance at 1500. The third adds a debit of 10, making 1510 against 1500,
    // so the voucher passes only if that line is wrongly left out of the total.
    lastRowCounts.lines.append({3,
                                QStringLiteral("C001"),
                                QStringLiteral("Transfer"),
                                QString(),
                                QString(),
                                QStringLiteral("10"),
                                QStringLiteral("0"),
                                {}});
    EXPECT_TRUE(saveNewVoucher(session, lastRowCounts).refusal) << "the grid's last row is saved, so it is totalled";
    EXPECT_EQ(count(tables::VOUFILE), 0);

    // The amounts are compared by value and not as typed text, so 0.1 matches 0.10.
    EXPECT_FALSE(saveNewVoucher(session, journal("0.1", "0.10")).refusal);
}

TEST_F(VoucherSaveTest, TheLockDateAndTheUsersUnlockDays) {
    // The lock date of 10 April less the user's two unlock days gives 8 April. Earlier days are
    // locked outright, 8 and 9 April need a right to the account's group, and 10 April itself is
    // open.
    db().execute(QStringLiteral("UPDATE %1 SET DATABLOCKDATE = ? WHERE EXCHANGE = 'NSE'").arg(table(tables::CUPARA)),
                 {QDate(2024, 4, 10)});
    db().execute(QStringLiteral("UPDATE %1 SET UNLOCKVOU = 2 WHERE USERID = 'ADMIN'").arg(table(tables::USERFILE)));
    const struct {
        const char* date;
        const char* refusal;  // "" when saved
    } days[] = {
        {"07-04-2024", "Data is Locked for this date! Contact ADMIN to Release Lock "},
        {"08-04-2024", "You are not Allowed to Voucher Entry/Edit for this Code!"},
        {"09-04-2024", "You are not Allowed to Voucher Entry/Edit for this Code!"},
        {"10-04-2024", ""},
    };
    for (const auto& d : days) {
        Voucher v = bankPayment();
        v.dateText = QString::fromLatin1(d.date);
        const SaveOutcome outcome = saveNewVoucher(session, v);
        EXPECT_EQ(outcome.refusal ? outcome.refusal->message.text : QString(), QString::fromLatin1(d.refusal))
            << d.date;
    }
    // The right is given for a group of accounts and is found although the user is written in
    // lower case here. With it 8 April, refused in the loop above, is accepted.
    insert(tables::VOUUSERFILE, {{"USERID", "admin"}, {"GROUPDES", "Sundry Debtors/Creditors"}});
    Voucher allowed = bankPayment();
    allowed.dateText = QStringLiteral("08-04-2024");
    EXPECT_FALSE(saveNewVoucher(session, allowed).refusal);
    // Two lines from the voucher of 10 April and two from the one just allowed; the three refused
    // days have left none.
    EXPECT_EQ(count(tables::VOUFILE), 4);
}

}  // namespace
