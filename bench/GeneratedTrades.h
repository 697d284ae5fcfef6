#pragma once

#include "common/Session.h"

#include <QDate>
#include <QList>

#include <functional>

namespace velto::bench {

// `perDay` futures trades a day into `owner`'s trade book, imported ("11"),
// alternately bought and sold, of the client `client` names for each trade's
// serial scattered over the company: the day the tax, compliance and
// register parts read.
void writeGeneratedTrades(Session& s, const QString& owner, const QList<QDate>& days, qint64 perDay,
                          const std::function<QString(qint64)>& client);

}  // namespace velto::bench
