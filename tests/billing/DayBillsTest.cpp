/*
 * Builds the bills of one day with BuildBillsAll and compares the stored rows with amounts worked
 * out by hand. The fixture lays down common tax rates; a case adds clients and trades, calls
 * build() for a bill type, and reads the bill from CUBILL or the detail per contract from
 * SCRIPSUMCUR. The amounts rest on a contract size of 1000, so 10 at 83.125 is worth 831,250. An
 * empty column reads as "~", which the cases keep apart from a charge of 0.
 */
#include "BillingTest.h"
#include "billing/BillSetup.h"
#include "billing/DayBills.h"
#include "billing/ScripRates.h"
#include "billing/ScripSummary.h"
#include "billing/Tax4Split.h"
#include "billing/WorkTables.h"

using namespace velto;
using namespace velto::billing;

namespace {

// The set-based bills of a day, figures worked by hand from the rates.
class DayBillsTest : public test::BillingTest {
protected:
    // The work tables and scrip rates are prepared before any bill is built. The rates under
    // client ZZZZZZ apply to clients without a row of their own, so a case can override them by
    // seeding a row for its client.
    DayBillsTest() {
        prepareWorkTables(session);
        prepareScripRates(session);
        parameters({{"STAXPER", 18}, {"NSETAXCD", "TRXN"}, {"STAMPDUTYCONTROL", "STMP"}, {"TAX1CONTROL", "T1"}});
        // This rate ends on the day itself and is still in force then: the first case expects 3.98
        // of service tax on the turnover tax.
        staxRate(QStringLiteral("TRXN"), 18, day.addDays(-30), day);
        staxRate(QStringLiteral("STMP"), 18, day.addDays(-30), day.addDays(30));
        rate(QStringLiteral("TRXNTAX"), QStringLiteral("ZZZZZZ"), {{"FUTPER", 0.0019}});
        rate(QStringLiteral("STAMP"), QStringLiteral("ZZZZZZ"), {{"TAXPER", 0.002}});
        rate(QStringLiteral("TAX1"), QStringLiteral("ZZZZZZ"), {{"TAXPER", 0.001}});
    }

