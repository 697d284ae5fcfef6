#pragma once

#include "DeliveryGainRequest.h"
#include "common/Session.h"

#include <optional>

namespace velto::reports::fifo {

// The delivery-gain work of this session: the rows of the last complete
// Proceed, each flagged jobbing or delivery. Older versions kept one such
// table per schema, dropped and remade by every workstation under the others'
// reports; ours is the session's own and outlives the window for the session.
inline const QString kWorkTable = QStringLiteral("CUTRN_JDFLAG1");

// The columns the work copies from the trade book, in its order.
const QStringList& workTradeColumns();

// Makes the session's work tables unless they are there: before any
// transaction, for they are schema changes.
void prepareDeliveryGainWork(const Session& s);

// What the last complete Proceed was asked, and the previous closing date
// its opening rows were valued at (none without "First BF" or without a
// closing price before the range); none before the session's first.
struct DeliveryGainWorkInfo {
    DeliveryGainRequest request;
    QDate previousClosingDate;
};
std::optional<DeliveryGainWorkInfo> deliveryGainWorkInfo(const Session& s);

}  // namespace velto::reports::fifo
