#pragma once

#include "common/Session.h"

#include <QDate>
#include <optional>

namespace velto::brokerage {

// A charge per order for the orders of one CTCL terminal id on an exchange
// over a date range, with the narration it is posted under (CALL_TRADE_MST,
// which the futures bill posting and the scheme brokerage read).
struct CallTradeCharge {
    QString exchange, ctclId;
    QDate from, to;
    double amount = 0;
    QString narration;
};

// The call-and-trade charge master's rows. A row is known by exchange,
// terminal id and range; each save and delete is one transaction.
class CallTradeChargeStore {
public:
    explicit CallTradeChargeStore(Session& s) : s_(s) {}

    // The ranges of a terminal id, by start.
    QList<std::pair<QDate, QDate>> ranges(const QString& exchange, const QString& ctclId);
    std::optional<CallTradeCharge> find(const QString& exchange, const QString& ctclId, const QDate& from,
                                        const QDate& to);
    // The latest end of a terminal id's ranges; none without rows.
    std::optional<QDate> latestEnd(const QString& exchange, const QString& ctclId);

    enum class Saved { Added, Updated, NewRange };
    // The shown range's row added or changed; or, with `newFrom`, that range
    // closed on the day before and a new one added from `newFrom` to `newTo`.
    Saved save(const CallTradeCharge& charge, const std::optional<QDate>& newFrom = std::nullopt,
               const QDate& newTo = QDate(2050, 12, 31));
    int remove(const QString& exchange, const QString& ctclId, const QDate& from, const QDate& to);

private:
    Session& s_;
};

}  // namespace velto::brokerage
