#pragma once

#include "common/Session.h"

#include <QDate>
#include <functional>

namespace velto::trades {

// The brokerage recalculation a run asks for after its transaction (after an
// Admin NOTIS import of NSE): the exchange's trades of the date range, the
// new system, not all types in a single process, unattended.
struct BrokerageRecalculationRequest {
    QString exchange;
    QDate from, to;
    bool newSystem1 = true;
    bool allTypeSingleProcess = false;
    bool unattended = true;
};
using BrokerageRecalculation = std::function<void(Session&, const BrokerageRecalculationRequest&)>;

// The pricing of one client's waiting trades of a date and exchange in a
// day's table, inside the import's transaction.
using ImportBrokerage =
    std::function<void(Session&, const QString& table, const QString& client, const QDate& date,
                       const QString& exchange)>;

// The brokerage subsystem lies above this one: the program attaches its
// routines here. While nothing is attached, the recalculation does not run
// and imported trades stay unpriced, to be priced by the recalculation.
void setBrokerageRecalculation(BrokerageRecalculation hook);
void setImportBrokerage(ImportBrokerage hook);
const BrokerageRecalculation& brokerageRecalculation();
const ImportBrokerage& importBrokerage();

}  // namespace velto::trades
