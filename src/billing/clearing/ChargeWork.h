#pragma once

#include "common/Session.h"

#include <QDate>
#include <QStringList>

namespace velto::billing::clearing {

// The charge screen's period, exchange and client (empty: every client).
struct ChargeRequest {
    QDate from, to;
    QString exchange;
    QString client;
};

// What filled the session's work table PLEDGE_TXN: the charge type of the
// computation ("TXN", "PLEDGE", "P-RPLG") with its request. A posting
// compares it with its own, so that it never posts what another type,
// exchange, period or client left there.
struct ChargeWork {
    QString type;
    ChargeRequest request;

    bool matches(const QString& otherType, const ChargeRequest& other) const {
        return type == otherType && request.from == other.from && request.to == other.to &&
               request.exchange == other.exchange && request.client == other.client;
    }
};

// The work table PLEDGE_TXN, a table of the session alone where older versions
// kept one per schema that two workstations overwrote for each other.
inline constexpr char kChargeWorkTable[] = "VT_PLEDGE_TXN";

// The columns of a computation's result, in the order the clearing charge
// fills them (the other computations fill CLIENTCODE, TOT_CHRG and EXCH).
extern const QStringList kChargeWorkColumns;

// Makes the work table, empty; before any transaction, as schema changes are.
void prepareChargeWork(const Session& s);

// One row of the screen's grid.
struct ChargeGridRow {
    QString client;
    double charge = 0;
    double futTurn = 0, optTurn = 0, futBuy = 0, futSell = 0, optBuy = 0, optSell = 0;
};

// The work table's rows in client order, nulls as 0.
QList<ChargeGridRow> chargeWorkRows(const Session& s);

// The grid written back (the screen's "UPDATE"): each row with a code sets
// its client's charge and turnovers, in one statement; a code without a row
// changes nothing.
void updateChargeWork(const Session& s, const QList<ChargeGridRow>& rows);

}  // namespace velto::billing::clearing
