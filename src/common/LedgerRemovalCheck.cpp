#include "LedgerRemovalCheck.h"

namespace velto::posting {

namespace {

// Null-safe equality of a column of the stored row `o` and the posting `k`.
QString same(const QString& column) {
    return QStringLiteral("(o.%1 = k.%1 OR (o.%1 IS NULL AND k.%1 IS NULL))").arg(column);
}

}  // namespace

void refusePartialRemoval(db::Connection& c, const QString& table, const QString& condition, const db::Params& params) {
    // The rows are found by the caller's condition alone; whether a row is
    // numbered only sorts them (`+CONTROLNO` is no term an index can serve).
    // SQLite, which keeps no statistics of the books, otherwise took the
    // index of control numbers for CONTROLNO IS NULL and read every
    // unnumbered line of the day, or of the ledger, for one client's few.
    const QString numbered =
        QStringLiteral(
            "SELECT k.CONTROLNO, MAX(k.BILLNO), MAX(k.WDATE), MAX(k.N), COUNT(*) FROM "
            "(SELECT CONTROLNO, EXCHANGE, MAX(BILLNO) AS BILLNO, MAX(WDATE) AS WDATE, COUNT(*) AS N "
            "FROM %1 WHERE (%2) AND +CONTROLNO IS NOT NULL GROUP BY CONTROLNO, EXCHANGE) k "
            "JOIN %1 o ON o.CONTROLNO = k.CONTROLNO WHERE %3 GROUP BY k.CONTROLNO, k.EXCHANGE "
            "HAVING COUNT(*) <> MAX(k.N)")
            .arg(table, condition, same(QStringLiteral("EXCHANGE")));
    const QString unnumbered =
        QStringLiteral(
            "SELECT NULL, k.BILLNO, k.WDATE, MAX(k.N), COUNT(*) FROM "
            "(SELECT BILLNO, WDATE, VALUE_DATE, EXCHANGE, COUNT(*) AS N FROM %1 WHERE (%2) AND "
            "+CONTROLNO IS NULL AND BILLNO IS NOT NULL GROUP BY BILLNO, WDATE, VALUE_DATE, EXCHANGE) k "
            "JOIN %1 o ON o.BILLNO = k.BILLNO AND o.WDATE = k.WDATE WHERE o.CONTROLNO IS NULL AND %3 AND %4 "
            "GROUP BY k.BILLNO, k.WDATE, k.VALUE_DATE, k.EXCHANGE HAVING COUNT(*) <> MAX(k.N)")
            .arg(table, condition, same(QStringLiteral("EXCHANGE")), same(QStringLiteral("VALUE_DATE")));
    for (const QString& sql : {numbered, unnumbered}) {
        const auto part = c.queryRow(sql, params);
        if (!part)
            continue;
        const QString posting = part->isNull(0)
                                    ? QStringLiteral("bill %1 of %2")
                                          .arg(part->text(1), part->date(2).toString(QStringLiteral("dd-MM-yyyy")))
                                    : QStringLiteral("control number %1").arg(qint64(part->number(0)));
        throw PartialRemoval(QStringLiteral("The removal would leave %1 of the %2 lines of %3 in the books.")
                                 .arg(qint64(part->number(4) - part->number(3)))
                                 .arg(qint64(part->number(4)))
                                 .arg(posting));
    }
}

}  // namespace velto::posting
