/*
 * Checks the charge for orders placed through terminals, with its taxes, from the day's trades to
 * the ledger lines. The fixture sets up states, branches and tax rates; customer(), terminal() and
 * order() add the rows a test needs, and post() runs the charge through a ledger journal in one
 * transaction. lines() then reads back the posting by the client it was made for. The last test
 * covers removal, by client and for the whole exchange.
 */
#include "BillingTest.h"
#include "billing/CallTradeCharges.h"

using namespace velto;
using namespace velto::billing;

namespace {

class CallTradeChargesTest : public test::BillingTest {
protected:
    CallTradeChargesTest() {
        session.vars.loginName = QStringLiteral("Clerk");
        parameters({{"CLTR_CONTROLAC", "CLTR"}, {"STAXCD", "STAX"}, {"DEF_STCODE", "27"}});
        insert(tables::STATEMST, {{"CODE", "MH"}, {"STATEID", "27"}, {"UT", "N"}});
        // State 04 is marked UT, which is why its client is charged CGST and UTT where state 27
        // gets CGST and SGST.
        insert(tables::STATEMST, {{"CODE", "CH"}, {"STATEID", "04"}, {"UT", "Y"}});
        insert(tables::BRANCHMST, {{"CODE", "B27"}, {"STCODE", "27"}});
        insert(tables::BRANCHMST, {{"CODE", "B04"}, {"STCODE", "04"}});
        for (const char* gst : {"CGST", "SGST", "UTT"})
            staxRate(gst, 9, day.addDays(-10), day.addDays(10));
        staxRate("IGST", 18, day.addDays(-10), day.addDays(10));
        // Both prepare calls come before any test opens its transaction and journal.
        LedgerJournal::prepare(session);
        CallTradeCharges::prepare(session);
    }
    // A null CLTR_APPLY is charged just as Y is; N exempts the customer.
    void customer(const QString& code, const QString& state, const QString& branch, const QVariant& apply = {}) {
        insert(tables::CUPARTYMST, {{"PAR_CODE", code},
                                    {"PAR_NAME", code},
                                    {"GSTSTATECODE", state},
                                    {"BRANCHIND", branch},
                                    {"CLTR_APPLY", apply}});
    }
    // Without a from date the row is in force 30 days either side of the day. With one it covers
    // that single date, as both ends are set to it.
    void terminal(const QString& ctclId, double amount, const QString& narration = {}, const QDate& from = {}) {
        insert(tables::CALL_TRADE_MST, {{"EXCHANGE", exchange},
                                        {"CTCLID", ctclId},
                                        {"SLBFROM", from.isValid() ? from : day.addDays(-30)},
                                        {"SLBTO", from.isValid() ? from : day.addDays(30)},
                                        {"AMT", amount},
                                        {"NARR", narration}});
    }
    void order(const QString& client, qint64 orderNo, const QVariant& ctclId, const QString& status = "11") {
        // Each call is a new trade row with its own serial number, even when the order number
        // repeats; that lets a test give one order several trades.
        insert(tables::CUTRNMAST, {{"TRN_SLNO", ++slno_},
                                   {"TRADE_DATE", day},
                                   {"EXCHANGE", exchange},
                                   {"CLIENTCODE", client},
                                   {"INSTRUMENT_TYPE", "FUTCUR"},
                                   {"SYMBOL", "USDINR"},
                                   {"TRN_QTY", 1000},
                                   {"TRADEPRICE", 83},
                                   {"TRADESTATUS", status},
                                   {"ORDERNO", orderNo},
                                   {"CTCLID", ctclId}});
    }
    CallTradeCharges charges() {
        CallTradeCharges c;
        c.tradeDate = day;
        // The trade date becomes the value date of the lines and the posting date their entry
        // date, three days apart here so that a mix-up shows.
        c.postingDate = day.addDays(3);
        c.exchange = exchange;
        return c;
    }
    int post(const CallTradeCharges& c) {
        // Counts charges, not ledger lines: one for each client and narration. The journal is
        // closed before the transaction is committed.
        int n = 0;
        db::Transaction t(db());
        LedgerJournal journal(session, t);
        n = c.post(session, journal);
        journal.close();
        t.commit();
        return n;
    }
    QStringList lines(const QString& client) {
        // ETAX_CLIENT holds the charged client on the account and tax lines too, so this finds the
        // whole posting. Sorting by debit puts the credit lines first and the client's own debit
        // last; a null BROK reads as -1.
        return rows(QStringLiteral("SELECT PARTY_CD, DEBIT, CREDIT, COALESCE(BROK, -1), NARR FROM %1 "
                                   "WHERE ETAX_CLIENT = ? ORDER BY DEBIT, PARTY_CD")
                        .arg(table(tables::PARTYTRN)),
                    {client});
    }
    int slno_ = 0;
};

TEST_F(CallTradeChargesTest, OrdersChargedWithTheirTaxesUnderOneNumberPerClient) {
    terminal("111111111111", 25);
    terminal("555555555555", 20);  // the largest amount of the day's rows counts
    customer("A", "27", "B27");
    customer("U", "04", "B04", "Y");
    customer("I", "29", "B27");
    customer("NOT", "27", "B27", "N");
    // Of A's orders two are charged, at 25 each. The first two rows both end in 00000001 from the
    // ninth digit on and count once, and the same number under another terminal makes the second
    // order.
    order("A", 1100000000000001, "333333333333");
    order("A", 2200000000000001, "333333333333");  // the same order from its ninth digit on
    order("A", 1100000000000001, "444444444444");  // under another terminal: another order
    order("A", 1100000000000002, "333333333333", "BF");
    order("A", 1100000000000003, "333333333333", "CF");
    // Twelve characters of the terminal id match the master's entry, so the XY behind them does
    // not make it a foreign terminal.
    order("A", 1100000000000004, "111111111111XY");  // the master's own terminal
    order("A", 1100000000000005, QVariant());        // no terminal at all
    order("U", 1100000000000006, "333333333333", "CL");
    order("I", 1100000000000007, "333333333333");
    order("NOT", 1100000000000008, "333333333333");
    CallTradeCharges c = charges();
    c.sbcRate = 0.5;  // 25 x 0.5 % = 0.125: the even cent
    c.kkcRate = 1.5;  // 0.375
    c.sbcAccount = QStringLiteral("SBC");
    c.kkcAccount = QStringLiteral("KKC");
    EXPECT_EQ(post(c), 3);

    const QString a = QStringLiteral("OFFLINE TRADING CHARGES - A");
    // A's charge is 50. Client and branch are both in state 27, so CGST and SGST take 9 % each,
    // 4.5; with 0.25 and 0.75 the debit comes to 60. The BROK of the GST lines carries the amount
    // taxed, and the STAX line is posted even at zero.
    EXPECT_EQ(lines("A"),
              QStringList({"CGST-27|0|4.5|50|" + a, "CLTR|0|50|-1|" + a, "KKC|0|0.75|-1|" + a, "SBC|0|0.25|-1|" + a,
                           "SGST-27|0|4.5|50|" + a, "STAX|0|0|-1|" + a, "A|60|0|-1|" + a}));
    const QString u = QStringLiteral("OFFLINE TRADING CHARGES - U");
    EXPECT_EQ(lines("U"),
              QStringList({"CGST-04|0|2.25|25|" + u, "CLTR|0|25|-1|" + u, "KKC|0|0.38|-1|" + u, "SBC|0|0.12|-1|" + u,
                           "STAX|0|0|-1|" + u, "UTT-04|0|2.25|25|" + u, "U|30|0|-1|" + u}));
    const QString i = QStringLiteral("OFFLINE TRADING CHARGES - I");
    // Client state 29 against branch state 27 gives IGST at 18 %, 4.5 on 25. The account's suffix
    // is the branch's state, not the client's. The total is 25 + 4.5 + 0.12 + 0.38 = 30.
    EXPECT_EQ(lines("I"), QStringList({"CLTR|0|25|-1|" + i, "IGST-27|0|4.5|25|" + i, "KKC|0|0.38|-1|" + i,
                                       "SBC|0|0.12|-1|" + i, "STAX|0|0|-1|" + i, "I|30|0|-1|" + i}));
    EXPECT_TRUE(lines("NOT").isEmpty());

    // Each client's lines share one number; the day's bill number, dates and user on every line.
    EXPECT_EQ(rows(QStringLiteral("SELECT ETAX_CLIENT, COUNT(DISTINCT CONTROLNO), COUNT(*) FROM %1 "
                                  "WHERE BILLNO = 'CNT- 0501' AND WDATE = ? AND VALUE_DATE = ? AND TRN_TYPE = 'F' "
                                  "AND USERID = 'Clerk' AND EXCHANGE = ? AND CONTROLNO IS NOT NULL "
                                  "GROUP BY ETAX_CLIENT ORDER BY 1")
                       .arg(table(tables::PARTYTRN)),
                   {day.addDays(3), day, exchange}),
              QStringList({"A|1|7", "I|1|6", "U|1|7"}));
    // The grouping above shows one number within each client; this shows that the three clients do
    // not share it.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(DISTINCT CONTROLNO) FROM %1").arg(table(tables::PARTYTRN))).toInt(),
              3);
    EXPECT_EQ(rows(QStringLiteral("SELECT BRCODE, CLIENT_STATECD, DEALING_STATECD FROM %1 WHERE PARTY_CD = 'U'")
                       .arg(table(tables::PARTYTRN))),
              QStringList({"B04|04|04"}));
}

