#pragma once

#include "common/Session.h"

#include <QDate>
#include <QString>

namespace velto::billing {

// The day's brokerage of an exchange moved from the clients' bill lines
// (PARTYTRN.BROK) to the firm's brokerage accounts, in the ledger and, sides
// opposite, in the stock ledger. Each run replaces the day's transfer: the
// futures and option bill postings both call it, and the last run leaves the
// transfer of every brokerage line of the day.
class BrokerageTransfer {
public:
    // Works inside the caller's open transaction (std::logic_error outside one).
    BrokerageTransfer(const Session& s, db::Transaction& transaction);

    // Removes the transfer of `valueDate` and `exchange` (its own lines:
    // unnumbered ledger lines "Brok.Trf" of either account narrated
    // "Brokerage for the day(...", stock-ledger lines "FUTBRK" narrated
    // "Trf. To Brokerage A/c"); unless `deleteOnly`, posts it again:
    // per entry date and sign of the brokerage, positive sums credited to
    // `brokAccount`, negative ones debited to `comBrokAccount`, never netted.
    // Answers the ledger lines posted.
    int PostBrokTransfer(const QDate& valueDate, const QString& exchange, const QString& brokAccount,
                         const QString& comBrokAccount, bool deleteOnly);

private:
    const Session& s_;
    db::Transaction& transaction_;
};

}  // namespace velto::billing
