/*
 * Posts or cancels the brokerage transfer for a range of days. The request's dates, the exchange's
 * parameter row and the user's data lock are checked first; then each day in turn gets a
 * transaction of its own, in which BrokerageTransfer removes the day's lines and, unless only
 * deletion is asked, posts them again. Refusals and failures come back as a RunResult, not as an
 * exception.
 */
#include "BrokerageAccountPosting.h"

#include "BrokerageTransfer.h"
#include "common/DataLock.h"
#include "common/ParameterRow.h"

namespace velto::billing {

namespace {

RunResult said(Outcome outcome, const QString& title, const QString& text, ui::Icon icon = ui::Icon::Information) {
    RunResult r;
    r.outcome = outcome;
    r.message = {title, text, icon, ui::Buttons::Ok};
    return r;
}

}  // namespace

RunResult postBrokerageAccounts(const Session& s, const BrokerageAccountRequest& r) {
    const QString validate = QStringLiteral("Validate");
    if (!r.from.isValid() || !r.to.isValid())
        return said(Outcome::Refused, validate, QStringLiteral("Invalid Date!"));
    // Declared outside the try so that the handler can name the day that failed; an exception
    // before the loop is reported under the first day.
    QDate day = r.from;
    try {
        // Each run reads its own accounts: an empty one is never carried
        // over from an earlier run, and the transfer refuses to post to it.
        const auto accounts =
            ParameterRow::of(s, r.exchange, {QStringLiteral("BROKACCOUNT"), QStringLiteral("COMBROKCODE")});
        if (!accounts)
            return said(Outcome::Refused, validate, QStringLiteral("Brokerage Account Code is Missing in Parameters!"));
        if (IsDateLocked(s, r.from, r.userId, r.exchange))
            return said(Outcome::Refused, validate, QString::fromLatin1(kDataLockedMessage), ui::Icon::Critical);
        RunResult done;
        for (; day <= r.to; day = day.addDays(1)) {
            // One transaction per pass: when the 3rd of a range from the 1st to the 5th throws,
            // the 1st and 2nd stay posted and the 4th and 5th are not tried.
            db::Transaction work(s.db());
            done.rows += BrokerageTransfer(s, work).PostBrokTransfer(day, r.exchange, accounts->text("BROKACCOUNT"),
                                                                     accounts->text("COMBROKCODE"), r.deleteOnly);
            work.commit();
        }
        done.outcome = Outcome::Done;
        done.message = {QStringLiteral("Message"),
                        r.deleteOnly ? QStringLiteral("Brokerage A/c Posting Cancelled ")
                                     : QStringLiteral("Brokerage A/c Posting Completed"),
                        ui::Icon::Information, ui::Buttons::Ok};
        return done;
    } catch (const std::exception& e) {
        return said(
            Outcome::Failed, QStringLiteral("Error"),
            QStringLiteral("%1: %2").arg(day.toString(QStringLiteral("dd-MM-yyyy")), QString::fromUtf8(e.what())),
            ui::Icon::Critical);
    }
}

}  // namespace velto::billing
