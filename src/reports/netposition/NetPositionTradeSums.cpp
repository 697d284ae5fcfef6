#include "NetPositionParts.h"

namespace velto::reports::netposition::query {

namespace {

// The sums of a trade figure over a group, as doubles (see tradeSums):
// over every trade, the bought ones or the sold ones.
struct Sums {
    const db::Dialect& d;
    QString all(const QString& x) const { return QStringLiteral("SUM(%1)").arg(d.doubleSql(x)); }
    QString bought(const QString& x) const {
        return QStringLiteral("SUM(CASE WHEN T.TRN_QTY > 0 THEN %1 ELSE 0 END)").arg(d.doubleSql(x));
    }
    QString sold(const QString& x) const {
        return QStringLiteral("SUM(CASE WHEN T.TRN_QTY < 0 THEN %1 ELSE 0 END)").arg(d.doubleSql(x));
    }
};

const QString kBrokerage = QStringLiteral("COALESCE(T.TRN_BROK, 0)");

// The keys of a group: the client's contract line, his dealer, his
// original code when asked, and the day's reference rate of the symbol.
Sql groupKeys(const QueryFacts& f) {
    Sql g;
    g << QStringLiteral(
             "SELECT T.EXCHANGE AS EXCHANGE, T.CLIENTCODE AS CODE, T.SYMBOL AS SYMBOL, T.INSTRUMENT_TYPE AS "
             "INSTRUMENT_TYPE, COALESCE(T.STRIKEPRICE, 0) AS STRIKEPRICE, T.OPTIONTYPE AS OPTIONTYPE, "
             "T.EXPIRYDATE AS EXPIRYDATE, ")
      << multiplier() << QStringLiteral(" AS MULTIPLIER, T.SECURITYNAME AS SECURITYNAME, T.USERID AS USERID, ")
      << (f.rates ? QStringLiteral("MAX(RB.REF_RATE)") : f.d.decimalSql(QStringLiteral("NULL")))
      << QStringLiteral(" AS REF_RATE, ");
    if (f.sel.withOrgCode)
        g << orgCode(f) << QStringLiteral(" AS ORGCLIENTID, ");
    return g;
}

// The period's trades: what was bought and sold at the traded prices, with
// their brokerage, the trades of no quantity, the service-tax brokerage and
// the turnover.
Sql periodSums(const QueryFacts& f, const Sums& sums) {
    const QString traded = value(f, QStringLiteral("T.TRADEPRICE"));
    QString each = traded + QStringLiteral(" + ") + kBrokerage;
    QString sale = each;
    if (f.sel.marketRate) {
        each = traded;
        sale = absoluteValue(f, QStringLiteral("T.TRADEPRICE"));
    }
    // Brokerage adds to the cost of a purchase and takes from the proceeds of a sale.
    // What was traded is what was bought and sold, with the trades of
    // no quantity apart (branch() adds them up): a day's trade is
    // valued twice, not three times, and the brokerage summed once.
    Sql g;
    g << QStringLiteral(", ") << sums.bought(each) << QStringLiteral(" AS PUR, ") << sums.sold(sale)
      << QStringLiteral(
             " AS SALE, SUM(CASE WHEN T.TRN_QTY = 0 THEN %1 END) AS UNTRADED, COUNT(T.TRN_QTY * "
             "T.TRADEPRICE) AS PRICED, ")
             .arg(f.d.doubleSql(each));
    g << QStringLiteral("T.OLDERRATE AS OLDERRATE, ") << sums.all(QStringLiteral("T.TRN_BROK"))
      << QStringLiteral(" AS STAXBROK, ");
    g << QStringLiteral("SUM(CASE WHEN T.TRADESTATUS IN ('11', '12') THEN %1 ELSE 0 END) AS TURNOVER")
             .arg(f.d.doubleSql(absoluteValue(f, QStringLiteral("T.TRADEPRICE"))));
    return g;
}

// A carried branch's trades: their brokerage and, but for the options
// valued at the previous close, their value at the valuation price.
Sql carriedSums(const QueryFacts& f, const Sums& sums, Branch kind) {
    Sql g;
    g << QStringLiteral(", ") << sums.all(kBrokerage) << QStringLiteral(" AS BROK");
    if (kind != Branch::OptionBf) {
        const QString v = value(f, kind == Branch::FirstDayBf && f.sel.marketRate ? QStringLiteral("T.TRADEPRICE")
                                                                                  : QStringLiteral("T.NETPRICE"));
        g << QStringLiteral(", ") << sums.bought(v) << QStringLiteral(" AS PUR, ") << sums.sold(v)
          << QStringLiteral(" AS SALE, ") << sums.all(v) << QStringLiteral(" AS TRADED");
    }
    return g;
}

// The trade book, with each period trade's service-tax rate, and the day's
// reference rates where the day has any.
Sql tradeSource(const QueryFacts& f, Branch kind) {
    Sql g;
    const QString book = f.s.table(tradeTable(f.sel.source()));
    if (kind == Branch::Period)
        g << QStringLiteral(" FROM (SELECT T.*, ") << f.olderRate
          << QStringLiteral(" AS OLDERRATE FROM %1 T) T").arg(book);
    else
        g << QStringLiteral(" FROM %1 T").arg(book);
    if (f.rates)
        g.bind(QStringLiteral(" LEFT JOIN %1 RB ON RB.SYMB = T.SYMBOL AND RB.TRDATE = ?")
                   .arg(f.s.table(tables::RBIREFRATE)),
               dateValue(f.sel.closingDate));
    return g;
}

// The days and statuses of a branch's trades.
Sql branchDays(const QueryFacts& f, Branch kind) {
    Sql g;
    switch (kind) {
    case Branch::Period:
        if (f.sel.asOnDate()) {
            g.bind(QStringLiteral(" AND T.EXPIRYDATE >= ?"), dateValue(f.sel.dateFrom));
            g.bind(QStringLiteral(" AND T.TRADE_DATE <= ?"), dateValue(f.sel.dateFrom));
        } else {
            g.bind(QStringLiteral(" AND T.TRADE_DATE BETWEEN ?"), dateValue(f.sel.dateFrom));
            g.bind(QStringLiteral(" AND ?"), dateValue(f.sel.dateTo));
        }
        // A trade without a status is an ordinary trade.
        if (!f.sel.includeBfCf())
            g << QStringLiteral(" AND (T.TRADESTATUS IS NULL OR T.TRADESTATUS NOT IN ('BF', 'CF'))");
        if (!f.sel.includeClosing)
            g << QStringLiteral(" AND (T.TRADESTATUS IS NULL OR T.TRADESTATUS NOT IN ('CL', 'EX', 'AS'))");
        break;
    case Branch::FirstDayBf:
        g.bind(QStringLiteral(" AND T.TRADESTATUS = 'BF' AND T.TRADE_DATE = ?"), dateValue(f.sel.dateFrom));
        break;
    case Branch::OptionBf:
        g << QStringLiteral(" AND T.INSTRUMENT_TYPE LIKE 'OPT%'");
        g.bind(QStringLiteral(" AND T.EXPIRYDATE >= ?"), dateValue(f.sel.dateFrom));
        g.bind(QStringLiteral(" AND T.TRADE_DATE < ?"), dateValue(f.sel.dateFrom));
        break;
    case Branch::LastDayCf:
        g.bind(QStringLiteral(" AND T.TRADESTATUS = 'CF' AND T.TRADE_DATE = ?"), dateValue(f.sel.dateTo));
        break;
    }
    return g;
}

// The trades the selection takes: its exchange and contract first, the
// branch's days, then its clients, symbol, dealer and terminal.
Sql tradeFilters(const QueryFacts& f, Branch kind) {
    Sql g;
    g << QStringLiteral(" WHERE (T.REMARK <> 'PS03' OR T.REMARK IS NULL)");
    if (f.sel.exchange != kAll) {
        // The traded exchange where the trade was not moved to another:
        // spelt out rather than COALESCE(T.EXCH_NEW, T.EXCHANGE), of which
        // the server's planner can only guess the share of the book.
        g.bind(QStringLiteral(" AND (T.EXCH_NEW = ?"), f.sel.exchange);
        g.bind(QStringLiteral(" OR (T.EXCH_NEW IS NULL AND T.EXCHANGE = ?))"), f.sel.exchange);
    }
    if (f.sel.expiryDate.isValid())
        g.bind(QStringLiteral(" AND T.EXPIRYDATE = ?"), f.sel.expiryDate);
    if (!f.sel.contract.isEmpty())
        g.bind(QStringLiteral(" AND T.SECURITYNAME = ?"), f.sel.contract);
    g << branchDays(f, kind);
    g << codeFilters(f, QStringLiteral("T.CLIENTCODE"));
    if (!f.sel.symbol.isEmpty())
        g.bind(QStringLiteral(" AND T.SYMBOL = ?"), f.sel.symbol);
    if (!f.sel.userId.isEmpty())
        g.bind(QStringLiteral(" AND T.USERID = ?"), f.sel.userId);
    if (!f.sel.orgCode.isEmpty())
        g.bind(QStringLiteral(" AND T.ORGCLIENTID = ?"), f.sel.orgCode);
    if (kind == Branch::Period && !f.sel.ctclId.isEmpty())
        g.bind(QStringLiteral(" AND CASE WHEN COALESCE(T.EXCH_NEW, T.EXCHANGE) = 'BSE' THEN "
                              "SUBSTR(T.CTCLID, 1, 13) ELSE SUBSTR(T.CTCLID, 1, 12) END = ?"),
               f.sel.ctclId);
    if (f.sel.instrumentType != QStringLiteral("ALL"))
        g.bind(QStringLiteral(" AND T.INSTRUMENT_TYPE LIKE ?"), f.sel.instrumentType + QLatin1Char('%'));
    return g;
}

Sql grouping(const QueryFacts& f, Branch kind) {
    Sql g;
    g << QStringLiteral(
             " GROUP BY T.CLIENTCODE, T.EXCHANGE, T.SYMBOL, T.INSTRUMENT_TYPE, COALESCE(T.STRIKEPRICE, 0), "
             "T.OPTIONTYPE, T.EXPIRYDATE, %1, T.SECURITYNAME, T.USERID")
             .arg(multiplier());
    if (f.sel.withOrgCode)
        g << QStringLiteral(", ") << orgCode(f);
    if (kind == Branch::Period)
        g << QStringLiteral(", T.OLDERRATE");
    return g;
}

}  // namespace

// A branch's trades summed per client and contract line, with what each
// trade brings that its group cannot: its value at its own price, its
// brokerage, and the service-tax rate of its day (the bills' rate, the
// older one only before the exchange's switch date), a group per rate.
// The sums are of doubles, as the lines are read: a server then hashes
// the day's few thousand lines rather than sort every trade on a dozen
// keys (see Dialect::doubleSql). The day's reference rate is its
// symbol's, a key already, and no key of its own: an unknown one made
// the server's planner reckon with five times the lines, and sort.
Sql tradeSums(const QueryFacts& f, Branch kind) {
    const Sums sums{f.d};
    Sql g = groupKeys(f);
    // What was sold is the rest of the whole quantities (soldQty).
    g << sums.bought(QStringLiteral("T.TRN_QTY")) << QStringLiteral(" AS BOUGHT, ")
      << sums.all(QStringLiteral("T.TRN_QTY")) << QStringLiteral(" AS QTY");
    g << (kind == Branch::Period ? periodSums(f, sums) : carriedSums(f, sums, kind));
    g << tradeSource(f, kind) << tradeFilters(f, kind) << grouping(f, kind);
    return g;
}

}  // namespace velto::reports::netposition::query
