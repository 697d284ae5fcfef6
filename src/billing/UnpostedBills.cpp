#include "UnpostedBills.h"

namespace velto::billing {

QList<UnpostedBill> unpostedBills(Session& s, const QDate& day, const QString& exchange, const QString& client) {
    QStringList selects;
    db::Params params;
    for (qsizetype i = 0; i < kBillTypes.size(); ++i) {
        const SqlCondition trades = postedByRun(kBillTypes[i], QStringLiteral("t"), day, exchange, client);
        // A run marks every trade it bills, those whose bill came to nothing
        // included: one left unmarked reached no bill.
        selects << QStringLiteral(
                       "SELECT DISTINCT %1 AS KIND, t.CLIENTCODE AS CLIENT FROM %2 t WHERE %3 AND "
                       "(t.POSTINGFLAG IS NULL OR t.POSTINGFLAG <> 'Y')")
                       .arg(i)
                       .arg(s.table(tables::CUTRNMAST), trades.sql);
        params.append(trades.params);
    }
    QList<UnpostedBill> out;
    db::Query q = s.db().query(selects.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(" ORDER BY 1, 2"), params);
    while (q.next())
        out.append({kBillTypes[qsizetype(q.number(0))], q.text(1)});
    return out;
}

QString postingWindowOf(BillType type) {
    return isOptionBill(type) ? QStringLiteral("Option Bill Posting") : QStringLiteral("Bill Posting(MTM+Expiry)");
}

}  // namespace velto::billing
