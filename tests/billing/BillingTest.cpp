/*
 * Writes the rows billing tests start from straight into the tables and reads finished bills back.
 * Rows default to the fixture's exchange and are dated on or around its day, so that they meet in
 * one bill. A test puts its data in first and then calls built(), which loads the setup, builds in
 * a committed transaction and looks the bill up by number. bill() writes a ready row instead, for
 * steps that start from an existing bill.
 */
#include "BillingTest.h"

#include "billing/DayBills.h"
#include "billing/ScripRates.h"
#include "billing/WorkTables.h"

namespace velto::test {

BillingTest::BillingTest() {
    // There is no WHERE clause, so the rate of every exchange is set. A test that needs another
    // rate sets it afterwards through parameters().
    db().execute(QStringLiteral("UPDATE %1 SET STAXPER = 0").arg(table(tables::CUPARA)));
    billing::prepareWorkTables(session);
}

void BillingTest::bill(const QString& client, billing::BillType type, const Values& columns) {
    Values row = {{"BDATE", day},
                  {"CLIENTID", client},
                  {"BILLNO", billing::billNumber(type, client, day)},
                  {"EXCHANGE", exchange},
                  {"BILLTYPE", billing::billTypeCode(type)},
                  {"BILLDATE", day}};
    // The extra columns are appended, not merged: one already listed above would stand in the row
    // twice.
    row.insert(row.end(), columns.begin(), columns.end());
    insert(tables::CUBILL, row);
}

QVariant BillingTest::billValue(const QString& client, billing::BillType type, const QString& column) {
    // The column name goes into the SQL as text, because a placeholder can only bind a value. The
    // number is formed as in bill(), so both must use the same client, type and day.
    return value(QStringLiteral("SELECT %1 FROM %2 WHERE CLIENTID = ? AND BILLNO = ? AND EXCHANGE = ?")
                     .arg(column, table(tables::CUBILL)),
                 {client, billing::billNumber(type, client, day), exchange});
}

QVariant BillingTest::built(const QString& client, billing::BillType type, const QString& column,
                            bool staxOnTurnoverTax) {
    billing::prepareScripRates(session);
    // Loaded anew on each call, so parameters and rates must be in the tables before built() is
    // called; later changes need another call.
    const billing::BillSetup s = setup();
    inTransaction([&] { billing::BuildBillsAll(session, s, client, type, day, staxOnTurnoverTax); });
    return billValue(client, type, column);
}

void BillingTest::inTransaction(const std::function<void()>& step) {
    db::Transaction t(db());
    // If the step throws, the commit is not reached.
    step();
    t.commit();
}

void BillingTest::expectCountedByThePlanner(std::initializer_list<schema::Table> tables) {
    if (db().engine() != db::Engine::Postgres)
        return;
    for (const schema::Table& t : tables) {
        // An empty table could match a count of zero without having been sampled, so rows are
        // required first.
        EXPECT_GT(count(t), 0) << t.name;
        // reltuples is the planner's stored estimate, refreshed by ANALYZE or VACUUM and not by
        // each insert. Rows added since the last sample therefore make the two counts differ. The
        // cast to regclass turns the table's name into its oid.
        EXPECT_EQ(value(QStringLiteral("SELECT reltuples FROM pg_class WHERE oid = CAST(? AS regclass)"), {table(t)})
                      .toLongLong(),
                  count(t))
            << t.name;
    }
}

void BillingTest::client(const QString& code, const Values& settings, const QString& state, const QString& branch) {
    insert(tables::CUPARTYMST, {{"PAR_CODE", code},
                                {"PAR_NAME", code + QStringLiteral(" name")},
                                {"STATECODE", state},
                                {"BRANCHIND", branch}});
    // The settings row is for the fixture's exchange only; the client has none on any other.
    Values fixes = {{"PARTY_CD", code}, {"EXCHANGE", exchange}};
    fixes.insert(fixes.end(), settings.begin(), settings.end());
    insert(tables::CUPARTYMST_FIXES, fixes);
}

void BillingTest::trade(const TestTrade& t) {
    // The counter moves on even when a number is given, so TRN_SLNO stays unique. The first trade
    // gets TRADENO 1 and TRN_SLNO 2; a second numbered 7 gets TRN_SLNO 3; a third without a number
    // then gets TRADENO 3.
    const int no = t.tradeNo ? t.tradeNo : nextTradeNo_;
    ++nextTradeNo_;
    // Keeps an absent value apart from zero: an empty optional becomes NULL, while 0.0 is stored
    // as 0.
    auto optional = [](const std::optional<double>& v) { return v ? QVariant(*v) : QVariant(); };
    // An instrument beginning with OPT is stored as a call (CE), any other with a NULL option
    // type. An empty status becomes NULL, which conditions on the status treat differently from an
    // empty string.
    insert(tables::CUTRNMAST,
           {{"TRN_SLNO", nextTradeNo_},
            {"TRADENO", no},
            {"TRADE_DATE", day},
            {"INSTRUMENT_TYPE", t.instrument},
            {"SYMBOL", t.symbol},
            {"EXPIRYDATE", t.expiry.isValid() ? t.expiry : day.addMonths(1)},
            {"STRIKEPRICE", optional(t.strike)},
            {"OPTIONTYPE", t.instrument.startsWith(QLatin1String("OPT")) ? QVariant("CE") : QVariant()},
            {"TRADEPRICE", t.price},
            {"NETPRICE", t.netPrice.value_or(t.price)},
            {"REF_PRICE", optional(t.refPrice)},
            {"TRN_QTY", t.qty},
            {"MULTIPLIER", t.multiplier},
            {"CLIENTCODE", t.client},
            {"EXCHANGE", exchange},
            {"TRADESTATUS", t.status.isEmpty() ? QVariant() : QVariant(t.status)},
            {"TRN_BROK", t.brok},
            {"EXCH_NEW", t.exchNew},
            {"APFLAG", t.apFlag},
            {"SECURITYNAME", t.contract}});
}

void BillingTest::rate(const QString& taxType, const QString& code, const Values& columns, const QDate& from,
                       const QDate& to) {
    // Each end of the range has its own default, so a test may give only one. For 5 January 2024
    // they are 26 December 2023 and 15 January 2024.
    Values row = {{"CLIENTCD", code},
                  {"EXCHANGE", exchange},
                  {"TAXTYPE", taxType},
                  {"DATEFROM", from.isValid() ? from : day.addDays(-10)},
                  {"DATETO", to.isValid() ? to : day.addDays(10)}};
    row.insert(row.end(), columns.begin(), columns.end());
    insert(tables::TAXMASTER, row);
}

void BillingTest::parameters(const Values& columns, const QString& ofExchange) {
    // Runs one UPDATE for each column. An exchange without a parameter row is not given one: the
    // update then changes nothing and reports no error.
    for (const auto& [column, value] : columns)
        db().execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE EXCHANGE = ?").arg(table(tables::CUPARA), column),
                     {value, ofExchange.isEmpty() ? exchange : ofExchange});
}

void BillingTest::expirySlab(const QString& client, const QString& instrument, double optionExpiry) {
    // The wide date range takes in the fixture's day, so the slab is not ruled out by date.
    insert(tables::CUBROKSLAB, {{"EXCHANGE", exchange},
                                {"SLB_CLIENTCD", client},
                                {"SLBFROM", QDate(2000, 1, 1)},
                                {"SLBTO", QDate(2050, 12, 31)},
                                {"SLB_BROKTYPE", "NN"},
                                {"SLB_INSTRUMENT", instrument},
                                {"BROKTYPE", "Value"},
                                {"FIXMIN", 0},
                                {"OPTIONEXPIRY", optionExpiry}});
}

void BillingTest::staxRate(const QString& taxType, double rate, const QDate& from, const QDate& to,
                           const QString& ofExchange) {
    // Unlike rate(), the dates have no defaults and are stored as given. These rows are separate
    // from the STAXPER rate that the constructor sets to 0.
    insert(tables::STAXMST, {{"EXCHANGE", ofExchange.isEmpty() ? exchange : ofExchange},
                             {"TAXTYPE", taxType},
                             {"DATEFROM", from},
                             {"DATETO", to},
                             {"TAXPER", rate}});
}

}  // namespace velto::test
