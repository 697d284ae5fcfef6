#pragma once

#include "common/Session.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QStringList>
#include <functional>
#include <optional>

namespace velto::billing {

// One TAXMASTER row in force on the day.
struct RateRow {
    QString code;  // CLIENTCD: a client, state or branch code, or "ZZZZZZ"
    QString exchange;
    QString taxType;   // "TRXNTAX", "STAMP", "TAX1" .. "TAX4", "TOTMINBROK"
    QString codeType;  // CODETYPE: "CLIENT" (or empty), "STATE", "BRANCH"
    std::optional<double> taxPer, futPer, optPer, futInt, passiveTax, optPassiveTax, maxTax;
    QString spFlag;   // option basis: "P" premium, "S" strike, "SP" both
    QString fixAmt;   // "Y": the rate column is an amount per trade
    QString sepTax4;  // three "0"/"1": stamp, turnover tax, TAX1 moved into TAX4

    bool percentRow() const { return fixAmt.isEmpty() || fixAmt == QLatin1String("N"); }
    std::optional<double> futuresRate() const { return futPer ? futPer : taxPer; }
    std::optional<double> optionRate() const { return optPer ? optPer : taxPer; }
};

// Where a client's rate is looked for, nearest first; each level says
// which CODETYPE it accepts. A row marked "STATE" or "BRANCH" is that
// state's or branch's rate whatever code it carries: a client's own row is
// marked "CLIENT" or not at all, on every path of the bills.
enum class CodeTypes { Any, ClientOrEmpty, State, Branch };
struct RateLevel {
    enum class Of { Client, State, Branch, Default } of;
    CodeTypes codeTypes;
};
using RateLevels = QList<RateLevel>;

// The charges without state and branch rows: a client row must be marked
// "CLIENT" or unmarked.
inline const RateLevels kClientThenDefault = {{RateLevel::Of::Client, CodeTypes::ClientOrEmpty},
                                              {RateLevel::Of::Default, CodeTypes::Any}};
// Stamp duty and TAX3 set-based: client, the client's state, his branch, default.
inline const RateLevels kAllLevels = {{RateLevel::Of::Client, CodeTypes::ClientOrEmpty},
                                      {RateLevel::Of::State, CodeTypes::State},
                                      {RateLevel::Of::Branch, CodeTypes::Branch},
                                      {RateLevel::Of::Default, CodeTypes::Any}};
// The per-client stamp duty, whose default row must be a client row too.
inline const RateLevels kStampLevels = {{RateLevel::Of::Client, CodeTypes::ClientOrEmpty},
                                        {RateLevel::Of::State, CodeTypes::State},
                                        {RateLevel::Of::Branch, CodeTypes::Branch},
                                        {RateLevel::Of::Default, CodeTypes::ClientOrEmpty}};

// Who a rate is looked up for: the client, his state (CUPARTYMST.STATECODE,
// not his GST state) and his branch ("HO" when he has none).
struct ClientPlace {
    QString client;
    QString state;
    QString branch;
};

// The clients' places, from the client master in one query.
QHash<QString, ClientPlace> clientPlaces(const Session& s, const QString& client = {});

// The TAXMASTER rows in force on one day (DATEFROM <= day <= DATETO), read
// once and resolved in memory for every client.
class RateBook {
public:
    // The rows of `exchange`, or of every exchange when it is empty (the
    // set-based turnover tax prices each trade at its executing exchange).
    static RateBook load(const Session& s, const QDate& day, const QString& exchange = {});

    // The whole row of the nearest level that has one; nullptr when none.
    // `percentOnly`: fixed-amount rows count as no row (TAX4).
    const RateRow* firstRow(const QString& exchange, const QString& taxType, const ClientPlace& place,
                            const RateLevels& levels, bool percentOnly = false) const;

    // A value taken from the nearest level where it is set, each value on
    // its own.
    std::optional<double> nearest(const QString& exchange, const QString& taxType, const ClientPlace& place,
                                  const RateLevels& levels,
                                  const std::function<std::optional<double>(const RateRow&)>& value,
                                  bool percentOnly = false) const;
    QString nearestText(const QString& exchange, const QString& taxType, const ClientPlace& place,
                        const RateLevels& levels, const std::function<QString(const RateRow&)>& value,
                        bool percentOnly = false) const;

    // Whether a row of `exchange` and one of the tax types is an amount a
    // trade (FIXAMT "Y") at any level: only then need a step count trades.
    bool anyAmountPerTrade(const QString& exchange, const QStringList& taxTypes) const;
    // The codes with more than one row of one exchange, tax type and code
    // type in force on the day, named: the master closes a range when the
    // next begins, so every one is a fault of its data that would charge
    // the client twice.
    QStringList duplicates() const;

private:
    // The rows a level offers: those of its code that its CODETYPE rule takes.
    QList<const RateRow*> rowsAt(const QString& exchange, const QString& taxType, const ClientPlace& place,
                                 const RateLevel& level, bool percentOnly) const;

    QHash<QString, QList<RateRow>> rows_;  // exchange, tax type and code -> rows
};

inline constexpr const char* kDefaultRateCode = "ZZZZZZ";

}  // namespace velto::billing
