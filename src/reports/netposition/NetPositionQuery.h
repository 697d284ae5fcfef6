#pragma once

#include "NetPositionSelection.h"
#include "platform/db/Values.h"

#include <QVariantList>

#include <functional>
#include <optional>

namespace velto {
struct Session;
}

namespace velto::reports::netposition {

// The codes a per-code output lists, held in a session work table with one
// column CODE: the statement joins them in place of narrowing to one code,
// so one statement serves every file and does not grow with the codes.
struct CodeList {
    enum class Kind { Client, GroupClient, Branch };
    Kind kind = Kind::Client;
    QString table;  // the work table's name, as created by the caller
};

// The net position statement for a selection: one row per client and
// contract (and dealer or original client when asked), with what was
// bought and sold, the open lots, their value at the closing rate, the MTM,
// and on request the period's bill charges, the margin and the ledger
// balance. Columns are read by name; their order follows the outermost
// layer in force.
struct NetPositionQuery {
    // The order of the rows: by client, or by exchange and then client (the
    // layout grouped by exchange).
    enum class Order { Client, ExchangeClient };

    QString sql;
    db::Params params;
    QStringList columns;  // the statement's columns, in its order
    // Columns that are the same on every row and not worth a round trip
    // through the statement: FDATE, TDATE and ClosDate, as dates, and the
    // selection's flags, headings and zeros.
    QStringList constantFields;
    QVariantList constantValues;

    // What the screen shows afterwards: the query splits per dealer whenever
    // "Userid/Clientwise" is ticked ("Userid wise Report" becomes ticked),
    // the previous closing-price day (asked with "1st BF For Option"), and
    // the exchange's own clearing-member id.
    bool userIdWise = false;
    QDate previousCloseDay;
    QString ownCmId;

    // With `codes`, rows carry the listed code as LISTCODE and come ordered
    // by it first.
    static NetPositionQuery build(const Session& session, const NetPositionSelection& selection,
                                  const std::optional<CodeList>& codes = {}, Order order = Order::Client);
};

// The day whose margins the margin balance reads: the latest margin day on
// or before Date From (as on), or within the range; else Date To.
QDate marginDay(const Session& session, const NetPositionSelection& selection);

// Refuses to compute over duplicated closing prices or contracts, which
// would count positions twice: the message to show ("Double Closing Rates
// Found for this date ", "Double Contract Found"), or nothing. `checking`
// hears each check as it starts ("Checking Double Closing Rates",
// "Checking Double Contracts"), for a status line.
std::optional<QString> checkMasters(const Session& session, const NetPositionSelection& selection,
                                    const std::function<void(const QString& step)>& checking = {});

}  // namespace velto::reports::netposition
