#pragma once

#include "Session.h"

#include <QDate>

namespace velto {

// The entry of the exchange lists that stands for every exchange.
inline constexpr const char* kAllExchanges = "All";

// A declared holiday of the calendar (HOLIDAY); rows stored before the
// calendar kept exchanges have none.
struct HolidayRow {
    QDate day;
    QString reason;
    QString exchange;
};

// The holidays of `exchange` ("All": every row, those without an exchange
// too), by day.
QList<HolidayRow> holidays(const Session& s, const QString& exchange);

}  // namespace velto
