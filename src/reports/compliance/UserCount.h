#pragma once

#include "common/Session.h"

#include <QDate>
#include <QList>

namespace velto::reports::compliance {

// The exchange's trades of a day for one client, terminal user id and the
// client code the exchange's record carried.
struct UserCountRow {
    QDate day;
    QString client, userId, exchangeCode;
    qint64 trades = 0;
};

// The imported trades ("11") of the days, of every exchange, of clients in
// the client master, grouped so; `client` empty for every client.
QList<UserCountRow> userCounts(const Session& s, const QDate& from, const QDate& to, const QString& client);

}  // namespace velto::reports::compliance
