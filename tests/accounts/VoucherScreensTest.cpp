#include "VoucherFixture.h"
#include "accounts/VoucherStore.h"
#include "accounts/screens/Series_Mst.h"
#include "accounts/screens/Vou_Entry.h"
#include "accounts/screens/Vou_Rel.h"
#include "common/LedgerPosting.h"
#include "platform/grids/Grid.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace velto;
using namespace velto::accounts;

namespace {

class VoucherScreensTest : public test::VoucherFixture {
protected:
    VoucherScreensTest() {
        session.exchanges = {QStringLiteral("NSE"), QStringLiteral("BSE")};
        session.currentExchange = QStringLiteral("NSE");
        db().execute(QStringLiteral("UPDATE %1 SET VOUCHERFLAG = 'Y'").arg(table(tables::CUPARA)));
        db().execute(QStringLiteral("UPDATE %1 SET GROUPLEVEL1 = GROUPCODE").arg(table(tables::CUPARTYMST)));
    }

    // One balanced ledger entry of C001 against the bank: `credit` less `debit` to the client.
    void ledger(const char* exchange, const QDate& day, double debit, double credit) {
        db::Transaction work(db());
        LedgerEntry entry;
        entry.key = QStringLiteral("line");
        entry.date = day;
        entry.numbering = ControlNumbers::None;
        LedgerLine client;
        client.account = QStringLiteral("C001");
        client.exchange = QString::fromLatin1(exchange);
        client.debit = debit;
        client.credit = credit;
        LedgerLine bank = client;
        bank.account = QStringLiteral("HDFC");
        bank.debit = credit;
        bank.credit = debit;
        entry.lines = {client, bank};
        postLedgerEntry(session, work, entry);
        work.commit();
    }

