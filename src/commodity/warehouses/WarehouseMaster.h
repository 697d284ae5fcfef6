#pragma once

#include "common/RunResult.h"
#include "common/Session.h"

#include <optional>

namespace velto::commodity {

// One warehouse of one exchange (WAREHOUSE): the master keeps a code once per
// exchange.
struct Warehouse {
    QString id;  // WAREHOUSEID
    QString location;
    QString add1, add2, add3, add4;
    QString phone;  // PHNOS, as typed: a leading zero is kept
    QString exchange;
    QString status;  // "A", "S" or empty
};

// The warehouse of `id` and `exchange`; blanks round the code count for
// nothing, so a code typed with a leading blank finds its row.
std::optional<Warehouse> warehouseOf(const Session& s, const QString& id, const QString& exchange);

// Adds the warehouse, or changes the row of its code and exchange. Refused
// with "Depositry Name is Missing!" without a location; a blank code writes
// nothing (NotRun).
RunResult saveWarehouse(const Session& s, Warehouse warehouse);

// Deletes the row of the code and exchange; says it is deleted whether or
// not there was one, as the master always has.
RunResult deleteWarehouse(const Session& s, const QString& id, const QString& exchange);

// One line of the look-up's list.
struct WarehouseListing {
    QString id, location;
};

// The warehouses by location, of `exchange` (empty: of every exchange). With
// a `locationPrefix` (taken literally) only those whose location begins
// with it: a warehouse without a location then drops out, even for an empty
// prefix.
QList<WarehouseListing> listWarehouses(const Session& s, const QString& exchange,
                                       const std::optional<QString>& locationPrefix);

}  // namespace velto::commodity
