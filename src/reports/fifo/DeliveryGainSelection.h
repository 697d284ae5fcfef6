#pragma once

#include "DeliveryGainRequest.h"
#include "common/Session.h"

namespace velto::reports::fifo {

// One INSERT ... SELECT of the request's trades of the range and, with
// "First BF", each position it brings into the range (dated and valued at
// `previousClose`), into the selection table: every row numbered in walk
// order (position, trade date, trade time with untimed rows last, serial,
// trade-book key) and its position numbered among the positions.
QString selectionSql(const Session& s, const DeliveryGainRequest& r, const QDate& previousClose, db::Params& params);

}  // namespace velto::reports::fifo
