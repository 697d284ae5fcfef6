#pragma once

#include "common/RunResult.h"
#include "common/Session.h"
#include "platform/dialogs/Dialogs.h"

#include <QDate>
#include <QStringList>

namespace velto::commodity {

// "Reverse Sauda Generate": every unposted, unprocessed trade of the day and
// exchange (not brought or carried forward, nor closed out) mirrored on the
// exchange's own clearing-member code, without brokerage, and both marked
// processed, in one transaction under the exchange's import lock.
struct ReverseSaudaRequest {
    QString exchange;
    QDate tradeDate;
};
struct ReverseSaudaResult {
    Outcome outcome = Outcome::NotRun;
    ui::Message message;  // what to show
    qint64 written = 0;   // reverse trades
};
ReverseSaudaResult generateReverseSauda(Session& s, const ReverseSaudaRequest& request);

// "Trades Without Brokerage": the trades of the exchange from `from` to `to`
// of a known client other than the exchange's own code, neither brought or
// carried forward nor closed out, whose brokerage is empty or 0. Each row:
// date ("dd-mm-yyyy"), client code, name, contract, quantity, rate.
QStringList withoutBrokerageHeadings();
QList<QStringList> tradesWithoutBrokerage(const Session& s, const QString& exchange, const QDate& from,
                                          const QDate& to);

}  // namespace velto::commodity
