#pragma once

#include "common/Session.h"

#include <QDate>
#include <QList>
#include <QStringList>

namespace velto::billing {

// The stored custodial charges a period shows: of one exchange (the
// summary) and of one client when named.
struct ChargeViewRequest {
    QDate from, to;
    QString exchange;
    QString client;  // empty: every client
};

// The summary's captions, columns 1 to 17 of its grid.
extern const QStringList kChargeSummaryCaptions;

// One row per day, client and kind of contract ("FUT", "OPT"): trade date,
// exchange, code, name, then brokerage, transaction charge, stamp duty,
// SEBI fee, the four GST totals, futures and option turnover, turnover,
// strike turnover and the charges with all their GST, amounts as "0.00".
QList<QStringList> chargeSummary(const Session& s, const ChargeViewRequest& r);

// The total of the rows' amounts (columns 5 to 17 of the grid, the
// displayed two-decimal values), half to even, after "TOTAL : -".
QStringList chargeSummaryTotal(const QList<QStringList>& rows);

// The detail's column names, then one row per custodial trade of the period
// with its charge row (same exchange) and, once for each, its register lines.
extern const QStringList kChargeDetailColumns;
QList<QStringList> chargeDetail(const Session& s, const ChargeViewRequest& r);

}  // namespace velto::billing
