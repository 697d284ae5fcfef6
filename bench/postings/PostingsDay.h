#pragma once

// The company and the days the bill postings are measured on: 10,000
// clients with their NSE settings and the day's charge rates, then either a
// futures day whose every client carries a position from the day before,
// or an option day on the near month's expiry whose every client holds an
// expiring position from an earlier day.

#include "EmptyCompany.h"

namespace velto::bench {

class PostingsCompany {
public:
    enum class Day { Futures, Options };
    PostingsCompany(const QString& engine, Day day, qint64 trades);
    Session& session() { return company_.session(); }
    QDate tradeDate() const;

    // The engine's own speed on the day's rows: one grouped INSERT ...
    // SELECT of each client's value per contract (an option's strike and
    // type are of its contract) into a table of the session; its seconds.
    double plainPass();

private:
    void masters();
    void futures(qint64 trades);
    void options(qint64 trades);

    Day day_;
    EmptyCompany company_;
};

}  // namespace velto::bench
