#pragma once

#include "common/RunResult.h"
#include "common/Session.h"
#include "schema/Step.h"

#include <QDate>
#include <optional>

namespace velto::masters {

// Closing prices typed or corrected by hand: the official ones
// (CUDAILYPRICE) or one of the two sets of fair prices kept beside them.
enum class PriceTable { Closing, Fair, Fair2 };

// "Fair Price" wins over "Fair Price 2".
PriceTable priceTableFor(bool fair, bool fair2);

// The prices one grid shows and saves: a table, a day, an exchange, and
// one symbol or all.
struct PriceScope {
    PriceTable table = PriceTable::Closing;
    QDate day;
    QString exchange;
    QString symbol;  // empty: every symbol
    bool operator==(const PriceScope&) const = default;
};

struct EntryRow {
    QString symbol;
    QDate expiry;
    // None: no price typed. A contract listed from the trade book starts
    // without one, so that a price left untyped never reaches the day as 0.
    std::optional<double> price;
    double strike = 0;
    QString optionType;
    QString instrumentType;
};

struct EntryList {
    bool stored = false;  // the scope's prices; else the trade book's contracts to price, at 0
    QList<EntryRow> rows;
};

// The tables this screen needs, made where an older company lacks them.
QList<schema::Step> closingRateEntrySteps();

class ClosingRateEntry {
public:
    explicit ClosingRateEntry(const Session& s) : s_(s) {}

    // The scope's prices (a missing option type as "FF", a missing strike as
    // 0); without any, the trade book's contracts of the exchange (and
    // symbol) that expire on the day or later, without a price.
    EntryList load(const PriceScope& scope) const;
    // Deletes the scope's prices, unless the day is locked for the user.
    RunResult remove(const PriceScope& scope, const QString& userId) const;
    // Replaces the scope's prices by the priced `rows` (those with a symbol
    // and a price, 0 included), in one transaction, unless the day is locked
    // for the user. The message says how many listed contracts were left
    // without a price and not saved.
    RunResult save(const PriceScope& scope, const QString& userId, const QList<EntryRow>& rows) const;

private:
    const Session& s_;
};

}  // namespace velto::masters
