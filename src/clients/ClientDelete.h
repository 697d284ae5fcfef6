#pragma once

#include "ClientOutcome.h"
#include "common/Session.h"

namespace velto::clients {

// The delete of the client master (Delete(Ctrl+D)): refused for a client
// with trades or ledger entries other than his opening balances, or named by
// custodial trades, bills or margins (the table named); otherwise,
// in one transaction under the lock on the client code, the client's row,
// his settings on every exchange, his opening-balance rows, his status
// stamps, his bank accounts, and the companion margin accounts the
// exchange shown names. The change logs keep his rows.
class ClientDelete {
public:
    explicit ClientDelete(const Session& s) : s_(s) {}

    // `cashMarginAccount` and `dailyMarginAccount`: what "Cash Margin A/c"
    // and "Daily Margin A/c" show. Such an account goes with the client only
    // when it is his companion: named "SM-" or "DM-", named by no other
    // client's settings, and without ledger rows but its opening balance.
    // The others stay, and the closing message names them.
    Outcome remove(const QString& code, const QString& cashMarginAccount, const QString& dailyMarginAccount);

private:
    // Why the account stays with the client gone; empty when it goes.
    QString keptBecause(const QString& account, const QString& client) const;
    bool hasEntries(const QString& party) const;

    const Session& s_;
};

}  // namespace velto::clients
