/*
 * Runs the clearing charge computation over a small trade book and reads the work table it fills.
 * A test sets up clients, slab rows, bills and trades; show runs the NSE computation, and work
 * reads back columns of one client's row. Bills serve two ends: their distinct dates in the period
 * are the working days, and the TM-branch clients they name must have a slab row of the exchange,
 * or the run is refused and the earlier result stays. The later tests write a corrected grid back,
 * and run the commodity variant against a second database owner built up step by step.
 */
#include "TestDatabase.h"
#include "billing/clearing/ClearingComputation.h"
#include "platform/db/Dialect.h"

using namespace velto;
using namespace velto::billing::clearing;

namespace {

const QDate kFrom(2020, 4, 1), kTo(2020, 4, 30);

class ClearingComputationTest : public test::DatabaseTest {
protected:
    // Bills for TMC1 on 1 to 20 April fix the working days at 20. TMC1 is not in the client master
    // yet; a test that wants it adds it.
    ClearingComputationTest() {
        prepareChargeWork(session);
        for (int d = 1; d <= 20; ++d)
            billed("TMC1", QDate(2020, 4, d), "NSE");
    }
    // The branch matters: a billed client in a TM branch is checked for a slab row, one in HO is
    // not.
    void client(const QString& code, const QString& branch = "TM01") {
        insert(tables::CUPARTYMST, {{"PAR_CODE", code}, {"PAR_NAME", code}, {"BRANCHIND", branch}});
    }
    void billed(const QString& code, const QDate& day, const QString& exchange) {
        insert(tables::CUBILL, {{"BDATE", day},
                                {"BILLDATE", day},
                                {"CLIENTID", code},
                                {"EXCHANGE", exchange},
                                {"BILLNO", "F" + QString::number(++bill_)}});
    }
    void slab(const QString& code, const QDate& dated, double fut, const QString& exchange = "NSE") {
        insert(tables::TXNCHARGES,
               {{"OOWNCODE", code}, {"EXCD", exchange}, {"DTOFTRAN", dated}, {"FUT", fut}, {"OPT", 0.01}});
    }
    void trade(const QString& code, const QString& instrument, double qty, double price, const QString& status = "11",
               const QVariant& refPrice = {}, const QVariant& multiplier = 1000, const QVariant& strike = {},
               const QDate& day = QDate(2020, 4, 6)) {
        // The sign of the quantity is the side, negative for a sale. Braced lists are evaluated
        // left to right, so TRADENO gets the number that TRN_SLNO has just drawn. A strike brings
        // the option type and security name with it; without one all three stay null.
        insert(tables::CUTRNMAST, {{"TRN_SLNO", ++slno_},
                                   {"TRADENO", slno_},
                                   {"TRADE_DATE", day},
                                   {"EXCHANGE", tradeExchange},
                                   {"CLIENTCODE", code},
                                   {"INSTRUMENT_TYPE", instrument},
                                   {"SYMBOL", "USDINR"},
                                   {"TRN_QTY", qty},
                                   {"TRADEPRICE", price},
                                   {"REF_PRICE", refPrice},
                                   {"MULTIPLIER", multiplier},
                                   {"STRIKEPRICE", strike},
                                   {"OPTIONTYPE", strike.isValid() ? QVariant("CE") : QVariant()},
                                   {"SECURITYNAME", strike.isValid() ? QVariant("USDINR CE") : QVariant()},
                                   {"TRADESTATUS", status}});
    }
    ClearingShow show(const QString& client = {}) { return showClearingCharges(session, {kFrom, kTo, "NSE", client}); }
    // An empty string means no row for the client, a tilde a null column; two rows would show up
    // joined by a slash.
    QString work(const QString& code, const QString& columns) {
        const QStringList found =
            rows(QStringLiteral("SELECT %1 FROM %2 WHERE CLIENTCODE = ?").arg(columns, QLatin1String(kChargeWorkTable)),
                 {code});
        return found.join(QStringLiteral(" / "));
    }
    int slno_ = 0, bill_ = 0;
    // Exchange that trade files its rows under; show stays on NSE, so a test of another exchange
    // calls showClearingCharges itself.
    QString tradeExchange = QStringLiteral("NSE");
};

TEST_F(ClearingComputationTest, TurnoversOfTheTradeBook) {
    client("TMC1");
    slab("TMC1", kFrom, 0.002);
    trade("TMC1", "FUTCUR", -10, 82.1234);                                  // 821,234.00 sold
    trade("TMC1", "FUTCUR", 2, 80, "17", 1.00005);                          // rnd4(80.004) = 80.004: 160,008 bought
    trade("TMC1", "FUTCUR", 5, 80, "BF");                                   // brought forward: nothing
    trade("TMC1", "FUTCUR", 5, 80, "CF");                                   // carried forward: nothing
    trade("TMC1", "OPTCUR", 1, 2.5, "CL", {}, {});                          // multiplier missing: 1
    // Assignments and exercises are netted per series, and the sign says buy or sell: 5,000 -
    // 2,000 is bought, 1,000 - 4,000 is sold. Netted over both series they would cancel out to 0.
    trade("TMC1", "OPTCUR", 1, 5000, "AS", {}, 1, 80);                      // series 80 CE: assigned 5,000
    trade("TMC1", "OPTCUR", -1, 2000, "EX", {}, 1, 80);                     // less exercised 2,000: 3,000 bought
    trade("TMC1", "OPTCUR", 1, 1000, "AS", {}, 1, 81);                      // series 81: 1,000 less 4,000
    trade("TMC1", "OPTCUR", 1, 4000, "EX", {}, 1, 81);                      // 3,000 sold
    trade("TMC1", "FUTCUR", 1, 80, "11", {}, 1000, {}, QDate(2020, 5, 4));  // after the period
    // Futures: 821,234 + 160,008 = 981,242, at 0.002 % 19.62, and over 20 days 49,062.10 a day.
    // Options: 2.50 + 3,000 bought and 3,000 sold make 6,002.50, at 0.01 % 0.60.
    const ClearingShow s = show();
    ASSERT_EQ(s.outcome, ClearingShow::Outcome::Done);
    EXPECT_EQ(s.workingDays, 20);
    EXPECT_EQ(work("TMC1", "FUT_TURN, FUT_SELL, FUT_BUY, OPT_TURN, OPT_BUY, OPT_SELL, EXCH"),
              "981242|821234|160008|6002.5|3002.5|3000|NSE");
    // 0.002 % of the futures, 0.01 % of the options turnover
    EXPECT_EQ(work("TMC1", "FUT_CHRG, OPT_CHRG, TOT_CHRG, FUT_DAILY_AVG"), "19.62|0.6|20.22|49062.1");
    ASSERT_EQ(s.rows.size(), 1);
    EXPECT_DOUBLE_EQ(s.rows[0].charge, 20.22);
    EXPECT_EQ(s.work.type, "TXN");
}

TEST_F(ClearingComputationTest, WorkingDaysCountBillDatesOfEveryExchange) {
    client("TMC1");
    slab("TMC1", kFrom, 0.002);
    // A bill of another exchange makes a working day too: 21 April comes from MCX and its NSE bill
    // adds nothing, so 20 + 1 = 21.
    billed("TMC1", QDate(2020, 4, 21), "MCX");
    billed("TMC1", QDate(2020, 4, 21), "NSE");  // the same date counts once
    billed("TMC1", QDate(2020, 5, 1), "NSE");   // outside the period
    trade("TMC1", "FUTCUR", 1, 80);
    EXPECT_EQ(show().workingDays, 21);
}

TEST_F(ClearingComputationTest, OfRowsTiedOnTheLatestDateTheOneStoredLastCounts) {
    client("TMC1");
    client("TMC2");
    slab("TMC1", QDate(2020, 1, 1), 0.5);
    slab("TMC1", QDate(2020, 3, 1), 0.001);
    slab("TMC1", QDate(2020, 3, 1), 0.002);  // tied on the latest date, stored last
    slab("TMC1", QDate(2020, 2, 1), 0.9);
    slab("TMC1", QDate(2021, 3, 1), 0.7, "MCX");  // another exchange's rows do not count
    slab("TMC2", QDate(2020, 3, 1), 0.002, "MCX");
    trade("TMC1", "FUTCUR", 1, 80);
    trade("TMC2", "FUTCUR", 1, 80);  // a slab row of MCX alone: none of NSE
    ASSERT_EQ(show().outcome, ClearingShow::Outcome::Done);
    EXPECT_EQ(work("TMC1", "FUT, TOT_CHRG"), "0.002|1.6");
    // TMC2 has no bill, so its missing slab row does not refuse the run. Its turnover is still
    // counted, the rate and part charge stay null and the total is 0.
    EXPECT_EQ(work("TMC2", "FUT, FUT_CHRG, TOT_CHRG, FUT_TURN"), "~|~|0|80000");
}

// Each exchange is charged on its own rows: a BSE client whose BSE row asks
// 0.002 % is charged 1.60 on 80,000, not NSE's 0.5 %; one without a BSE row
// is refused by name.
TEST_F(ClearingComputationTest, EachExchangeChargesByItsOwnSlabRows) {
    client("TMB1");
    client("TMB2");
    slab("TMB1", kFrom, 0.5);
    slab("TMB1", kFrom, 0.002, "BSE");
    billed("TMB1", QDate(2020, 4, 6), "BSE");
    tradeExchange = QStringLiteral("BSE");
    trade("TMB1", "FUTCUR", 1, 80);
    const ClearingShow charged = showClearingCharges(session, {kFrom, kTo, "BSE", {}});
    ASSERT_EQ(charged.outcome, ClearingShow::Outcome::Done);
    EXPECT_EQ(work("TMB1", "FUT, FUT_CHRG, TOT_CHRG, EXCH"), "0.002|1.6|1.6|BSE");

    // TMB2's bill is added after the first run, because it makes the whole run be refused. TMB2
    // has no trade: a bill is enough to be checked.
    slab("TMB2", kFrom, 0.002);
    billed("TMB2", QDate(2020, 4, 6), "BSE");
    const ClearingShow refused = showClearingCharges(session, {kFrom, kTo, "BSE", {}});
    EXPECT_EQ(refused.outcome, ClearingShow::Outcome::ChargesNotDefined);
    EXPECT_EQ(refused.undefined, QStringList{"TMB2"}) << "an NSE row is none of BSE";
}

TEST_F(ClearingComputationTest, RefusalsLeaveThePreviousResult) {
    client("TMC1");
    client("TMC2");
    client("TMC3", "HO");  // not of a "TM" branch: not checked
    client("TMC4");
    slab("TMC1", kFrom, 0.002);
    trade("TMC1", "FUTCUR", 1, 80);
    ASSERT_EQ(show().outcome, ClearingShow::Outcome::Done);
    // TMC4 is billed ahead of TMC2 and the list still comes back by code; TMC2 appears once though
    // billed on two exchanges, and its MCX slab row does not help it.
    billed("TMC4", QDate(2020, 4, 3), "NSE");
    billed("TMC2", QDate(2020, 4, 2), "NSE");
    billed("TMC3", QDate(2020, 4, 2), "NSE");
    billed("TMC2", QDate(2020, 4, 2), "MCX");
    slab("TMC2", kFrom, 0.002, "MCX");
    const ClearingShow refused = show("TMC1");  // the client on the screen does not narrow the check
    EXPECT_EQ(refused.outcome, ClearingShow::Outcome::ChargesNotDefined);
    EXPECT_EQ(refused.undefined, QStringList({"TMC2", "TMC4"}));
    // June has no bills. Neither refusal changes the work table, so the 1.60 of the first run is
    // still there.
    const ClearingShow none = showClearingCharges(session, {QDate(2020, 6, 1), QDate(2020, 6, 30), "NSE", {}});
    EXPECT_EQ(none.outcome, ClearingShow::Outcome::NoWorkingDays);
    EXPECT_EQ(work("TMC1", "TOT_CHRG"), "1.6");
}

TEST_F(ClearingComputationTest, AClientOnTheScreenNarrowsTheResult) {
    for (const char* code : {"TMC1", "TMC2"}) {
        client(code);
        slab(code, kFrom, 0.002);
        trade(code, "FUTCUR", 1, 80);
    }
    trade("NOMASTER", "FUTCUR", 1, 80);  // not in the client master: not counted
    EXPECT_EQ(show().rows.size(), 2);
    const ClearingShow one = show("TMC2");
    ASSERT_EQ(one.rows.size(), 1);
    EXPECT_EQ(one.rows[0].client, "TMC2");
    // The client travels with the result, because a posting compares it with its own request.
    EXPECT_EQ(one.work.request.client, "TMC2");
}

TEST_F(ClearingComputationTest, TheGridWrittenBack) {
    for (const char* code : {"TMC1", "TMC2"}) {
        client(code);
        slab(code, kFrom, 0.002);
        trade(code, "FUTCUR", 1, 80);
    }
    ASSERT_EQ(show().outcome, ClearingShow::Outcome::Done);
    // Rows are matched by client code: TMC1's is overwritten, the blank code is passed over, and
    // NOROW does not create a row. The values are the total, futures and options turnover, then
    // futures buy and sell, options buy and sell.
    updateChargeWork(session, {{"TMC1", 12, 100, 200, 1, 2, 3, 4}, {"", 99}, {"NOROW", 5}});
    EXPECT_EQ(work("TMC1", "TOT_CHRG, FUT_TURN, OPT_TURN, FUT_BUY, FUT_SELL, OPT_BUY, OPT_SELL"), "12|100|200|1|2|3|4");
    EXPECT_EQ(work("TMC2", "TOT_CHRG"), "1.6");
    EXPECT_EQ(work("NOROW", "TOT_CHRG"), "");
}

TEST_F(ClearingComputationTest, TheCommodityBackOfficesVariant) {
    // Returns the text of the exception, or an empty string when none is thrown. The test adds the
    // missing pieces in stages and asks again in between, so the order of the steps below matters.
    const auto refusal = [&] {
        try {
            showCommodityClearingCharges(session, {kFrom, kTo, "MCX", {}});
        } catch (const std::runtime_error& e) {
            return QString::fromUtf8(e.what());
        }
        return QString();
    };
    EXPECT_TRUE(refusal().contains("(COM) is not registered")) << refusal().toStdString();
    const QString com = QStringLiteral("COMMX");
    const auto make = [&](const QString& owner, const char* name, const char* columns) {
        db().dialect().createOwner(db(), owner);
        db().dialect().createTable(db(), owner, QString::fromLatin1(name),
                                   db::parseColumnList(QString::fromLatin1(columns)));
    };
    make("SYSTEM", "DBMAST", "(EXCHANGE VARCHAR2(10), SEP_DB VARCHAR2(1), LINKNAME VARCHAR2(30), DBUSER VARCHAR2(30))");
    db().execute(QStringLiteral("INSERT INTO %1 VALUES ('COM', 'Y', 'COMLINK', ?)").arg(table(tables::DBMAST)), {com});
    // The registered databases are held in the session, so the new DBMAST row counts only after
    // they are read again.
    session.siblings = SiblingDatabases::read(session);
    make(com, "COBILL", "(BDATE DATE, CLIENTID VARCHAR2(10))");
    make(com, "PARTYMST", "(PAR_CODE VARCHAR2(10), BRANCHIND VARCHAR2(10))");
    make(com, "COTRNMAST",
         "(CLIENTCODE VARCHAR2(10), TRADE_DATE DATE, EXCHANGE VARCHAR2(10), TRADESTATUS VARCHAR2(2), "
         "INSTRUMENT_TYPE VARCHAR2(10), TRN_QTY NUMBER, TRADEPRICE NUMBER, MULTIPLIER NUMBER)");
    make(com, "PHY_ENTRY",
         "(PARTY_CD VARCHAR2(10), ENTRYDATE DATE, CONNECTED_EXCH VARCHAR2(10), QTY NUMBER, "
         "TRADEPRICE NUMBER, MULT NUMBER)");
    // With COM's own tables in place, the next thing reported is the slab table, whose owner comes
    // from the session.
    EXPECT_TRUE(refusal().contains(session.table(tables::COMMON_TXNCHARGES))) << refusal().toStdString();
    make(session.owner(tables::COMMON_TXNCHARGES), "TXNCHARGES",
         "(OOWNCODE VARCHAR2(10), EXCD VARCHAR2(10), DTOFTRAN DATE, FUT NUMBER, OPT NUMBER, FUT_IRF NUMBER, "
         "FUT_DAILY_TOE1 NUMBER, FUT_DAILY_TOE2 NUMBER, FUT_DAILY_TOE3 NUMBER, FUT_DAILY_TOP1 NUMBER, "
         "FUT_DAILY_TOP2 NUMBER, FUT_DAILY_TOP3 NUMBER, FUT_DAILY_TOP4 NUMBER, FUT_MONTHLY_TOE1 NUMBER, "
         "FUT_MONTHLY_TOP1 NUMBER, FUT_MONTHLY_TOP2 NUMBER, OPT_DAILY_TOE1 NUMBER, OPT_DAILY_TOE2 NUMBER, "
         "OPT_DAILY_TOE3 NUMBER, OPT_DAILY_TOP1 NUMBER, OPT_DAILY_TOP2 NUMBER, OPT_DAILY_TOP3 NUMBER, "
         "OPT_DAILY_TOP4 NUMBER, OPT_MONTHLY_TOE1 NUMBER, OPT_MONTHLY_TOP1 NUMBER, OPT_MONTHLY_TOP2 NUMBER, "
         "MINPMONTH NUMBER, MAXPMONTH NUMBER, FIXPMONTH NUMBER, DLYCHRG NUMBER)");
    for (int d = 1; d <= 20; ++d)
        db().execute(QStringLiteral("INSERT INTO %1 (BDATE) VALUES (?)").arg(db::qualified(com, "COBILL")),
                     {QDate(2020, 4, d)});
    for (const char* code : {"TMX1", "TMX2"})
        db().execute(QStringLiteral("INSERT INTO %1 VALUES (?, 'TM01')").arg(db::qualified(com, "PARTYMST")),
                     {QString::fromLatin1(code)});
    const QString trades =
        QStringLiteral("INSERT INTO %1 VALUES (?, ?, 'MCX', ?, ?, ?, ?, ?)").arg(db::qualified(com, "COTRNMAST"));
    db().execute(trades, {"TMX1", QDate(2020, 4, 6), "11", "FUTCOM", 10, 80000, 10});   // 8,000,000
    db().execute(trades, {"TMX1", QDate(2020, 4, 6), "11", "FUTIRD", -10, 20000, 10});  // 2,000,000 of IR futures
    // In the other computation status 17 does count, as in TurnoversOfTheTradeBook; here it adds
    // nothing.
    db().execute(trades, {"TMX1", QDate(2020, 4, 6), "17", "FUTCOM", 10, 80000, 10});   // not "11": nothing
    db().execute(trades, {"TMX2", QDate(2020, 4, 6), "11", "FUTCOM", 10, 80000, 10});   // no slab row: left out
    db().execute(
        QStringLiteral("INSERT INTO %1 VALUES ('TMX1', ?, 'MCX', -5, 1000, 10)").arg(db::qualified(com, "PHY_ENTRY")),
        {QDate(2020, 4, 7)});  // 50,000 delivered
    db().execute(QStringLiteral("INSERT INTO %1 (OOWNCODE, EXCD, DTOFTRAN, FUT, FUT_IRF, DLYCHRG) VALUES "
                                "('TMX1', 'MCX', ?, 0.002, 0.01, 0.1)")
                     .arg(session.table(tables::COMMON_TXNCHARGES)),
                 {QDate(2020, 1, 1)});
    // FUT_TURN includes the interest-rate part, yet each part has its own rate: 8,000,000 at 0.002
    // % = 160 and 2,000,000 at 0.01 % = 200 make 360; 50,000 at 0.1 % adds 50, giving 410.
    const ClearingShow s = showCommodityClearingCharges(session, {kFrom, kTo, "MCX", {}});
    ASSERT_EQ(s.outcome, ClearingShow::Outcome::Done);
    EXPECT_EQ(s.workingDays, 20);
    // 0.002 % of the 8,000,000 other futures, 0.01 % of the interest-rate ones, and 0.1 % delivered
    EXPECT_EQ(work("TMX1", "FUT_TURN, FUT_IR, DL_TURN, FUT_CHRG, DL_CHRG, TOT_CHRG"),
              "10000000|2000000|50000|360|50|410");
    // Unlike in the computation above, a client without a slab row gets no row at all, not one
    // with a charge of 0.
    EXPECT_EQ(work("TMX2", "TOT_CHRG"), "");
}

}  // namespace
