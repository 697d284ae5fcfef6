#pragma once

#include "DeliveryCharges.h"
#include "common/RunResult.h"
#include "common/Session.h"

#include <QDate>

namespace velto::commodity {

// One allocation of an NCDEX delivery obligation to a client, as the desk
// enters it. The price, multiplier, settlement and expiry are the
// obligation's; the amounts are worked out from the rest at save.
struct AllocationRequest {
    qint64 obligation = 0;  // ROW_ID of the obligation (CODELIVERY record type "1")
    DeliveryDirection direction = DeliveryDirection::Delivered;
    QString client;
    QDate deliveryDate;
    double quantity = 0;
    double salesTaxRate = 0;
    QString salesTaxForm;  // "ST-1", "ST-35" or empty
    QString salesTaxType;  // "LST", "CST" or empty
    double premiumPerUnit = 0;
    double brokerageRate = 0;
    bool serviceTaxApplied = false;
    QString ourRefNo;
    bool batch = false;
};

// An allocation as the edit screen changes it: its client, quantity, rates
// and sales-tax settings. Its direction, date and reference stay as saved.
struct AllocationEdit {
    double controlNo = 0;   // the allocation's
    qint64 obligation = 0;  // ROW_ID of its obligation
    QString client;
    double quantity = 0;
    double salesTaxRate = 0;
    QString salesTaxForm;
    QString salesTaxType;
    double premiumPerUnit = 0;
    double brokerageRate = 0;
    bool serviceTaxApplied = false;
};

struct AllocationResult : RunResult {
    double controlNo = 0;  // the allocation's, drawn at save
    DeliveryCharges charges;
    QDate postingDate;
};

// Saves, rewrites and removes allocations, each in one transaction. An
// allocation is one balanced entry of the books under its control number
// n: the client's line (his net), the premium, tax and brokerage lines and
// his stock line of the goods' value; n is also on the allocation row, the
// two closing trades, the two delivery transactions and the delivery bill,
// by which an update or removal finds exactly this allocation's rows.
class DeliveryAllocation {
public:
    static AllocationResult save(const Session& s, const AllocationRequest& request);
    // Rewrites every row of the allocation from the edited one, under its
    // number; the obligation's balance moves by the change of quantity.
    static AllocationResult update(const Session& s, const AllocationEdit& edit);
    // Removes every row of the allocation and gives its quantity back to
    // the obligation. Refused once its trades or its date's payout are posted.
    static AllocationResult remove(const Session& s, double controlNo, qint64 obligation);
};

}  // namespace velto::commodity