    // Moves the grid's cursor as Tab would, and lets the window route it.
    static void go(grid::Grid* g, int row, int col) {
        g->setCurrent(row, col);
        QApplication::processEvents();
    }
};

TEST_F(VoucherScreensTest, ALineIsTypedInItsOrderAndSavedThroughTheScreen) {
    Vou_Entry w(session, nullptr);
    EXPECT_EQ(w.Combo1->currentText(), QStringLiteral("Bank Payment Voucher"));
    w.Combo3->setCurrentIndex(w.Combo3->findText(QStringLiteral("HDFC Bank")));
    w.Combo3_Click();
    EXPECT_EQ(w.bankcode, QStringLiteral("HDFC"));
    w.Text6->setText(QStringLiteral("05-04-2024"));
    w.Combo10->setCurrentText(QStringLiteral("RCM"));
    w.Combo11->setCurrentText(QStringLiteral("PAY-Payout"));
    w.Check2->setChecked(true);
    w.Check3->setChecked(false);

    // The account's ledger up to the voucher's day on its exchange, not the
    // balance records of the last "Create/Update Balance".
    ledger("NSE", QDate(2024, 4, 1), 0, 500);
    ledger("NSE", QDate(2024, 4, 5), 200, 0);
    ledger("NSE", QDate(2024, 4, 6), 0, 1000);
    ledger("BSE", QDate(2024, 4, 2), 0, 40);
    insert(tables::BALANCEFILE, {{"PARTY_CODE", "C001"}, {"CREDIT", 9999}});
    grid::Grid* g = w.Grid1;
    go(g, 1, Vou_Entry::Code);
    g->setText(1, Vou_Entry::Code, QStringLiteral("c001"));
    go(g, 1, Vou_Entry::Name);
    EXPECT_EQ(g->col(), Vou_Entry::Narration) << "the name column is skipped";
    EXPECT_EQ(w.Text1->text(), QStringLiteral("300.00")) << "a credit balance is positive";
    EXPECT_EQ(g->text(1, Vou_Entry::Code), QStringLiteral("C001"));
    EXPECT_EQ(g->text(1, Vou_Entry::Name), QStringLiteral("Client One"));
    EXPECT_EQ(g->text(1, Vou_Entry::Narration), QStringLiteral("Cheque Paid"));
    go(g, 1, Vou_Entry::BankAccount);
    EXPECT_EQ(g->text(1, Vou_Entry::Cheque), QStringLiteral("101")) << "the lowest free cheque";
    g->setText(1, Vou_Entry::Debit, QStringLiteral("1,000"));  // grouped, shown plain
    go(g, 1, Vou_Entry::Debit);
    go(g, 1, Vou_Entry::Credit);
    EXPECT_EQ(g->row(), 2);
    EXPECT_EQ(g->col(), Vou_Entry::Code) << "a payment goes from its debit to the next line";
    EXPECT_EQ(g->text(1, Vou_Entry::Debit), QStringLiteral("1000.00"));
    EXPECT_EQ(w.Text3->text(), QStringLiteral("1000.00"));

    dialogs.answers.push_back(ui::Answer::No);
    w.Command1_Click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Do you want to save it"));
    EXPECT_EQ(count(tables::VOUFILE), 0);
    dialogs.answers.push_back(ui::Answer::Yes);
    w.Command1_Click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Save successful."));
    EXPECT_EQ(dialogs.last().icon, ui::Icon::Information) << "a success is no warning";
    EXPECT_EQ(
        rows(QStringLiteral("SELECT CLIENTCODE, CHQNO, DEBIT, INSTR_TYPE, REASON FROM %1").arg(table(tables::VOUFILE))),
        (QStringList{"C001|101|1000|RCM|PAY"}));
    EXPECT_EQ(w.Text2->text(), QStringLiteral("UnPosted"));
    EXPECT_EQ(w.Combo1->currentText(), QStringLiteral("Bank Payment Voucher")) << "the type stays for the next voucher";

    const double controlNo =
        value(QStringLiteral("SELECT MAX(CONTROLNO) FROM %1").arg(table(tables::VOUFILE))).toDouble();
    ASSERT_TRUE(w.vouedit(QStringLiteral("UnPosted"), controlNo, QStringLiteral("05-04-2024"),
                          QStringLiteral("UnPosted"), false, QStringLiteral("NSE")));
    EXPECT_EQ(w.action, QStringLiteral("UPDATE"));
    EXPECT_TRUE(w.Check1->isChecked());
    EXPECT_FALSE(w.Combo1->isEnabled()) << "a loaded voucher keeps its type";
    EXPECT_EQ(g->text(1, Vou_Entry::Code), QStringLiteral("C001"));
    dialogs.answers.push_back(ui::Answer::Yes);
    w.Command3_Click();
    EXPECT_EQ(dialogs.texts().mid(dialogs.texts().size() - 2),
              (QStringList{"The Whole Voucher will be Deleted!,Are You Sure?", "Voucher Deleted"}));
    EXPECT_EQ(count(tables::VOUFILE), 0);
    EXPECT_EQ(count(tables::VOUFILE_LOG, QStringLiteral("STATUS = 'DELETE'")), 1);
}

TEST_F(VoucherScreensTest, EachTypeRoutesItsLineAndNamesItsNarration) {
    const struct {
        const char* type;
        const char* narration;
        int afterNarration;  // the column the cursor goes to from the narration
        int afterCheque;     // ... and from the cheque
    } types[] = {
        {"Bank Payment Voucher", "Cheque Paid", Vou_Entry::BankAccount, Vou_Entry::Debit},
        {"Bank Receipt Voucher", "Cheque Received", Vou_Entry::BankAccount, Vou_Entry::Credit},
        {"Cash Payment Voucher", "Cash Paid", Vou_Entry::Cheque, Vou_Entry::Debit},
        {"Cash Receipt Voucher", "Cash Received", Vou_Entry::Cheque, Vou_Entry::Credit},
        {"Journal Voucher", "", Vou_Entry::Cheque, Vou_Entry::Debit},
    };
    for (const auto& t : types) {
        Vou_Entry w(session, nullptr);
        w.Combo1->setCurrentText(QString::fromLatin1(t.type));
        w.Combo1_Click();
        grid::Grid* g = w.Grid1;
        go(g, 1, Vou_Entry::Code);
        g->setText(1, Vou_Entry::Code, QStringLiteral("C002"));
        go(g, 1, Vou_Entry::Name);
        EXPECT_EQ(g->text(1, Vou_Entry::Narration), QString::fromLatin1(t.narration)) << t.type;
        go(g, 1, Vou_Entry::BankAccount);
        EXPECT_EQ(g->col(), t.afterNarration) << t.type;
        go(g, 1, Vou_Entry::Cheque);
        go(g, 1, Vou_Entry::Debit);
        EXPECT_EQ(g->col(), t.afterCheque) << t.type;
    }
}

TEST_F(VoucherScreensTest, TheReleaseWindowReleasesTheChosenVoucher) {
    ASSERT_FALSE(saveNewVoucher(session, bankPayment()).refusal);
    Vou_Rel w(session);
    w.Command3_Click();
    EXPECT_TRUE(dialogs.messages.empty()) << "nothing chosen: nothing happens";
    w.Command1_Click();
    EXPECT_EQ(w.Grid1->text(2, 3), QStringLiteral("C002"));
    EXPECT_EQ(w.Grid1->rows(), 10) << "nine lines at least";
    w.Grid1_Click(2);
    EXPECT_EQ(w.Text5->text(), QStringLiteral("C002"));
    EXPECT_EQ(w.Text2->text(), QStringLiteral("HDFC"));
    w.Command3_Click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Voucher Released Successfully"));
    EXPECT_EQ(count(tables::PARTYTRN), 4);
    EXPECT_TRUE(w.Grid1->text(1, 3).isEmpty()) << "shown again: the voucher left the list";
    EXPECT_TRUE(w.Text5->text().isEmpty());
}

TEST_F(VoucherScreensTest, TheSeriesMasterKeepsAFlagItWasGiven) {
    Series_Mst w(session);
    w.Combo1->setCurrentText(QStringLiteral("BPV"));
    w.Combo1_Click();
    grid::Grid* g = w.Grid1;
    g->setText(1, 1, QStringLiteral("A"));
    go(g, 1, 1);
    go(g, 1, 2);
    EXPECT_EQ(g->text(1, 2), QStringLiteral("Y"));
    g->setText(2, 1, QStringLiteral("B"));
    g->setText(2, 2, QStringLiteral("N"));
    go(g, 2, 1);
    go(g, 2, 2);
    EXPECT_EQ(g->text(2, 2), QStringLiteral("N")) << "tabbing through B keeps it lifelong";
    w.Command1_Click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("VOU_Series Saved Successfully"));
    EXPECT_EQ(rows(QStringLiteral("SELECT SERIES, MONTHLY FROM %1 WHERE VOUTYPE = 'BPV' ORDER BY SERIES")
                       .arg(table(tables::VOU_SERIES))),
              (QStringList{"A|Y", "B|N"}));
}

