#pragma once

#include "platform/db/Values.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace velto::db {
class Dialect;
}

namespace velto::billing {

// The four bills of a client's trading day on an exchange.
enum class BillType {
    DlyMtm,  // futures mark-to-market: contracts not expiring on the day
    DlyExp,  // futures expiring on the day
    OptDly,  // option premium: every option trade but exercise and assignment
    OptExp,  // option exercise and assignment
};

// In the order a day's bills are built (the stamp and TAX3 maxima of a day
// count the bills built before).
inline const QList<BillType> kBillTypes = {BillType::DlyMtm, BillType::DlyExp, BillType::OptDly, BillType::OptExp};

// "DLYMTM", "DLYEXP", "OPTDLY", "OPTEXP": CUBILL.BILLTYPE and the start of BILLNO.
QString billTypeCode(BillType type);
std::optional<BillType> billTypeOf(const QString& code);
bool isOptionBill(BillType type);
bool isExpiryBill(BillType type);  // DLYEXP, OPTEXP

// The bill number: type, "/", client, "-", day and month of the trade date
// (OPTEXP/C001-3112). The year is not in it: a bill's rows are found by
// BDATE, EXCHANGE, CLIENTID and BILLNO beginning with the type.
QString billNumber(BillType type, const QString& client, const QDate& tradeDate);

// A piece of a WHERE clause with its values, in the order of its marks.
struct SqlCondition {
    QString sql;
    db::Params params;
};

// How a bill's options are told: the gross amount and brokerage of the
// per-client bill and its service tax on brokerage take INSTRUMENT_TYPE
// 'OPTCUR' alone; every charge and the set-based steps take 'OPT%'.
enum class OptionMatch { OptCurOnly, AnyOption };

// The trades of a bill of the trade book aliased `t`: the day, the
// exchange, the client (every client when empty) and the bill type's
// condition. Brought- and carried-forward rows are in the set. The
// database's null rules hold: a NULL TRADESTATUS fails every NOT IN, a
// NULL EXPIRYDATE is in neither futures bill.
SqlCondition tradeSet(BillType type, OptionMatch options, const QString& t, const QDate& tradeDate,
                      const QString& exchange, const QString& client = {});
// The trades of the trade book aliased `t` that a run of the bill type
// marks posted: its instrument, expiring on the day for the expiry bills
// and not for the daily ones, whatever their status; of the client when
// one is given.
SqlCondition postedByRun(BillType type, const QString& t, const QDate& tradeDate, const QString& exchange,
                         const QString& client = {});
// The bill type's instrument and expiry or status condition alone.
SqlCondition billTypeCondition(BillType type, OptionMatch options, const QString& t);
// The rows every charge counts: neither brought nor carried forward.
SqlCondition chargedRows(const QString& t);

// The bills of a step in CUBILL aliased `b`: the day, the exchange, BILLNO
// beginning with the type, the client when one is given.
SqlCondition billRows(BillType type, const QString& b, const QDate& tradeDate, const QString& exchange,
                      const QString& client = {});

// The amount price of a trade: TRADEPRICE x NVL(REF_PRICE, 1) rounded to 4
// decimals half away from zero, before quantity and multiplier
// (82.12345 -> 82.1235; 1.0850 at 83.12345 -> 90.1889).
double amountPrice(double tradePrice, const std::optional<double>& refPrice);
QString amountPriceSql(const db::Dialect& dialect, const QString& t);

}  // namespace velto::billing
