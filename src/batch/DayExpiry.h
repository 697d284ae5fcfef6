#pragma once

#include <QDate>
#include <QString>

namespace velto {
struct Session;
}

namespace velto::batch {

// Whether a contract of `exchange` whose instrument type begins with
// `instrument` ("FUT", "OPT") expires on `day` among the day's trades: the
// expiry bills of the day follow the daily ones then.
bool contractsExpire(Session& s, const QString& exchange, const QDate& day, const QString& instrument);

}  // namespace velto::batch
