#pragma once

#include "CustodianDay.h"
#include "common/RunResult.h"
#include "common/Session.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace velto::contracts::custodian {

struct LeftOutClient {
    QString client;
    QString reason;
};

struct CustodianNumberingResult : RunResult {  // rows: the lines numbered
    qint64 firstSerial = 0, lastSerial = 0;    // 0 when no line was numbered
    qint64 bills = 0;                          // client-days given a new GST bill
    QList<LeftOutClient> leftOut;              // clients with trades to number who could not be
};

// Gives each contract line of a custodial client's day its own number in the
// custodian register (CUCPARTYCONT), and each client-day one GST bill counted
// per dealing state and month. A run is one transaction behind the register's
// lock, which the custodial charges posting takes too: two workstations
// numbering at once neither repeat nor skip a serial, and a failed run leaves
// nothing. A day numbered before keeps its numbers; lines added to it since get
// the next serials under the bill it already holds.
class CustodianNumbering {
public:
    explicit CustodianNumbering(Session& s) : s_(s) {}
    // Numbers every contract line (contract, strike, option type and side of
    // a client) of the day that has no number yet.
    CustodianNumberingResult run(const CustodianDay& request);

    // The serial the next numbering of the exchange's day starts from: its
    // series is the one of the parameters' contract start date (older days go
    // on with the series before it). Null when the exchange has no parameters.
    std::optional<qint64> nextSerial(const QString& exchange, const QDate& day);

private:
    // The day's unnumbered lines, each with its client's master row and
    // office, into the session's work table the run reads from then on.
    void readDayTrades(const CustodianDay& request);
    // The eligible lines of the work table and the GST bills they take, as
    // "WITH" clauses named lines, held and fresh; its values go into `params`.
    QString dayLines(const CustodianDay& request, db::Params& params) const;
    // The trades of the day to number, by alias t; ", ?" marks in `params`.
    QString unnumberedTrades(const CustodianDay& request, db::Params& params) const;
    // The clients of the work table's lines without a master row or office.
    QList<LeftOutClient> leftOutClients();

    Session& s_;
};

// "The parameters of NSE are missing.": numbering needs the exchange's
// default state and contract start date.
ui::Message missingParameters(const QString& exchange);

}  // namespace velto::contracts::custodian
