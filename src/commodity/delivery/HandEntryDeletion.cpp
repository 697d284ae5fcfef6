#include "HandEntryDeletion.h"

#include "DeliveryResults.h"
#include "common/LedgerPosting.h"
#include "common/LikePattern.h"
#include "common/WorkingDays.h"

namespace velto::commodity {

namespace {

db::Params paramsOf(const QList<double>& numbers) {
    db::Params p;
    for (double n : numbers)
        p.add(n);
    return p;
}

db::Params textParams(const QStringList& texts) {
    db::Params p;
    for (const QString& text : texts)
        p.add(text);
    return p;
}

}  // namespace

RunResult HandEntryDeletion::remove(const Session& s, const QString& exchange, const QDate& day,
                                    const QList<double>& controlNumbers) {
    if (controlNumbers.isEmpty())
        return {};
    try {
        auto& c = s.db();
        db::Transaction work(c);
        const QString deliveries = s.table(tables::CODELIVERY);
        // The marked entries that are still there, with their bill numbers.
        QList<double> own, sides;
        QStringList bills;
        auto q = c.query(QStringLiteral("SELECT e.CONTROLNO, e.DELVRECVNO, (SELECT COUNT(*) FROM %1 o WHERE "
                                        "o.CONTROLNO = e.CONTROLNO + 1), (SELECT COUNT(*) FROM %3 t WHERE "
                                        "t.CONTROLNO = e.CONTROLNO + 1 AND (t.BILLNO <> e.DELVRECVNO OR "
                                        "t.EXCHANGE <> e.EXCHANGE)) FROM %1 e WHERE "
                                        "e.RECORDTYPE = 'M' AND e.REPORTDATE = ? AND e.EXCHANGE = ? AND "
                                        "e.CONTROLNO IN (%2)")
                             .arg(deliveries, db::placeholders(controlNumbers.size()), s.table(tables::CUSTOCKTRN)),
                         db::Params{day, exchange}.append(paramsOf(controlNumbers)));
        QStringList foreign;
        while (q.next()) {
            own << q.number(0);
            sides << q.number(0);
            // The number after an entry's own is its other side's, unless
            // another entry holds it as its own. Entries of older versions
            // drew that number apart from their own, so another delivery's
            // lines may lie under it: then it is nobody's to take.
            if (q.number(2) == 0) {
                if (q.number(3) != 0)
                    foreign << q.text(1);
                sides << q.number(0) + 1;
            }
            bills << QStringLiteral("DELV:") + q.text(1);
        }
        if (!foreign.isEmpty())
            return refusal(QStringLiteral("Bill No. %1: the control number after its own belongs to another "
                                          "delivery! Nothing is deleted.")
                               .arg(foreign.join(QStringLiteral(", "))));
        if (own.isEmpty())
            return {};
        const db::Params ownParams = paramsOf(own), sideParams = paramsOf(sides);
        const QString ownIn = db::placeholders(own.size()), sideIn = db::placeholders(sides.size());
        // The entry's own closing trades carry POSTINGFLAG "Y" from the day
        // it was saved (its posting is the entry's, which goes with it, and
        // keeps the bill runs off them), so the flag says nothing here.
        LedgerJournal journal(s, work);
        journal.remove({QStringLiteral("CONTROLNO IN (%1)").arg(ownIn), ownParams,
                        QStringLiteral("TRXTYPE = 'Delv' AND CONTROLNO IN (%1)").arg(sideIn), sideParams});
        c.execute(QStringLiteral("DELETE FROM %1 WHERE CONTROLNO IN (%2)").arg(deliveries, ownIn), ownParams);
        c.execute(QStringLiteral("DELETE FROM %1 WHERE TRADESTATUS = 'CL' AND TRN_SLNO IN (%2)")
                      .arg(s.table(tables::COTRNMAST), sideIn),
                  sideParams);
        c.execute(QStringLiteral("DELETE FROM %1 WHERE BILLNO LIKE ? ESCAPE '\\' AND CONTROLNO IN (%2)")
                      .arg(s.table(tables::CONSDLTRX), sideIn),
                  db::Params{beginsWith(QStringLiteral("DELV"))}.append(sideParams));
        c.execute(QStringLiteral("DELETE FROM %1 WHERE BILLDATE = ? AND BILLNO IN (%2) AND "
                                 "(CONTROLNO IS NULL OR CONTROLNO IN (%3))")
                      .arg(s.table(tables::CUBILL), db::placeholders(bills.size()), sideIn),
                  db::Params{NextDate(s, day, exchange, 3)}.append(textParams(bills)).append(sideParams));
        work.commit();
        return resultWith(Outcome::Done, QStringLiteral("Message"), QStringLiteral("Delivery  Successfully Deleted"),
                          ui::Icon::Information);
    } catch (const std::exception& e) {
        return stoppedBy(e);
    }
}

}  // namespace velto::commodity
