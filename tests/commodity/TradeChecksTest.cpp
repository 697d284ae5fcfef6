/*
 * Checks two jobs that work on booked MCX trades: writing the opposite of open trades to the
 * exchange's own code, and listing trades that carry no brokerage. Rows are put straight into the
 * trade table, so status, brokerage and posting flag can be chosen freely. Both jobs read the own
 * code from CUPARA, and the tests also run them with that code empty. The first refuses to work
 * without it, while the second simply stops leaving that code out.
 */
#include "CommodityFixture.h"
#include "commodity/trades/TradeChecks.h"

namespace velto::test {
namespace {

// A day of MCX trades in the commodity book, the exchange's own code OWNCM.
class TradeChecksTest : public CommodityFixture {
protected:
    TradeChecksTest() { ownCode(QStringLiteral("OWNCM")); }

    // Updates first and inserts only when no row was changed, so repeated calls do not add a
    // second MCX row. An empty value keeps the row but sets its code to null.
    void ownCode(const QVariant& code) {
        if (db().execute(QStringLiteral("UPDATE %1 SET COMCMID = ? WHERE EXCHANGE = 'MCX'").arg(table(tables::CUPARA)),
                         {code}) == 0)
            insert(tables::CUPARA, {{"EXCHANGE", QStringLiteral("MCX")}, {"COMCMID", code}});
    }
    // The sign of the quantity gives the side. IMP_FLAG is left unset, which is how a trade not
    // yet mirrored looks; posted is null unless a test passes a flag.
    void trade(qint64 serial, const char* client, double qty, const char* status, const QVariant& brokerage,
               const QVariant& posted = {}, const QDate& date = kDay) {
        // Serials far from those the sequence draws for the mirrors.
        insert(tables::COTRNMAST, {{"TRN_SLNO", 900000 + serial},
                                   {"TRADENO", serial},
                                   {"TRADE_DATE", date},
                                   {"EXCHANGE", QStringLiteral("MCX")},
                                   {"CLIENTCODE", QString::fromLatin1(client)},
                                   {"SECURITYNAME", kGold},
                                   {"TRN_QTY", qty},
                                   {"TRADEPRICE", 13500},
                                   {"TRADESTATUS", QString::fromLatin1(status)},
                                   {"TRN_BROK", brokerage},
                                   {"POSTINGFLAG", posted}});
    }
};

TEST_F(TradeChecksTest, ReverseSaudaMirrorsAndMarksTheDaysOpenTradesOnce) {
    trade(1, "CL001", 200, "11", 5.5);
    trade(2, "CL002", -300, "11", 0);
    trade(3, "CL001", 100, "BF", 0);                       // brought forward: never mirrored
    trade(4, "CL001", 100, "11", 0, QStringLiteral("Y"));  // billed already
    const commodity::ReverseSaudaRequest request{QStringLiteral("MCX"), kDay};
    const auto first = commodity::generateReverseSauda(session, request);
    // The message counts the trades mirrored, not the rows in the table afterwards: four went in
    // and two mirrors make six.
    EXPECT_EQ(first.message.text, QStringLiteral("2 Trade Transferred Successfully"));
    // Sorting serials downwards puts each original, numbered above 900000, before its mirror. A
    // mirror has the opposite quantity and no brokerage, even where the original had 5.5, and both
    // rows of a pair are marked Y. Trades 3 and 4 stay unmarked.
    EXPECT_EQ(rows(QStringLiteral("SELECT TRADENO, CLIENTCODE, TRN_QTY, TRN_BROK, COALESCE(IMP_FLAG, '-') FROM %1 "
                                  "ORDER BY TRADENO, TRN_SLNO DESC")
                       .arg(table(tables::COTRNMAST))),
              (QStringList{"1|CL001|200|5.5|Y", "1|OWNCM|-200|0|Y", "2|CL002|-300|0|Y", "2|OWNCM|300|0|Y",
                           "3|CL001|100|0|-", "4|CL001|100|0|-"}));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(DISTINCT TRN_SLNO) FROM %1").arg(table(tables::COTRNMAST))).toInt(),
              6);
    const auto second = commodity::generateReverseSauda(session, request);
    EXPECT_EQ(second.message.text, QStringLiteral("0 Trade Transferred Successfully"));  // the BF trade waits still
    // With every row marked there is nothing left to look at, which gives a different message from
    // finding trades of which none qualifies. The text starts with a space and is compared
    // exactly.
    db().execute(QStringLiteral("UPDATE %1 SET IMP_FLAG = 'Y'").arg(table(tables::COTRNMAST)));
    EXPECT_EQ(commodity::generateReverseSauda(session, request).message.text,
              QStringLiteral(" No Trades Found For This Date"));
    EXPECT_EQ(count(tables::COTRNMAST), 6);
}

TEST_F(TradeChecksTest, ReverseSaudaWithoutAnOwnCodeIsRefused) {
    ownCode({});
    trade(1, "CL001", 200, "11", 0);
    const auto result = commodity::generateReverseSauda(session, {QStringLiteral("MCX"), kDay});
    EXPECT_EQ(result.outcome, Outcome::Refused);
    EXPECT_EQ(result.message.title + QLatin1Char('|') + result.message.text, QStringLiteral("Message|Invalid Code!"));
    // The single row is the original trade, so the refusal came before any mirror was written.
    EXPECT_EQ(count(tables::COTRNMAST), 1);
}

TEST_F(TradeChecksTest, TradesWithoutBrokerageListTheUnpricedTradesOfKnownClients) {
    trade(1, "CL001", 200, "11", {});   // no brokerage
    trade(2, "CL002", -300, "EX", 0);   // none either
    trade(3, "CL001", 100, "11", 2.5);  // priced
    // Increased before use, so these trades get serials 11 to 13, clear of the others in the test.
    qint64 serial = 10;
    for (const char* status : {"BF", "CF", "CL"})
        trade(++serial, "CL001", 100, status, 0);
    trade(20, "OWNCM", -200, "11", 0);  // the own code
    trade(21, "NOBODY", 100, "11", 0);  // no client
    // Two days later, so it appears only when the range is widened: two rows become three.
    trade(22, "CL003", 100, "11", 0, {}, kDay.addDays(2));
    const auto listed = [&](const QDate& to) {
        QStringList out;
        for (const QStringList& row : commodity::tradesWithoutBrokerage(session, QStringLiteral("MCX"), kDay, to))
            out << row.join(QLatin1Char('|'));
        return out;
    };
    const QStringList day{"26-03-2012|CL001|Party CL001|FUTCOMGOLD05APR2012|200|13500",
                          "26-03-2012|CL002|Party CL002|FUTCOMGOLD05APR2012|-300|13500"};
    EXPECT_EQ(listed(kDay), day);
    EXPECT_EQ(listed(kDay.addDays(2)).size(), 3);
    // An end before the start gives an empty list, not an error.
    EXPECT_TRUE(listed(kDay.addDays(-1)).isEmpty());
    // An exchange without an own code leaves nobody out for it.
    ownCode({});
    // The third row is trade 20 on OWNCM. Trade 21 stays out, since NOBODY is still not a known
    // client.
    EXPECT_EQ(listed(kDay).size(), 3);
}

// Quantities of a million and rates of five digits and more show whole.
TEST_F(TradeChecksTest, TradesWithoutBrokerageShowEveryDigitOfQuantityAndRate) {
    const struct {
        double qty, rate;
        // The text expected in the last two columns. Formatting with six significant digits would
        // turn 1500000 into 1.5e+06 and 123456.7875 into 123457.
        const char* shown;
    } cases[] = {
        {1500000, 54321.25, "1500000|54321.25"}, {-2500, 123456.7875, "-2500|123456.7875"}, {10, 0.0025, "10|0.0025"}};
    qint64 serial = 0;
    for (const auto& c : cases) {
        trade(++serial, "CL001", c.qty, "11", 0);
        // trade() books a fixed price of 13500, so the rate is set afterwards on the row, found by
        // the same 900000 offset.
        db().execute(QStringLiteral("UPDATE %1 SET TRADEPRICE = ? WHERE TRN_SLNO = ?").arg(table(tables::COTRNMAST)),
                     {c.rate, 900000 + serial});
    }
    const QList<QStringList> listed = commodity::tradesWithoutBrokerage(session, QStringLiteral("MCX"), kDay, kDay);
    // Fatal, because the loop below uses the list's index to read cases.
    ASSERT_EQ(listed.size(), qsizetype(std::size(cases)));
    for (qsizetype i = 0; i < listed.size(); ++i)
        EXPECT_EQ(listed[i].mid(4).join(QLatin1Char('|')), QString::fromLatin1(cases[i].shown)) << i;
}

}  // namespace
}  // namespace velto::test
