#pragma once

#include "InterestRequest.h"
#include "common/Session.h"
#include "platform/dialogs/Dialogs.h"

#include <optional>

namespace velto::accounts {

// A statement's text with its bound values in order.
struct BoundSql {
    QString sql;
    db::Params params;
};

// The clients a run takes, as a condition on the client code `code`: the
// range (both ends, compared as text), the branch ("HO" also taking clients
// without one, debtors only), the group client of the client master and,
// asked for, no code the capital-market back office has. The balances and
// the deletion of a posting take the same clients.
BoundSql interestClients(const Session& s, const InterestRequest& r, const QString& code);

// Whether a run writes its year of client-days or leaves them to its spans
// until something reads them (interest::clientDays). Only a run without
// collateral may: its days are copies of its spans.
enum class ClientDayRows { Written, LeftToSpans };

// The calculation of interest on debit balances over a cycle into the
// session's work tables: each client's daily running balance, the
// collateral that offsets it, the day's interest and its taxes. Set-based:
// a year of ten thousand clients is a few statements.
class InterestCalculation {
public:
    explicit InterestCalculation(const Session& s) : s_(s) {}

    // Makes the work tables, before any transaction opens.
    static void prepare(const Session& s);

    // Why the request cannot run ("Validate"); nothing when it can.
    std::optional<ui::Message> refusal(const InterestRequest& r) const;

    // Empties the work tables before a run, outside any transaction; a run
    // that leaves its client-days to the spans keeps the last ones, marked
    // as no longer current.
    static void emptyBefore(const Session& s, ClientDayRows days);

    // Refuses (std::invalid_argument with the refusal's text) or fills the
    // work tables, in its own transaction or the caller's (who emptied them
    // first).
    void run(const InterestRequest& r, ClientDayRows days = ClientDayRows::Written);

    // The steps of a run: the balances, then the client-days with their
    // interest, less the collateral when asked. `collateral` alone values
    // it again over the client-days in place, their interest with it.
    void dailyBalances(const InterestRequest& r);
    void dailyInterest(const InterestRequest& r, ClientDayRows dayRows = ClientDayRows::Written);
    void collateral(const InterestRequest& r);

private:
    // The margin, securities and offset of each client with a margin or a
    // security, into their work table, for each piece of the cycle over
    // which none of the three changes.
    void collateralValues(const InterestRequest& r);

    // The interest and tax columns of a work row, each an expression over
    // the row's own columns and the collateral `secValue`, with their bound
    // rates.
    struct Charged {
        QStringList columns, values;
        db::Params params;
        QStringList assignments() const;  // "column = value" of each
    };
    Charged interestColumns(const InterestRequest& r, const QString& secValue) const;

    const Session& s_;
};

}  // namespace velto::accounts
