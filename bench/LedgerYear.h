#pragma once

// A book of clients with opening balances and a year of daily bill
// postings through the posting door, which the ledger and the interest
// parts both measure on: each trading day a fifth of the clients get a
// bill; BIG and MID are two clients of many lines.

#include "common/LedgerPosting.h"
#include "common/Session.h"

#include <QDate>

namespace velto::bench {

inline const QDate kLedgerYearFrom(2024, 4, 1), kLedgerYearTo(2025, 3, 31);
inline const QString kBigClient = QStringLiteral("BIG"), kMidClient = QStringLiteral("MID");

// A line of NSE's F&O segment.
LedgerLine ledgerLine(const QString& account, double debit, double credit, const QString& bill,
                      const QString& narration, const QString& type = {});

// The code of the i-th ordinary client: C00000, C00001, ...
QString ledgerClientCode(int i);

// The chart (CAPITAL, CLEARING, BROK), `clients` ordinary clients, BIG with
// `bigLines` bill lines and MID with 1,000, their openings, and a year of
// daily bills from kLedgerYearFrom on NSE; statistics refreshed afterwards.
void seedLedgerYear(Session& s, int clients, int bigLines);

// Rows bound into multi-row INSERTs of 500 rows each, for the masters a
// benchmark seeds beside the posted ledger.
void insertRows(db::Connection& c, const QString& table, const QString& columns, int width,
                const std::vector<QVariantList>& rows);

}  // namespace velto::bench
