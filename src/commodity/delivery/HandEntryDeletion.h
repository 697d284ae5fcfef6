#pragma once

#include "common/RunResult.h"
#include "common/Session.h"

#include <QDate>

namespace velto::commodity {

// Deletes deliveries entered by hand (CODELIVERY record type "M") of one day
// and exchange, each with the trades, ledger and stock lines, delivery
// transactions and bill it posted, all in one transaction. An entry posts its
// client's side under its own number N and its other side under the number
// drawn after it, N + 1; N + 1 is taken for that side only while it is no
// other entry's own number.
class HandEntryDeletion {
public:
    static RunResult remove(const Session& s, const QString& exchange, const QDate& day,
                            const QList<double>& controlNumbers);
};

}  // namespace velto::commodity