// Each line's bank-account list holds its own client's accounts; picking
// one shows its bank, an account the client does not hold empties it.
TEST_F(VoucherScreensTest, EachLineOffersItsOwnClientsBankAccounts) {
    insert(tables::BANKDETAILS, {{"CLIENTCODE", "C001"}, {"BANKACNO", "111"}, {"BANKNAME", "HDFC Andheri"}});
    insert(tables::BANKDETAILS, {{"CLIENTCODE", "C001"}, {"BANKACNO", "112"}, {"BANKNAME", "SBI Fort"}});
    insert(tables::BANKDETAILS, {{"CLIENTCODE", "C002"}, {"BANKACNO", "221"}, {"BANKNAME", "ICICI Powai"}});
    Vou_Entry w(session, nullptr);
    grid::Grid* g = w.Grid1;
    const auto accept = [&](int row, const char* code) {
        go(g, row, Vou_Entry::Code);
        g->setText(row, Vou_Entry::Code, QString::fromLatin1(code));
        go(g, row, Vou_Entry::Name);
    };
    accept(1, "C001");
    accept(2, "C002");
    EXPECT_EQ(g->cellList(1, Vou_Entry::BankAccount), (QStringList{"111", "112"}));
    EXPECT_EQ(g->cellList(2, Vou_Entry::BankAccount), QStringList{"221"});
    accept(2, "CASH");
    EXPECT_EQ(g->cellList(2, Vou_Entry::BankAccount), QStringList{"221"}) << "an account without any keeps the list";

    const auto pick = [&](int row, const char* accountNo) {
        g->view()->item(row - 1, Vou_Entry::BankAccount - 1)->setText(QString::fromLatin1(accountNo));
    };
    pick(1, "112");
    EXPECT_EQ(w.Text7->text() + u'|' + w.Text8->text(), QStringLiteral("112|SBI Fort"));
    pick(1, "221");
    EXPECT_EQ(w.Text7->text() + u'|' + w.Text8->text(), QStringLiteral("112|")) << "not C001's: no bank shown";
    EXPECT_TRUE(dialogs.messages.empty());
}

