/*
 * Builds the day's transaction tax records from commodity trades and reads them back at three
 * levels: "30" for a client's contract, "20" for the client and "10" for the whole exchange. The
 * tests insert trades straight into the trade table, call the build with a rate in percent and
 * compare the records as text. They cover which trades count, the sign for paid clients, when
 * client amounts are rounded, and what a repeated or empty build leaves behind.
 */
#include "BillingTest.h"
#include "billing/SttFile.h"

using namespace velto;
using namespace velto::billing;

namespace {

class SttFileTest : public test::BillingTest {
protected:
    // A trade of the commodity book: quantity signed, sales negative.
    void trade(const QString& client, double qty, double price, const QString& status = QStringLiteral("11"),
               const QString& instrument = QStringLiteral("FUTCOM"), const QString& ofExchange = {}) {
        // Being declared in this class, this function hides the fixture's own trade(), so the
        // calls in these tests fill the commodity table.
        insert(tables::COTRNMAST, {{"TRADE_DATE", day},
                                   {"EXCHANGE", ofExchange.isEmpty() ? exchange : ofExchange},
                                   {"CLIENTCODE", client},
                                   {"INSTRUMENT_TYPE", instrument},
                                   {"SYMBOL", QStringLiteral("GOLD")},
                                   {"EXPIRYDATE", day.addMonths(1)},
                                   {"TRN_QTY", qty},
                                   {"TRADEPRICE", price},
                                   {"TRADESTATUS", status}});
    }
    int build(double rate, const QString& broker1 = {}, const QString& broker2 = {}) {
        db::Transaction work(db());
        // The build needs an open transaction, and the commit makes its records visible to the
        // checks that follow.
        const int written = SttFile(session).BuildSttFile(exchange, day, rate, broker1, broker2);
        work.commit();
        return written;
    }
    // RECORDTYPE, CLIENTCODE and TOTALSTT of the exchange's records, in file order.
    QStringList records(const QString& ofExchange = {}) {
        QStringList out;
        // Descending RECORDTYPE puts "30" first, then "20", then "10", with clients in code order
        // within each level; tests that pick records by position rely on this.
        auto q = db().query(QStringLiteral("SELECT RECORDTYPE, CLIENTCODE, TOTALSTT, SELL_VALUE, FUTURES_SELL, "
                                           "STT_FUTURES FROM %1 WHERE STTDATE = ? AND EXCHANGE = ? AND TYPE = 'M' "
                                           "ORDER BY RECORDTYPE DESC, CLIENTCODE")
                                .arg(table(tables::STTFILECO)),
                            {day, ofExchange.isEmpty() ? exchange : ofExchange});
        while (q.next())
            out << QStringLiteral("%1 %2 %3")
                       .arg(q.text(0), q.isNull(1) ? QStringLiteral("~") : q.text(1))
                       .arg(q.number(2), 0, 'f', 2);
        return out;
    }
};

TEST_F(SttFileTest, SalesTaxedPerContractClientAndDay) {
    client(QStringLiteral("C001"));
    trade(QStringLiteral("C001"), -1000, 1000);  // 1,000,000 sold
    trade(QStringLiteral("C001"), 500, 990);     // a purchase: never taxed
    // The rate is a percentage: 1,000,000 x 0.0170 / 100 = 170. The result is 1 although three
    // records are stored, so it is not the number of rows written.
    EXPECT_EQ(build(0.0170), 1);
    EXPECT_EQ(records(), (QStringList{"30 C001 170.00", "20 C001 170.00", "10 ~ 170.00"}));
    const auto row =
        db().queryRow(QStringLiteral("SELECT SELL_QTY, SELL_VALUE, FUTURES_SELL, STT_FUTURES, ORGCLIENTCODE "
                                     "FROM %1 WHERE RECORDTYPE = '30'")
                          .arg(table(tables::STTFILECO)));
    // The quantity sold is stored as a positive number, though the trade held it as -1000.
    EXPECT_EQ(row->number(0), 1000);
    EXPECT_DOUBLE_EQ(row->number(1), 1000000);
    EXPECT_DOUBLE_EQ(row->number(2), 1000000);
    EXPECT_DOUBLE_EQ(row->number(3), 170);
    EXPECT_EQ(row->text(4), QStringLiteral("C001"));

    EXPECT_EQ(build(0.0170), 1);
    EXPECT_EQ(records().size(), 3) << "a second call rebuilds the day's records, not doubled";
}

TEST_F(SttFileTest, PaidClientsNettedAndExcludedTradesLeftOut) {
    client(QStringLiteral("C001"));
    client(QStringLiteral("C002"), {{"BROKERAGEMETHOD", "Pay"}});
    client(QStringLiteral("BRK1"));
    trade(QStringLiteral("C001"), -100, 100);  // 10,000 at 1 %: 100
    // Tax of a "Pay" client carries a minus sign on every level, so the exchange total is 100 - 40
    // = 60.
    trade(QStringLiteral("C002"), -40, 100);   // 4,000: 40, paid to the client
    // Each of these five trades would add 100 to C001 if its status were not left out.
    for (const char* status : {"BF", "CF", "CL", "EX", "AS"})
        trade(QStringLiteral("C001"), -100, 100, QString::fromLatin1(status));
    trade(QStringLiteral("C001"), -100, 0);     // sold at price 0
    trade(QStringLiteral("BRK1"), -100, 100);   // the broker's own code
    trade(QStringLiteral("NOSET"), -100, 100);  // no settings on the exchange
    // BRK1 has settings and a taxable sale of 10,000, so passing its code is the one thing that
    // keeps it out; the build without codes further down lists it with 100.
    build(1, QStringLiteral("BRK1"));
    EXPECT_EQ(records(),
              (QStringList{"30 C001 100.00", "30 C002 -40.00", "20 C001 100.00", "20 C002 -40.00", "10 ~ 60.00"}));
    build(1);
    EXPECT_TRUE(records().contains(QStringLiteral("30 BRK1 100.00"))) << "empty broker codes leave out nobody";
}

TEST_F(SttFileTest, ClientRecordsRoundedToTheRupeeUntilTheTaxGoesOnTheBill) {
    client(QStringLiteral("C001"));
    client(QStringLiteral("C002"));
    trade(QStringLiteral("C001"), -1060, 1);  // 10.60 at 1 %
    trade(QStringLiteral("C002"), -530, 1);   // 5.30
    // This sale on another exchange would add 1.00 to C001 if the build did not keep to the
    // exchange it is given.
    trade(QStringLiteral("C001"), -100, 1, QStringLiteral("11"), QStringLiteral("FUTCOM"), QStringLiteral("MCX"));
    struct Case {
        const char* name;
        QVariant onBill;
        QStringList clients;
    };
    const Case cases[] = {
        {"no tax-on-bill date", QVariant(QMetaType(QMetaType::QDate)), {"20 C001 11.00", "20 C002 5.00"}},
        {"the date after the trade date", day.addDays(1), {"20 C001 11.00", "20 C002 5.00"}},
        {"the trade date", day, {"20 C001 10.60", "20 C002 5.30"}},
    };
    for (const Case& c : cases) {
        parameters({{"FOSTTONBILLEFFECTDATE", c.onBill}});
        // Another exchange's date does not count: each file follows its own.
        parameters({{"FOSTTONBILLEFFECTDATE", day.addYears(-1)}}, QStringLiteral("MCX"));
        build(1);
        const QStringList got = records();
        // Two "30" records come first, so positions 2 and 3 hold the client records and position 4
        // the total.
        EXPECT_EQ(got.mid(2, 2), c.clients) << c.name;
        // The total is 16.00 either way: 11 + 5 with rounded clients, and 10.60 + 5.30 = 15.90
        // rounded to the rupee without.
        EXPECT_EQ(got.value(4), QStringLiteral("10 ~ 16.00")) << c.name;
    }
    EXPECT_TRUE(records(QStringLiteral("MCX")).isEmpty()) << "only the exchange built has records";
}

TEST_F(SttFileTest, ADayWithoutSalesWritesNothingAndItRunsInsideATransaction) {
    client(QStringLiteral("C001"));
    trade(QStringLiteral("C001"), 100, 100);
    EXPECT_EQ(build(1), 0);
    EXPECT_EQ(count(tables::STTFILECO), 0);
    // The helper's transaction is already committed here, so this call runs without one and must
    // throw before it does any work.
    EXPECT_THROW(SttFile(session).BuildSttFile(exchange, day, 1), std::logic_error);
}

}  // namespace
