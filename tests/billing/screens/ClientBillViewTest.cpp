/*
 * Opens the client bill window on bills and trades written straight into the tables, and checks
 * its rows, totals, labels and caption. No bill run is involved, so the bill's figures are exactly
 * those the fixture stores. The window reads its data on construction from a set of named values,
 * so a test that needs other trades changes the table before it opens the window.
 */
#include "BillingTest.h"
#include "billing/screens/clfinled_MTMEXP.h"
#include "platform/grids/Grid.h"

#include <QLabel>
#include <QLineEdit>

using namespace velto;
using namespace velto::billing;

namespace {

// C001's daily bill of 05-01-2024 on NSE: one purchase and one sale of
// 1,000 with brokerage 10 each, a brought-forward row, and a trade of the
// class on no bill; the exchange's clearing bank is BANK, its own
// clearing-member id CM01, whose bill it shows.
class ClientBillViewTest : public test::BillingTest {
protected:
    ClientBillViewTest() {
        parameters({{"COMCLGBANK", "BANK"}, {"COMCMID", "CM01"}, {"TAX1NARR", "CLEARING"}});
        // With these names set to null the window has to fall back on its own wording, which the
        // label checks rely on.
        db().execute(QStringLiteral("UPDATE %1 SET TAX2NARR = NULL, STAMPDUTYNARR = NULL").arg(table(tables::CUPARA)));
        for (const char* code : {"C001", "CM01"})
            client(QString::fromLatin1(code), {{"BROKERAGEMETHOD", "Pay"}});
        client(QStringLiteral("BANK"));
        // The member CM01 gets the same bill and trades as C001, so the clearing bank's view can
        // be checked against known figures.
        for (const char* code : {"C001", "CM01"}) {
            const QString c = QString::fromLatin1(code);
            insert(tables::CUBILL, {{"BDATE", day},
                                    {"CLIENTID", c},
                                    {"BILLNO", "DLYMTM/" + c + "-0501"},
                                    {"EXCHANGE", exchange},
                                    {"BILLTYPE", "DLYMTM"},
                                    {"BILLDATE", day},
                                    {"BROK", 20},
                                    {"TAX1", 1.25},
                                    {"CGST", 3.6},
                                    {"NETAMT", -43.6}});
            // One bought and one sold at 1000 with brokerage 10. The brokerage adds to a purchase
            // and comes off a sale, giving 1010 and 990.
            for (double qty : {1.0, -1.0}) {
                test::TestTrade t;
                t.client = c;
                t.qty = qty;
                t.price = 1000;
                t.multiplier = 1;
                t.brok = 10;
                trade(t);
            }
        }
        // The brought-forward row has no brokerage: it is worth 1 x 500, which enters the buy
        // value but not the turnover.
        test::TestTrade bf;
        bf.status = QStringLiteral("BF");
        bf.multiplier = 1;
        bf.price = 500;
        bf.qty = 1;
        trade(bf);
    }
    // The caller owns the window. For BANK the client stays BANK while the bill number is that of
    // CM01, as happens when a bill is opened from the bank's ledger. The empty caption leaves the
    // title to be worked out from the bill number.
    clfinled_MTMEXP* open(const QString& client) {
        return new clfinled_MTMEXP(
            session, {{"v_exch", exchange},
                      {"v_client", client},
                      {"V_billno", "DLYMTM/" + (client == "BANK" ? QStringLiteral("CM01") : client) + "-0501"},
                      {"v_BillDate", "05-01-2024"},
                      {"caption", QString()}});
    }
};

TEST_F(ClientBillViewTest, TheBillsTradesValuesAndCharges) {
    std::unique_ptr<clfinled_MTMEXP> w(open(QStringLiteral("C001")));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Client MTM/Difference Bill"));
    EXPECT_EQ(w->txtName->text(), QStringLiteral("C001 name"));
    grid::Grid* g = w->MSHFlexGrid1;
    // One heading row and three trades.
    ASSERT_EQ(g->rows(), 4);
    QStringList values;
    // Each trade is joined into one text from its buy value, sale value and buy turnover. The
    // texts are then sorted, so the check does not depend on the order in which the window lists
    // the trades.
    for (int r = 1; r < g->rows(); ++r)
        values << g->text(r, 6) + u'/' + g->text(r, 7) + u'/' + g->text(r, 9);
    values.sort();
    EXPECT_EQ(values, QStringList({"0.00/990.00/0.00", "1010.00/0.00/1000.00", "500.00/0.00/0.00"}));
    // The buy value is 1010 + 500 = 1510, and the net is 990 - 1510 = -520. Turnover leaves out
    // brokerage and the brought-forward row, hence 1000 on either side. Brokerage, taxes and net
    // amount come from the stored bill, and SGST, which was not stored, shows as 0.00.
    struct Case {
        const char* caption;
        const char* shown;
    } cases[] = {{"Total Buy Value", "1510.00"},
                 {"Total Sale Value", "990.00"},
                 {"Net Value", "-520.00"},
                 {"Buy Turnover", "1000.00"},
                 {"Sale Turnover", "1000.00"},
                 {"Brokerage", "20.00"},
                 {"Tax1", "1.25"},
                 {"CGST", "3.60"},
                 {"SGST", "0.00"},
                 {"Net Amount", "-43.60"}};
    for (const Case& c : cases)
        EXPECT_EQ(w->amount(QLatin1String(c.caption))->text(), QLatin1String(c.shown)) << c.caption;
    // The key stays "Tax1" while the label shows the name from TAX1NARR.
    EXPECT_EQ(w->label(QStringLiteral("Tax1"))->text(), QStringLiteral("CLEARING"));
    // The names the parameters give where the exchange's row has none.
    EXPECT_EQ(w->label(QStringLiteral("Stax On Tax2"))->text(), QStringLiteral("STAX on TAX2"));
    EXPECT_EQ(w->label(QStringLiteral("Tax4"))->text(), QStringLiteral("Tax4 Charges"));
    EXPECT_EQ(w->label(QStringLiteral("Stax on Oth. Chrg."))->text(), QStringLiteral("STAX on STAMP DUTY"));
}

// The brought-forward row aside, the bill of 1010 and 990 nets to -20.
TEST_F(ClientBillViewTest, TheClearingBanksLedgerShowsTheMembersOwnBill) {
    db().execute(QStringLiteral("DELETE FROM %1 WHERE TRADESTATUS = 'BF'").arg(table(tables::CUTRNMAST)));
    std::unique_ptr<clfinled_MTMEXP> w(open(QStringLiteral("BANK")));
    // The client box names the account the bill was opened from, though the trades listed are
    // those of CM01.
    EXPECT_EQ(w->txtClient->text(), QStringLiteral("BANK"));
    EXPECT_EQ(w->MSHFlexGrid1->rows(), 3);
    EXPECT_EQ(w->amount(QStringLiteral("Total Buy Value"))->text(), QStringLiteral("1010.00"));
    EXPECT_EQ(w->amount(QStringLiteral("Total Sale Value"))->text(), QStringLiteral("990.00"));
    EXPECT_EQ(w->amount(QStringLiteral("Net Value"))->text(), QStringLiteral("-20.00"));
}

// 1.123455 dollars at 83 rupees is 93.2468 rupees to the bill, as it is to
// the bill run: a sale of 1000 of them shows 93246.80, not 93246.77.
TEST_F(ClientBillViewTest, ACrossPairIsValuedAtTheRupeePriceTheBillTook) {
    db().execute(QStringLiteral("DELETE FROM %1").arg(table(tables::CUTRNMAST)));
    test::TestTrade t;
    t.symbol = QStringLiteral("EURUSD");
    t.qty = -1;
    // 1.123455 x 83 = 93.246765, which is rounded to 93.2468 before it is multiplied by 1000.
    // Rounding only at the end would give 93246.77.
    t.price = 1.123455;
    t.refPrice = 83;
    trade(t);
    std::unique_ptr<clfinled_MTMEXP> w(open(QStringLiteral("C001")));
    ASSERT_EQ(w->MSHFlexGrid1->rows(), 2);
    EXPECT_EQ(w->MSHFlexGrid1->text(1, 7), QStringLiteral("93246.80"));
    EXPECT_EQ(w->amount(QStringLiteral("Total Sale Value"))->text(), QStringLiteral("93246.80"));
    // No brokerage is set on this trade, so value and turnover agree.
    EXPECT_EQ(w->amount(QStringLiteral("Sale Turnover"))->text(), QStringLiteral("93246.80"));
}

TEST_F(ClientBillViewTest, CaptionsOfTheBillTypes) {
    // The part of the bill number before the slash decides the caption. MTMEDY has none of its own
    // and gives an empty text.
    const std::pair<const char*, const char*> cases[] = {{"DLYMTM/C001-0501", "Client MTM/Difference Bill"},
                                                         {"DLYEXP/C001-0501", "Client Future tExpiry Bill"},
                                                         {"OPTDLY/C001-0501", "Option Bill"},
                                                         {"OPTEXP/C001-0501", "Option Expiry Bill"},
                                                         {"MTMEDY/C001-0501", ""}};
    for (const auto& [bill, caption] : cases)
        EXPECT_EQ(clientBillCaption(QLatin1String(bill)), QLatin1String(caption)) << bill;
    // For such a bill the caption passed in becomes the title. No bill of that number is stored
    // either, so the grid has its heading row and nothing else, and the window still opens.
    clfinled_MTMEXP older(session, {{"v_exch", exchange},
                                    {"v_client", "C001"},
                                    {"V_billno", "MTMEDY/C001-0501"},
                                    {"v_BillDate", "05-01-2024"},
                                    {"caption", "Client Expiry Bill"}});
    EXPECT_EQ(older.windowTitle(), QStringLiteral("Client Expiry Bill"));
    EXPECT_EQ(older.MSHFlexGrid1->rows(), 1) << "no bill of that number";
}

}  // namespace
