/*
 * Decides which trades and bills belong to a bill type and returns the answer as SQL pieces for
 * callers to splice into their own queries. Each piece carries its values in the order of its
 * marks, so text and value are added side by side and must be bound in that order. tradeSet
 * narrows by day, exchange and client and leaves the type to billTypeCondition, while postedByRun
 * and billRows build their own conditions.
 */
#include "BillType.h"

#include "brokerage/NetPrice.h"
#include "common/LikePattern.h"
#include "common/Rounding.h"
#include "platform/db/Dialect.h"

namespace velto::billing {

namespace {

const QString kFutures = QStringLiteral("FUT%");
const QString kOptions = QStringLiteral("OPT%");
const QString kOptCur = QStringLiteral("OPTCUR");
const QString kExercise = QStringLiteral("EX");
const QString kAssignment = QStringLiteral("AS");

}  // namespace

QString billTypeCode(BillType type) {
    switch (type) {
    case BillType::DlyMtm:
        return QStringLiteral("DLYMTM");
    case BillType::DlyExp:
        return QStringLiteral("DLYEXP");
    case BillType::OptDly:
        return QStringLiteral("OPTDLY");
    case BillType::OptExp:
        return QStringLiteral("OPTEXP");
    }
    return {};
}

// The match is exact, so a whole bill number such as OPTEXP/C001-3112 gives none.
std::optional<BillType> billTypeOf(const QString& code) {
    for (BillType type : kBillTypes)
        if (billTypeCode(type) == code)
            return type;
    return std::nullopt;
}

bool isOptionBill(BillType type) { return type == BillType::OptDly || type == BillType::OptExp; }
bool isExpiryBill(BillType type) { return type == BillType::DlyExp || type == BillType::OptExp; }

QString billNumber(BillType type, const QString& client, const QDate& tradeDate) {
    return billTypeCode(type) + u'/' + client + u'-' + tradeDate.toString(QStringLiteral("ddMM"));
}

// Futures bills ignore `options`. OptExp with OptCurOnly and alias t gives t.INSTRUMENT_TYPE = ?
// AND t.TRADESTATUS IN (?, ?) with the values OPTCUR, EX, AS: the instrument comes first because
// its mark does.
SqlCondition billTypeCondition(BillType type, OptionMatch options, const QString& t) {
    const bool anyOption = options == OptionMatch::AnyOption;
    const QString optionSql = anyOption ? QStringLiteral("%1.INSTRUMENT_TYPE LIKE ?").arg(t)
                                        : QStringLiteral("%1.INSTRUMENT_TYPE = ?").arg(t);
    const QString& optionValue = anyOption ? kOptions : kOptCur;
    switch (type) {
    case BillType::DlyMtm:
        return {QStringLiteral("%1.INSTRUMENT_TYPE LIKE ? AND %1.EXPIRYDATE <> %1.TRADE_DATE").arg(t), {kFutures}};
    case BillType::DlyExp:
        return {QStringLiteral("%1.INSTRUMENT_TYPE LIKE ? AND %1.EXPIRYDATE = %1.TRADE_DATE").arg(t), {kFutures}};
    case BillType::OptDly:
        return {optionSql + QStringLiteral(" AND %1.TRADESTATUS NOT IN (?, ?)").arg(t),
                {optionValue, kExercise, kAssignment}};
    case BillType::OptExp:
        return {optionSql + QStringLiteral(" AND %1.TRADESTATUS IN (?, ?)").arg(t),
                {optionValue, kExercise, kAssignment}};
    }
    return {};
}

SqlCondition tradeSet(BillType type, OptionMatch options, const QString& t, const QDate& tradeDate,
                      const QString& exchange, const QString& client) {
    SqlCondition c{QStringLiteral("%1.TRADE_DATE = ? AND %1.EXCHANGE = ?").arg(t), {tradeDate, exchange}};
    if (!client.isEmpty()) {
        c.sql += QStringLiteral(" AND %1.CLIENTCODE = ?").arg(t);
        c.params.add(client);
    }
    // The type's marks come last: a futures bill of one client binds day, exchange, client, FUT%.
    const SqlCondition byType = billTypeCondition(type, options, t);
    c.sql += QStringLiteral(" AND ") + byType.sql;
    c.params.append(byType.params);
    return c;
}

SqlCondition postedByRun(BillType type, const QString& t, const QDate& tradeDate, const QString& exchange,
                         const QString& client) {
    // Expiry, not status, splits the option bills here: an option bought on its expiry day,
    // neither exercised nor assigned, is in tradeSet's OptDly but in this function's OptExp. The
    // exchange is bound before the day, the reverse of tradeSet.
    SqlCondition c{QStringLiteral("%1.EXCHANGE = ? AND %1.TRADE_DATE = ? AND %1.INSTRUMENT_TYPE LIKE ? AND "
                                  "%1.EXPIRYDATE %2 %1.TRADE_DATE")
                       .arg(t, isExpiryBill(type) ? QStringLiteral("=") : QStringLiteral("<>")),
                   {exchange, tradeDate, isOptionBill(type) ? kOptions : kFutures}};
    if (!client.isEmpty()) {
        c.sql += QStringLiteral(" AND %1.CLIENTCODE = ?").arg(t);
        c.params.add(client);
    }
    return c;
}

SqlCondition chargedRows(const QString& t) {
    return {QStringLiteral("%1.TRADESTATUS NOT IN (?, ?)").arg(t), {QStringLiteral("BF"), QStringLiteral("CF")}};
}

SqlCondition billRows(BillType type, const QString& b, const QDate& tradeDate, const QString& exchange,
                      const QString& client) {
    // The doubled backslash reaches SQL as a single one, named as the pattern's escape character.
    SqlCondition c{QStringLiteral("%1.BDATE = ? AND %1.EXCHANGE = ? AND %1.BILLNO LIKE ? ESCAPE '\\'").arg(b),
                   {tradeDate, exchange, beginsWith(billTypeCode(type))}};
    if (!client.isEmpty()) {
        c.sql += QStringLiteral(" AND %1.CLIENTID = ?").arg(b);
        c.params.add(client);
    }
    return c;
}

double amountPrice(double tradePrice, const std::optional<double>& refPrice) {
    // Only a missing reference price counts as 1; a stored 0 makes the price 0.
    return roundDecimal(tradePrice * refPrice.value_or(1), 4);
}

QString amountPriceSql(const db::Dialect& dialect, const QString& t) {
    // This must round as amountPrice does, or the same trade would be priced differently in SQL
    // and in memory.
    return brokerage::rupeePriceSql(dialect, t + QStringLiteral(".TRADEPRICE"), t + QStringLiteral(".REF_PRICE"));
}

}  // namespace velto::billing
