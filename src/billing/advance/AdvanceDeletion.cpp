/*
 * Takes one exchange's day of advance brokerage back out of the books, recognising its rows by
 * their marks and dates. The transfers and forfeitures go first, then the renewals with their
 * schemes, then the cut schemes regain their end dates, and last the date in ADV_MAX moves back.
 * Several steps read rows that a later statement deletes or changes, so the reads have to stay
 * ahead of the writes.
 */
#include "AdvanceDeletion.h"

#include "AdvanceScheme.h"
#include "common/LedgerPosting.h"

namespace velto::billing {

void deleteAdvanceDay(const Session& s, db::Transaction& transaction, const QString& exchange, const QDate& day) {
    auto& c = s.db();
    const QString ledger = s.table(tables::PARTYTRN);
    const QString vouchers = s.table(tables::VOUFILE);
    const QString schemes = s.table(tables::ADVANCEBROKMST);
    LedgerJournal journal(s, transaction);

    // The day's transfers and forfeitures.
    const QString daily =
        QStringLiteral("BILLNO LIKE 'JV%' AND VALUE_DATE = ? AND POSTED = 'A' AND TRN_FLAG = 'G' AND EXCHANGE = ?");
    // The vouchers are found through the control numbers on the ledger lines, so these are
    // collected before journal.remove takes the lines away. Read afterwards, the list would be
    // empty and the vouchers would stay.
    QVariantList controls;
    {
        auto q = c.query(
            QStringLiteral("SELECT DISTINCT CONTROLNO FROM %1 WHERE %2 AND CONTROLNO IS NOT NULL").arg(ledger, daily),
            {day, exchange});
        while (q.next())
            controls << q.rawValue(0);
    }
    inChunks(controls, {exchange}, [&](const QString& marks, const db::Params& params) {
        c.execute(QStringLiteral("DELETE FROM %1 WHERE EXCHANGE = ? AND FLAG = 'A' AND CONTROLNO IN (%2)")
                      .arg(vouchers, marks),
                  params);
    });
    journal.remove(BookRows{daily, {day, exchange}});

    // The day's renewals: successors from the next day whose vouchers the
    // renewal wrote.
    const QDate next = day.addDays(1);
    const QList<AdvanceScheme> candidates = schemesWhere(
        s, exchange,
        QStringLiteral("a.AUTORENEW = 'Y' AND a.AUTORENEW_TYPE IN (?, ?) AND a.ADVBROKSTARTDATE = ? AND EXISTS "
                       "(SELECT 1 FROM %1 p WHERE p.EXCHANGE = a.EXCHANGE AND p.BILLNO = a.ADVJVNO AND "
                       "p.WDATE = a.ADVJVDATE AND p.PARTY_CD = a.ADVCLIENTCD AND p.TRN_FLAG = 'V' AND p.POSTED = 'A')")
            .arg(ledger),
        {QString::fromLatin1(kEndOfScheme), QString::fromLatin1(kEndOfBrokerage), next});
    QStringList numbers, cutClients;
    for (const AdvanceScheme& a : candidates) {
        // The end date shows which kind of renewal made the scheme. For 31 March, a renewal at a
        // scheme's end must end at afterPeriod(31 March), one for a used-up advance at
        // afterPeriod(1 April); a scheme with another end is left alone.
        const bool atEnd = a.renewType == QLatin1String(kEndOfScheme) && a.end == a.afterPeriod(day);
        const bool usedUp = a.renewType == QLatin1String(kEndOfBrokerage) && a.end == a.afterPeriod(next);
        if (!atEnd && !usedUp)
            continue;
        numbers << a.jvNo;
        // A renewal at a scheme's end did not shorten the scheme before it, so just the used-up
        // kind leads to an end date to restore.
        if (usedUp && !cutClients.contains(a.client))
            cutClients << a.client;
    }
    inChunks(numbers, {exchange, next}, [&](const QString& marks, const db::Params& params) {
        c.execute(QStringLiteral("DELETE FROM %1 WHERE EXCHANGE = ? AND FLAG = 'A' AND VOUDATE = ? AND VOUNO IN (%2)")
                      .arg(vouchers, marks),
                  params);
        journal.remove(BookRows{
            QStringLiteral("EXCHANGE = ? AND POSTED = 'A' AND WDATE = ? AND BILLNO IN (%1)").arg(marks), params});
        c.execute(QStringLiteral("DELETE FROM %1 WHERE EXCHANGE = ? AND ADVBROKSTARTDATE = ? AND ADVJVNO IN (%2)")
                      .arg(schemes, marks),
                  params);
    });

    // The schemes the day cut short get their former end back; one cut
    // before the former end was kept runs a full period from its start.
    const QString cut = QStringLiteral(
        "a.AUTORENEW = 'Y' AND a.AUTORENEW_TYPE = ? AND a.PRECLOSUREDATE IS NULL AND a.ADVBROKENDDATE = ?");
    // These are read before the UPDATE in the same pass. A scheme cut on its own last day has the
    // former end equal to the day; once restored it would have that end and an empty
    // ADVBROKENDDATE_OLD, match this query and wrongly get a full period.
    QList<AdvanceScheme> older;
    inChunks(cutClients, {QString::fromLatin1(kEndOfBrokerage), day}, [&](const QString& marks, const db::Params& p) {
        db::Params params{exchange};
        for (const auto& [name, value] : p.items())
            params.add(value);
        older << schemesWhere(
            s, exchange, cut + QStringLiteral(" AND a.ADVBROKENDDATE_OLD IS NULL AND a.ADVCLIENTCD IN (%1)").arg(marks),
            p);
        c.execute(QStringLiteral("UPDATE %1 SET ADVBROKENDDATE = ADVBROKENDDATE_OLD, ADVBROKENDDATE_OLD = NULL "
                                 "WHERE EXCHANGE = ? AND AUTORENEW = 'Y' AND AUTORENEW_TYPE = ? AND "
                                 "PRECLOSUREDATE IS NULL AND ADVBROKENDDATE = ? AND ADVBROKENDDATE_OLD IS NOT NULL "
                                 "AND ADVCLIENTCD IN (%2)")
                      .arg(schemes, marks),
                  params);
    });
    for (const AdvanceScheme& a : older)
        c.execute(QStringLiteral("UPDATE %1 SET ADVBROKENDDATE = ? WHERE EXCHANGE = ? AND ADVCLIENTCD = ? AND "
                                 "ADVBROKSTARTDATE = ? AND AUTORENEW_TYPE = ? AND ADVBROKENDDATE = ?")
                      .arg(schemes),
                  {a.afterPeriod(a.start), exchange, a.client, a.start, QString::fromLatin1(kEndOfBrokerage), day});

    c.execute(QStringLiteral("UPDATE %1 SET WDATE = ?").arg(s.table(tables::ADV_MAX)), {day.addDays(-1)});
}

}  // namespace velto::billing
