/*
 * Replaces one day's opening entries in the ledger with fresh ones computed in SQL from the
 * settings rows. check() tests the locks and changes nothing; start() calls it first, then removes
 * the old entries, inserts the new ones, logs both counts and commits. Removal comes before
 * insertion, so a repeated run replaces its own rows instead of doubling them.
 */
#include "OpeningBalances.h"

#include "common/AuditLog.h"
#include "common/DataLock.h"
#include "common/LedgerPosting.h"
#include "common/SettingsRows.h"
#include "platform/db/Dialect.h"

#include <stdexcept>

namespace velto::utilities {

RewriteResult OpeningBalances::check() const {
    // An invalid year start would give an invalid opening date, so this throws before any lock
    // test or deletion uses it.
    if (!s_.vars.finYrFrom.isValid())
        throw std::logic_error("The financial year of the company is not loaded.");
    db::Query exchanges =
        s_.db().query(QStringLiteral("SELECT DISTINCT EXCHANGE FROM %1 WHERE EXCHANGE IS NOT NULL ORDER BY EXCHANGE")
                          .arg(s_.table(tables::CUPARA)));
    QStringList listed;
    while (exchanges.next())
        listed << exchanges.text(0);
    // One locked exchange refuses the whole run; with no exchange listed nothing is refused.
    for (const QString& exchange : listed)
        if (IsDateLocked(s_, openingDate(), s_.vars.loginUserId, exchange))
            return refusedWith(QString::fromLatin1(kDataLockedMessage), ui::Icon::Critical);
    return {};
}

RewriteResult OpeningBalances::start(const std::function<void()>& step) {
    if (RewriteResult refused = check(); refused.failed())
        return refused;
    // An empty `step` must not be called: std::function would throw. The stages number three, even
    // when there is nothing to insert.
    const auto next = [&] {
        if (step)
            step();
    };
    db::Connection& c = s_.db();
    const db::Dialect& d = c.dialect();
    const QDate opening = openingDate();
    // One opening per account and exchange, however many settings rows
    // older data holds for it.
    const QString fixes = QStringLiteral("(%1) F").arg(foldedSettingsSql(s_, {QStringLiteral("OPBAL")}));
    LedgerJournal::prepare(s_);
    db::Transaction work(c);
    LedgerJournal journal(s_, work);
    next();
    // The narration is compared in upper case, so the 'Op.Balance' written below is found again by
    // the next run.
    const int removed =
        journal.remove({QStringLiteral("WDATE = ? AND UPPER(NARR) = 'OP.BALANCE' AND TRN_TYPE = 'O' AND PARTY_CD IN "
                                       "(SELECT PAR_CODE FROM %1)")
                            .arg(s_.table(tables::CUPARTYMST)),
                        {opening}},
                       EntryKind::OpeningBalance);
    next();
    // Sizes the block of sequence numbers, so its filter must stay the same as the insert's.
    const qint64 accounts =
        c.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE PARTY_CD IS NOT NULL").arg(fixes)).toLongLong();
    int written = 0;
    if (accounts > 0) {
        const QString balance = QStringLiteral("COALESCE(OPBAL, 0)");
        // The sign picks the column: -250.50 gives 250.50 and 0, 100 gives 0 and 100. A zero or
        // null balance still gets a row, with 0 in both.
        written = journal.addSelected(
            QStringLiteral("SELECT 'Op.Balance/' || PARTY_CD || '/' || EXCHANGE, ?, PARTY_CD, EXCHANGE, NULL, "
                           "'Op.Balance', NULL, ?, CASE WHEN %1 < 0 THEN %2 ELSE 0 END, "
                           "CASE WHEN %1 > 0 THEN %3 ELSE 0 END, 'O', %4 FROM %5 WHERE PARTY_CD IS NOT NULL")
                .arg(balance, d.roundSql(QStringLiteral("-") + balance, 2), d.roundSql(balance, 2),
                     d.nextValuesSql(c, s_.user, QStringLiteral("SYSDBSEQUENCE"), accounts), fixes),
            {opening, opening}, {}, {EntryKind::OpeningBalance});
    }
    next();
    journal.close();
    WriteActivityLog(s_, QStringLiteral("Create/Update Balance"),
                     QStringLiteral("opening date %1; rows: PARTYTRN %2 removed, %3 written")
                         .arg(opening.toString(QStringLiteral("dd-MM-yyyy")))
                         .arg(removed)
                         .arg(written));
    work.commit();
    // Filled only after the commit, so a commit that throws never reports Done.
    RewriteResult result;
    result.outcome = Outcome::Done;
    result.rows = written;
    result.message = {QStringLiteral("Message"), QStringLiteral("Balance Updated Successfully!"), ui::Icon::Information,
                      ui::Buttons::Ok};
    return result;
}

}  // namespace velto::utilities
