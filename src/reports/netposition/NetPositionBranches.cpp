#include "NetPositionParts.h"

#include "NetPositionVariants.h"
#include "common/BrokerageMethod.h"

namespace velto::reports::netposition::query {

namespace {

// What a branch's groups were bought and sold for, and what they traded.
struct Values {
    QString purchases = QStringLiteral("SUM(G.PUR)");
    QString sales = QStringLiteral("ABS(SUM(G.SALE))");
    QString traded = QStringLiteral("SUM(G.TRADED)");
};

Values values(const QueryFacts& f, Branch kind) {
    Values v;
    if (kind == Branch::Period) {
        // A sale at the market rate is summed as a positive value. A
        // group none of whose trades has a price and a quantity traded
        // nothing, as the sum of its trades' values reads.
        v.traded =
            QStringLiteral("SUM(CASE WHEN G.PRICED = 0 THEN NULL ELSE G.PUR %1 G.SALE + COALESCE(G.UNTRADED, 0) END)")
                .arg(f.sel.marketRate ? QLatin1Char('-') : QLatin1Char('+'));
        if (f.sel.marketRate)
            v.sales = QStringLiteral("SUM(G.SALE)");
    }
    if (kind == Branch::OptionBf) {
        // Carried at the previous close: one price for the whole group.
        const QString carried =
            QStringLiteral(" * %1 * G.MULTIPLIER")
                .arg(price(f, QStringLiteral("COALESCE(R1.CLOSPRICE, 0)"), QStringLiteral("G.REF_RATE")));
        v.purchases = QStringLiteral("SUM(G.BOUGHT%1)").arg(carried);
        v.sales = QStringLiteral("ABS(SUM(%1%2))").arg(soldQty(), carried);
        v.traded = QStringLiteral("SUM(G.QTY%1)").arg(carried);
    }
    return v;
}

// The open lots at the closing rate less what they traded, as the firm's
// variant reckons it.
QString mtm(const QueryFacts& f, Branch kind, const QString& traded) {
    if (kind == Branch::Period && hasVariant(f.s.vars, Variant::FuturesOnlyPeriodMtm))
        return QStringLiteral(
                   "SUM(G.QTY * CASE WHEN SUBSTR(G.INSTRUMENT_TYPE, 1, 3) = 'FUT' THEN %1 ELSE 0 END * "
                   "G.MULTIPLIER) - %2")
            .arg(closeRate(f), traded);
    if (kind == Branch::OptionBf && hasVariant(f.s.vars, Variant::NoOptionBfMtm))
        return QStringLiteral("0");
    return QStringLiteral("SUM(G.QTY) * (%1 * G.MULTIPLIER) - %2").arg(closeRate(f), traded);
}

// The brokerage, service tax and turnover: the period's as its trades were
// charged, a carried branch's brokerage by the client's service-tax method.
Sql charges(const QueryFacts& f, Branch kind) {
    const QString method = serviceTaxMethodOfSql(QStringLiteral("P1.STAXMETHOD"));
    Sql b;
    if (kind == Branch::Period) {
        b << QStringLiteral(
                 "SUM(COALESCE(G.STAXBROK, 0)) AS BROK, SUM(CASE %1 WHEN 'Charge' THEN G.STAXBROK WHEN 'Pay' "
                 "THEN G.STAXBROK ELSE 0 END * ")
                 .arg(method)
          << f.taxRate << QStringLiteral(" / 100) AS STAX, SUM(G.TURNOVER) AS TURNOVER, ");
    } else {
        // A client without settings pays as "Charge".
        b << QStringLiteral(
                 "SUM(CASE %1 WHEN 'Charge' THEN G.BROK WHEN 'Pay' THEN 0 - G.BROK ELSE 0 END) AS BROK, 0 AS "
                 "STAX, 0 AS TURNOVER, ")
                 .arg(method);
    }
    return b;
}

Sql columns(const QueryFacts& f, Branch kind) {
    const Values v = values(f, kind);
    Sql b;
    b << QStringLiteral(
             "SELECT G.EXCHANGE AS ex1, G.CODE AS CODE, G.SYMBOL AS SYMBOL, G.INSTRUMENT_TYPE AS "
             "INSTRUMENT_TYPE, G.STRIKEPRICE AS STRIKEPRICE, G.OPTIONTYPE AS OPTIONTYPE, G.EXPIRYDATE AS "
             "EXPIRYDATE, G.EXCHANGE AS EXCHANGE, G.MULTIPLIER AS MULTIPLIER, ")
      << lot() << QStringLiteral(" AS MKTLOT, ");
    b << QStringLiteral("SUM(%1) AS PURQTY, ").arg(lots(QStringLiteral("G.BOUGHT")));
    b << v.purchases << QStringLiteral(" AS PUR_VALUE, ");
    b << QStringLiteral("SUM(ABS(%1)) AS SALEQTY, ").arg(lots(soldQty()));
    b << v.sales << QStringLiteral(" AS SALE_VALUE, ");
    b << QStringLiteral("SUM(%1) AS NET_QTY, ").arg(lots(QStringLiteral("G.QTY")));
    b << closeRate(f) << QStringLiteral(" AS CLOSE_RATE, ") << mtm(f, kind, v.traded) << QStringLiteral(" AS MTM, ");
    b << charges(f, kind);
    b << QStringLiteral("G.USERID AS USERID, ") << (f.sel.withOrgCode ? QStringLiteral("G.ORGCLIENTID") : orgCode(f))
      << QStringLiteral(" AS ORGCLIENTID");
    if (f.codes)
        b << QStringLiteral(", W.CODE AS LISTCODE");
    return b;
}

// What each group meets once: the client's master where his branch or
// group selects (that he has one at all the position's name says:
// positionSelect), the listed codes, his settings, the contract and the
// closing prices.
Sql joins(const QueryFacts& f, Branch kind) {
    Sql b;
    if (byMaster(f))
        b << QStringLiteral(" JOIN %1 P ON P.PAR_CODE = G.CODE").arg(f.s.table(tables::CUPARTYMST));
    b << codeJoin(f)
      << QStringLiteral(
             " LEFT JOIN %1 P1 ON P1.PARTY_CD = G.CODE AND P1.EXCHANGE = G.EXCHANGE"
             " JOIN %2 C2 ON C2.EXCHANGE = G.EXCHANGE AND C2.CONTNAME = G.SECURITYNAME")
             .arg(f.settings, f.s.table(tables::CUCONTRACTS));
    b << priceJoin(f, QStringLiteral("R"), f.sel.closingDate);
    if (kind == Branch::OptionBf)
        b << priceJoin(f, QStringLiteral("R1"), f.previousClose);
    return b;
}

Sql grouping(const QueryFacts& f, Branch kind) {
    Sql b;
    b << QStringLiteral(
        " GROUP BY G.CODE, G.EXCHANGE, G.SYMBOL, G.INSTRUMENT_TYPE, G.STRIKEPRICE, G.OPTIONTYPE, G.EXPIRYDATE, "
        "G.MULTIPLIER, C2.MKTLOT, R.CLOSPRICE, G.REF_RATE, G.USERID");
    if (f.sel.withOrgCode)
        b << QStringLiteral(", G.ORGCLIENTID");
    if (f.codes)
        b << QStringLiteral(", W.CODE");
    // Positions that netted to nothing before the range are no carried position.
    if (kind == Branch::OptionBf)
        b << QStringLiteral(" HAVING ") << f.d.roundSql(QStringLiteral("SUM(%1)").arg(lots(QStringLiteral("G.QTY"))), 6)
          << QStringLiteral(" <> 0");
    return b;
}

}  // namespace

// A branch's rows: its trades summed per client and contract line first
// (tradeSums), then the client's settings (and his master where his
// branch or group selects), the contract and the closing prices met once
// per group. A day of trades thus costs one
// pass over the book, not a search of every master per trade.
Sql branch(const QueryFacts& f, Branch kind) {
    Sql b = columns(f, kind);
    b << QStringLiteral(" FROM (") << tradeSums(f, kind) << QStringLiteral(") G") << joins(f, kind);
    b << QStringLiteral(" WHERE 1 = 1") << masterFilters(f) << grouping(f, kind);
    return b;
}

}  // namespace velto::reports::netposition::query
