#include "InterestCalculation.h"

#include "ClientDays.h"
#include "InterestWorkTables.h"
#include "common/LedgerPosting.h"
#include "common/SiblingDatabases.h"
#include "platform/db/Dialect.h"

namespace velto::accounts {

namespace {

ui::Message validate(const QString& text) { return {QStringLiteral("Validate"), text, ui::Icon::Information}; }

}  // namespace

void InterestCalculation::prepare(const Session& s) {
    interest::prepareWorkTables(s);
    LedgerJournal::prepare(s);
}

std::optional<ui::Message> InterestCalculation::refusal(const InterestRequest& r) const {
    if (r.cycleNo.isEmpty() || !r.from.isValid() || !r.to.isValid())
        return ui::Message{{}, QStringLiteral("No Interest Cycle Selected.")};
    const auto nse = s_.siblings.of(QStringLiteral("NSE"));
    // Older versions ran on without the capital market: the statement
    // failed, or the collateral was silently left out.
    if (r.excludeCapitalCodes && !nse)
        return validate(QStringLiteral("\"Exclude Capital Code \" needs the NSE back office, which is not registered"));
    if (r.collateral && !nse)
        return validate(
            QStringLiteral("\"Margin Vs Security(lower)\" needs the NSE back office, which is not registered"));
    if (r.collateral && r.pledgeable &&
        !s_.db().dialect().columnExists(s_.db(), nse->owner, QStringLiteral("SHAREMST"), QStringLiteral("PLEDGEABLE")))
        return validate(
            QStringLiteral("\"Pledgeable\" needs the NSE back office's scrip master to mark pledgeable "
                           "scrips (PLEDGEABLE), which it does not"));
    return std::nullopt;
}

void InterestCalculation::emptyBefore(const Session& s, ClientDayRows days) {
    if (days == ClientDayRows::Written)
        interest::emptyWorkTables(s);
    else
        interest::leaveClientDaysToSpans(s);
}

void InterestCalculation::run(const InterestRequest& r, ClientDayRows days) {
    if (const auto refused = refusal(r))
        throw std::invalid_argument(refused->text.toStdString());
    if (days == ClientDayRows::LeftToSpans && r.collateral)
        throw std::logic_error("the client-days of a run with collateral are its own, not copies of its spans");
    // The work tables change together. Emptied first, outside any
    // transaction, so that the run does not copy the last one's year of
    // client-days aside for a rollback: a failed run leaves them empty,
    // never half-filled. Inside the posting's transaction they are empty
    // already.
    if (!s_.db().inTransaction())
        emptyBefore(s_, days);
    db::Transaction work(s_.db());
    dailyBalances(r);
    dailyInterest(r, days);
    work.commit();
}

}  // namespace velto::accounts
