#pragma once

#include "common/RunResult.h"
#include "common/Session.h"

#include <QDate>
#include <QString>

namespace velto::contracts {

// The selection of the contract-note report screen that its pre-printed
// export numbers first.
struct PrePrintedRequest {
    QDate tradeDate;
    bool dateRange = false;  // "Date Range": every later trade date too
    QString branch;          // empty: every branch
    QString group;           // empty: every client group
    QString client;          // empty: every client
};

// Numbers the pre-printed notes ("NSE/CDS1", "NSE/CDS2", ...) of clients
// marked for them, one note per client and trade date over every exchange.
// Their register rows carry no exchange, so they count in no exchange's run
// of the ordinary numbering, whose lock and transaction they share.
class PrePrintedNumbering {
public:
    explicit PrePrintedNumbering(Session& s) : s_(s) {}
    // Rows written; the screen checks the trade date first. Throws
    // db::DbError and writes nothing on an error.
    qint64 run(const PrePrintedRequest& request);

private:
    qint64 lastSerial(const QDate& tradeDate);
    Session& s_;
};

}  // namespace velto::contracts
