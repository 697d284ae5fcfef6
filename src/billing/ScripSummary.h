#pragma once

#include "BillType.h"
#include "common/Session.h"

#include <QDate>

namespace velto::billing {

class BillDay;
struct BillSetup;

// The contract-wise detail of the bills (SCRIPSUMCUR): per client, trading
// day, exchange and bill type, one row per contract and trade status with
// its quantity, average prices, amount, brokerage, turnovers and the
// charges worked out on the row's own turnover, then its GST and net
// amount. Nothing reads it back: it is the record of what a bill is made of.
// Each runs inside the bill run's transaction in a fixed number of
// statements, for one client or every client (`client` empty).

// Removes the detail of a day, exchange and bill type (of one client when given).
void DeleteScripSummary(Session& s, const QDate& tradeDate, const QString& client, BillType type,
                        const QString& exchange);

// Builds it anew from the bill's trade groups (fillTradeGroups first, for
// the same bill and client): the client's rates for the day resolved level
// by level into a session work table, then one statement writes every
// contract's row, its amounts at two decimals, into SCRIPSUMCUR, with its
// GST as the bills take theirs (without the minimum-brokerage top-up) and
// its net amount; on a day without GST rates the rows keep the trades'
// branch and states and carry neither.
// `billDate` only fills BILLDATE.
void BuildScripSummary(Session& s, const BillSetup& setup, BillType type, const QDate& billDate);

}  // namespace velto::billing