TEST_F(CallTradeChargesTest, EachNarrationChargedApartAndListedTerminalsForTheirFirms) {
    // The two PHONE rows form one narration with the larger amount, 12; the 90 of T4 would win if
    // its dates were ignored.
    terminal("T1", 10, "PHONE");
    terminal("T2", 12, "PHONE");
    terminal("T3", 5);
    terminal("T4", 90, "PHONE", day.addDays(-40));  // not in force on the day
    customer("A", "27", "B27");
    customer("B", "27", "B27");
    order("A", 1100000000000001, "T1");
    order("A", 1100000000000002, "T9");
    order("B", 1100000000000003, "T9");
    order("B", 1100000000000004, QVariant());
    // With this company name the rule turns round: an order is charged when its terminal is in the
    // master. B's orders, on T9 and on no terminal, therefore cost nothing.
    session.vars.companyName = QStringLiteral("VYNTAGE BROKING");
    CallTradeCharges c = charges();
    EXPECT_EQ(post(c), 2);
    // A's order on T1 is charged once under each narration, 5 and 12. With 18 % GST that makes 5.9
    // and 14.16; no other rates are set on this charge.
    EXPECT_EQ(rows(QStringLiteral("SELECT NARR, DEBIT FROM %1 WHERE PARTY_CD = 'A' ORDER BY DEBIT")
                       .arg(table(tables::PARTYTRN))),
              QStringList({"OFFLINE TRADING CHARGES - A|5.9", "PHONE CURR trades dated 05-01-2024|14.16"}));
    EXPECT_EQ(count(tables::PARTYTRN, "ETAX_CLIENT = 'B'"), 0);
}

