#pragma once

#include "BoundQuery.h"
#include "common/Session.h"
#include "schema/Tables.h"

#include <QDate>
#include <QStringList>
#include <vector>

namespace velto::contracts {

// What the trade confirmation window selects.
struct ConfirmationRequest {
    QDate from, to;                            // trade dates, both inclusive
    QString exchange;                          // a code, or "All"
    QString branch;                            // the client's branch; empty: all
    QString fromCode, toCode;                  // client range; empty: all
    QString contract;                          // the trade's contract; empty: all
    QDate expiry;                              // only that expiry's trades of its expiry day; null: all
    QStringList clientGroups;                  // the clients' group codes; empty: all
    QString userId;                            // the trade's user id; empty: all
    QString ctclId;                            // the first 12 characters of the trade's CTCLID; empty: all
    schema::Table trades = tables::CUTRNMAST;  // or CUCTRNMAST, CUTRNMAST_SUMM
    bool outstanding = false;                  // only trades not yet billed
    bool merge = false;                        // one row per contract, day and rate
    bool withoutTaxes = false;
    bool actualQty = true;        // quantities in lots of the contract
    bool exchangeTrades = false;  // the member's own clearing code's trades too
    bool ignoreBfCf = true;
    bool includeCl = false;
    // The commodity segment's values: a purchase's or sale's value is
    // |price x quantity x multiplier| with the brokerage added for a
    // "Charge" client and taken off for a "Pay" one, the service tax of each
    // trade its brokerage's share at the exchange's rate, plus for "Charge",
    // minus for "Pay"; a trade whose contract the master lacks still counts.
    bool commodityValues = false;
};

// The confirmation's columns, in their order.
const QStringList& confirmationColumns();

// The confirmation rows, one per trade (or per merged group): a client's
// every row carries his ledger taxes of the period on that exchange (the
// daily MTM and expiry bills' service tax, transaction charges, stamp duty
// and service tax on the charges). RW is the trade's serial number, 1 in
// merged rows. Purchase and sale values are at the bill's rupee price
// (cross-currency trades through their reference rate).
BoundQuery TradeConfirmationQuery(const Session& s, const ConfirmationRequest& request);

// The clients the confirmation holds rows of who have a mail address, by
// code, and of those the members of ACGROUP group `acGroup` when it is given.
struct ConfirmationClient {
    QString code;
    QString email;
};
std::vector<ConfirmationClient> confirmationClients(const Session& s, const ConfirmationRequest& request,
                                                    const QString& acGroup = {}, bool withEmailOnly = false);
// The client groups the confirmation holds rows of, by code.
QStringList confirmationGroups(const Session& s, const ConfirmationRequest& request, const QString& acGroup = {});

}  // namespace velto::contracts
