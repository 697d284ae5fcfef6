#include "GstBillCorrections.h"

#include "billing/WorkTables.h"
#include "common/Dictionary.h"
#include "platform/db/DbError.h"
#include "platform/db/Dialect.h"

namespace velto::billing::taxes {

namespace {

// NSE's register grouped by client and day, from GST on: the day's number
// and how many rows hold one. Keyed as the bills look their number up, so
// that the copy is one look-up a bill whichever side an engine starts from.
constexpr WorkTable kRegisterDays{
    "CURBILL_GSTBILLNO", "(PARTY_CD VARCHAR2(20), PDATE DATE, GSTBILLNO VARCHAR2(50), N NUMBER)", "PARTY_CD, PDATE"};

}  // namespace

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
        throw db::DbError::missingTable(registry);
    const QString bills = s.table(tables::CUBILL);
    const QString days = QLatin1String(kRegisterDays.name);
    db::Connection& c = s.db();
    prepareWorkTable(s, kRegisterDays);
    db::Transaction work(c);
    emptyWorkTable(s, kRegisterDays);
    // One grouped pass over the register, which is another back office's
    // table that nothing of ours indexes: a look-up of it per bill grew with
    // the square of a day's bills.
    c.execute(QStringLiteral("INSERT INTO %1 (PARTY_CD, PDATE, GSTBILLNO, N) SELECT PARTY_CD, PDATE, MIN(GSTBILLNO), "
                             "COUNT(*) FROM %2 WHERE PDATE >= ? GROUP BY PARTY_CD, PDATE")
                  .arg(days, registry),
              {kGstStart});
    c.dialect().analyzeWorkTable(c, days);
    QStringList twice;
    if (c.exists(QStringLiteral("SELECT 1 FROM %1 WHERE N > 1").arg(days))) {
        db::Query q = c.query(QStringLiteral("SELECT r.PARTY_CD, r.PDATE, r.GSTBILLNO FROM %1 r JOIN %2 d "
                                             "ON d.PARTY_CD = r.PARTY_CD AND d.PDATE = r.PDATE WHERE d.N > 1 "
                                             "ORDER BY r.PARTY_CD, r.PDATE, r.GSTBILLNO")
                                  .arg(registry, days));
        while (q.next())
            twice << QStringLiteral("%1 %2 %3")
                         .arg(q.text(0), q.date(1).toString(QStringLiteral("dd-MM-yyyy")), q.text(2));
    }
    if (!twice.isEmpty())
        return QStringLiteral(
                   "NSE's GST bill register holds two numbers for one client and day; no bill was "
                   "changed:\n") +
               twice.join(QLatin1Char('\n'));
    // Each client day is held once now: the bills take their number by a join.
    c.execute(QStringLiteral("UPDATE %1 AS b SET GSTBILLNO = d.GSTBILLNO FROM %2 d "
                             "WHERE d.PARTY_CD = b.CLIENTID AND d.PDATE = b.BDATE AND b.BDATE >= ?")
                  .arg(bills, days),
              {kGstStart});
    work.commit();
    return QString::fromLatin1(kUpdateCompleted);
}

}  // namespace velto::billing::taxes
