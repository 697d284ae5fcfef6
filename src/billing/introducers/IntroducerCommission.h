#pragma once

#include "common/Session.h"
#include "platform/reports/Report.h"
#include "platform/reports/RowSource.h"

#include <QDate>
#include <QString>
#include <memory>
#include <vector>

namespace velto::billing {

// The introducers' commission: what a client's brokerage earned above the
// introducer's own slab on the same trades, and the introducer's share of it.
// The firm reports it three ways, each with its own rules of rounding, slab
// and share (see the queries): the grid of "IntroDucer Report" per client and
// day, and the detailed and branch-summary reports of "Introducer Commission
// Report". Every form meets one slab row of the introducer per trade (of the
// trade's side, else of none) and one settings row per party and exchange.
enum class IntroducerForm { Grid, Detailed, Summary };

struct IntroducerFilter {
    QDate from, to;
    QString exchange;    // "All": every exchange
    QString introducer;  // the clients this party introduced
    QString client;
    // The commission report's own filters, on the client's master row.
    QString branch, subBranch, group;
};

// The rows of the form, each value of the filter bound. Grid: EXCHANGE (the
// filter's text), TRADE_DATE, CODE, NAME, PAIDBROK, EARNBROK, CREDIT_BROK,
// INTRO2BROK. Detailed: FDATE, TDATE1, EXCHANGE, BRANCHIND, INTROBY, CODE,
// NAME, TDATE, SHNAME, QTY, MRATE, NRATE, FLAG, TOTALBROK, PAIDBROK,
// EARNBROK, SHARING, CREDIT_BROK. Summary: EXCHANGE (the filter's text),
// FDATE, TDATE, BRANCH, INTRO, CODE, NAME, TOTBROK, PAIDBROK, EARNBROK,
// CREDIT_BROK.
report::RowSource introducerRows(const Session& s, IntroducerForm form, const IntroducerFilter& filter);

// The commission report of "Detailed" and "Client Summary" (IntCommFO1) or
// "Branch Summary" (intcommco_summ), on the wide dot-matrix printer where
// one is installed, on its stationery.
std::shared_ptr<report::Report> introducerReport(const Session& s, IntroducerForm form, const IntroducerFilter& filter,
                                                 const std::vector<report::PrinterInfo>& installed);

}  // namespace velto::billing