    // Loads the setup afresh on each call, so parameters and rates changed between two builds take
    // effect. An empty client bills everyone with trades; bills are dated three days after the
    // trade day, 5 January giving 8 January.
    DayBillsOutcome build(BillType type, const QString& client = {}) {
        db::Transaction t(db());
        const DayBillsOutcome outcome =
            BuildBillsAll(session, BillSetup::load(session, day, exchange), client, type, day.addDays(3), true);
        t.commit();
        return outcome;
    }
    // "GROSSAMT|BROK|TURNOVER|NSETAX|STAMP|TAX1|TAX2|TAX3|TAX4|STAX|STAX_TURN|STAX_STAMP|STAX_TAX1|CONTROL_TAX4"
    QString bill(const QString& client, BillType type = BillType::DlyMtm) {
        // The bill type is matched as the start of BILLNO. A client without such a bill gives an
        // empty string, and two bills would give two lines, so a duplicate fails the comparison.
        return rows(QStringLiteral("SELECT GROSSAMT, BROK, TURNOVER, NSETAX, STAMP, TAX1, TAX2, TAX3, TAX4, STAX, "
                                   "STAX_TURN, STAX_STAMP, STAX_TAX1, CONTROL_TAX4 FROM %1 WHERE CLIENTID = ? AND "
                                   "BILLNO LIKE ?")
                        .arg(table(tables::CUBILL)),
                    {client, billTypeCode(type) + u'%'})
            .join(u'\n');
    }
    // Puts in a bill as if built earlier in the day, with nothing but its stamp filled, for the
    // cases where earlier stamp counts towards the maximum.
    void billed(const QString& client, BillType type, double stamp) {
        insert(tables::CUBILL, {{"BDATE", day},
                                {"CLIENTID", client},
                                {"EXCHANGE", exchange},
                                {"BILLNO", billNumber(type, client, day)},
                                {"BILLTYPE", billTypeCode(type)},
                                {"STAMP", stamp}});
    }
};

// The amount is sales less purchases: 332,800 - 831,250 - 450,000 = -948,450. The last figure is
// the CF trade, which adds to neither turnover nor charges.
TEST_F(DayBillsTest, ChargesOfTheDayFromEachClientsTotals) {
    // The master's defaults leave TAX4 and the service tax on stamp off.
    client(QStringLiteral("C001"), {{"STAXSTAMPFLAG", "C"}});
    // Brokerage 250 + 7 is stored as -257, while its service tax stays positive: 18 per cent of
    // 257 is 46.26. Stamp is 0 because it is switched off for him.
    client(QStringLiteral("C002"), {{"BROKERAGEMETHOD", "Pay"}, {"STAMPDUTYAPPLIED", "N"}});
    trade({.price = 83.125, .qty = 10, .brok = 5});
    trade({.price = 83.2, .qty = -4, .brok = 5});
    trade({.price = 90, .qty = 5, .status = QStringLiteral("CF")});  // in the amount only
    trade({.client = QStringLiteral("C002"), .price = 80, .qty = 1, .brok = 250});
    trade({.client = QStringLiteral("C002"), .price = 0, .qty = 1, .brok = 7});  // price 0: its brokerage is billed

    const DayBillsOutcome outcome = build(BillType::DlyMtm);
    EXPECT_EQ(outcome.bills, 2);
    // Turnover 831,250 + 332,800; turnover tax at 0.0019 % 22.11695, its
    // service tax 18 % of that; stamp 23.281 up to 24 and 18 % on it; TAX1
    // 11.6405; brokerage 10 at 18 %; no TAX2 to TAX4 rates.
    EXPECT_EQ(bill(QStringLiteral("C001")),
              QStringLiteral("-948450|10|1164050|22.12|24|11.64|~|~|0|1.8|3.98|4.32|0|0"));
    // "Pay": brokerage paid back, its service tax as charged; the charges
    // the member pays for his trades he pays.
    EXPECT_EQ(bill(QStringLiteral("C002")), QStringLiteral("-80000|-257|80000|1.52|0|0.8|~|~|0|46.26|0.27|0|0|0"));
    EXPECT_EQ(rows(QStringLiteral("SELECT BILLNO, BILLDATE, BRCODE FROM %1 WHERE CLIENTID = 'C001'")
                       .arg(table(tables::CUBILL))),
              QStringList{QStringLiteral("DLYMTM/C001-0501|2024-01-08 00:00:00|~")});
}

// A purchase carried forward at the day's close: the day's mark-to-market.
TEST_F(DayBillsTest, AmountsBrokerageAndTheTax4Split) {
    // With the tax master emptied no charge can blur the amounts. The gross is 832,000 - 831,250 =
    // 750, and the turnover leaves the CF leg out.
    db().execute(QStringLiteral("DELETE FROM %1").arg(table(tables::TAXMASTER)));
    client(QStringLiteral("C001"));
    trade({.price = 83.125, .qty = 10, .brok = 30});
    trade({.price = 83.2, .qty = -10, .status = QStringLiteral("CF")});
    build(BillType::DlyMtm, QStringLiteral("C001"));
    EXPECT_EQ(bill(QStringLiteral("C001")).section(u'|', 0, 2), QStringLiteral("750|30|831250"));

    // "Pay" pays brokerage back whatever its sign.
    client(QStringLiteral("C002"), {{"BROKERAGEMETHOD", "Pay"}});
    // Brokerage is already negative here. Simply turning the sign would give 250; the bill must
    // show -250.
    trade({.client = QStringLiteral("C002"), .price = 83, .qty = 1, .brok = -250});
    build(BillType::DlyMtm, QStringLiteral("C002"));
    EXPECT_EQ(bill(QStringLiteral("C002")).section(u'|', 1, 1), QStringLiteral("-250"));

    // TAX4 with split flags "000": all of it is TAX4's own charge.
    rate(QStringLiteral("TAX4"), QStringLiteral("C003"), {{"TAXPER", 0.01}, {"SEP_TAX4", "000"}});
    // The stamp rate went with the emptied tax master, so it is seeded again. On 830,000 it makes
    // 16.6, rounded up to 17, and TAX4 at 0.01 per cent makes 83. No stamp is moved inside TAX4,
    // hence the empty CONTROL_STAMP.
    rate(QStringLiteral("STAMP"), QStringLiteral("ZZZZZZ"), {{"TAXPER", 0.002}});
    client(QStringLiteral("C003"), {{"TAX4APPLIED", "C"}});
    trade({.client = QStringLiteral("C003"), .price = 83, .qty = 10});
    build(BillType::DlyMtm, QStringLiteral("C003"));
    EXPECT_EQ(
        rows(QStringLiteral("SELECT GROSSAMT, STAMP, TAX4, CONTROL_STAMP, CONTROL_TAX4, CONTROL_STAX_TAX4 FROM %1 "
                            "WHERE CLIENTID = 'C003'")
                 .arg(table(tables::CUBILL))),
        QStringList{QStringLiteral("-830000|17|83|~|83|~")});
}

// The flags stand for stamp, turnover tax and TAX1 in that order. "110" takes 5 and 3 out of 118
// and leaves 110, which includes 18 per cent service tax: 110 / 1.18 = 93.22, and 16.78 of tax.
// TAX1 is not flagged, so it stays unset and its 7 is not taken out.
TEST(Tax4SplitTest, MovedChargesAndTheServiceTaxInside) {
    const Tax4Split split = splitTax4(118, 5, 3, 7, QStringLiteral("110"), 18);
    EXPECT_EQ(split.stamp, 5);
    EXPECT_EQ(split.turnoverTax, 3);
    EXPECT_FALSE(split.tax1);
    EXPECT_DOUBLE_EQ(split.tax4, 93.22);
    EXPECT_EQ(split.staxInTax4, 16.78);
    const Tax4Split none = splitTax4(118, 5, 3, 7, QString(), 18);
    EXPECT_DOUBLE_EQ(none.tax4, 118);
    EXPECT_FALSE(none.staxInTax4);
}

// The exchange holds the stamp maximum for the client's bills of the day together.
TEST_F(DayBillsTest, TheDaysMaximumCapsOnlyAComputedStamp) {
    // C001 has 70 of his 100 used, so 30 of the computed 45 is left, with service tax of 5.4 on
    // the capped amount. C002 has used 120, so nothing is left and his stamp is 0.
    parameters({{"MAX_STAMP_COMB_BILL", "Y"}});
    rate(QStringLiteral("STAMP"), QStringLiteral("C001"), {{"TAXPER", 0.002}, {"MAX_TAX", 100}});
    client(QStringLiteral("C001"), {{"STAXSTAMPFLAG", "C"}});
    client(QStringLiteral("C002"));
    client(QStringLiteral("C003"));
    rate(QStringLiteral("STAMP"), QStringLiteral("C002"), {{"TAXPER", 0.002}, {"MAX_TAX", 100}});
    // C003's rows set a maximum and no rate: no stamp at all.
    db().execute(
        QStringLiteral("DELETE FROM %1 WHERE TAXTYPE = 'STAMP' AND CLIENTCD = 'ZZZZZZ'").arg(table(tables::TAXMASTER)));
    // A maximum without a percentage. The general stamp rate is deleted above, so C003 has no rate
    // to fall back on and his stamp stays empty, not 0 and not the 30 left under the maximum.
    rate(QStringLiteral("STAMP"), QStringLiteral("C003"), {{"MAX_TAX", 100}});
    billed(QStringLiteral("C001"), BillType::DlyMtm, 70);
    billed(QStringLiteral("C002"), BillType::DlyMtm, 120);
    billed(QStringLiteral("C003"), BillType::DlyMtm, 70);
    // C001's 70 billed inside his TAX4: it counts all the same.
    db().execute(QStringLiteral("UPDATE %1 SET STAMP = 0, CONTROL_STAMP = 70 WHERE CLIENTID = 'C001'")
                     .arg(table(tables::CUBILL)));
    // Expiry on the day itself puts these futures on the DLYEXP bill. 25 x 90 x 1000 is 2,250,000,
    // and 0.002 per cent of it is 45.
    for (const char* c : {"C001", "C002"})
        trade({.client = QString::fromLatin1(c), .expiry = day, .price = 90, .qty = 25});  // stamp 45
    // An option bill without a stamp rate: no stamp, whatever the maximum.
    trade({.client = QStringLiteral("C003"),
           .instrument = QStringLiteral("OPTCUR"),
           .price = 0.5,
           .qty = 100,
           .strike = 83});

    build(BillType::DlyExp);
    build(BillType::OptDly);
    EXPECT_EQ(value(QStringLiteral("SELECT STAMP FROM %1 WHERE CLIENTID = 'C001' AND BILLTYPE = 'DLYEXP'")
                        .arg(table(tables::CUBILL)))
                  .toDouble(),
              30);
    EXPECT_EQ(bill(QStringLiteral("C001"), BillType::DlyExp).section(u'|', 11, 11), QStringLiteral("5.4"));
    EXPECT_EQ(bill(QStringLiteral("C002"), BillType::DlyExp).section(u'|', 4, 4), QStringLiteral("0"))
        << "earlier bills past the maximum leave nothing, never a refund";
    EXPECT_EQ(bill(QStringLiteral("C003"), BillType::OptDly).section(u'|', 4, 4), QStringLiteral("~"))
        << "the maximum caps a computed stamp only";
    // A client with no expiring futures has no DLYEXP bill.
    EXPECT_EQ(bill(QStringLiteral("C003"), BillType::DlyExp), QString());
}

TEST_F(DayBillsTest, ARerunReplacesAndMastersDecideWhoIsBilled) {
    client(QStringLiteral("C001"));
    // In the client master but without a settings row. Such a client is billed and also named in
    // the outcome; C999, in neither, is named and not billed.
    insert(tables::CUPARTYMST, {{"PAR_CODE", "C004"}, {"PAR_NAME", "no settings"}});
    for (const char* c : {"C001", "C004", "C999"})
        trade({.client = QString::fromLatin1(c), .price = 83, .qty = 2, .brok = 3});

    const DayBillsOutcome first = build(BillType::DlyMtm);
    EXPECT_EQ(first.bills, 2);
    EXPECT_EQ(first.withoutSettings, QStringList{QStringLiteral("C004")});
    EXPECT_EQ(first.notInMaster, QStringList{QStringLiteral("C999")});
    // Whole rows are compared, so a rerun may not change any column. A value that differs from run
    // to run, such as a time of writing, would fail this case if it were added to either table.
    const QStringList bills = rows(QStringLiteral("SELECT * FROM %1 ORDER BY CLIENTID").arg(table(tables::CUBILL)));
    const QStringList detail =
        rows(QStringLiteral("SELECT * FROM %1 ORDER BY CLIENTID").arg(table(tables::SCRIPSUMCUR)));
    // Keeps the comparison after the rerun from passing on two empty lists.
    ASSERT_EQ(detail.size(), 2);

    build(BillType::DlyMtm);
    EXPECT_EQ(rows(QStringLiteral("SELECT * FROM %1 ORDER BY CLIENTID").arg(table(tables::CUBILL))), bills);
    EXPECT_EQ(rows(QStringLiteral("SELECT * FROM %1 ORDER BY CLIENTID").arg(table(tables::SCRIPSUMCUR))), detail);
}

TEST_F(DayBillsTest, TurnoverTaxSparesListedSymbolsBeforeApril2019) {
    // The day is moved before rates and trades are seeded, and again below, since build() loads
    // its setup and picks its bills by the current value of `day`.
    day = QDate(2019, 3, 29);
    rate(QStringLiteral("TRXNTAX"), QStringLiteral("ZZZZZZ"), {{"FUTPER", 0.0019}});
    rate(QStringLiteral("STAMP"), QStringLiteral("ZZZZZZ"), {{"TAXPER", 0.002}});
    db().execute(QStringLiteral("DELETE FROM %1").arg(table(tables::TRNX_SYMB)));
    insert(tables::TRNX_SYMB, {{"SYMBOL", "EURUSD"}});
    client(QStringLiteral("C001"));
    // Worth 110,000. The listed symbol pays no turnover tax but still pays stamp, 2.2 rounded up
    // to 3.
    trade({.symbol = QStringLiteral("EURUSD"), .price = 1.1, .qty = 100});
    build(BillType::DlyMtm);
    EXPECT_EQ(bill(QStringLiteral("C001")).section(u'|', 3, 4), QStringLiteral("0|3"));

    // The symbol is still listed, yet from this date the tax is charged: 0.0019 per cent of
    // 110,000 is 2.09. The March bill is still stored, which is why the query below asks for
    // BDATE.
    day = QDate(2019, 4, 1);
    rate(QStringLiteral("TRXNTAX"), QStringLiteral("ZZZZZZ"), {{"FUTPER", 0.0019}});
    rate(QStringLiteral("STAMP"), QStringLiteral("ZZZZZZ"), {{"TAXPER", 0.002}});
    trade({.symbol = QStringLiteral("EURUSD"), .price = 1.1, .qty = 100});
    build(BillType::DlyMtm);
    EXPECT_EQ(
        value(QStringLiteral("SELECT NSETAX FROM %1 WHERE BDATE = ?").arg(table(tables::CUBILL)), {day}).toDouble(),
        2.09);
}

TEST_F(DayBillsTest, StatementsDoNotGrowWithTheClients) {
    // Counts the statements of one build for a given number of clients. Seeding happens before the
    // counter is read, so only loading the setup and building the bills are measured.
    const auto statements = [&](int clients) {
        for (int i = 0; i < clients; ++i) {
            // The number of clients goes into the code, 20000 onwards for 20 and 200000 onwards
            // for 200, so the two batches do not share a client.
            const QString code = QStringLiteral("K%1").arg(clients * 1000 + i);
            client(code);
            trade({.client = code, .price = 83, .qty = 1, .brok = 1});
        }
        db::Transaction t(db());
        const qint64 before = db().statementCount();
        BuildBillsAll(session, BillSetup::load(session, day, exchange), {}, BillType::DlyMtm, day, false);
        const qint64 used = db().statementCount() - before;
        t.commit();
        // The trades are cleared so that the other batch bills its own clients alone. C++ does not
        // fix which of the two calls in the comparison runs first, and thus either order works.
        db().execute(QStringLiteral("DELETE FROM %1").arg(table(tables::CUTRNMAST)));
        return used;
    };
    EXPECT_EQ(statements(20), statements(200));
}

TEST_F(DayBillsTest, ScripDetailPerContractAndStatusWithItsGst) {
    parameters({{"DEF_STCODE", "27"}});
    staxRate(QStringLiteral("CGST"), 9, day.addDays(-30), day.addDays(30));
    staxRate(QStringLiteral("SGST"), 9, day.addDays(-30), day.addDays(30));
    staxRate(QStringLiteral("IGST"), 18, day.addDays(-30), day.addDays(30));
    // These rows decide what GST is charged on. The turnover tax is in the taxable value and stamp
    // is not: for USDINR 10 + 31.6 = 41.6, with 9 per cent twice, 3.74 each.
    insert(tables::TAX_DETAIL, {{"EXCHANGE", exchange}, {"TAXTYPE", "TRXNTAX"}, {"GST", "Y"}});
    insert(tables::TAX_DETAIL, {{"EXCHANGE", exchange}, {"TAXTYPE", "STAMP"}, {"GST", "N"}});
    insert(tables::BRANCHMST, {{"CODE", "B1"}, {"STCODE", "27"}});
    client(QStringLiteral("C001"), {}, {}, QStringLiteral("B1"));
    trade({.price = 83.125, .qty = 10, .brok = 5});
    trade({.price = 83.2, .qty = -10, .brok = 5});
    trade({.price = 83.3, .qty = 2, .status = QStringLiteral("CF")});
    trade({.symbol = QStringLiteral("EURINR"), .price = 90, .qty = -1, .brok = 2});
    // Another client's detail of the day stays when one client is rebuilt.
    client(QStringLiteral("C002"));
    trade({.client = QStringLiteral("C002"), .price = 83, .qty = 1});

    build(BillType::DlyMtm);
    // Rebuilding C001 alone replaces his three detail rows, one per contract and status, and
    // leaves the one of C002: four in total.
    build(BillType::DlyMtm, QStringLiteral("C001"));
    EXPECT_EQ(count(tables::SCRIPSUMCUR), 4);
    // Bought and sold alike: no net position, so no average prices; charges
    // on the contract's own turnover of 1,663,250 (stamp not rounded up), GST
    // on brokerage and the turnover tax, same state.
    EXPECT_EQ(
        rows(QStringLiteral("SELECT C_TRADESTATUS, C_SYMBOL, C_TRN_QTY, C_TRADEPRICE, GROSSAMT, BROK, NSETAX, "
                            "STAMP, TAX1, BUY_TURN, SALE_TURN, C_BRCODE, C_CLIENT_STATECD, C_DEALING_STATECD, "
                            "TOTAL_CHRG, CGST, SGST, IGST, NETAMT FROM %1 WHERE CLIENTID = 'C001' ORDER BY "
                            "C_SYMBOL DESC, C_TRADESTATUS")
                 .arg(table(tables::SCRIPSUMCUR))),
        (QStringList{
            QStringLiteral("11|USDINR|0|0|750|10|31.6|33.27|16.63|831250|832000|B1|27|27|41.6|3.74|3.74|0|651.02"),
            QStringLiteral("CF|USDINR|2|83300|-166600|0|0|0|0|0|0|B1|27|27|0|0|0|0|-166600"),
            QStringLiteral("11|EURINR|-1|90000|90000|2|1.71|1.8|0.9|0|90000|B1|27|27|3.71|0.33|0.33|0|89992.93")}));
}

// An empty stamp (no stamp rate in force) counts nothing in the taxable
// value: the GST on brokerage stays. An exempt client pays none, his states
// still shown.
TEST_F(DayBillsTest, ScripGstCountsAnEmptyChargeAsNothing) {
    db().execute(QStringLiteral("DELETE FROM %1 WHERE TAXTYPE = 'STAMP'").arg(table(tables::TAXMASTER)));
    parameters({{"DEF_STCODE", "27"}});
    staxRate(QStringLiteral("IGST"), 18, day.addDays(-30), day.addDays(30));
    insert(tables::TAX_DETAIL, {{"EXCHANGE", exchange}, {"TAXTYPE", "TRXNTAX"}, {"GST", "N"}});
    insert(tables::TAX_DETAIL, {{"EXCHANGE", exchange}, {"TAXTYPE", "STAMP"}, {"GST", "Y"}});
    // The branch gives the dealing state, here 29 against the client's 27. With different states
    // IGST is charged: 18 per cent of the brokerage of 10 is 1.8.
    insert(tables::BRANCHMST, {{"CODE", "B1"}, {"STCODE", "29"}});
    client(QStringLiteral("C001"), {}, {}, QStringLiteral("B1"));
    client(QStringLiteral("C002"), {{"GST", "N"}}, {}, QStringLiteral("B1"));
    for (const char* c : {"C001", "C002"})
        trade({.client = QString::fromLatin1(c),
               .instrument = QStringLiteral("OPTCUR"),
               .price = 0.5,
               .qty = 100,
               .brok = 10,
               .strike = 83});
    build(BillType::OptDly);
    EXPECT_EQ(
        rows(QStringLiteral("SELECT CLIENTID, STAMP, C_CLIENT_STATECD, C_DEALING_STATECD, TOTAL_CHRG, IGST FROM %1 "
                            "ORDER BY CLIENTID")
                 .arg(table(tables::SCRIPSUMCUR))),
        (QStringList{QStringLiteral("C001|~|27|29|10|1.8"), QStringLiteral("C002|~|27|29|0|0")}));
}

}  // namespace

