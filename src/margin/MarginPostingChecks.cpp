/*
 * Holds the frame the margin postings share: checks that refuse before anything is written, a lock
 * for each exchange, and a runner that calls the posting's own steps in a fixed order inside one
 * transaction. Checks and steps report through one result object and return false to stop; the
 * runner then hands that result back as it stands.
 */
#include "MarginPostingChecks.h"

#include "common/DataLock.h"
#include "common/LedgerPosting.h"
#include "common/Lookups.h"
#include "platform/db/DbError.h"
#include "platform/db/Dialect.h"

namespace velto::margin {

// Only fills in the result; the caller must still return false to stop the run.
void refusePosting(MarginPostingResult& result, const char* title, const QString& text, const QString& focus,
                   ui::Icon icon) {
    result.message = {QString::fromLatin1(title), text, icon, ui::Buttons::Ok};
    result.end = MarginPostingResult::End::Refused;
    result.outcome = Outcome::Refused;
    result.focus = focus;
}

bool marginPostingBoxesFilled(const Session& s, const MarginPostingRequest& r, bool postingDate,
                              MarginPostingResult& result) {
    // The order is that of the screen's boxes, because the index names the box: a missing posting
    // date is entry 2 and sends the focus to "Text3". A new entry needs its place in that order
    // and a higher loop bound.
    const std::pair<bool, const char*> required[] = {
        {r.marginDate.isValid(), "Margin Date is Missing!"},
        {r.revMarginDate.isValid() || r.withoutReversal, "Reverse Margin Date is Missing!"},
        {r.postingDate.isValid() || !postingDate, "Posting Date is Missing!"},
        {!r.controlAccount.isEmpty(), "Control A/c is Missing!"},
    };
    for (int i = 0; i < 4; ++i)
        if (!required[i].first) {
            refusePosting(result, "Message", QString::fromLatin1(required[i].second),
                          QStringLiteral("Text%1").arg(i + 1));
            return false;
        }
    // Lines on an account no balance sheet counts would be lost money.
    if (!PartyExists(s, r.controlAccount)) {
        refusePosting(result, "Validate", QStringLiteral("Invalid Control A/c!"), QStringLiteral("Text4"));
        return false;
    }
    return true;
}

bool marginPostingAllowed(const Session& s, const MarginPostingRequest& r, const schema::Table& source,
                          MarginPostingResult& result) {
    if (!marginPostingBoxesFilled(s, r, true, result))
        return false;
    if (IsDateLocked(s, r.marginDate, r.userId, r.exchange) || IsDateLocked(s, r.postingDate, r.userId, r.exchange)) {
        refusePosting(result, "Validate", QString::fromLatin1(kDataLockedMessage));
        return false;
    }
    db::Connection& c = s.db();
    // One trade or one margin row is enough to make it a working day, and `source` is queried only
    // when no trade is found. A run that only reverses skips the test.
    if (!r.onlyReverse &&
        !c.exists(
            QStringLiteral("SELECT 1 FROM %1 WHERE TRADE_DATE = ? AND EXCHANGE = ?").arg(s.table(tables::CUTRNMAST)),
            db::Params{r.marginDate, r.exchange}) &&
        !c.exists(QStringLiteral("SELECT 1 FROM %1 WHERE WDATE = ? AND EXCHANGE = ?").arg(s.table(source)),
                  db::Params{r.marginDate, r.exchange})) {
        refusePosting(result, "Validate", QStringLiteral("Margin Date is not Working Day! Pls Check Margin Date "), {},
                      ui::Icon::Warning);
        return false;
    }
    return true;
}

QString marginPostingLock(const QString& exchange) { return QStringLiteral("margin-posting:%1").arg(exchange); }

// Call it with the transaction open. The lock name contains the exchange, so postings of NSE and
// BSE do not block each other.
bool lockMarginPosting(const Session& s, const QString& exchange, MarginPostingResult& result) {
    db::Connection& c = s.db();
    if (c.dialect().tryLock(c, marginPostingLock(exchange)))
        return true;
    refusePosting(result, "Validate",
                  QStringLiteral("Margin Posting of %1 is in progress on another workstation!").arg(exchange));
    return false;
}

namespace {

MarginPostingResult ended(MarginPostingResult result, MarginPostingResult::End end, Outcome outcome) {
    result.end = end;
    result.outcome = outcome;
    return result;
}

}  // namespace

MarginPostingResult runMarginPosting(const Session& s, const MarginPostingRequest& r, MarginPostingPrompts& prompts,
                                     const MarginPostingSteps& steps) {
    MarginPostingResult result;
    const auto failed = [&](const QString& text) {
        result.message = {QStringLiteral("Error"), text, ui::Icon::Critical, ui::Buttons::Ok};
        return ended(result, MarginPostingResult::End::Failed, Outcome::Failed);
    };
    try {
        // A step that stops the run should set the result itself: an untouched one already reads
        // as Refused, but without a message.
        if (!steps.before(result))
            return result;
        steps.prepare();
        db::Transaction transaction(s.db());
        // The lock comes first, so `locked` tests a state that another posting of this exchange
        // can no longer change.
        if (!lockMarginPosting(s, r.exchange, result) || (steps.locked && !steps.locked(result)))
            return result;
        LedgerJournal journal(s, transaction);
        // Removing the date's earlier lines before posting lets a margin date be posted again
        // without doubling its entries.
        journal.remove(steps.earlierPosting());
        if (r.deleteOnly) {
            if (steps.deleted)
                steps.deleted();
            transaction.commit();
            result.message = {QStringLiteral("Message"), steps.deletedText, ui::Icon::Information, ui::Buttons::Ok};
            return ended(result, MarginPostingResult::End::Deleted, Outcome::Done);
        }
        steps.post(journal);
        // Closed before `thenPost` starts, since that step reads these lines back from the ledger.
        // Its own journal shares the transaction, so both sets of lines are kept or lost together.
        journal.close();
        if (steps.thenPost) {
            LedgerJournal then(s, transaction);
            steps.thenPost(then);
            then.close();
        }
        // The question is put while the transaction is open and the exchange locked, so other
        // postings of that exchange are refused until the user answers. Returning without a commit
        // rolls everything back.
        if (steps.confirm && !r.batchMode && !prompts.confirm())
            return ended(result, MarginPostingResult::End::Cancelled, Outcome::NotRun);
        transaction.commit();
        return ended(result, MarginPostingResult::End::Committed, Outcome::Done);
    } catch (const UnbalancedEntry& unbalanced) {
        return failed(QString::fromStdString(unbalanced.what()));
    } catch (const PartialRemoval& partial) {
        return failed(QString::fromStdString(partial.what()));
    } catch (const db::DbError& error) {
        return failed(error.text());
    }
}

// The fixed false lets a step end with `return declined(result)`.
bool declined(MarginPostingResult& result) {
    result.end = MarginPostingResult::End::Declined;
    result.outcome = Outcome::NotRun;
    return false;
}

}  // namespace velto::margin
