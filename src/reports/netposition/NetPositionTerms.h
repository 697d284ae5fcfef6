#pragma once

#include "NetPositionQuery.h"
#include "common/Session.h"
#include "platform/db/Dialect.h"
#include "reports/positions/SqlText.h"
#include "schema/Tables.h"

#include <optional>

namespace velto::reports::netposition::query {

using Sql = positions::SqlText;
using positions::dateValue;

inline const QString kAll = QStringLiteral("All");

// The parts of a net position statement: the trades of the period, the
// first day's brought-forward trades, the options carried into the range
// and the last day's carried-forward trades.
enum class Branch { Period, FirstDayBf, OptionBf, LastDayCf };

// What every part of the statement reads: the selection, and what is read
// of the company once before the statement is built and bound into it.
struct QueryFacts {
    const Session& s;
    const NetPositionSelection& sel;
    const std::optional<CodeList>& codes;
    const db::Dialect& d;
    // The clients' one settings row of each exchange: the table itself once its key holds.
    QString settings;
    bool userIdWise = false;
    // Whether the closing day has reference rates at all.
    bool rates = false;
    // Whether a layer of bills, margins or balances joins the positions.
    bool layers = false;
    QString ownCmId{};
    QDate previousClose{};
    QString footer{};
    Sql olderRate{};
    Sql taxRate{};
};

QString flag(bool on);

// A price at the day's reference rate of its symbol (`rate`: the joined
// row's column, or the column a trade group carries it in).
QString price(const QueryFacts& f, const QString& column, const QString& rate);

// A trade's price at the day's reference rate, where the day has any.
QString tradePrice(const QueryFacts& f, const QString& column);

QString closeRate(const QueryFacts& f);

// A contract stored without a market lot reads as the import reads it.
QString lot();

// What a line of G sold, in units: whole quantities are exact as doubles.
QString soldQty();

// A line's quantity (a double, see tradeSums) in lots, a double too:
// times 1.0, which the embedded engine needs not to divide whole numbers
// as whole numbers, where a server's decimal quotient of twenty digits
// cost a conversion and a division a line and a longer figure to read.
QString lots(const QString& quantity);

QString value(const QueryFacts& f, const QString& priceColumn);

// A trade's multiplier: a contract without one reads as 1.
QString multiplier();

QString absoluteValue(const QueryFacts& f, const QString& priceColumn);

// The bound cases `when`, or `otherwise` where there are none.
Sql cases(const Sql& when, const QString& otherwise);

// The clients whose trades count by their code: the own account and
// the client range.
Sql codeFilters(const QueryFacts& f, const QString& code);

// ... and by their master row P: the branch and the group.
Sql masterFilters(const QueryFacts& f);

bool byMaster(const QueryFacts& f);

QString codeJoin(const QueryFacts& f);

QString orgCode(const QueryFacts& f);

Sql priceJoin(const QueryFacts& f, const QString& alias, const QDate& day);

}  // namespace velto::reports::netposition::query
