#include "SuspiciousTrades.h"

#include "common/ContractMultiplier.h"
#include "platform/db/Dialect.h"
#include "platform/loader/BulkLoader.h"

#include <vector>

namespace velto::reports::compliance {

namespace {

// Each client's turnover per trade date over the whole run: without the
// brought and carried positions for the periods, with them for the days.
const QString kTurnover = QStringLiteral("VT_SUSPICIOUS_TURNOVER");
const QStringList kTurnoverColumns = {"CODE", "TDATE", "PERIODTURN", "PERIODTRADES", "DAYTURN"};
// The run's days, each with its period.
const QString kDays = QStringLiteral("VT_SUSPICIOUS_DAYS");

qint64 tradingDays(const Session& s, const SuspiciousRequest& r) {
    return s.db()
        .scalar(QStringLiteral("SELECT COUNT(DISTINCT TRADE_DATE) FROM %1 WHERE EXCHANGE = ? AND TRADE_DATE >= ? AND "
                               "TRADE_DATE <= ?")
                    .arg(s.table(tables::CUTRNMAST)),
                {r.exchange, r.periodFrom, r.periodTo})
        .toLongLong();
}

void writeDays(db::Connection& c, const SuspiciousRequest& r) {
    loader::TableWriter days(c, loader::TableName{QString(), kDays}, {"TDATE", "DATEFROM", "DATETO"});
    for (qint64 k = 0; r.today.addDays(k) < r.upto; ++k) {
        days.day(r.today.addDays(k));
        days.day(r.periodFrom.addDays(k));
        days.day(r.periodTo.addDays(k));
        days.endRow();
    }
    days.finish();
}

// One grouped pass over the trades of every period and day of the run. An
// imported trade without a status is an ordinary one. Each trade's value is
// worked out once, summed per client, day and kind of trade before the
// client master is joined, and put in lakhs per sum rather than per trade:
// on a day of a million trades the exact decimal arithmetic is the cost.
// The sums come back to the program, each to its last digit, and go into
// the work table by the bulk path: a server runs a statement that writes
// on one process, and summing a week of a million trades a day there took
// twice what its parallel workers take over the same SELECT.
void sumTurnover(const Session& s, const SuspiciousRequest& r, qint64 dayCount) {
    db::Connection& c = s.db();
    const db::Dialect& d = c.dialect();
    const QString value = d.decimalSql(
        QStringLiteral("ABS(T.TRN_QTY * T.TRADEPRICE * %1)").arg(multiplierSql(QStringLiteral("T.MULTIPLIER"))));
    const QString ordinary =
        QStringLiteral("CASE WHEN T.TRADESTATUS IS NULL OR T.TRADESTATUS NOT IN (?, ?) THEN 1 ELSE 0 END");
    const QDate first = qMin(r.periodFrom, r.today);
    const QDate last = qMax(r.periodTo.addDays(dayCount - 1), r.upto.addDays(-1));
    std::vector<QVariant> cells;
    {
        db::Query q = c.query(
            QStringLiteral("SELECT G.CODE, %1, %2, %3, %4 FROM (SELECT X.CODE, X.TDATE, X.ORDINARY, COUNT(*) AS N, "
                           "SUM(X.VALUE) AS TURN FROM (SELECT T.CLIENTCODE AS CODE, T.TRADE_DATE AS TDATE, "
                           "%5 AS ORDINARY, %6 AS VALUE FROM %7 T "
                           "WHERE T.EXCHANGE = ? AND T.TRADE_DATE >= ? AND T.TRADE_DATE <= ?) X "
                           "GROUP BY X.CODE, X.TDATE, X.ORDINARY) G JOIN %8 P ON P.PAR_CODE = G.CODE "
                           "GROUP BY G.CODE, G.TDATE")
                .arg(d.dateTextSql(QStringLiteral("G.TDATE")),
                     d.decimalTextSql(QStringLiteral("SUM(G.ORDINARY * G.TURN) / 100000")),
                     d.decimalTextSql(QStringLiteral("SUM(G.ORDINARY * G.N)")),
                     d.decimalTextSql(QStringLiteral("SUM(G.TURN) / 100000")), ordinary, value,
                     s.table(tables::CUTRNMAST), s.table(tables::CUPARTYMST)),
            {QStringLiteral("BF"), QStringLiteral("CF"), r.exchange, first, last});
        while (q.next())
            for (int column = 0; column < kTurnoverColumns.size(); ++column)
                cells.push_back(q.value(column));
    }
    loader::TableWriter sums(c, loader::TableName{QString(), kTurnover}, kTurnoverColumns);
    for (std::size_t cell = 0; cell < cells.size();) {
        for (int column = 0; column < kTurnoverColumns.size(); ++column)
            sums.value(cells[cell++]);
        sums.endRow();
    }
    sums.finish();
}

// Every client of each day: a trade of the period or of the day lists him.
// The figures are kept as CUDETAILS stores them, to the paisa, and the
// flag compares them so.
void writeDetails(const Session& s, const SuspiciousRequest& r, qint64 tradingDayCount) {
    const db::Dialect& d = s.db().dialect();
    const QString total = d.roundSql(QStringLiteral("A.TOTAL"), 2);
    const QString today = d.roundSql(QStringLiteral("A.TODAY"), 2);
    const QString average = tradingDayCount > 0
                                ? d.roundSql(d.decimalSql(QStringLiteral("A.TOTAL")) + QStringLiteral(" / ?"), 2)
                                : QStringLiteral("0");
    db::Params params;
    if (tradingDayCount > 0)
        params.add(tradingDayCount);
    params.add(r.multiplier).add(QStringLiteral("Y")).add(QStringLiteral("N"));
    s.db().execute(
        QStringLiteral(
            "INSERT INTO %1 (CODE, NAME, TOTALTURNOVER, AVGTURN, TODAYTURN, F, DATEFROM, DATETO, TDATE) "
            "SELECT A.CODE, SUBSTR(P.PAR_NAME, 1, 20), %2, %3, %4, CASE WHEN %4 > ? * %2 THEN ? ELSE ? END, "
            "A.DATEFROM, A.DATETO, A.TDATE FROM (SELECT W.CODE, D.TDATE, D.DATEFROM, D.DATETO, "
            "SUM(CASE WHEN W.TDATE >= D.DATEFROM AND W.TDATE <= D.DATETO THEN W.PERIODTURN ELSE 0 END) AS TOTAL, "
            "SUM(CASE WHEN W.TDATE = D.TDATE THEN W.DAYTURN ELSE 0 END) AS TODAY FROM %5 D JOIN %6 W "
            "ON (W.TDATE >= D.DATEFROM AND W.TDATE <= D.DATETO AND W.PERIODTRADES > 0) OR W.TDATE = D.TDATE "
            "GROUP BY W.CODE, D.TDATE, D.DATEFROM, D.DATETO) A JOIN %7 P ON P.PAR_CODE = A.CODE")
            .arg(s.table(tables::CUDETAILS), total, average, today, db::sqlIdentifier(kDays),
                 db::sqlIdentifier(kTurnover), s.table(tables::CUPARTYMST)),
        params);
}

QList<SuspiciousRow> dayRows(const Session& s, const QDate& day) {
    auto q = s.db().query(QStringLiteral("SELECT D.CODE, P.PAR_NAME, D.TOTALTURNOVER, D.AVGTURN, D.TODAYTURN, D.F "
                                         "FROM %1 D JOIN %2 P ON P.PAR_CODE = D.CODE WHERE D.TDATE = ? ORDER BY D.CODE")
                              .arg(s.table(tables::CUDETAILS), s.table(tables::CUPARTYMST)),
                          {day});
    QList<SuspiciousRow> rows;
    while (q.next())
        rows << SuspiciousRow{q.text(0),   q.text(1),   q.number(2),
                              q.number(3), q.number(4), q.text(5) == QLatin1String("Y")};
    return rows;
}

SuspiciousResult refused(const QString& text) {
    SuspiciousResult result;
    result.outcome = Outcome::Refused;
    result.message = ui::Message{QStringLiteral("Validate"), text, ui::Icon::Information};
    return result;
}

}  // namespace

void SuspiciousTrades::prepare() {
    db::Connection& c = s_.db();
    if (!c.dialect().tempTableExists(c, kTurnover)) {
        c.dialect().createTempTable(
            c, kTurnover,
            db::parseColumnList(QStringLiteral(
                "(CODE VARCHAR2(20), TDATE DATE, PERIODTURN NUMBER, PERIODTRADES NUMBER(10), DAYTURN NUMBER)")));
        c.execute(
            QStringLiteral("CREATE INDEX VT_SUSPICIOUS_TURNOVER_IDX ON %1 (TDATE)").arg(db::sqlIdentifier(kTurnover)));
    }
    if (!c.dialect().tempTableExists(c, kDays))
        c.dialect().createTempTable(c, kDays,
                                    db::parseColumnList(QStringLiteral("(TDATE DATE, DATEFROM DATE, DATETO DATE)")));
}

SuspiciousResult SuspiciousTrades::run(const SuspiciousRequest& r) {
    if (!r.periodFrom.isValid() || !r.periodTo.isValid() || !r.today.isValid() || !r.upto.isValid())
        return refused(QStringLiteral("Please Specify The Date"));
    if (r.upto < r.today)
        return refused(QStringLiteral("Date Upto is before Today!"));
    const qint64 dayCount = r.today.daysTo(r.upto);
    prepare();
    db::Connection& c = s_.db();
    db::Transaction work(c);
    if (!c.dialect().tryLock(c, QStringLiteral("suspicious")))
        return refused(QStringLiteral("Suspicious Trades are being worked out on another workstation!"));
    for (const QString& table : {kTurnover, kDays})
        c.execute(QStringLiteral("DELETE FROM %1").arg(db::sqlIdentifier(table)));
    // The last run's days stay until this one's are complete.
    c.execute(QStringLiteral("DELETE FROM %1").arg(s_.table(tables::CUDETAILS)));
    SuspiciousResult result;
    if (dayCount > 0) {
        writeDays(c, r);
        sumTurnover(s_, r, dayCount);
        writeDetails(s_, r, tradingDays(s_, r));
        result.lastDay = dayRows(s_, r.upto.addDays(-1));
    }
    work.commit();
    result.outcome = Outcome::Done;
    result.message =
        ui::Message{QStringLiteral("Message"), QStringLiteral("Successfully Update"), ui::Icon::Information};
    result.nextDay = r.upto;
    result.nextFrom = r.periodFrom.addDays(dayCount);
    result.nextTo = r.periodTo.addDays(dayCount);
    return result;
}

}  // namespace velto::reports::compliance
