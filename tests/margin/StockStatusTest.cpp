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
    void SetUp() override {
        insert(tables::SHAREMST, {{"SH_CODE", "S1"}, {"SH_NAME", "ABB INDIA"}});
        movement("C1", "S1", {2024, 12, 2}, 100);
        movement("C1", "S1", {2024, 12, 3}, 40);
        movement("C2", "S1", {2024, 12, 4}, 5);
        movement("C1", "NOSCRIP", {2024, 12, 3}, 7);  // a scrip the master lacks is never listed
    }
    void movement(const char* client, const char* scrip, QDate day, int quantity) {
        insert(tables::SECURITYDEPOSIT, {{"CLIENTCD", client},
                                         {"SCRIPCD", scrip},
                                         {"TRXDATE", day},
                                         {"DQTYCREDIT", quantity},
                                         {"DQTYDEBIT", 0},
                                         {"MKTTYPE", "CDS"}});
    }
    QStringList stored() {
        QStringList all = rows(QStringLiteral("SELECT CLIENTCD, SCRIPCD, DQTYCREDIT, DQTYDEBIT FROM %1")
                                   .arg(table(tables::SECURITYDEPOSIT)));
        all.sort();
        return all;
    }
    void list(phydemstkstatus& w, const char* from, const char* to, const char* client = "") {
        w.txtFrom->setText(from);
        w.txtTo->setText(to);
        w.txtClient->setText(client);
        w.showdata();
    }
};

TEST_F(StockStatusTest, TheRangeAndCodesNarrowTheList) {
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
    EXPECT_EQ(stored(), (QStringList{"C1|NOSCRIP|7|0", "C1|S1|100|~", "C1|S1|45|0", "C2|S1|5|0"}));

    // A listed movement without a client refuses the whole save.
    w.Grid1->setText(2, phydemstkstatus::DematCreditColumn, "50");
    w.Grid1->setText(1, phydemstkstatus::ClientColumn, "");
    w.Save_Click();
    EXPECT_EQ(dialogs.last().text, "Client Code is Missing");
    EXPECT_EQ(count(tables::SECURITYDEPOSIT, "DQTYCREDIT = 50"), 0);
}

TEST_F(StockStatusTest, DeleteRemovesTheTickedMovementsTogether) {
    phydemstkstatus w(session);
    list(w, "02-12-2024", "04-12-2024");
    w.Grid1->setText(1, phydemstkstatus::TickColumn, "1");
    w.Grid1->setText(3, phydemstkstatus::TickColumn, "1");
    w.Delete_Click();
    EXPECT_EQ(dialogs.last().text, "Security Deposits Successfully Deleted");
    EXPECT_EQ(stored(), (QStringList{"C1|NOSCRIP|7|0", "C1|S1|40|0"}));
    EXPECT_EQ(w.Grid1->text(1, phydemstkstatus::DematCreditColumn), "40");
    w.Delete_Click();
    EXPECT_EQ(count(tables::SECURITYDEPOSIT), 2);
}

}  // namespace
