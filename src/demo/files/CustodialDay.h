#pragma once

// A custodial day of NSE for the custodial posting's benchmark and the
// custodian notes': institutional clients with their custodial settings,
// exchange settings and brokerage slabs (every tenth client also a same-day
// slab), the day's trades in the custodial book spread over three futures
// contracts, the charge rates of the day, GST in force, and (when asked)
// each client's contract lines already numbered in the custodian register
// under one GST bill a client.

#include "common/Session.h"

#include <QDate>

namespace velto::demo {

struct CustodialDayShape {
    QDate day{2024, 1, 23};
    int clients = 10000;
    qint64 trades = 100000;
    bool numberedRegister = true;
};

// The client code of the i-th custodial client ("K00000" ...).
QString custodialClient(qint64 i, int clients);

// Writes the day into the session's company, inside the caller's transaction.
void writeCustodialDay(Session& s, const CustodialDayShape& shape);

}  // namespace velto::demo
