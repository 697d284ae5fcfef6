#pragma once

#include "common/RunResult.h"
#include "common/Session.h"

#include <QDate>
#include <QList>

namespace velto::margin {

// One movement of SECURITYDEPOSIT as the stock status lists it: its row
// identity, the columns it rewrites (as the grid's texts) and those it shows.
struct StockMovement {
    qint64 id = 0;
    QString client, scrip, scripName;
    QString date;  // dd-mm-yyyy
    QString dematDebit, physicalDebit, dematCredit, physicalCredit;
    QString refNo, marketType, dpId, dpAccount, purpose;
};

// The movements of scrips the master knows, dated `from` to `to`, of one
// client and one scrip where given.
QList<StockMovement> stockMovements(const Session& s, const QDate& from, const QDate& to, const QString& client,
                                    const QString& scrip);

// Rewrites every listed movement by its identity (client, scrip, date and the
// four quantities; an empty quantity is NULL), all in one transaction that
// commits before the caller shows the message. A movement without a client
// refuses the save; an unreadable date or a quantity its column cannot hold
// refuses it too, naming the movement; nothing is then written. So does a
// save or a deletion that leaves a client's demat stock of a scrip (on any
// one exchange) below nothing at the end of any day from the earliest day
// it changes, naming the holding and the day.
RunResult saveStockMovements(const Session& s, const QList<StockMovement>& movements);

// Deletes the movements of `ids`, all in one transaction.
RunResult deleteStockMovements(const Session& s, const QList<qint64>& ids);

}  // namespace velto::margin
