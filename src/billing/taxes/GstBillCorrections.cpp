#include "GstBillCorrections.h"

#include "common/Dictionary.h"
#include "platform/db/DbError.h"

namespace velto::billing::taxes {

void GstBillCorrections::updateFlags(const Session& s) {
    const QString bills = s.table(tables::CUBILL);
    db::Transaction work(s.db());
    for (int n = 1; n <= 4; ++n)
        s.db().execute(QStringLiteral("UPDATE %1 SET TAX%3_GST = COALESCE((SELECT t.GST FROM %2 t WHERE "
                                      "t.EXCHANGE = %1.EXCHANGE AND t.TAXTYPE = 'TAX%3'), 'N') "
                                      "WHERE EXCHANGE IN ('MCX', 'NSE', 'BSE') AND BDATE >= ? AND TAX%3 <> 0")
                           .arg(bills, s.table(tables::TAX_DETAIL))
                           .arg(n),
                       {kGstStart});
    work.commit();
}

std::optional<QString> GstBillCorrections::copyGstBillNumbers(const Session& s) {
    const std::optional<SiblingDatabase> nse = s.siblings.of(QStringLiteral("NSE"));
    if (!nse)
        return std::nullopt;
    const QString name = QStringLiteral("PARTYCONT_NEW");
    const QString registry = nse->table(name);
    // Opens the separate database's owner where the engine needs it opened.
    if (!TableExistsForOwner(s, name, nse->owner))
        throw db::DbError(db::ora::NoSuchTable, QStringLiteral("table or view does not exist: %1").arg(registry));
    const QString bills = s.table(tables::CUBILL);
    db::Transaction work(s.db());
    QStringList twice;
    // One grouped pass finds the client days held twice, and a join reads
    // their rows: the register is another back office's table, which nothing
    // of ours indexes, so a look-up per row grew with the square of its size.
    db::Query q = s.db().query(
        QStringLiteral("SELECT r.PARTY_CD, r.PDATE, r.GSTBILLNO FROM %1 r JOIN (SELECT PARTY_CD, PDATE FROM %1 "
                       "WHERE PDATE >= ? GROUP BY PARTY_CD, PDATE HAVING COUNT(*) > 1) d "
                       "ON d.PARTY_CD = r.PARTY_CD AND d.PDATE = r.PDATE "
                       "ORDER BY r.PARTY_CD, r.PDATE, r.GSTBILLNO")
            .arg(registry),
        {kGstStart});
    while (q.next())
        twice << QStringLiteral("%1 %2 %3").arg(q.text(0), q.date(1).toString(QStringLiteral("dd-MM-yyyy")), q.text(2));
    if (!twice.isEmpty())
        return QStringLiteral(
                   "NSE's GST bill register holds two numbers for one client and day; no bill was "
                   "changed:\n") +
               twice.join(QLatin1Char('\n'));
    // Each client day is held once now: the bills take their number by a join.
    s.db().execute(QStringLiteral("UPDATE %1 AS b SET GSTBILLNO = r.GSTBILLNO FROM %2 r "
                                  "WHERE r.PARTY_CD = b.CLIENTID AND r.PDATE = b.BDATE AND b.BDATE >= ?")
                       .arg(bills, registry),
                   {kGstStart});
    work.commit();
    return QString::fromLatin1(kUpdateCompleted);
}

}  // namespace velto::billing::taxes
