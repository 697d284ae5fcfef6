#include "TradeSummary.h"

#include "platform/db/Dialect.h"

#include <QStringList>

namespace velto::trades {

namespace {

// The stored part of the key; the side (the sign of TRN_QTY) and EXCH_NEW
// after its default complete it. A day has one reference rate per pair, so
// REF_PRICE splits no group and gives the confirmation its cross rates.
const QString kKey = QStringLiteral(
    "TRADE_DATE, EXCHANGE, CLIENTCODE, TRADESTATUS, INSTRUMENT_TYPE, SYMBOL, EXPIRYDATE, STRIKEPRICE, "
    "OPTIONTYPE, SECURITYNAME, USERID, ORGCLIENTID, BOOKTYPE, BOOKTYPENAME, MULTIPLIER, CTCLID, REMARK, REF_PRICE");

struct Condition {
    QString sql;
    db::Params params;
};

Condition where(const TradeSummaryScope& scope) {
    QStringList parts;
    db::Params params;
    if (!scope.exchange.isEmpty()) {
        parts << QStringLiteral("EXCHANGE = ?");
        params.add(scope.exchange);
    }
    if (!scope.days.isEmpty()) {
        QStringList marks;
        for (const QDate& day : scope.days) {
            marks << QStringLiteral("?");
            params.add(day);
        }
        parts << QStringLiteral("TRADE_DATE IN (%1)").arg(marks.join(QStringLiteral(", ")));
    }
    if (!scope.instrumentPrefix.isEmpty()) {
        parts << QStringLiteral("INSTRUMENT_TYPE LIKE ?");
        params.add(scope.instrumentPrefix + QLatin1Char('%'));
    }
    if (!scope.client.isEmpty()) {
        parts << QStringLiteral("CLIENTCODE = ?");
        params.add(scope.client);
    }
    if (parts.isEmpty())
        return {};
    return {QStringLiteral(" WHERE ") + parts.join(QStringLiteral(" AND ")), params};
}

}  // namespace

void TradeSummary::remove(const TradeSummaryScope& scope) const {
    const Condition rows = where(scope);
    s_.db().execute(QStringLiteral("DELETE FROM %1%2").arg(s_.table(tables::CUTRNMAST_SUMM), rows.sql), rows.params);
}

void TradeSummary::insert(const TradeSummaryScope& scope) const {
    const db::Dialect& d = s_.db().dialect();
    // Whole numbers, summed as such (a server's decimal running sums of
    // some 100,000 groups cost more).
    const QString quantity = QStringLiteral("SUM(CAST(TRN_QTY AS BIGINT))");
    // A side whose quantities add up to 0 (trades of quantity 0, a side of
    // their own) has no weighted price: the plain average of its prices
    // stands rather than a division by zero.
    const auto average = [&](const QString& price) {
        return QStringLiteral("CASE WHEN %3 = 0 THEN AVG(%1) ELSE %2 END")
            .arg(
                price,
                d.roundSql(
                    d.decimalSql(QStringLiteral("SUM(%1 * TRN_QTY)").arg(price)) + QStringLiteral(" / ") + quantity, 9),
                quantity);
    };
    const Condition rows = where(scope);
    s_.db().execute(
        QStringLiteral("INSERT INTO %1 (%2, EXCH_NEW, UNIT, TRN_QTY, TRADEPRICE, NETPRICE, TRN_BROK) "
                       "SELECT %2, COALESCE(EXCH_NEW, 'NSE'), SUM(CAST(UNIT AS BIGINT)), %7, %3, %4, SUM(TRN_BROK) "
                       "FROM %5%6 "
                       "GROUP BY %2, COALESCE(EXCH_NEW, 'NSE'), CASE WHEN TRN_QTY < 0 THEN -1 ELSE 1 END")
            .arg(s_.table(tables::CUTRNMAST_SUMM), kKey, average(QStringLiteral("TRADEPRICE")),
                 average(QStringLiteral("NETPRICE")), s_.table(tables::CUTRNMAST), rows.sql, quantity),
        rows.params);
}

void TradeSummary::regenerate() const {
    // Emptied and refilled in one transaction: readers elsewhere keep the
    // earlier summary until the commit, and a failed insert loses nothing.
    db::Transaction work(s_.db());
    remove({});
    insert({});
    work.commit();
}

QList<QStringList> TradeSummary::missingKeys() const {
    static const QString kChecked =
        QStringLiteral("TRADE_DATE, CLIENTCODE, TRADESTATUS, SYMBOL, EXPIRYDATE, STRIKEPRICE, OPTIONTYPE, EXCHANGE");
    auto q = s_.db().query(QStringLiteral("SELECT %1 FROM %2 EXCEPT SELECT %1 FROM %3")
                               .arg(kChecked, s_.table(tables::CUTRNMAST), s_.table(tables::CUTRNMAST_SUMM)));
    const QString dateForm = QStringLiteral("dd-MM-yyyy");
    QList<QStringList> keys;
    while (q.next())
        keys << QStringList{q.date(0).toString(dateForm), q.text(1), q.text(2), q.text(3),
                            q.date(4).toString(dateForm), q.text(5), q.text(6), q.text(7)};
    return keys;
}

}  // namespace velto::trades
