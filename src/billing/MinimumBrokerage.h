#pragma once

#include "BillType.h"
#include "common/Session.h"

#include <QDate>
#include <QString>

namespace velto::billing {

// The minimum brokerage a client pays per trading day and exchange
// (TAXMASTER "TOTMINBROK", the client's row, else the exchange's default
// "ZZZZZZ"): the shortfall of the day's brokerage, with the top-ups already
// charged on the day's other bills, is charged as TOT on the bill being
// posted. Only clients with TOT_APPLIED "Y" and settings for the exchange
// take part.
class MinimumBrokerage {
public:
    // Works inside the caller's open transaction (std::logic_error outside
    // one), on the work table CURBILL_TOT the run prepared (prepareWorkTables).
    explicit MinimumBrokerage(Session& s);

    // Sets TOT of the bills of `billType` of `tradeDate` and `exchange` (of
    // `client` only, when given) whose TURNOVER is not 0: the minimum less
    // the client's brokerage of the day (every trade but those brought and
    // carried forward) and the top-ups on his other bills of the day, stored
    // to the paisa; empty where he owes none. A bill without turnover takes
    // none, and the shortfall falls to the next bill type posted that day.
    // Statements: a fixed number, whatever the number of clients. Answers
    // the bills that carry a top-up. `from` says where the day's brokerage
    // is read: the day's trades, or the run's filled work table of the day's
    // clients (fillDayClients), which holds the same sums.
    enum class DayBrokerage { Trades, DayClients };
    int UpdateBillTot(const QDate& tradeDate, const QString& client, const QString& exchange, BillType billType,
                      DayBrokerage from = DayBrokerage::Trades);

private:
    Session& s_;
};

}  // namespace velto::billing
