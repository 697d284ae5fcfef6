/*
 * Checks how stock movements are listed, saved and deleted, both through the free functions and
 * through the window's grid. The tests start from the four movements SetUp stores, of which three
 * can be listed. Changes are made on a list read beforehand, because a row's number in the grid or
 * its id from that list says which movement is meant. Results are then read from the table itself
 * with stored() or count(), so a grid that merely looks right does not pass. Refusals are checked
 * by their message and by the table they leave unchanged.
 */
#include "TestDatabase.h"
#include "margin/collateral/StockStatus.h"
#include "margin/screens/phydemstkstatus.h"
#include "platform/grids/Grid.h"

#include <QLineEdit>

using namespace velto;
using namespace velto::margin;

namespace {

class StockStatusTest : public test::DatabaseTest {
protected:
    // C1's two lines of S1 fall on different days so that a one-day range can part them. C2's 5 is
    // a holding small enough for the last test to issue in full.
    void SetUp() override {
        insert(tables::SHAREMST, {{"SH_CODE", "S1"}, {"SH_NAME", "ABB INDIA"}});
        movement("C1", "S1", {2024, 12, 2}, 100);
        movement("C1", "S1", {2024, 12, 3}, 40);
        movement("C2", "S1", {2024, 12, 4}, 5);
        movement("C1", "NOSCRIP", {2024, 12, 3}, 7);  // a scrip the master lacks is never listed
    }
    // Stores a deposit whose debit is 0, not null, so a null debit found later came from a save.
    // The exchange is left out, and a test that needs one sets it afterwards.
    void movement(const char* client, const char* scrip, QDate day, int quantity) {
        insert(tables::SECURITYDEPOSIT, {{"CLIENTCD", client},
                                         {"SCRIPCD", scrip},
                                         {"TRXDATE", day},
                                         {"DQTYCREDIT", quantity},
                                         {"DQTYDEBIT", 0},
                                         {"MKTTYPE", "CDS"}});
    }
    // Each row comes back as its values joined by "|", with "~" for a null: "C1|S1|100|~" has no
    // debit at all, "C1|S1|45|0" a zero one. The query sets no order, hence the sort before lists
    // are compared.
    QStringList stored() {
        QStringList all = rows(QStringLiteral("SELECT CLIENTCD, SCRIPCD, DQTYCREDIT, DQTYDEBIT FROM %1")
                                   .arg(table(tables::SECURITYDEPOSIT)));
        all.sort();
        return all;
    }
    // Dates go in as the user types them, day first. Movements fill the grid from row 1, so
    // another range or client changes which movement a row number means.
    void list(phydemstkstatus& w, const char* from, const char* to, const char* client = "") {
        w.txtFrom->setText(from);
        w.txtTo->setText(to);
        w.txtClient->setText(client);
        w.showdata();
    }
};

TEST_F(StockStatusTest, TheRangeAndCodesNarrowTheList) {
    // NOSCRIP's line lies inside the ranges but is not counted: the 3rd alone gives 1 and not 2,
    // and C1 gives 2 and not 3. A range whose first date is null lists nothing.
    const struct {
        QDate from, to;
        QString client;
        int rows;
    } cases[] = {{{2024, 12, 2}, {2024, 12, 4}, "", 3},
                 {{2024, 12, 3}, {2024, 12, 3}, "", 1},
                 {{2024, 12, 2}, {2024, 12, 4}, "C1", 2},
                 {{2024, 12, 2}, {2024, 12, 4}, "NONE", 0},
                 {{}, {2024, 12, 4}, "", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(stockMovements(session, c.from, c.to, c.client, {}).size(), c.rows) << c.client.toStdString();
}

TEST_F(StockStatusTest, SaveRewritesTheListedMovementsByIdentityAndCommitsBeforeItSaysSo) {
    phydemstkstatus w(session);
    EXPECT_EQ(w.windowTitle(), "Stock Status for Demat/Physical");
    list(w, "02-12-2024", "04-12-2024", "C1");
    EXPECT_EQ(w.Grid1->rows(), 11);
    EXPECT_EQ(w.Grid1->text(1, phydemstkstatus::ScripNameColumn), "ABB INDIA");
    // Row 1 holds C1's 100 and row 2 the 40. The emptied debit of row 1 must be stored as null,
    // not as zero.
    w.Grid1->setText(2, phydemstkstatus::DematCreditColumn, "45");
    w.Grid1->setText(1, phydemstkstatus::DematDebitColumn, "");
    // Text in a blank line is neither inserted nor deleted.
    w.Grid1->setText(5, phydemstkstatus::ClientColumn, "C9");
    w.Save_Click();
    EXPECT_EQ(dialogs.last().text, "Client Stock Successfully Updated");
    // Another connection sees the change: it was committed before the message.
    auto other = database.connect();
    EXPECT_EQ(
        other
            ->scalar(
                QStringLiteral("SELECT COUNT(*) FROM %1 WHERE DQTYCREDIT = 45").arg(table(tables::SECURITYDEPOSIT)))
            .toLongLong(),
        1);
    // Still four rows: the two listed ones were changed in place, and C2's and NOSCRIP's, which
    // were not listed, are as before.
    EXPECT_EQ(stored(), (QStringList{"C1|NOSCRIP|7|0", "C1|S1|100|~", "C1|S1|45|0", "C2|S1|5|0"}));

    // A listed movement without a client refuses the whole save.
    w.Grid1->setText(2, phydemstkstatus::DematCreditColumn, "50");
    // Row 2's 50 is valid in itself and only row 1 is wrong. That no 50 is found afterwards shows
    // the good line was not written on its own.
    w.Grid1->setText(1, phydemstkstatus::ClientColumn, "");
    w.Save_Click();
    EXPECT_EQ(dialogs.last().text, "Client Code is Missing");
    EXPECT_EQ(count(tables::SECURITYDEPOSIT, "DQTYCREDIT = 50"), 0);
}

TEST_F(StockStatusTest, DeleteRemovesTheTickedMovementsTogether) {
    phydemstkstatus w(session);
    list(w, "02-12-2024", "04-12-2024");
    // The ticks take C1's 100 and C2's 5; the 40 between them must survive.
    w.Grid1->setText(1, phydemstkstatus::TickColumn, "1");
    w.Grid1->setText(3, phydemstkstatus::TickColumn, "1");
    w.Delete_Click();
    EXPECT_EQ(dialogs.last().text, "Security Deposits Successfully Deleted");
    EXPECT_EQ(stored(), (QStringList{"C1|NOSCRIP|7|0", "C1|S1|40|0"}));
    EXPECT_EQ(w.Grid1->text(1, phydemstkstatus::DematCreditColumn), "40");
    // The list was read again after the deletion, so row 1 is now the 40. With nothing ticked any
    // more, a second Delete must leave both rows.
    w.Delete_Click();
    EXPECT_EQ(count(tables::SECURITYDEPOSIT), 2);
}

// Stock issued against deposits: a correction or deletion that takes more
// than the client holds is refused, naming the holding, and changes nothing.
TEST_F(StockStatusTest, NoChangeLeavesADematHoldingBelowNothing) {
    insert(tables::SECURITYDEPOSIT, {{"CLIENTCD", "C2"},
                                     {"SCRIPCD", "S1"},
                                     {"TRXDATE", QDate(2024, 12, 5)},
                                     {"DQTYCREDIT", 0},
                                     {"DQTYDEBIT", 5},
                                     {"MKTTYPE", "CDS"},
                                     {"EXCH", "NSE"}});
    // SetUp's deposit of C2 has no exchange. It gets the issue's, so that both lines belong to the
    // one NSE holding the refusals name.
    db().execute(
        QStringLiteral("UPDATE %1 SET EXCH = 'NSE' WHERE CLIENTCD = 'C2'").arg(table(tables::SECURITYDEPOSIT)));
    const QStringList before = stored();
    const QList<StockMovement> listed = stockMovements(session, {2024, 12, 2}, {2024, 12, 5}, {}, {});
    ASSERT_EQ(listed.size(), 4);
    // Works on a copy, so each case changes one line of the same listing. Index 2 is C2's deposit
    // of 5 and index 3 its issue of 5.
    const auto changed = [&](int i, auto change) {
        QList<StockMovement> rows = listed;
        change(rows[i]);
        return rows;
    };
    // The calls run one after another while this array is built, before the checks below. On the
    // day of the issue the smaller deposit leaves 4 - 5 = -1; a deposit deleted, moved to C1 or
    // dated later leaves 0 - 5 = -5.
    const struct {
        const char* name;
        RunResult result;
        const char* left;  // the demat stock the change would leave
    } cases[] = {
        {"the deposit made smaller than the issue",
         saveStockMovements(session, changed(2, [](StockMovement& m) { m.dematCredit = QStringLiteral("4"); })), "-1"},
        {"the deposit moved to another client",
         saveStockMovements(session, changed(2, [](StockMovement& m) { m.client = QStringLiteral("C1"); })), "-5"},
        {"the deposit deleted", deleteStockMovements(session, {listed[2].id}), "-5"},
        // The holding comes right again on the 6th, but is short the day
        // between: its all-time total alone would let this through.
        {"the deposit moved after its issue",
         saveStockMovements(session, changed(2, [](StockMovement& m) { m.date = QStringLiteral("06-12-2024"); })),
         "-5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.result.outcome, Outcome::Refused);
        EXPECT_EQ(c.result.message.title, QStringLiteral("Validate"));
        EXPECT_EQ(
            c.result.message.text,
            QStringLiteral("Demat Stock of C2 in S1 (NSE) would be %1 on 05-12-2024! Nothing is Changed.").arg(c.left));
        EXPECT_EQ(stored(), before);
    }
    // A day older than the change that was short already is no refusal of it.
    insert(tables::SECURITYDEPOSIT,
           {{"CLIENTCD", "C2"}, {"SCRIPCD", "S1"}, {"TRXDATE", QDate(2024, 12, 1)}, {"DQTYDEBIT", 2}, {"EXCH", "NSE"}});
    insert(
        tables::SECURITYDEPOSIT,
        {{"CLIENTCD", "C2"}, {"SCRIPCD", "S1"}, {"TRXDATE", QDate(2024, 12, 2)}, {"DQTYCREDIT", 2}, {"EXCH", "NSE"}});
    // The early debit puts C2 at -2 for one day, and the credit after it brings the holding back
    // to 0. Lowering the issue to 4 leaves 5 - 4 = 1 on its day, so the save passes in spite of
    // the older -2.
    EXPECT_EQ(
        saveStockMovements(session, changed(3, [](StockMovement& m) { m.dematDebit = QStringLiteral("4"); })).outcome,
        Outcome::Done);
    // Issued stock taken back with its deposit leaves nothing below nothing.
    EXPECT_EQ(deleteStockMovements(session, {listed[2].id, listed[3].id}).outcome, Outcome::Done);
}

}  // namespace
