#pragma once

#include "common/Session.h"
#include "platform/db/Values.h"

#include <QDate>
#include <optional>
#include <utility>

namespace velto::brokerage {

// A row of the ad-hoc charge master as the scheme brokerage reads it.
struct AdhocRate {
    QString client;
    QDate from, to;
    std::optional<double> amount;                    // FIXAMT
    std::optional<double> futuresRate, optionsRate;  // FIXPER, FIXPEROPT
    QString calculation;                             // CALC_TYPE; empty read as "Value"
    QString category;                                // CATG, compared exactly
    qint64 row = 0;
};

// The client code whose rows apply to every client without rows of his own.
inline const QString kEveryClient = QStringLiteral("ZZZZZZ");

// Of the rows of a type that cover a day, the one that applies to a client:
// the client's own before the rows of every client, then the latest start,
// then the one stored last.
class AdhocRates {
public:
    static AdhocRates read(const Session& s, const QString& type);
    std::optional<AdhocRate> choose(const QString& client, const QDate& day) const;

private:
    QList<AdhocRate> rates_;
};

// The same choice in SQL with its values: the FIXAMT of `type` for the
// trade T (its CLIENTCODE and TRADE_DATE), NULL when no row applies.
std::pair<QString, db::Params> adhocAmountSql(const Session& s, const QString& type);

}  // namespace velto::brokerage
