/*
 * Undoes a billing run for one day, exchange and bill type, for a single client or for everyone.
 * The bills are copied to the log first, then the book lines, the bills, the posting flags and the
 * rows the run generated are taken back, and the day's task mark is cleared. The same bill number
 * condition drives the log, the journal and the bill table, so they agree on which bills are
 * meant. The journal is the caller's and is not closed here. Recording who deleted a day is a
 * separate call.
 */
#include "BillCancellation.h"

#include "common/LedgerPosting.h"
#include "trades/registers/TradeSummary.h"

#include <QDateTime>

namespace velto::billing {

namespace {

// The bill numbers of a bill type in the column `billNo`: expiry bills of
// older runs were numbered "MTMEDY" and "OPTEDY".
SqlCondition billNumbers(BillType type, const QString& billNo) {
    // The older prefix is a literal in the text, so each variant carries exactly one parameter;
    // the brackets keep the OR from escaping the conditions joined to it by AND.
    const QString sql = billNo + QStringLiteral(" LIKE ?");
    const db::Params params{billTypeCode(type) + QLatin1Char('%')};
    if (type == BillType::DlyExp)
        return {QStringLiteral("(%1 OR %2 LIKE 'MTMEDY%')").arg(sql, billNo), params};
    if (type == BillType::OptExp)
        return {QStringLiteral("(%1 OR %2 LIKE 'OPTEDY%')").arg(sql, billNo), params};
    return {sql, params};
}

// " AND <column> = ?" for a selective client, else nothing.
SqlCondition ofClient(const QString& column, const QString& client) {
    if (client.isEmpty())
        return {};
    return {QStringLiteral(" AND %1 = ?").arg(column), {client}};
}

}  // namespace

void BillCancellation::cancel(Session& s, LedgerJournal& journal) const {
    db::Connection& c = s.db();
    const auto step = [&](int lineNo) {
        if (progress)
            progress(lineNo);
    };
    const SqlCondition billNo = billNumbers(type, QStringLiteral("BILLNO"));

    const SqlCondition billClient = ofClient(QStringLiteral("CLIENTID"), client);
    // This copies rows out of the bill table, so it has to run before the DELETE on that table
    // below.
    logBills(s,
             {QStringLiteral("BDATE = ? AND EXCHANGE = ? AND ") + billNo.sql + billClient.sql,
              db::Params{tradeDate, exchange}.append(billNo.params).append(billClient.params)},
             QStringLiteral("DELETE"));

    // A client's lines are his own, those charged on his behalf, and, for
    // the own clearing-member code, the clearing bank's line of his bill.
    // Each of the three is found through an index of its own column. The
    // day is given as a range there: against an equality on the day, SQLite,
    // which keeps no statistics of the ledger, takes the day's index and
    // reads every line of the day for one client's few.
    QString ledgerDay = QStringLiteral("TR_DATE = ?");
    db::Params ledgerParams{tradeDate};
    if (!client.isEmpty()) {
        ledgerDay = QStringLiteral("TR_DATE BETWEEN ? AND ?");
        ledgerParams.add(tradeDate);
    }
    // Parameters follow the question marks: the day once or twice, the exchange, the bill pattern,
    // then the three client values.
    ledgerParams.add(exchange).append(billNo.params);
    QString ledgerClient;
    if (!client.isEmpty()) {
        ledgerClient = QStringLiteral(" AND (PARTY_CD = ? OR ETAX_CLIENT = ? OR BILLNO = ?)");
        ledgerParams.add(client).add(client).add(billNumber(type, client, tradeDate));
    }
    const SqlCondition tradeClient = ofClient(QStringLiteral("CLIENTCODE"), client);
    const BookRows lines{ledgerDay + QStringLiteral(" AND EXCHANGE = ? AND ") + billNo.sql + ledgerClient, ledgerParams,
                         QStringLiteral("VALUE_DATE = ? AND EXCHANGE = ? AND ") + billNo.sql + tradeClient.sql,
                         db::Params{tradeDate, exchange}.append(billNo.params).append(tradeClient.params)};
    step(50);
    journal.remove(lines);
    step(51);
    c.execute(QStringLiteral("DELETE FROM %1 WHERE BDATE = ? AND EXCHANGE = ? AND %2%3")
                  .arg(s.table(tables::CUBILL), billNo.sql, billClient.sql),
              db::Params{tradeDate, exchange}.append(billNo.params).append(billClient.params));
    const bool options = isOptionBill(type);
    const QString instruments = options ? QStringLiteral("'OPT%'") : QStringLiteral("'FUT%'");
    const auto deleteSummary = [&] {
        trades::TradeSummary(s).remove(
            {exchange, {tradeDate}, options ? QStringLiteral("OPT") : QStringLiteral("FUT"), client});
    };
    if (!options)
        deleteSummary();

    const bool expiry = isExpiryBill(type);
    const QString trades = s.table(tables::CUTRNMAST);
    step(52);
    // Expiry bills clear the flag on contracts expiring that very day, daily bills on the others,
    // so cancelling one kind leaves the other's trades marked as posted.
    c.execute(QStringLiteral("UPDATE %1 SET POSTINGFLAG = NULL WHERE TRADE_DATE = ? AND EXCHANGE = ? "
                             "AND INSTRUMENT_TYPE LIKE %2 AND EXPIRYDATE %3 TRADE_DATE%4 AND POSTINGFLAG IS NOT NULL")
                  .arg(trades, instruments, expiry ? QStringLiteral("=") : QStringLiteral("<>"), tradeClient.sql),
              db::Params{tradeDate, exchange}.append(tradeClient.params));
    step(53);
    // Close-outs the dealers booked themselves ("DL") are trades, not
    // generated rows. A daily option run generates nothing.
    const QString generated =
        type == BillType::DlyExp ? QStringLiteral(
                                       "TRADESTATUS = 'CL' AND EXPIRYDATE = TRADE_DATE "
                                       "AND COALESCE(BROKTYPE, 'NN') <> 'DL'")
        : type == BillType::OptExp
            ? QStringLiteral("TRADESTATUS IN ('AS', 'EX') AND EXPIRYDATE = TRADE_DATE AND INSTRUMENT_TYPE LIKE 'OPT%'")
        : type == BillType::DlyMtm ? QStringLiteral("TRADESTATUS IN ('BF', 'CF')")
                                   : QString();
    // For a daily option bill the text is empty and the statement would hold an AND with no
    // condition, so it is skipped. In the futures expiry case the COALESCE lets rows without a
    // BROKTYPE be deleted too, as a comparison with NULL would not match them.
    if (!generated.isEmpty())
        c.execute(QStringLiteral("DELETE FROM %1 WHERE TRADE_DATE = ? AND EXCHANGE = ? AND %2%3")
                      .arg(trades, generated, tradeClient.sql),
                  db::Params{tradeDate, exchange}.append(tradeClient.params));
    if (options)
        deleteSummary();
    step(55);
    // The mark belongs to the day and exchange as a whole, so it is cleared even when a single
    // client's bill is cancelled. Futures bills, daily or expiry, share DLYMTM; option bills share
    // OPTDLY.
    c.execute(QStringLiteral("UPDATE %1 SET %2 = NULL WHERE DDATE = ? AND EXCHANGE = ?")
                  .arg(s.table(tables::DAYTASK), options ? QStringLiteral("OPTDLY") : QStringLiteral("DLYMTM")),
              {tradeDate, exchange});
}

void BillCancellation::recordDeletion(Session& s, const QDate& tradeDate, const QString& exchange,
                                      const QString& remark) {
    db::Connection& c = s.db();
    const QString table = s.table(tables::CURRENT_STATUS);
    // One row per remark, day and exchange is enough: a repeated deletion returns here, and the
    // row keeps the first one's user and time.
    if (c.exists(QStringLiteral("SELECT 1 FROM %1 WHERE STATUS = 'DELETION' AND REMARK = ? "
                                "AND TRADEDATE = ? AND EXCHANGE = ?")
                     .arg(table),
                 {remark, tradeDate, exchange}))
        return;
    const QDateTime now = c.serverNow();
    c.execute(QStringLiteral("INSERT INTO %1 (CHNGDATE, CHNGTIME, USERID, MACHINEIP, REMARK, TRADEDATE, STATUS, "
                             "EXCHANGE) VALUES (?, ?, ?, ?, ?, ?, 'DELETION', ?)")
                  .arg(table),
              {now.date(), now.time().toString(QStringLiteral("HH:mm:ss")), s.vars.loginUserId.toUpper(),
               s.vars.machineIp, remark, tradeDate, exchange});
}

void logBills(Session& s, const SqlCondition& bills, const QString& status) {
    // The list serves both the INSERT and the SELECT, so the copied columns stay aligned; a column
    // added here must exist in both tables.
    static const QString kCopied = QStringLiteral(
        "BDATE, CLIENTID, BILLNO, CONSBILL, BILLSLNO, INDEXTYPE, EXCHANGE, BILLTYPE, BILLDATE, BROK, STAMP, "
        "GROSSAMT, NETAMT, NSETAX, STAX, STAX_TURN");
    const QDateTime now = s.db().serverNow();
    s.db().execute(
        QStringLiteral("INSERT INTO %1 (%2, STATUS, LOGIN_USERID, CHNGDATE, CHNGTIME, MACHINEIP, FILEVERSION) "
                       "SELECT %2, ?, ?, ?, ?, ?, ? FROM %3 b WHERE %4")
            .arg(s.table(tables::CUBILL_LOG), kCopied, s.table(tables::CUBILL), bills.sql),
        db::Params{status, s.vars.loginUserId.toUpper(), now.date(), now.time().toString(QStringLiteral("HH:mm:ss")),
                   s.vars.machineIp, s.vars.appVersion}
            .append(bills.params));
}

}  // namespace velto::billing
