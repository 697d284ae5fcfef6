#pragma once

#include <QDate>
#include <QVariant>

namespace velto::db {

// A day a statement gives as its number of days from 01-01-1970
// (Dialect::dayNumberSql); NULL is no day. The server's driver would
// otherwise build a local date and time of every stamp it returns, asking
// the C library for the zone each time: thousands of rows of slabs or sets
// spend most of their reading there.
inline QDate dayFromNumber(qint64 days) { return QDate(1970, 1, 1).addDays(days); }

inline QDate dayFromNumber(const QVariant& days) { return days.isNull() ? QDate() : dayFromNumber(days.toLongLong()); }

}  // namespace velto::db
