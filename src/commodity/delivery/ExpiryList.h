#pragma once

#include "common/Session.h"

#include <QDate>

namespace velto::commodity {

struct ExpiryListRequest {
    QString exchange;
    QDate from;
    int days = 5;  // the window ends on the first working day this many days after `from`
};

struct ExpiryListRow {
    QString symbol;
    QDate expiry;
};

// The symbols and expiry dates of the exchange's commodity trades from
// `from` through the window's last day, by expiry date; the trades booked
// under the exchange's own clearing-member code are left out (none are
// when the exchange has no code).
QList<ExpiryListRow> expiryList(const Session& s, const ExpiryListRequest& request);

// The delivery stations: their names as the table lists them, and the code
// of a name (empty when there is none).
QStringList stationNames(const Session& s);
QString stationCode(const Session& s, const QString& name);

}  // namespace velto::commodity
