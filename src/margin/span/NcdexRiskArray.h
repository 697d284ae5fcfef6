#pragma once

#include "common/Session.h"

#include <QDate>
#include <QList>

namespace velto::margin::span {

// The commodity (NCDEX) risk parameters, in the exchanges' risk parameters'
// layout and kept where they are kept (see installationTable).
inline constexpr schema::Table kNcdexRiskParameters{"REPCAT$_PARAM_FILE"};

// A client's NCDEX scan risk of one symbol: the largest of the sixteen
// scenario sums of his open positions.
struct NcdexScanRisk {
    QString client, name, symbol;
    double scanRisk = 0;
};

// The client's NCDEX trades in contracts expiring after `asOn`, netted per
// symbol and expiry (positions of nil left out), each position (quantity
// times multiplier) times the sixteen values of the NCDEX risk parameter row
// of its symbol and expiry without an instrument type, summed per symbol:
// one grouped query, the largest sum chosen here. `symbol` empty: every one.
QList<NcdexScanRisk> ShowNcdexRiskArray(const Session& s, const QString& client, const QString& symbol,
                                        const QDate& asOn);

}  // namespace velto::margin::span
