#pragma once

#include "common/RunResult.h"
#include "common/Session.h"

#include <QDate>
#include <functional>

namespace velto::trades {

struct ReverseTradeRequest {
    QString exchange;
    QDate tradeDate;
    QString brokerCode;       // takes the reverse trades of rows without a reverse code of their own
    QString memberId;         // the member's own trading-member id
    bool userIdWise = false;  // "Userid Wise Transfer": the reverse code the user-id master maps
};

struct ReverseTradeResult : RunResult {
    qint64 waiting = 0;        // staged rows the transfer left waiting
    QStringList waitingCodes;  // their client codes
};

// "Reverse Sauda Generate": books a day's staged trades of an exchange into
// the trade book with their reverse trades, behind the import's lock and the
// day's checks, in one transaction that `confirm` ("Trade Transferred
// Successfully") commits or rolls back.
class ReverseTradeRun {
public:
    explicit ReverseTradeRun(Session& s) : s_(s) {}

    ReverseTradeResult run(const ReverseTradeRequest& request, const std::function<bool()>& confirm,
                           std::function<void(const QString&)> caption = {});

private:
    Session& s_;
};

}  // namespace velto::trades
