#pragma once

#include "common/Session.h"

#include <QDate>
#include <QString>

namespace velto::billing {

// The day's brokerage of clients who paid it in advance (ADV_BROK_MST),
// taken from their advance account ("X" followed by the client code): the
// advance account debited and the client credited, capped at what is left
// of the advance of the scheme covering the day. Entries are found by their
// bill number "ADV-<exchange>-<client>", which carries no date.
class AdvanceBrokerage {
public:
    // Works inside the caller's open transaction (std::logic_error outside one).
    AdvanceBrokerage(const Session& s, db::Transaction& transaction);

    // Posts the charges of `tradeDate`, booked on `entryDate` (the bill's
    // settlement date), for `client` or, when empty, every client of a
    // scheme covering the day (for NSE, MCX and USE one whose column of the
    // exchange is "Y"). Of two schemes covering the day the one starting
    // first counts. Each charge is one entry under one control number drawn
    // by the posting door. False when an error stopped it: lastError() has
    // its text, and what the error spoilt is the caller's to roll back.
    bool PostAdvBrokCharge(const QString& exchange, const QDate& tradeDate, const QDate& entryDate,
                           const QString& client = {});

    // Removes the charges of `tradeDate` (of `client` only when given);
    // those of other days stay, since they make up the balance later days
    // are capped by. An empty exchange removes nothing. False on an error,
    // as above; `entryDate` takes no part.
    bool DeleteAdvBrokCharge(const QString& exchange, const QDate& tradeDate, const QDate& entryDate,
                             const QString& client = {});

    // The text of the error that made the last call answer false.
    const QString& lastError() const { return lastError_; }

private:
    void post(const QString& exchange, const QDate& tradeDate, const QDate& entryDate, const QString& client);

    const Session& s_;
    db::Transaction& transaction_;
    QString lastError_;
};

}  // namespace velto::billing
