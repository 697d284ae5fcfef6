#include "VoucherFixture.h"
#include "accounts/VoucherStore.h"
#include "accounts/screens/Series_Mst.h"
#include "accounts/screens/Vou_Entry.h"
#include "accounts/screens/Vou_Rel.h"
#include "platform/grids/Grid.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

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

    insert(tables::BALANCEFILE, {{"PARTY_CODE", "C001"}, {"CREDIT", 500}});
    insert(tables::BALANCEFILE, {{"PARTY_CODE", "C001"}, {"DEBIT", 200}});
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
    g->setText(1, Vou_Entry::Debit, QStringLiteral("1000"));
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

}  // namespace
