/*
 * Reads and saves the GST flag that TAX_DETAIL holds for a pair of exchange and charge head;
 * saving updates first and inserts only when no row matched.
 */
#include "TaxDetail.h"

namespace velto::masters {

QStringList taxTypes() {
    return {QStringLiteral("TAX1"),    QStringLiteral("TAX2"),      QStringLiteral("TAX3"),
            QStringLiteral("TAX4"),    QStringLiteral("STAMP"),     QStringLiteral("ADDMARGIN"),
            QStringLiteral("TRXNTAX"), QStringLiteral("TOTMINBROK")};
}

QString gstFlag(const Session& s, const QString& exchange, const QString& taxType) {
    const QString flag = s.db()
                             .scalar(QStringLiteral("SELECT GST FROM %1 WHERE EXCHANGE = ? AND TAXTYPE = ?")
                                         .arg(s.table(tables::TAX_DETAIL)),
                                     {exchange, taxType})
                             .toString();
    // No row, a NULL and an empty flag all arrive here as an empty string, so N is the default;
    // any other stored text is returned as it is.
    return flag.isEmpty() ? QStringLiteral("N") : flag;
}

void saveGstFlag(const Session& s, const QString& exchange, const QString& taxType, const QString& flag) {
    const QString table = s.table(tables::TAX_DETAIL);
    const int updated =
        s.db().execute(QStringLiteral("UPDATE %1 SET GST = ? WHERE EXCHANGE = ? AND TAXTYPE = ?").arg(table),
                       {flag, exchange, taxType});
    // Inserting only on a count of 0 keeps a second save of the same pair from adding another row.
    if (updated == 0)
        s.db().execute(QStringLiteral("INSERT INTO %1 (EXCHANGE, TAXTYPE, GST) VALUES (?, ?, ?)").arg(table),
                       {exchange, taxType, flag});
}

}  // namespace velto::masters
