#pragma once

#include "platform/db/Values.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace velto::brokerage {

// The trades a recalculation may touch: the exchange's trades of the date
// range whose bill is not posted, of the client and symbol when named, leaving
// out the position and expiry trades the bill postings generate (brought and
// carried forward, close-out, exercise, assignment). Every recalculation
// statement selects through it, so a posted trade is never repriced or split.
struct TradeScope {
    QString exchange;
    QDate from, to;
    QString client;  // empty: every client
    QString symbol;  // empty: every symbol
    QStringList excludedStatuses = recalculationStatuses();

    static QStringList recalculationStatuses() { return {"BF", "CF", "CL", "EX", "AS"}; }
    // The scheme brokerage leaves only the position trades out.
    static QStringList positionStatuses() { return {"BF", "CF"}; }

    // The condition on the trade book's columns under alias `a` ("" for
    // none), and its values in the order of its marks.
    QString where(const QString& a = {}) const;
    db::Params params() const;

    TradeScope withoutSymbol() const;
    TradeScope onDay(const QDate& day) const;
};

}  // namespace velto::brokerage
