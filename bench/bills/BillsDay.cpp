/*
 * Builds a synthetic currency futures and options day for the bills benchmarks and times a
 * yardstick against it. Constructing a BillsCompany fills the masters, tax rates, settings and
 * trades in one transaction, then refreshes the statistics of the bulk-loaded tables. Every value
 * follows from a row's index, so the same trade count gives the same data. plainBillRows reads the
 * trades that fill wrote and inserts into copies, leaving the bill tables untouched.
 * readyForPosting is a separate later step that changes the filled masters so that the bills can
 * also be posted.
 */
#include "BillsDay.h"

#include "BenchRuns.h"
#include "PlainPass.h"
#include "platform/db/Dialect.h"
#include "platform/loader/BulkLoader.h"
#include "schema/Tables.h"

namespace velto::bench {

namespace {

const QString& kOwner = kBillsOwner;
const QDate& kDay = kBillsDay;
constexpr int kClients = kBillsClients;

QString client(qint64 i) { return billsClient(i); }

// A fresh copy of `table`, with its indexes, for the yardstick to write.
QString freshCopy(db::Connection& c, const QString& table) {
    const QString copy = QStringLiteral("VB_PLAIN_") + table;
    // A copy left by an earlier call is dropped first, so calls can repeat on one company and each
    // starts from a new table.
    if (c.dialect().tableExists(c, kOwner, copy))
        c.dialect().dropTable(c, kOwner, copy);
    c.dialect().copyTable(c, kOwner, table, kOwner, copy, false);
    // The indexes make the timed inserts pay for index upkeep too, as writes to the real table do.
    bench::copyIndexes(c, kOwner, table, copy);
    return db::qualified(kOwner, copy);
}

}  // namespace

// Returns the seconds of the two inserts; the row counts go to detail and bills, which must both
// be non-null. An empty ofClient takes the whole day, otherwise only that client's trades. The
// bill type tests options first, so an option expiring on the trade day would still count as
// OPTDLY, not DLYEXP.
double plainBillRows(Session& s, qint64* detail, qint64* bills, const QString& ofClient) {
    db::Connection& c = s.db();
    // Both copies are made before the clock starts, so creating tables and indexes is not in the
    // figure.
    const QString detailCopy = freshCopy(c, QStringLiteral("SCRIPSUMCUR"));
    const QString billCopy = freshCopy(c, QStringLiteral("CUBILL"));
    // The day's trades with the bill type each is billed under, grouped in
    // the client order of the day's index, as the bills read them.
    const QString typed =
        QStringLiteral(
            "(SELECT T.*, CASE WHEN T.INSTRUMENT_TYPE LIKE 'OPT%' THEN 'OPTDLY' WHEN T.EXPIRYDATE "
            "= T.TRADE_DATE THEN 'DLYEXP' ELSE 'DLYMTM' END AS BT FROM %1 T WHERE T.TRADE_DATE = ? "
            "AND T.EXCHANGE = ?%2) X")
            .arg(s.table(tables::CUTRNMAST), ofClient.isEmpty() ? QString() : QStringLiteral(" AND T.CLIENTCODE = ?"));
    // These fill the placeholders inside the subquery, in their order: date, exchange, then the
    // client if there is one. Each statement appends them after its own values, because its select
    // list comes before the subquery in the text.
    db::Params day{kDay, QStringLiteral("NSE")};
    if (!ofClient.isEmpty())
        day.add(ofClient);
    // One list serves both the select and the GROUP BY, so the two cannot drift apart. Strike
    // prices are null for futures, and grouping puts nulls together, so a futures contract still
    // gives one row.
    const QString contract = QStringLiteral(
        "X.CLIENTCODE, X.EXCH_NEW, X.TRADESTATUS, X.INSTRUMENT_TYPE, X.SYMBOL, X.EXPIRYDATE, X.STRIKEPRICE, "
        "X.OPTIONTYPE, X.SECURITYNAME, X.BRCODE, X.CLIENT_STATECD, X.DEALING_STATECD");
    const QDate billDate = kDay.addDays(1);
    // Amounts are signed from the client's side: a purchase of 2 at 83.5 with multiplier 1000 adds
    // -167000 to GROSSAMT and 167000 to BUY_TURN, while a sale adds a positive GROSSAMT and goes
    // to SALE_TURN. The bill's TURNOVER takes the absolute quantity, so both sides add up there.
    return bench::seconds([&] {
        db::Transaction work(c);
        *detail = c.execute(
            QStringLiteral("INSERT INTO %1 (BILLDATE, BILLNO, BDATE, EXCHANGE, CLIENTID, EXCH_NEW, C_TRADESTATUS, "
                           "C_INSTRUMENT_TYPE, C_SYMBOL, C_EXPIRYDATE, C_STRIKEPRICE, C_OPTIONTYPE, C_SECURITYNAME, "
                           "C_BRCODE, C_CLIENT_STATECD, C_DEALING_STATECD, C_TRN_QTY, C_UNIT, GROSSAMT, BROK, "
                           "BUY_TURN, SALE_TURN) SELECT ?, X.BT, ?, ?, %2, SUM(X.TRN_QTY), SUM(X.UNIT), "
                           "SUM(0 - X.TRN_QTY * X.TRADEPRICE * X.MULTIPLIER), SUM(X.TRN_BROK), "
                           "SUM(CASE WHEN X.TRN_QTY > 0 THEN X.TRN_QTY * X.TRADEPRICE * X.MULTIPLIER ELSE 0 END), "
                           "SUM(CASE WHEN X.TRN_QTY < 0 THEN 0 - X.TRN_QTY * X.TRADEPRICE * X.MULTIPLIER ELSE 0 END) "
                           "FROM %3 GROUP BY %2, X.BT")
                .arg(detailCopy, contract, typed),
            db::Params{billDate, kDay, QStringLiteral("NSE")}.append(day));
        *bills = c.execute(
            QStringLiteral("INSERT INTO %1 (BDATE, CLIENTID, BRCODE, BILLNO, EXCHANGE, BILLTYPE, BILLDATE, "
                           "GROSSAMT, BROK, TURNOVER) SELECT ?, X.CLIENTCODE, MAX(X.BRCODE), X.BT || '/' || "
                           "X.CLIENTCODE || CAST(? AS VARCHAR(10)), ?, X.BT, ?, "
                           "SUM(0 - X.TRN_QTY * X.TRADEPRICE * X.MULTIPLIER), SUM(X.TRN_BROK), "
                           "SUM(ABS(X.TRN_QTY) * X.TRADEPRICE * X.MULTIPLIER) FROM %2 GROUP BY X.CLIENTCODE, X.BT")
                .arg(billCopy, typed),
            db::Params{kDay, u'-' + kDay.toString(QStringLiteral("ddMM")), QStringLiteral("NSE"), billDate}.append(
                day));
        // The commit is inside the timed lambda, so its cost is part of the yardstick.
        work.commit();
    });
}

// Wraps at the client count, so any trade index gives a valid client: with 10,000 clients, 7 and
// 10007 both give C00007.
QString billsClient(qint64 i) { return QStringLiteral("C%1").arg(i % kClients, 5, 10, QLatin1Char('0')); }

BillsCompany::BillsCompany(const QString& engine, qint64 trades) : company_(engine, kOwner, QDate(2023, 4, 1)) {
    fill(trades);
}

void BillsCompany::fill(qint64 trades) {
    db::Connection& c = *company_.session().con3;
    db::Transaction work(c);
    // Values go in by position, so the calls for each row must follow this column list exactly;
    // the same holds for the other writers below.
    loader::TableWriter parties(
        c, {kOwner, QStringLiteral("CUPARTYMST")},
        {QStringLiteral("PAR_CODE"), QStringLiteral("PAR_NAME"), QStringLiteral("STATECODE"),
         QStringLiteral("BRANCHIND"), QStringLiteral("GSTSTATECODE"), QStringLiteral("TOT_APPLIED")});
    for (int i = 0; i < kClients; ++i) {
        parties.text(client(i));
        parties.text(QStringLiteral("Client ") + client(i));
        parties.text(i % 3 == 0 ? QStringLiteral("MH") : QStringLiteral("DL"));
        // Even clients get B1. Odd ones get B2, except those ending in 1 (1, 11, 21), one in ten,
        // who have no branch.
        parties.text(i % 2 == 0 ? QStringLiteral("B1") : i % 5 == 1 ? QString() : QStringLiteral("B2"));
        // Together with the branch states set below, this mixes the GST cases: client 0 is in 27
        // with a branch in 27, client 7 in 07 with a branch in 07, and client 2 in 29 with a
        // branch in 27.
        parties.text(i % 3 == 0 ? QStringLiteral("27") : i % 3 == 1 ? QStringLiteral("07") : QStringLiteral("29"));
        parties.text(i % 4 == 0 ? QStringLiteral("Y") : QStringLiteral("N"));
        parties.endRow();
    }
    parties.finish();
    loader::TableWriter settings(
        c, {kOwner, QStringLiteral("CUPARTYMST_FIXES")},
        {QStringLiteral("PARTY_CD"), QStringLiteral("EXCHANGE"), QStringLiteral("BROKERAGEMETHOD"),
         QStringLiteral("STAXSTAMPFLAG"), QStringLiteral("TAX4APPLIED"), QStringLiteral("GST")});
    for (int i = 0; i < kClients; ++i) {
        settings.text(client(i));
        settings.text(QStringLiteral("NSE"));
        settings.text(i % 20 == 0 ? QStringLiteral("Pay") : QStringLiteral("Charge"));
        settings.text(QStringLiteral("C"));
        settings.text(QStringLiteral("C"));
        // Clients 1, 51, 101 and so on are without GST; these are all among the clients without a
        // branch.
        settings.text(i % 50 == 1 ? QStringLiteral("N") : QStringLiteral("Y"));
        settings.endRow();
    }
    settings.finish();
    const QStringList rateColumns{QStringLiteral("CLIENTCD"), QStringLiteral("EXCHANGE"), QStringLiteral("TAXTYPE"),
                                  QStringLiteral("DATEFROM"), QStringLiteral("DATETO"),   QStringLiteral("CODETYPE"),
                                  QStringLiteral("TAXPER"),   QStringLiteral("OPTPER"),   QStringLiteral("SPFLAG"),
                                  QStringLiteral("MAX_TAX")};
    loader::TableWriter rates(c, {kOwner, QStringLiteral("TAXMASTER")}, rateColumns);
    const auto rate = [&](const char* code, const char* type, const char* codeType, double per, double optPer,
                          double max) {
        rates.text(QString::fromLatin1(code));
        rates.text(QStringLiteral("NSE"));
        rates.text(QString::fromLatin1(type));
        rates.date(QDateTime(QDate(2023, 4, 1), QTime()));
        rates.date(QDateTime(QDate(2024, 3, 31), QTime()));
        rates.text(QString::fromLatin1(codeType));
        rates.number(per);
        rates.number(optPer);
        rates.text(QStringLiteral("P"));
        // A max of 0 is stored as null, not as a maximum of zero.
        if (max > 0)
            rates.number(max);
        else
            rates.null();
        rates.endRow();
    };
    // ZZZZZZ is no client's code here. For STAMP it stands beside a state and a branch row, so the
    // clients differ in what fits them: client 0 has both MH and B1, client 3 only MH, client 2
    // only B1, and client 5 neither.
    rate("ZZZZZZ", "TRXNTAX", "CLIENT", 0.0035, 0.035, 0);
    rate("ZZZZZZ", "STAMP", "CLIENT", 0.002, 0.003, 0);
    rate("MH", "STAMP", "STATE", 0.001, 0.002, 100);
    rate("B1", "STAMP", "BRANCH", 0.0015, 0.0025, 0);
    rate("ZZZZZZ", "TAX1", "CLIENT", 0.0001, 0.0001, 0);
    rate("ZZZZZZ", "TAX3", "CLIENT", 0.0002, 0.0002, 0);
    rate("ZZZZZZ", "TAX4", "CLIENT", 0.0005, 0.0005, 0);
    rate("ZZZZZZ", "TOTMINBROK", "CLIENT", 300, 0, 0);
    rates.finish();
    // Every step on: turnover tax through the clearing house, stamp duty
    // on purchases computed here, the minimum brokerage, GST by state.
    Session& s = company_.session();
    // This is an UPDATE, so it relies on the empty company already having its NSE row. Both start
    // dates lie before the company's first date.
    c.execute(QStringLiteral("UPDATE %1 SET STAXPER = 18, MTMDAYS = 1, CLEARING_STARTDATE = ?, "
                             "STAMP_BUY_STARTDATE = ?, STAMP_BUY_TYPE = 'C', TOT_CONTROLAC = 'TOTMIN', "
                             "DEF_STCODE = '27' WHERE EXCHANGE = 'NSE'")
                  .arg(s.table(tables::CUPARA)),
              {QDate(2020, 1, 1), QDate(2020, 1, 1)});
    for (const auto& [branch, state] : {std::pair{"B1", "27"}, std::pair{"B2", "07"}})
        c.execute(
            QStringLiteral("INSERT INTO %1 (CODE, NAME, STCODE) VALUES (?, ?, ?)").arg(s.table(tables::BRANCHMST)),
            {QLatin1String(branch), QLatin1String(branch), QLatin1String(state)});
    for (const auto& [id, territory] : {std::pair{"27", "N"}, std::pair{"07", "Y"}, std::pair{"29", "N"}})
        c.execute(QStringLiteral("INSERT INTO %1 (CODE, STATEID, UT) VALUES (?, ?, ?)").arg(s.table(tables::STATEMST)),
                  {QLatin1String(id), QLatin1String(id), QLatin1String(territory)});
    for (const auto& [type, gst] : {std::pair{"TRXNTAX", "Y"}, std::pair{"STAMP", "N"}, std::pair{"TAX1", "Y"},
                                    std::pair{"TAX3", "Y"}, std::pair{"TAX4", "Y"}, std::pair{"TOTMINBROK", "Y"}})
        c.execute(QStringLiteral("INSERT INTO %1 (EXCHANGE, TAXTYPE, GST) VALUES ('NSE', ?, ?)")
                      .arg(s.table(tables::TAX_DETAIL)),
                  {QLatin1String(type), QLatin1String(gst)});

    // The day: futures of the next month, the expiring month's futures,
    // options; each client's trades spread over the three.
    const QStringList columns{
        QStringLiteral("TRN_SLNO"),   QStringLiteral("TRADENO"),      QStringLiteral("TRADE_DATE"),
        QStringLiteral("EXCHANGE"),   QStringLiteral("CLIENTCODE"),   QStringLiteral("INSTRUMENT_TYPE"),
        QStringLiteral("SYMBOL"),     QStringLiteral("EXPIRYDATE"),   QStringLiteral("STRIKEPRICE"),
        QStringLiteral("OPTIONTYPE"), QStringLiteral("SECURITYNAME"), QStringLiteral("TRADEPRICE"),
        QStringLiteral("NETPRICE"),   QStringLiteral("TRN_QTY"),      QStringLiteral("UNIT"),
        QStringLiteral("MULTIPLIER"), QStringLiteral("TRADESTATUS"),  QStringLiteral("TRN_BROK")};
    loader::TableWriter book(c, {kOwner, QStringLiteral("CUTRNMAST")}, columns);
    const QDateTime day(kDay, QTime());
    for (qint64 i = 0; i < trades; ++i) {
        // The kind changes once per full round of clients, so each client gets one trade a round.
        // With 10,000 clients, trades 30,000 to 39,999 are expiring futures and 40,000 to 49,999
        // options; a day of fewer than 50,000 trades does not hold a full round of each kind.
        const int kind = int(i / kClients % 5);  // 0-2 futures, 3 expiring, 4 options
        const bool option = kind == 4;
        // Expiry equal to the trade date is what the yardstick's CASE tests for DLYEXP.
        const QDate expiry = kind == 3 ? kDay : QDate(2024, 2, 27);
        const QString symbol = i % 7 == 0 ? QStringLiteral("EURINR") : QStringLiteral("USDINR");
        // Options run from 0.25 to 0.64, futures from 83.0 to 83.0999.
        const double price = option ? 0.25 + (i % 40) / 100.0 : 83.0 + (i % 1000) / 10000.0;
        // The client count is a multiple of 50, so a client keeps its side and size in every round
        // and its positions never net to zero: trades 7 and 10007 are both sales of 8 by C00007.
        const qint64 qty = (i % 2 == 0 ? 1 : -1) * (1 + i % 25);
        book.integer(i + 1);
        book.integer(i + 1);
        book.date(day);
        book.text(QStringLiteral("NSE"));
        book.text(client(i));
        book.text(option ? QStringLiteral("OPTCUR") : QStringLiteral("FUTCUR"));
        book.text(symbol);
        book.date(QDateTime(expiry, QTime()));
        if (option)
            book.number(83.5);
        else
            book.null();
        book.text(option ? QStringLiteral("CE") : QStringLiteral("FF"));
        // Gives names such as FUTCURUSDINR27FEB2024. readyForPosting builds its closing-price
        // names the same way, so a change to the format must be made in both.
        book.text((option ? QStringLiteral("OPTCUR") : QStringLiteral("FUTCUR")) + symbol +
                  expiry.toString(QStringLiteral("ddMMMyyyy")).toUpper());
        book.number(price);
        book.number(price);
        book.integer(qty);
        book.integer(qty);
        book.number(1000);
        book.text(QStringLiteral("11"));
        // A flat amount per trade, whatever its quantity: 10 on a sale, 12.5 on a purchase.
        book.number(qty < 0 ? 10 : 12.5);
        book.endRow();
    }
    book.finish();
    work.commit();
    // As a company's masters stand after the server's own statistics run,
    // and the day's trades after their import.
    for (const char* table : {"CUTRNMAST", "CUPARTYMST", "CUPARTYMST_FIXES", "TAXMASTER"})
        c.dialect().refreshStatistics(c, kOwner, QString::fromLatin1(table));
}

// Works on the rows fill has committed and is meant to run once per company, since its inserts
// would be repeated. Afterwards the clients no longer have the mix of branches and brokerage
// methods that fill gave them.
void BillsCompany::readyForPosting() {
    Session& s = company_.session();
    db::Connection& c = *s.con3;
    db::Transaction work(c);
    // The posting's master checks refuse a client without a branch.
    c.execute(
        QStringLiteral("UPDATE %1 SET BRANCHIND = 'B2' WHERE BRANCHIND IS NULL").arg(s.table(tables::CUPARTYMST)));
    // Ends the Pay method that fill gave every twentieth client.
    c.execute(QStringLiteral("UPDATE %1 SET BROKERAGEMETHOD = 'Charge'").arg(s.table(tables::CUPARTYMST_FIXES)));
    c.execute(QStringLiteral("INSERT INTO %1 (PAR_CODE, PAR_NAME) VALUES ('BROKERAGE', 'Brokerage earned')")
                  .arg(s.table(tables::CUPARTYMST)));
    c.execute(QStringLiteral("UPDATE %1 SET BROKACCOUNT = 'BROKERAGE', COMBROKCODE = 'BROKERAGE', STAXCD = 'STAXPAY', "
                             "NSETAXCD = 'TRXNCHG', STAMPDUTYCONTROL = 'STAMPDUTY', TAX1CONTROL = 'TAX1CHG', "
                             "TAX3CONTROL = 'TAX3CHG', TAX4CONTROL = 'TAX4CHG' WHERE EXCHANGE = 'NSE'")
                  .arg(s.table(tables::CUPARA)));
    // Eight prices cover each contract name fill can produce; the two for options expiring on the
    // day match no trade, as fill's options all expire in February.
    for (const char* instrument : {"FUTCUR", "OPTCUR"})
        for (const char* symbol : {"USDINR", "EURINR"})
            for (const QDate& expiry : {kDay, QDate(2024, 2, 27)})
                c.execute(
                    QStringLiteral("INSERT INTO %1 (WDATE, EXCHANGE, CONTNAME, CLOSPRICE) VALUES (?, 'NSE', ?, ?)")
                        .arg(s.table(tables::CUDAILYPRICE)),
                    {kDay,
                     QLatin1String(instrument) + QLatin1String(symbol) +
                         expiry.toString(QStringLiteral("ddMMMyyyy")).toUpper(),
                     QLatin1String(instrument) == QLatin1String("OPTCUR") ? 0.3 : 83.05});
    for (const char* symbol : {"USDINR", "EURINR"})
        c.execute(QStringLiteral("INSERT INTO %1 (WDATE, EXCHANGE, SYMBOL, CLOSPRICE) VALUES (?, 'NSE', ?, 83.05)")
                      .arg(s.table(tables::CUSYMBOLCLOSPRICE)),
                  {kDay, QLatin1String(symbol)});
    work.commit();
}

}  // namespace velto::bench
