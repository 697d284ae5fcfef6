/*
 * Takes back the provisional penalties of a trade date by posting their opposite.
 * reverseProvisionalPenalties tests the control account and the date, opens a transaction and a
 * journal, and leaves the lines to stageProvisionalReversal, which works equally in a journal its
 * caller already has open. The staging drops earlier reversal lines, then selects from the ledger
 * itself, so the amounts are those posted and are not reckoned afresh.
 */
#include "ProvisionalReversal.h"

#include "PenaltyChecks.h"
#include "platform/db/Dialect.h"

namespace velto::margin::penalty {

int stageProvisionalReversal(const Session& s, LedgerJournal& journal, const QString& exchange, const QDate& tradeDate,
                             const QDate& reversalDate, const QString& controlAccount) {
    journal.remove({QStringLiteral("SCRIPCD = 'CURPNL' AND NARR LIKE 'Rev-%' AND VALUE_DATE = ? AND EXCHANGE = ?"),
                    {tradeDate, exchange}});
    const QDateTime now = s.db().dialect().serverNow(s.db());
    const QStringList more{QStringLiteral("SCRIPCD"),  QStringLiteral("ETAX_CLIENT"), QStringLiteral("SETTNO"),
                           QStringLiteral("TR_DATE"),  QStringLiteral("USERID"),      QStringLiteral("CHNGDATE"),
                           QStringLiteral("CHNGTIME"), QStringLiteral("MACHINEIP")};
    // Each provisional client line and its two reversal lines make one entry.
    const auto side = [&](const QString& account, const db::Params& accountParams, const QString& debit,
                          const QString& credit, const QString& counter) {
        // Only the ledger date comes from reversalDate. The value date stays the trade date, so a
        // later run finds these lines by it, whatever day they were posted on.
        db::Params params{reversalDate};
        params.append(accountParams)
            .add(tradeDate)
            .add(tradeDate)
            .add(s.vars.loginUserId.toUpper())
            .add(now.date())
            .add(now.time().toString(QStringLiteral("HH:mm:ss")))
            .add(s.vars.machineIp)
            .add(tradeDate)
            .add(exchange)
            .add(controlAccount);
        // A debit of 123.46 to C001 becomes a credit of 123.46 to C001 and a debit of the same to
        // the control account. Reversal lines do not match the WHERE themselves: the client's has
        // a debit of 0, and the control account's is kept out by the last condition.
        return journal.addSelected(
            QStringLiteral("SELECT 'Rev-' || t.BILLNO || '-' || t.PARTY_CD, ?, %1, t.EXCHANGE, NULL, 'Rev-' || t.NARR, "
                           "t.BILLNO, ?, %2, %3, t.TRN_TYPE, NULL, t.SCRIPCD, %4, 'F', ?, ?, ?, ?, ? FROM %5 t "
                           "WHERE t.DEBIT > 0 AND t.SCRIPCD = 'CURPNL' AND t.VALUE_DATE = ? AND t.EXCHANGE = ? "
                           "AND t.PARTY_CD <> ?")
                .arg(account, debit, credit, counter, s.table(tables::PARTYTRN)),
            params, more);
    };
    return side(QStringLiteral("t.PARTY_CD"), {}, QStringLiteral("0"), QStringLiteral("t.DEBIT"),
                QStringLiteral("NULL")) +
           side(QStringLiteral("?"), {controlAccount}, QStringLiteral("t.DEBIT"), QStringLiteral("0"),
                QStringLiteral("t.ETAX_CLIENT"));
}

RunResult reverseProvisionalPenalties(Session& s, const QString& exchange, const QDate& tradeDate,
                                      const QDate& reversalDate) {
    RunResult result;
    // Refused until the commit is through, so the early returns have only a message to set.
    result.outcome = Outcome::Refused;
    const QString control = penaltyControlAccount(s, exchange);
    if (control.isEmpty()) {
        result.message = validate(kNoControlAccount);
        return result;
    }
    if (const auto refusal = postingDateRefusal(s, exchange, reversalDate)) {
        result.message = *refusal;
        return result;
    }
    LedgerJournal::prepare(s);
    db::Transaction work(s.db());
    LedgerJournal journal(s, work);
    result.rows = stageProvisionalReversal(s, journal, exchange, tradeDate, reversalDate, control);
    journal.close();
    work.commit();
    result.outcome = Outcome::Done;
    result.message = {QStringLiteral("Message"), QStringLiteral("SuccessFully Posted "), ui::Icon::Information};
    return result;
}

}  // namespace velto::margin::penalty