// Lines open as the entry reaches them: a fresh grid's rows are locked, the
// grid's focus opens the line of its cursor, a payment's debit the next line;
// moving straight down from a code into a line not yet opened is refused.
TEST_F(VoucherScreensTest, LinesOpenAsTheEntryReachesThem) {
    Vou_Entry w(session, nullptr);
    w.show();
    grid::Grid* g = w.Grid1;
    EXPECT_TRUE(g->cellReadOnly(1, Vou_Entry::Code));
    go(g, 1, Vou_Entry::Code);
    g->view()->setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(g->cellReadOnly(1, Vou_Entry::Code)) << "the grid's focus opens the cursor's line";
    EXPECT_FALSE(g->cellReadOnly(1, Vou_Entry::Debit));
    EXPECT_TRUE(g->cellReadOnly(1, Vou_Entry::Credit)) << "a payment takes no credit";
    EXPECT_TRUE(g->cellReadOnly(2, Vou_Entry::Code));
    go(g, 2, Vou_Entry::Code);
    EXPECT_EQ(g->row(), 1) << "straight down into a line not opened";
    g->setText(1, Vou_Entry::Code, QStringLiteral("C001"));
    go(g, 1, Vou_Entry::Name);
    g->setText(1, Vou_Entry::Debit, QStringLiteral("75"));
    go(g, 1, Vou_Entry::Debit);
    go(g, 1, Vou_Entry::Credit);
    EXPECT_EQ(g->row(), 2);
    EXPECT_FALSE(g->cellReadOnly(2, Vou_Entry::Code)) << "the debit opens the next line";
}

// A bank or cash voucher's account is asked for at Save, not as the focus
// leaves its empty box before the clerk could fill it.
TEST_F(VoucherScreensTest, ABankOrCashVoucherLeftWithoutItsAccountIsRefusedAtSave) {
    Vou_Entry w(session, nullptr);
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.Combo1->setCurrentText(QStringLiteral("Bank Payment Voucher"));
    w.Combo1_Click();
    w.Combo3->setFocus();
    w.Text6->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(dialogs.messages.empty()) << dialogs.texts().join('|').toStdString();
    w.Text6->setText(QStringLiteral("05-04-2024"));
    w.Check3->setChecked(false);
    w.Grid1->setText(1, Vou_Entry::Code, QStringLiteral("C001"));
    w.Grid1->setText(1, Vou_Entry::Narration, QStringLiteral("Cheque Paid"));
    w.Grid1->setText(1, Vou_Entry::Debit, QStringLiteral("100"));
    w.Command1_Click();
    ASSERT_FALSE(dialogs.messages.empty());
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Bank/Cash Code is Missing"));
    EXPECT_EQ(count(tables::VOUFILE), 0);
}

// The owner of the accounts tables is read again whenever a voucher window
// opens, so a change of the parameter holds without a new log-in.
TEST_F(VoucherScreensTest, TheVoucherWindowsReadTheAccountsOwnerAgainWhenTheyOpen) {
    const auto sysadm = [this](const char* flag) {
        db().execute(QStringLiteral("UPDATE %1 SET VOU_SYSADM = ?").arg(table(tables::CUPARA)),
                     {QString::fromLatin1(flag)});
    };
    sysadm("Y");
    { Vou_Rel w(session); }
    EXPECT_EQ(session.vars.accUser, QStringLiteral("SYSADM"));
    sysadm("N");
    { Vou_Entry w(session, nullptr); }
    EXPECT_EQ(session.vars.accUser, owner());
}

}  // namespace
