#include "DealUpdate.h"

#include "common/ColumnLimits.h"
#include "common/DateText.h"
#include "platform/files/Files.h"
#include "trades/TradingExchange.h"

namespace velto::trades {

namespace {

ui::Message plain(const QString& text) { return {ui::applicationTitle(), text, ui::Icon::None, ui::Buttons::Ok}; }

// The deals are the trading exchange's, whoever clears them.
const QString kTradingExchange = tradingExchangeSql() + QStringLiteral(" = ?");

}  // namespace

RunResult DealUpdate::run(const DealUpdateRequest& request) {
    RunResult result;
    const auto refuse = [&](const QString& text) {
        result.outcome = Outcome::Refused;
        result.message = plain(text);
        return result;
    };
    if (request.date.trimmed().isEmpty())
        return refuse(QStringLiteral("Please Enter Trade Date"));
    if (request.dealNo.isEmpty())
        return refuse(QStringLiteral("Please Enter Deal No."));
    if (request.symbol.isEmpty())
        return refuse(QStringLiteral("Please Select Symbol"));
    if (request.code.isEmpty())
        return refuse(QStringLiteral("Please Select Valid Clientcode"));
    // What the server refuses is refused here alike, before anything changes.
    const ColumnLimits limits(s_, tables::CUTRNMAST);
    if (const QString misfit = limits.misfit(QStringLiteral("REMARK"), request.dealNo); !misfit.isEmpty())
        return refuse(misfit);
    const QDate date = readDateText(request.date);
    const QDate expiry = readDateText(request.expiry);
    if (!date.isValid() || (!request.expiry.trimmed().isEmpty() && !expiry.isValid()))
        return refuse(QStringLiteral("Invalid Date"));

    QString sql = QStringLiteral(
                      "UPDATE %1 SET REMARK = ? WHERE %2 AND TRADE_DATE = ? AND CLIENTCODE = ? "
                      "AND SYMBOL = ?")
                      .arg(s_.table(tables::CUTRNMAST), kTradingExchange);
    // Older versions tagged the client's trades of that day on every exchange.
    db::Params params{request.dealNo, request.exchange, date, request.code, request.symbol};
    if (expiry.isValid()) {
        sql += QStringLiteral(" AND EXPIRYDATE = ?");
        params.add(expiry);
    }
    const struct {
        const QString& text;
        const char* column;
        const char* refusal;
    } numbers[] = {{request.price, "TRADEPRICE", "Invalid Price"}, {request.quantity, "TRN_QTY", "Invalid Qty"}};
    for (const auto& [text, column, refusal] : numbers) {
        if (text.trimmed().isEmpty())
            continue;
        const files::Parsed<double> number = files::strictNumber(text);
        if (!number)
            return refuse(QLatin1String(refusal));
        sql += QStringLiteral(" AND %1 = ?").arg(QLatin1String(column));
        params.add(*number);
    }
    if (!request.replaceAll)
        sql += QStringLiteral(" AND REMARK IS NULL");
    result.rows = s_.db().execute(sql, params);
    result.outcome = Outcome::Done;
    result.message = plain(QStringLiteral(" Deal Updated     \n\n%1 trade(s) updated.").arg(result.rows));
    return result;
}

db::Query DealUpdate::distinct(const char* column, const QString& exchange, const QDate& date, const QString& symbol,
                               const QDate& expiry) const {
    QString sql = QStringLiteral("SELECT DISTINCT %1 FROM %2 WHERE %3 AND TRADE_DATE = ? AND %1 IS NOT NULL")
                      .arg(QLatin1String(column), s_.table(tables::CUTRNMAST), kTradingExchange);
    db::Params params{exchange, date};
    if (!symbol.isEmpty()) {
        sql += QStringLiteral(" AND SYMBOL = ?");
        params.add(symbol);
    }
    if (expiry.isValid()) {
        sql += QStringLiteral(" AND EXPIRYDATE = ?");
        params.add(expiry);
    }
    return s_.db().query(sql + QStringLiteral(" ORDER BY 1"), params);
}

QStringList DealUpdate::symbols(const QString& exchange, const QDate& date) const {
    QStringList list;
    for (db::Query q = distinct("SYMBOL", exchange, date, {}, {}); q.next();)
        list << q.text(0);
    return list;
}

QStringList DealUpdate::clientCodes(const QString& exchange, const QDate& date) const {
    QStringList list;
    for (db::Query q = distinct("CLIENTCODE", exchange, date, {}, {}); q.next();)
        list << q.text(0);
    return list;
}

QList<QDate> DealUpdate::expiries(const QString& exchange, const QDate& date, const QString& symbol) const {
    QList<QDate> list;
    for (db::Query q = distinct("EXPIRYDATE", exchange, date, symbol, {}); q.next();)
        list << q.date(0);
    return list;
}

QList<double> DealUpdate::prices(const QString& exchange, const QDate& date, const QString& symbol,
                                 const QDate& expiry) const {
    QList<double> list;
    for (db::Query q = distinct("TRADEPRICE", exchange, date, symbol, expiry); q.next();)
        list << q.number(0);
    return list;
}

}  // namespace velto::trades
