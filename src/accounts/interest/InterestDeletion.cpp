/*
 * Takes a cycle's posted interest back out of the ledger and the voucher file. Deletion on its own
 * opens a transaction, takes the cycle's lock, removes the rows and commits; a posting calls the
 * same lock and removal inside its own transaction before it writes the new lines. Both find the
 * rows by the bill prefix and the exchange, narrowed to the clients the request takes.
 */
#include "InterestDeletion.h"

#include "InterestCalculation.h"
#include "InterestPosting.h"
#include "common/LikePattern.h"
#include "platform/db/Dialect.h"
#include "schema/Tables.h"

namespace velto::accounts::interest {

// The closing slash keeps cycles apart: "PEN/0003/" does not match a bill of cycle 00031, which
// begins "PEN/00031/".
QString cycleBillPrefix(const QString& cycleNo) { return QStringLiteral("PEN/") + cycleNo + QLatin1Char('/'); }

ui::Message busyCycle(const QString& cycleNo) {
    return {QStringLiteral("Validate"),
            QStringLiteral("Interest Posting of cycle %1 is in progress on another workstation!").arg(cycleNo),
            ui::Icon::Information};
}

// The exchange is not part of the lock's name, so runs of one cycle on two exchanges also exclude
// each other.
std::optional<ui::Message> lockCycle(const Session& s, const QString& cycleNo) {
    db::Connection& c = s.db();
    if (c.dialect().tryLock(c, QStringLiteral("interest:%1:%2").arg(s.user, cycleNo)))
        return std::nullopt;
    return busyCycle(cycleNo);
}

// The filters test the client at the end of the bill number, never
// PARTY_CD: a control or tax account within the range, or of the branch,
// must not pull in other clients' postings. Both tables on the posting
// exchange alone, which older versions left to the voucher file.
int removeCyclePosting(const Session& s, LedgerJournal& journal, const InterestRequest& r) {
    const QString prefix = cycleBillPrefix(r.cycleNo);
    const auto condition = [&](const QString& number) {
        // SUBSTR counts from 1: "PEN/0003/" has 9 characters, so the client's code starts at 10.
        const BoundSql clients =
            interestClients(s, r, QStringLiteral("SUBSTR(%1, %2)").arg(number).arg(prefix.size() + 1));
        BoundSql out{QStringLiteral("%1 LIKE ? ESCAPE '\\' AND EXCHANGE = ? AND %2").arg(number, clients.sql),
                     {beginsWith(prefix), r.exchange}};
        // The clients' values go last because their condition ends the text; the marks are bound
        // by position.
        out.params.append(clients.params);
        return out;
    };
    const BoundSql lines = condition(QStringLiteral("BILLNO"));
    const int removed = journal.remove({lines.sql, lines.params});
    const BoundSql vouchers = condition(QStringLiteral("VOUNO"));
    s.db().execute(QStringLiteral("DELETE FROM %1 WHERE %2").arg(s.table(tables::VOUFILE), vouchers.sql),
                   vouchers.params);
    // Counts the ledger lines alone, not the vouchers.
    return removed;
}

}  // namespace velto::accounts::interest

namespace velto::accounts {

RunResult deleteInterestPosting(const Session& s, const InterestRequest& r) {
    RunResult out;
    if (r.cycleNo.isEmpty()) {
        out.outcome = Outcome::Refused;
        out.message = {{}, QStringLiteral("Interest Cycle Not Selected.")};
        return out;
    }
    // With this option interestClients throws if NSE is not registered; asking for the refusal
    // first turns that into a message.
    if (r.excludeCapitalCodes) {
        if (const auto refused = InterestCalculation(s).refusal(r)) {
            out.outcome = Outcome::Refused;
            out.message = *refused;
            return out;
        }
    }
    try {
        db::Transaction work(s.db());
        if (const auto busy = interest::lockCycle(s, r.cycleNo)) {
            out.outcome = Outcome::Refused;
            out.message = *busy;
            return out;
        }
        LedgerJournal journal(s, work);
        out.rows = interest::removeCyclePosting(s, journal, r);
        journal.close();
        work.commit();
    } catch (const db::DbError& e) {
        if (!e.is(db::ora::ResourceBusy))  // an embedded database's writer at work elsewhere
            throw;
        out.outcome = Outcome::Refused;
        out.message = interest::busyCycle(r.cycleNo);
        return out;
    }
    out.outcome = Outcome::Done;
    out.message = {{}, QStringLiteral("Entry Deleted Successfully.")};
    return out;
}

}  // namespace velto::accounts