namespace {

// A fixed TAX2 of 2 a trade: each contract's detail counts its own trades
// (trade numbers 101, 101 and 102 count 2), options too, and a close-out
// brought forward none; never 2 per cent of the value.
TEST_F(DayBillsTest, ScripDetailChargesAFixedAmountATrade) {
    // FIXAMT turns the 2 from a percentage into an amount for each trade number.
    rate(QStringLiteral("TAX2"), QStringLiteral("ZZZZZZ"), {{"FIXAMT", "Y"}, {"TAXPER", 2}});
    client(QStringLiteral("C001"));
    trade({.price = 83, .qty = 1000, .tradeNo = 101});
    trade({.price = 83, .qty = 1000, .tradeNo = 101});
    trade({.price = 83, .qty = -1000, .tradeNo = 102});
    // The number 103 is new, yet this line must not be counted because of its BF status. It gets a
    // detail row of its own with TAX2 at 0.
    trade({.price = 83, .qty = 5, .status = QStringLiteral("BF"), .tradeNo = 103});
    trade({.instrument = QStringLiteral("OPTCUR"), .price = 0.5, .qty = 100, .strike = 83, .tradeNo = 104});
    // Futures and options are billed by separate builds, and the second leaves the detail of the
    // first in place, so one query sees both.
    build(BillType::DlyMtm);
    build(BillType::OptDly);
    EXPECT_EQ(
        rows(QStringLiteral("SELECT BILLNO, C_TRADESTATUS, TAX2 FROM %1 ORDER BY BILLNO, C_TRADESTATUS")
                 .arg(table(tables::SCRIPSUMCUR))),
        (QStringList{QStringLiteral("DLYMTM|11|4"), QStringLiteral("DLYMTM|BF|0"), QStringLiteral("OPTDLY|11|2")}));
}

}  // namespace
