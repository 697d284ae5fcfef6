/*
 * Collects the WHERE conditions of a position report piece by piece, each method appending text
 * that begins with AND and returning the object so that calls can be chained. Text and values
 * gather in one SqlText, so the conditions may be added in any order and the marks still meet
 * their values. The session is held by reference and must outlive the selection.
 */
#include "TradeSelection.h"

#include "common/LikePattern.h"
#include "common/Session.h"
#include "platform/db/Dialect.h"
#include "schema/Tables.h"

namespace velto::reports::positions {

TradeSelection::TradeSelection(const Session& session, QString trade) : session_(session), trade_(std::move(trade)) {}

// Qualifies a column of the trade table itself. The methods that take a column name use it as
// given, so they can also reach a joined table such as the client master.
QString TradeSelection::column(const char* name) const { return trade_ + QLatin1Char('.') + QLatin1String(name); }

TradeSelection& TradeSelection::exchange(const QString& code) {
    if (!code.isEmpty() && code.compare(QStringLiteral("All"), Qt::CaseInsensitive) != 0)
        sql_.bind(QStringLiteral(" AND %1 = ?").arg(column("EXCHANGE")), code);
    return *this;
}

// Both days are bound even when invalid; the NULL then matches nothing, so a missing day gives an
// empty report and not an unlimited one.
TradeSelection& TradeSelection::asOn(const QDate& day, bool expiringToo) {
    sql_.bind(QStringLiteral(" AND %1 %2 ?")
                  .arg(column("EXPIRYDATE"), expiringToo ? QStringLiteral(">=") : QStringLiteral(">")),
              dateValue(day));
    sql_.bind(QStringLiteral(" AND %1 <= ?").arg(column("TRADE_DATE")), dateValue(day));
    return *this;
}

TradeSelection& TradeSelection::range(const QDate& from, const QDate& to) {
    sql_.bind(QStringLiteral(" AND %1 BETWEEN ?").arg(column("TRADE_DATE")), dateValue(from));
    sql_.bind(QStringLiteral(" AND ?"), dateValue(to));
    return *this;
}

TradeSelection& TradeSelection::statuses(Statuses which) {
    // The NULL test is needed because NULL NOT IN (...) yields NULL, which a WHERE rejects; trades
    // without a status would vanish. The IN list of Booked drops them by that same rule.
    const QString status = column("TRADESTATUS");
    // A trade without a status is an ordinary trade wherever statuses are
    // left out, and no booked trade where they are listed.
    switch (which) {
    case Statuses::Booked:
        sql_ << QStringLiteral(" AND %1 IN ('11', '12', 'CL')").arg(status);
        break;
    case Statuses::NotCarried:
        sql_ << QStringLiteral(" AND (%1 IS NULL OR %1 NOT IN ('BF', 'CF'))").arg(status);
        break;
    case Statuses::NotCarriedOrClosed:
        sql_ << QStringLiteral(" AND (%1 IS NULL OR %1 NOT IN ('BF', 'CF', 'CL'))").arg(status);
        break;
    case Statuses::NotClosed:
        sql_ << QStringLiteral(" AND (%1 IS NULL OR %1 <> 'CL')").arg(status);
        break;
    case Statuses::Any:
        break;
    }
    return *this;
}

TradeSelection& TradeSelection::instrument(InstrumentKind kind) {
    if (kind != InstrumentKind::Both)
        sql_.bind(QStringLiteral(" AND SUBSTR(%1, 1, 3) = ?").arg(column("INSTRUMENT_TYPE")),
                  kind == InstrumentKind::Future ? QStringLiteral("FUT") : QStringLiteral("OPT"));
    return *this;
}

TradeSelection& TradeSelection::clients(const QString& from, const QString& to) {
    // An upper end given without a lower one is ignored as well.
    if (from.isEmpty())
        return *this;
    const auto& d = session_.db().dialect();
    sql_.bind(QStringLiteral(" AND %1 BETWEEN ?").arg(d.binaryText(column("CLIENTCODE"))), from);
    sql_.bind(QStringLiteral(" AND ?"), to);
    return *this;
}

TradeSelection& TradeSelection::equals(const QString& name, const QString& value) {
    if (!value.isEmpty())
        sql_.bind(QStringLiteral(" AND %1 = ?").arg(name), value);
    return *this;
}

// Unlike range and asOn, an invalid day adds no condition here.
TradeSelection& TradeSelection::equals(const QString& name, const QDate& day) {
    if (day.isValid())
        sql_.bind(QStringLiteral(" AND %1 = ?").arg(name), day);
    return *this;
}

// The SQL receives a single backslash as its escape character, which the pattern's own escaping
// has to match. The velto:: prefix is needed, since the plain name would find this method.
TradeSelection& TradeSelection::beginsWith(const QString& name, const QString& prefix) {
    if (!prefix.isEmpty())
        sql_.bind(QStringLiteral(" AND %1 LIKE ? ESCAPE '\\'").arg(name), velto::beginsWith(prefix));
    return *this;
}

// With emptyIsHo, P.BRANCHIND becomes COALESCE(P.BRANCHIND, 'HO'), so asking for "HO" also brings
// the clients whose branch is NULL, and asking for another branch does not.
TradeSelection& TradeSelection::branch(const QString& name, const QString& code, bool emptyIsHo) {
    if (!code.isEmpty())
        sql_.bind(QStringLiteral(" AND %1 = ?").arg(emptyIsHo ? QStringLiteral("COALESCE(%1, 'HO')").arg(name) : name),
                  code);
    return *this;
}

// The test runs per trade against its own exchange's row, so a code that is the member's own on
// one exchange still counts as a client on another. NOT EXISTS also keeps the trades where COMCMID
// is NULL, which NOT IN would drop.
TradeSelection& TradeSelection::withoutOwnCode() {
    sql_ << QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM %1 OWN WHERE OWN.EXCHANGE = %2 AND OWN.COMCMID = %3)")
                .arg(session_.table(tables::CUPARA), column("EXCHANGE"), column("CLIENTCODE"));
    return *this;
}

}  // namespace velto::reports::positions
