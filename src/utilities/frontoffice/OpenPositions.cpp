#include "OpenPositions.h"

#include "common/ContractMultiplier.h"
#include "common/SettingsRows.h"
#include "platform/db/Connection.h"
#include "platform/db/SortWorkers.h"
#include "platform/files/Files.h"
#include "platform/format/Format.h"

#include <optional>

namespace velto::utilities::frontoffice {

namespace {

QString clientKeySql(ClientKey key) {
    switch (key) {
    case ClientKey::Code:
        return QStringLiteral("T.CLIENTCODE");
    case ClientKey::ShortOrCode:
        return QStringLiteral("COALESCE(F.SHORTCODE, T.CLIENTCODE)");
    case ClientKey::Short:
        return QStringLiteral("F.SHORTCODE");
    case ClientKey::Remarks:
        return QStringLiteral("P.REMARKS");
    }
    return {};
}

// The key's columns and the figures summed over each group, in the order
// readPositions reads them.
struct Statement {
    QString sql;
    db::Params params;
};

Statement positionsSql(const Session& s, const PositionRequest& r, const PositionGrouping& g) {
    QStringList key{clientKeySql(g.client),         QStringLiteral("T.INSTRUMENT_TYPE"),
                    QStringLiteral("T.SYMBOL"),     QStringLiteral("T.EXPIRYDATE"),
                    QStringLiteral("T.OPTIONTYPE"), QStringLiteral("T.STRIKEPRICE"),
                    QStringLiteral("T.EXCHANGE")};
    // An optional column is part of the key when the layout groups by it.
    QStringList columns = key;
    const auto optional = [&](bool grouped, const QString& expression, const QString& otherwise) {
        columns << (grouped ? expression : otherwise);
        if (grouped)
            key << expression;
    };
    optional(g.byContractName, QStringLiteral("T.SECURITYNAME"), QStringLiteral("NULL"));
    optional(g.byClosingPrice, QStringLiteral("D.CLOSPRICE"), QStringLiteral("MAX(D.CLOSPRICE)"));
    optional(g.byOrgClient, QStringLiteral("T.ORGCLIENTID"), QStringLiteral("NULL"));
    optional(g.byGroup, QStringLiteral("COALESCE(P.GROUPCD, B.BRGROUPCD, 'HO')"), QStringLiteral("NULL"));
    // The administrator's default is the layout's constant, written into the
    // statement so that the grouping names the same expression as the list.
    optional(g.byGroup,
             g.hyqAdministrator ? QStringLiteral("COALESCE(P.GROUPADMIN, B.BRGROUPADMIN, 'HYQ')")
                                : QStringLiteral("COALESCE(P.GROUPADMIN, B.BRGROUPADMIN, 'HO')"),
             QStringLiteral("NULL"));
    optional(g.byDealer, QStringLiteral("COALESCE(F.DEALER, 'TEST')"), QStringLiteral("NULL"));
    optional(g.byLot, QStringLiteral("C.MKTLOT"), QStringLiteral("MAX(C.MKTLOT)"));

    // The trades are summed per contract first, so that the masters are met
    // once per client's contract and not once per trade: a day's book holds
    // many trades for each of its positions. Every master joins on columns of
    // that key, so each group meets the very rows its trades would have met.
    QStringList tradeKey{QStringLiteral("T.CLIENTCODE"), QStringLiteral("T.INSTRUMENT_TYPE"),
                         QStringLiteral("T.SYMBOL"),     QStringLiteral("T.EXPIRYDATE"),
                         QStringLiteral("T.OPTIONTYPE"), QStringLiteral("T.STRIKEPRICE"),
                         QStringLiteral("T.EXCHANGE"),   QStringLiteral("T.SECURITYNAME")};
    if (g.byOrgClient)
        tradeKey << QStringLiteral("T.ORGCLIENTID");
    // The closing value keeps the multiplier in the key rather than summing
    // each trade's product: on a server a decimal product per trade costs more
    // than the sort. A contract's trades share their multiplier, so the groups
    // stay as many; a trade of another multiplier only splits its group, which
    // the outer grouping joins again.
    if (g.sumsClosingValue)
        tradeKey << QStringLiteral("T.MULTIPLIER");
    db::Params params;
    // Only the sums the layout's line reads: on a server each is a decimal
    // product over every trade of the book.
    QStringList tradeSums{QStringLiteral("SUM(T.TRN_QTY) AS QTY")};
    QStringList sums{QStringLiteral("SUM(T.QTY)")};
    const auto summed = [&](bool read, const QString& perTrade, const QString& total, const QString& otherwise) {
        if (read)
            tradeSums << perTrade;
        sums << (read ? total : otherwise);
    };
    summed(g.sumsTradeValue, QStringLiteral("SUM(T.TRN_QTY * T.TRADEPRICE) AS TRADEVALUE"),
           QStringLiteral("SUM(T.TRADEVALUE)"), QStringLiteral("0"));
    const QString multiplier = multiplierSql(QStringLiteral("T.MULTIPLIER"));
    summed(g.sumsMultipliedValue,
           QStringLiteral("SUM(T.TRN_QTY * T.TRADEPRICE * %1) AS MULTIPLIEDVALUE").arg(multiplier),
           QStringLiteral("SUM(T.MULTIPLIEDVALUE)"), QStringLiteral("0"));
    sums << (g.sumsClosingValue ? QStringLiteral("SUM(T.QTY * %1 * D.CLOSPRICE)").arg(multiplier)
                                : QStringLiteral("NULL"));
    QString trades = QStringLiteral(
                         "SELECT %1, %2 FROM %3 T "
                         "WHERE T.TRADE_DATE <= ? AND T.EXPIRYDATE >= ? AND COALESCE(T.TRADESTATUS, ' ') NOT IN (?, ?)")
                         .arg(tradeKey.join(QStringLiteral(", ")), tradeSums.join(QStringLiteral(", ")),
                              s.table(r.custodian ? tables::CUCTRNMAST : tables::CUTRNMAST));
    params.add(r.asOn).add(r.asOn).add(QStringLiteral("BF")).add(QStringLiteral("CF"));
    if (!r.exchange.isEmpty()) {
        trades += QStringLiteral(" AND T.EXCHANGE = ?");
        params.add(r.exchange);
        if (g.excludesOwnClearingCode) {
            trades += QStringLiteral(
                          " AND NOT EXISTS (SELECT 1 FROM %1 A WHERE A.EXCHANGE = ? AND A.COMCMID = "
                          "T.CLIENTCODE)")
                          .arg(s.table(tables::CUPARA));
            params.add(r.exchange);
        }
    }
    const auto notIn = [&](QString& sql, const QString& column, const QStringList& codes, bool in = false) {
        if (codes.isEmpty())
            return;
        sql += QStringLiteral(" AND %1 %2 (%3)")
                   .arg(column, in ? QStringLiteral("IN") : QStringLiteral("NOT IN"), db::placeholders(codes.size()));
        for (const QString& code : codes)
            params.add(code);
    };
    notIn(trades, QStringLiteral("T.CLIENTCODE"), g.excludedCodes);
    notIn(trades, QStringLiteral("T.CLIENTCODE"), r.ignoredClients);
    trades += QStringLiteral(" GROUP BY ") + tradeKey.join(QStringLiteral(", "));

    // The settings and the branch are joined only where the line reads them;
    // settings the layout merely requires are asked for. Either way a
    // client's second settings row of an exchange cannot count his trades
    // twice: what is read comes from his one row of the exchange.
    const QString settingsOn = QStringLiteral("F.PARTY_CD = T.CLIENTCODE AND F.EXCHANGE = T.EXCHANGE");
    const bool readsSettings = g.client == ClientKey::ShortOrCode || g.client == ClientKey::Short || g.byDealer;
    QString joins;
    if (readsSettings) {
        const QString exchangeOnly = r.exchange.isEmpty() ? QString() : QStringLiteral("EXCHANGE = ?");
        joins += QStringLiteral(" %1 JOIN (%2) F ON %3")
                     .arg(g.needsSettings ? QString() : QStringLiteral("LEFT"),
                          foldedSettingsSql(s, {QStringLiteral("SHORTCODE"), QStringLiteral("DEALER")}, exchangeOnly),
                          settingsOn);
        if (!r.exchange.isEmpty())
            params.add(r.exchange);
    }
    joins += QStringLiteral(
                 " LEFT JOIN %1 D ON D.WDATE = ? AND D.CONTNAME = T.SECURITYNAME AND D.EXCHANGE = T.EXCHANGE "
                 "AND COALESCE(D.OPTIONTYPE, ' ') = COALESCE(T.OPTIONTYPE, ' ') "
                 "AND COALESCE(D.STRIKEPRICE, 0) = COALESCE(T.STRIKEPRICE, 0) "
                 "%2 JOIN %3 C ON C.CONTNAME = T.SECURITYNAME AND C.EXCHANGE = T.EXCHANGE")
                 .arg(s.table(tables::CUDAILYPRICE), g.needsLot ? QString() : QStringLiteral("LEFT"),
                      s.table(tables::CUCONTRACTS));
    if (g.byGroup)
        joins += QStringLiteral(" LEFT JOIN %1 B ON B.CODE = P.BRANCHIND").arg(s.table(tables::BRANCHMST));
    QString sql = QStringLiteral("SELECT %1, %2 FROM (%3) T JOIN %4 P ON P.PAR_CODE = T.CLIENTCODE%5 WHERE 1 = 1")
                      .arg(columns.join(QStringLiteral(", ")), sums.join(QStringLiteral(", ")), trades,
                           s.table(tables::CUPARTYMST), joins);
    params.add(r.priceDate);
    if (g.needsSettings && !readsSettings)
        sql += QStringLiteral(" AND EXISTS (SELECT 1 FROM %1 F WHERE %2)")
                   .arg(s.table(tables::CUPARTYMST_FIXES), settingsOn);
    notIn(sql, QStringLiteral("P.GROUPCLIENT"), r.onlyGroupClients, true);
    if (g.needsGroupAdmin)
        sql += QStringLiteral(" AND P.GROUPADMIN IS NOT NULL");
    sql += QStringLiteral(" GROUP BY ") + key.join(QStringLiteral(", ")) + QStringLiteral(" HAVING SUM(T.QTY) <> 0");
    return {sql, params};
}

}  // namespace

QString Position::buyValue() const {
    if (quantity <= 0)
        return QStringLiteral("0");
    return value.isNull() ? QString() : number(value.toDouble());
}

QString Position::sellValue() const {
    if (quantity >= 0)
        return QStringLiteral("0");
    return value.isNull() ? QString() : number(-value.toDouble());
}

qint64 readPositions(const Session& s, const PositionRequest& request, const PositionGrouping& grouping,
                     const std::function<void(const Position&)>& each) {
    const Statement statement = positionsSql(s, request, grouping);
    // Most of the statement is sorting the book's trades on the position's
    // key, which worker threads take off the reading one. They may hand a
    // position's trades back in another order from one export to the next:
    // whole quantities add up alike in any order, a sum of trade values might
    // not in its last binary digit. The closing value adds a position's
    // per-contract sums, of which there is one, or two (alike in either
    // order), but for odd stored data.
    std::optional<db::SortWorkers> workers;
    if (!grouping.sumsTradeValue && !grouping.sumsMultipliedValue)
        workers.emplace(s.db());
    qint64 read = 0;
    for (db::Query q = s.db().query(statement.sql, statement.params); q.next(); ++read) {
        Position p;
        p.client = q.text(0);
        p.instrumentType = q.text(1);
        p.symbol = q.text(2);
        p.expiry = q.date(3);
        p.optionType = q.text(4);
        p.strike = q.value(5);
        p.exchange = q.text(6);
        p.contractName = q.text(7);
        p.closingPrice = q.value(8);
        p.orgClientId = q.text(9);
        p.groupCode = q.text(10);
        p.groupAdmin = q.text(11);
        p.dealer = q.text(12);
        p.lot = q.value(13);
        p.quantity = q.number(14);
        p.tradeValue = q.number(15);
        p.tradeValueWithMultiplier = q.number(16);
        p.value = q.value(17);
        each(p);
    }
    return read;
}

QString number(double value) { return format::plainForm(value); }

QString number(const QVariant& value) { return value.isNull() ? QString() : number(value.toDouble()); }

QString ddMonYyyy(const QDate& date, const QString& separator) {
    if (!date.isValid())
        return {};
    return QStringLiteral("%1%2%3%2%4")
        .arg(date.day(), 2, 10, QLatin1Char('0'))
        .arg(separator)
        .arg(files::monthAbbreviation(date.month()).toUpper())
        .arg(date.year());
}

QString ddMonYy(const QDate& date) {
    if (!date.isValid())
        return {};
    return QStringLiteral("%1-%2-%3")
        .arg(date.day(), 2, 10, QLatin1Char('0'))
        .arg(files::monthAbbreviation(date.month()).toUpper())
        .arg(date.year() % 100, 2, 10, QLatin1Char('0'));
}

}  // namespace velto::utilities::frontoffice
