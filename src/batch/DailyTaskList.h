#pragma once

#include "common/Session.h"
#include "platform/db/Connection.h"

#include <QDate>

namespace velto::batch {

// Opens the daily chain's marks of one exchange over a range of days, both
// ends included: the day, then TRDIMP, RATEIMP, DLYMTM, MARGIMP, MARGPOST and
// CONTNOTE as the screens that carry out those steps stored them. A day
// without a DAYTASK row has no row; the rows come in date order.
db::Query openDailyTasks(Session& session, const QString& exchange, const QDate& from, const QDate& to);

}  // namespace velto::batch
