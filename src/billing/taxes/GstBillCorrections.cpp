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
    db::Query q =
        s.db().query(QStringLiteral("SELECT r.PARTY_CD, r.PDATE, r.GSTBILLNO FROM %1 r WHERE r.PDATE >= ? AND "
                                    "(SELECT COUNT(*) FROM %1 o WHERE o.PARTY_CD = r.PARTY_CD AND "
                                    "o.PDATE = r.PDATE) > 1 "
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
    const QString match = QStringLiteral("r.PARTY_CD = %1.CLIENTID AND r.PDATE = %1.BDATE").arg(bills);
    s.db().execute(QStringLiteral("UPDATE %1 SET GSTBILLNO = (SELECT r.GSTBILLNO FROM %2 r WHERE %3) "
                                  "WHERE BDATE >= ? AND EXISTS (SELECT 1 FROM %2 r WHERE %3)")
                       .arg(bills, registry, match),
                   {kGstStart});
    work.commit();
    return QString::fromLatin1(kUpdateCompleted);
}

}  // namespace velto::billing::taxes