TEST_F(CallTradeChargesTest, RemovalTakesTheDaysChargesOfTheExchangeOrOfOneClient) {
    // Each charge's lines under its own control number, as the posting draws them.
    const auto line = [&](const QString& party, const QString& etax, const QString& billNo, const QDate& date,
                          const QString& exch, int controlNo) {
        insert(tables::PARTYTRN, {{"PARTY_CD", party},
                                  {"ETAX_CLIENT", etax},
                                  {"BILLNO", billNo},
                                  {"VALUE_DATE", date},
                                  {"WDATE", date},
                                  {"TRN_TYPE", "F"},
                                  {"EXCHANGE", exch},
                                  {"CONTROLNO", controlNo},
                                  {"DEBIT", 1}});
    };
    const QString bill = CallTradeCharges::billNo(day);
    EXPECT_EQ(bill, QStringLiteral("CNT- 0501"));
    // The number holds day and month but no year, so 5 November gives 0511. The value date is
    // needed as well to tell one year's charges from the next.
    EXPECT_EQ(CallTradeCharges::billNo(QDate(2023, 11, 5)), QStringLiteral("CNT- 0511"));
    line("A", "A", bill, day, exchange, 1);
    line("CLTR", "A", bill, day, exchange, 1);
    line("B", "B", bill, day, exchange, 2);
    line("CLTR", "B", bill, day, exchange, 2);
    line("A", "A", bill, day.addDays(1), exchange, 3);                  // another day
    line("A", "A", bill, day, QStringLiteral("BSE"), 4);                // another exchange
    line("A", "A", QStringLiteral("DLYMTM/A-0501"), day, exchange, 5);  // a bill's line
    CallTradeCharges c = charges();
    c.client = QStringLiteral("A");
    // Captures c by reference, so clearing the client further down widens the next removal. The
    // result counts ledger lines, while post() counts charges.
    const auto removed = [&] {
        db::Transaction work(db());
        LedgerJournal journal(session, work);
        const int lines = c.remove(journal);
        work.commit();
        return lines;
    };
    // A's own line and the CLTR line posted for A go together; removing by PARTY_CD alone would
    // leave the second behind.
    EXPECT_EQ(removed(), 2);
    EXPECT_EQ(count(tables::PARTYTRN, "ETAX_CLIENT = 'B'"), 2);
    c.client.clear();
    EXPECT_EQ(removed(), 2);
    // What stays is the line of another day, that of another exchange and that of a bill.
    EXPECT_EQ(count(tables::PARTYTRN), 3);
}

}  // namespace
