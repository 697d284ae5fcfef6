/*
 * Fills a company's tables with a generated custodial day, each value computed from a row index so
 * that the same shape gives the same data. The settings and rates are set by SQL first, then
 * clients, their fee flags and brokerage slabs are bulk loaded, then the trades. While writing
 * trades it collects the distinct combinations of client, contract and side, and these become the
 * numbered register lines. Bulk loads share the session's connection, so each is finished before
 * the next begins.
 */
#include "CustodialDay.h"

#include "masters/ContractName.h"
#include "platform/loader/BulkLoader.h"
#include "schema/Tables.h"

#include <QSet>

namespace velto::demo {

namespace {

const QString kNse = QStringLiteral("NSE");
const QStringList kSymbols{QStringLiteral("USDINR"), QStringLiteral("EURINR"), QStringLiteral("GBPINR")};

loader::TableName nameOf(const Session& s, const schema::Table& t) { return {s.owner(t), t.text()}; }

void clients(Session& s, const CustodialDayShape& shape) {
    // Values are pushed in the order of the column list, so a column added or moved here needs the
    // same change in the loop below.
    loader::TableWriter parties(s.db(), nameOf(s, tables::CUPARTYMST),
                                {"PAR_CODE", "PAR_NAME", "GSTSTATECODE", "GSTREGNO", "INCLUDE_STAX", "CUST_TRXN_CHRG",
                                 "CUST_STAMP_DUTY", "CUST_SEBI_CHRG", "STP_BROKROUND_FO", "STPDECIMAL_FO"});
    for (int i = 0; i < shape.clients; ++i) {
        const QString code = custodialClient(i, shape.clients);
        parties.text(code);
        parties.text(QStringLiteral("Custodial fund ") + code);
        // A tenth of the funds are of another state: IGST.
        parties.text(i % 10 == 9 ? QStringLiteral("29") : QStringLiteral("27"));
        parties.text(QStringLiteral("27AAACF%1C1Z5").arg(i % 10000, 4, 10, QLatin1Char('0')));
        parties.text(i % 4 == 0 ? QStringLiteral("Y") : QStringLiteral("N"));
        // These three fill the transaction charge, stamp duty and SEBI charge flags.
        for (int k = 0; k < 3; ++k)
            parties.text(QStringLiteral("Y"));
        parties.text(i % 2 == 0 ? QStringLiteral("Y") : QString());
        parties.integer(4);
        parties.endRow();
    }
    parties.finish();
    // One load at a time on the connection.
    loader::TableWriter fixes(s.db(), nameOf(s, tables::CUPARTYMST_FIXES),
                              {"PARTY_CD", "EXCHANGE", "TRANSACTIONFEEAPPLIED", "STAMPDUTYAPPLIED"});
    for (int i = 0; i < shape.clients; ++i) {
        fixes.text(custodialClient(i, shape.clients));
        fixes.text(kNse);
        fixes.text(QStringLiteral("Y"));
        fixes.text(QStringLiteral("Y"));
        fixes.endRow();
    }
    fixes.finish();
    loader::TableWriter slabs(s.db(), nameOf(s, tables::CUBROKSLAB),
                              {"EXCHANGE", "SLB_CLIENTCD", "SLBFROM", "SLBTO", "SLB_BROKTYPE", "SLB_INSTRUMENT",
                               "BROKTYPE", "FIXEDBROK", "FIXEDBROKSALE"});
    // Valid from a year before the day to a year after it, with one rate for both FIXEDBROK and
    // FIXEDBROKSALE.
    const auto slab = [&](const QString& code, const char* kind, double rate) {
        slabs.text(kNse);
        slabs.text(code);
        slabs.day(shape.day.addYears(-1));
        slabs.day(shape.day.addYears(1));
        slabs.text(QString::fromLatin1(kind));
        slabs.text(QStringLiteral("AllTyp"));
        slabs.text(QStringLiteral("Value"));
        slabs.number(rate);
        slabs.number(rate);
        slabs.endRow();
    };
    for (int i = 0; i < shape.clients; ++i) {
        // Clients 0, 10, 20 and so on get a second slab, at half the rate of the first.
        slab(custodialClient(i, shape.clients), "NN", 0.01);
        if (i % 10 == 0)
            slab(custodialClient(i, shape.clients), "SD", 0.005);
    }
    slabs.finish();
}

void masters(Session& s, const CustodialDayShape& shape) {
    db::Connection& c = s.db();
    // An update only: the exchange's row must already exist for these settings to take hold.
    c.execute(
        QStringLiteral("UPDATE %1 SET STAXPER = 0, BROKACCOUNT = ?, STAXCD = ?, NSETAXCD = ?, STAMPDUTYCONTROL = ?, "
                       "SEBI_CONTROL = ?, DEF_STCODE = ? WHERE EXCHANGE = ?")
            .arg(s.table(tables::CUPARA)),
        {QStringLiteral("BROKERAGE"), QStringLiteral("STAXPAY"), QStringLiteral("TRXNCHG"), QStringLiteral("STAMPDUTY"),
         QStringLiteral("SEBIFEE"), QStringLiteral("27"), kNse});
    // Deleting first keeps a repeated run from adding a second row; the states and GST rates below
    // are replaced the same way.
    c.execute(QStringLiteral("DELETE FROM %1 WHERE CODE = 'HO'").arg(s.table(tables::BRANCHMST)));
    c.execute(QStringLiteral("INSERT INTO %1 (CODE, STCODE) VALUES ('HO', '27')").arg(s.table(tables::BRANCHMST)));
    c.execute(QStringLiteral("DELETE FROM %1 WHERE STATEID IN ('27', '29')").arg(s.table(tables::STATEMST)));
    c.execute(QStringLiteral("INSERT INTO %1 (CODE, STATEID, UT) VALUES ('MH', '27', 'N'), ('KA', '29', 'N')")
                  .arg(s.table(tables::STATEMST)));
    c.execute(QStringLiteral("DELETE FROM %1 WHERE TAXTYPE IN ('CGST', 'SGST', 'IGST', 'UTT')")
                  .arg(s.table(tables::STAXMST)));
    // CGST and SGST at 9 each add up to the 18 of IGST, so a fund pays the same total in either
    // state.
    for (const auto& [type, rate] : {std::pair{"CGST", 9.0}, {"SGST", 9.0}, {"IGST", 18.0}, {"UTT", 9.0}})
        c.execute(QStringLiteral("INSERT INTO %1 (EXCHANGE, TAXTYPE, DATEFROM, DATETO, TAXPER) VALUES (?, ?, ?, ?, ?)")
                      .arg(s.table(tables::STAXMST)),
                  {kNse, QString::fromLatin1(type), shape.day.addYears(-1), shape.day.addYears(1), rate});
    for (const auto& [type, rate] : {std::pair{"TRXNTAX", 0.0035}, {"STAMP", 0.0001}, {"CUST_SEBI", 0.0001}})
        c.execute(QStringLiteral("INSERT INTO %1 (CLIENTCD, EXCHANGE, TAXTYPE, DATEFROM, DATETO, TAXPER) "
                                 "VALUES ('ZZZZZZ', ?, ?, ?, ?, ?)")
                      .arg(s.table(tables::TAXMASTER)),
                  {kNse, QString::fromLatin1(type), shape.day.addYears(-1), shape.day.addYears(1), rate});
}

}  // namespace

// The index wraps at the client count, so a trade's index can be passed directly: with 10,000
// clients, trade 10,003 belongs to "K00003". The count must not be zero.
QString custodialClient(qint64 i, int clients) {
    return QStringLiteral("K%1").arg(i % clients, 5, 10, QLatin1Char('0'));
}

void writeCustodialDay(Session& s, const CustodialDayShape& shape) {
    masters(s, shape);
    clients(s, shape);
    // The same day of the next month, 23 January giving 23 February; Qt falls back to the month's
    // last day where that date does not exist.
    const QDate expiry = shape.day.addMonths(1);
    QStringList contracts;
    for (const QString& symbol : kSymbols)
        contracts << masters::contractName(QStringLiteral("FUTCUR"), symbol, expiry);
    // A set, so repeated trades of a client in one contract and side make a single register line.
    QSet<QString> lines;  // client, contract and side of the register
    {
        loader::TableWriter book(s.db(), nameOf(s, tables::CUCTRNMAST),
                                 {"TRN_SLNO", "TRADENO", "TRADE_DATE", "EXCHANGE", "CLIENTCODE", "INSTRUMENT_TYPE",
                                  "SYMBOL", "EXPIRYDATE", "SECURITYNAME", "TRADEPRICE", "NETPRICE", "TRN_QTY",
                                  "MULTIPLIER", "TRADESTATUS", "TRN_BROK", "BROKROUND"});
        for (qint64 i = 0; i < shape.trades; ++i) {
            const QString code = custodialClient(i, shape.clients);
            // Moves to the next contract after each full round of clients: with 10,000 clients,
            // trades 0 to 9,999 take the first contract, 10,000 to 19,999 the second, and trade
            // 30,000 the first again.
            const int contract = int(i / shape.clients % 3);
            // The sign carries the side, positive for a buy. Trade 0 buys 1,000, trade 1 sells
            // 2,000 and trade 13 sells 7,000. With an even client count a client's trades all fall
            // on one side, so the default shape gives 30,000 register lines.
            const qint64 qty = (i % 2 == 0 ? 1000 : -1000) * (1 + i % 7);
            book.integer(i + 1);
            book.integer(i + 1);
            book.day(shape.day);
            book.text(kNse);
            book.text(code);
            book.text(QStringLiteral("FUTCUR"));
            book.text(kSymbols[contract]);
            book.day(expiry);
            book.text(contracts[contract]);
            // Runs from 83.0000 to 83.0999 and repeats every 1,000 trades; trade 250 is at
            // 83.0250.
            const double price = 83.0 + double(i % 1000) / 10000.0;
            book.number(price);
            book.number(price);
            book.integer(qty);
            book.number(1000);
            book.text(QStringLiteral("11"));
            // Brokerage is charged on the size whatever the side, so the sign is dropped: 2,000
            // units give 5.
            book.number(double(std::abs(qty)) * 0.0025);
            book.number(0.0025);
            book.endRow();
            lines.insert(code + QLatin1Char('|') + contracts[contract] + (qty > 0 ? "|BUY" : "|SELL"));
        }
        book.finish();
    }
    if (!shape.numberedRegister)
        return;
    loader::TableWriter reg(s.db(), nameOf(s, tables::CUCPARTYCONT),
                            {"EXCHANGE", "PARTY_CD", "PDATE", "CONTNO", "CONTSLNO", "CONTNAME", "STRIKEPRICE", "BSFLAG",
                             "GSTBILLNO", "GSTNO", "ST_CODE"});
    // A QSet has no dependable order, so sorting is what makes the serials repeatable. It also
    // brings a client's lines together, giving them consecutive numbers.
    QStringList sorted = lines.values();
    sorted.sort();
    qint64 serial = 0;
    for (const QString& line : sorted) {
        // Gives back client, contract name and side in the order they were joined above; this
        // relies on none of them holding a "|".
        const QStringList parts = line.split(QLatin1Char('|'));
        ++serial;
        reg.text(kNse);
        reg.text(parts[0]);
        reg.day(shape.day);
        reg.text(QStringLiteral("CN%1").arg(serial));
        reg.integer(serial);
        reg.text(parts[1]);
        reg.number(0);
        reg.text(parts[2]);
        // The bill number depends on the client alone, so all of a client's lines share it, while
        // the contract number changes with each line.
        reg.text(QStringLiteral("G") + parts[0]);
        reg.integer(serial);
        reg.text(QStringLiteral("27"));
        reg.endRow();
    }
    reg.finish();
}

}  // namespace velto::demo
