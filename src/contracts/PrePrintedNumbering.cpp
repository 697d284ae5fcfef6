/*
 * Gives serial numbers to notes that have none yet and writes them to the register with one INSERT
 * fed by a SELECT. The run locks the register, reads the highest serial in use, numbers onward
 * from it and commits, all in one transaction.
 */
#include "PrePrintedNumbering.h"

#include "ContractRegister.h"
#include "platform/db/Dialect.h"

namespace velto::contracts {

// The init date splits the register into two series, and a trade date continues the one on its own
// side. With an init date of 1 April, a note for 31 March follows the highest serial dated before
// 1 April, while the first note from 1 April on gets 1, as COALESCE turns an empty side into 0.
// Without a valid init date the whole register is one series.
qint64 PrePrintedNumbering::lastSerial(const QDate& tradeDate) {
    // The company's first parameter row holds the date, as it always did.
    const QDate init =
        db::toDateTime(s_.db().scalar(QStringLiteral("SELECT COCONTINITDATE FROM %1 ORDER BY %2")
                                          .arg(s_.table(tables::CUPARA),
                                               s_.db().dialect().binaryText(QStringLiteral("EXCHANGE")))))
            .date();
    const QString notes = s_.table(tables::CUPARTYCONT);
    if (!init.isValid())
        return s_.db().scalar(QStringLiteral("SELECT COALESCE(MAX(CONTSLNO), 0) FROM %1").arg(notes)).toLongLong();
    const QString side = tradeDate >= init ? QStringLiteral(">=") : QStringLiteral("<");
    return s_.db()
        .scalar(QStringLiteral("SELECT COALESCE(MAX(CONTSLNO), 0) FROM %1 WHERE PDATE %2 ?").arg(notes, side), {init})
        .toLongLong();
}

qint64 PrePrintedNumbering::run(const PrePrintedRequest& request) {
    db::Transaction work(s_.db());
    // The lock comes before lastSerial, so two runs can't both start from the same highest serial.
    s_.db().lock(tables::CUPARTYCONT.text());
    const qint64 last = lastSerial(request.tradeDate);
    const auto& dialect = s_.db().dialect();
    // Values bind by position: the serial and the date stand before the filters in the statement,
    // so each filter must add its text and its value together, after these two.
    db::Params params{last, request.tradeDate};
    QString filters;
    if (!request.branch.isEmpty()) {
        filters += QStringLiteral(" AND m.BRANCHIND = ?");
        params.add(request.branch);
    }
    if (!request.group.isEmpty()) {
        filters += QStringLiteral(" AND m.GROUPCLIENT = ?");
        params.add(request.group);
    }
    if (!request.client.isEmpty()) {
        filters += QStringLiteral(" AND t.CLIENTCODE = ?");
        params.add(request.client);
    }
    const QString notes = s_.table(tables::CUPARTYCONT);
    // DISTINCT sits in the inner query because numbering there would count trades, not notes. If
    // the last serial is 41, three client and date pairs get 42, 43 and 44, the first as
    // NSE/CDS42. Pairs already in the register are left out, so a second run adds nothing for
    // them.
    const qint64 written = s_.db().execute(
        QStringLiteral(
            "INSERT INTO %1 (PARTY_CD, PDATE, CONTNO, CONTSLNO) "
            "SELECT p.CLIENTCODE, p.TRADE_DATE, 'NSE/CDS' || CAST(p.SERIAL AS VARCHAR(20)), p.SERIAL FROM ("
            "SELECT d.CLIENTCODE, d.TRADE_DATE, ? + ROW_NUMBER() OVER (ORDER BY d.TRADE_DATE, %2) AS SERIAL FROM ("
            "SELECT DISTINCT t.CLIENTCODE, t.TRADE_DATE FROM %3 t JOIN %4 m ON m.PAR_CODE = t.CLIENTCODE "
            "WHERE t.TRADE_DATE %5 ? AND m.FOCONTGEN = 'Y' AND COALESCE(t.TRADESTATUS, ' ') NOT IN ('BF', 'CF')%6 "
            "AND NOT EXISTS (SELECT 1 FROM %1 r WHERE r.PARTY_CD = t.CLIENTCODE AND r.PDATE = t.TRADE_DATE)) d) p")
            .arg(notes, dialect.binaryText(QStringLiteral("d.CLIENTCODE")), s_.table(tables::CUTRNMAST),
                 s_.table(tables::CUPARTYMST), request.dateRange ? QStringLiteral(">=") : QStringLiteral("="), filters),
        params);
    work.commit();
    return written;
}

}  // namespace velto::contracts
