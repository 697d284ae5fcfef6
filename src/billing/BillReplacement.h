#pragma once

#include "BillType.h"
#include "common/Session.h"

#include <QDate>
#include <QStringList>

namespace velto::billing {

// The first column of every row of a query, as text: bill numbers, client codes.
QStringList codesOf(db::Query q);

// The bills of one trading day, exchange and bill type (of one client when
// given), the rows whose BILLNO begins with the type: removed before they
// are built again, so that a rerun replaces and the day's maxima never
// count a bill twice.
void deleteBills(Session& s, const QDate& tradeDate, const QString& exchange, BillType type, const QString& client);

// Those of them already in the ledger (a line of the bill's number on its
// day), which a rerun must not replace.
QStringList postedBills(Session& s, const QDate& tradeDate, const QString& exchange, BillType type,
                        const QString& client);

// Those of them the GST step left without GST for a missing state code
// (the client's, or his dealing branch's), by bill number.
QStringList billsWithoutGst(Session& s, const QDate& tradeDate, const QString& exchange, BillType type,
                            const QString& client);

}  // namespace velto::billing
