#pragma once

#include "DeliveryCharges.h"
#include "common/Session.h"

#include <QDate>

namespace velto::commodity {

// The condition under which the delivery row of alias `allocation` is an
// allocation of the obligation row of alias `obligation`: it carries every
// key the allocation copied from its obligation. The import and the
// allocation store an empty key as NULL, and two of them name the same
// obligation: every statement that finds an obligation's allocations
// compares through this, never key by key.
QString allocatesSql(const QString& allocation, const QString& obligation);

// Whether allocation `controlNo` is one of obligation `obligationRow`'s.
bool allocates(const Session& s, double controlNo, qint64 obligationRow);

// The earliest delivery date of obligation `obligationRow`'s allocations not
// yet billed; invalid when it has none.
QDate firstOpenAllocation(const Session& s, qint64 obligationRow);

// An allocation not yet billed, as the edit window lists it.
struct OpenAllocation {
    QString client, delvRecvNo, symbol, warehouse, isin;
    double quantity = 0;  // delivered or received, by the direction asked for
    double controlNo = 0;
    qint64 rowId = 0;
    double multiplier = 0;
};

// Obligation `obligationRow`'s allocations not yet billed that move goods
// in `direction` and were delivered on `day`, by control number.
QList<OpenAllocation> openAllocations(const Session& s, qint64 obligationRow, DeliveryDirection direction,
                                      const QDate& day);

}  // namespace velto::commodity
