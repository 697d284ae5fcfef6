#pragma once

#include "common/Session.h"

#include <QDate>

namespace velto::billing {

// Clients on the "LOT" scheme pay a fixed amount per lot on the positions
// closed out at expiry in place of their slab brokerage: the amount of the
// ad-hoc charge master's "LOT" row covering the day (the client's own, else
// every client's "ZZZZZZ" row, else 0, which leaves the close-outs free), per
// lot of the contract master (an empty lot counts 1). The rows of the master
// have no exchange: one row serves every exchange. Runs inside the bill
// run's transaction, after the close-outs' slab brokerage.
struct FixedLotBrokerage {
    QDate tradeDate;
    QString exchange;

    // Every client on the scheme that day with a priced close-out trade, in
    // one statement; answers the trades repriced.
    int apply(const Session& s) const;
    // One client's close-out trades, whatever his scheme.
    int applyTo(const Session& s, const QString& client) const;

private:
    int update(const Session& s, const QString& clients, const db::Params& clientParams) const;
};

}  // namespace velto::billing
