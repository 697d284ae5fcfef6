#pragma once

#include "common/Session.h"

namespace velto::accounts::interest {

// The interest run's work tables, temporaries of the session: older versions
// kept INTDETAIL under SYSTEM and CRUNBAL in the company schema, where every
// company and user of the server shared and spoiled them.
inline const QString kRunningBalances = QStringLiteral("CRUNBAL");     // opening row, daily rows, running balance
inline const QString kDays = QStringLiteral("INTDAYS");                // the cycle's calendar days
inline const QString kSpans = QStringLiteral("INTSPANS");              // each client's balance between movements
inline const QString kDetail = QStringLiteral("INTDETAIL");            // one row per client and day
inline const QString kCollateralDays = QStringLiteral("INTCOLLDAYS");  // each day's margin date and settlements
inline const QString kHoldings = QStringLiteral("INTHOLDINGS");        // deposited quantities between movements
inline const QString kDayMargins = QStringLiteral("INTDAYMARGINS");    // each client's margin of each margin date
inline const QString kCollateral = QStringLiteral("INTCOLL");          // margin and collateral between changes
inline const QString kPosted = QStringLiteral("INTPOSTED");            // the clients a posting writes
inline const QString kUnwrittenDays = QStringLiteral("INTUNWRITTEN");  // a row: INTDETAIL is still its spans'

// Makes them for this session (once; later runs empty them), before any
// transaction opens.
void prepareWorkTables(const Session& s);

// Empties them (all but `kept`), also before any transaction: a run inside
// one that emptied a year's client-days itself would first copy every page
// of them aside for its rollback.
void emptyWorkTables(const Session& s, const QString& kept = {});

// After a large work table is filled, the server's planner learns its size
// and spreads from a brief sample: sampled in full, a year of client-days
// cost a fifth of writing them, and no plan of the run needs finer
// histograms.
void learnWorkTable(const Session& s, const QString& table);

}  // namespace velto::accounts::interest
