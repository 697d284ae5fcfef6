#include "NetPositionTerms.h"

#include "common/ContractMultiplier.h"
#include "reports/positions/PriceMatch.h"

namespace velto::reports::netposition::query {

QString flag(bool on) { return on ? QStringLiteral("'Y'") : QStringLiteral("'N'"); }

// A price at the day's reference rate of its symbol (`rate`: the joined
// row's column, or the column a trade group carries it in).
QString price(const QueryFacts& f, const QString& column, const QString& rate) {
    return f.d.roundSql(column + QStringLiteral(" * COALESCE(%1, 1)").arg(rate), 4);
}

// A trade's price at the day's reference rate, where the day has any.
QString tradePrice(const QueryFacts& f, const QString& column) {
    return f.rates ? price(f, column, QStringLiteral("RB.REF_RATE")) : f.d.roundSql(column, 4);
}

QString closeRate(const QueryFacts& f) {
    return price(f, QStringLiteral("COALESCE(R.CLOSPRICE, 0)"), QStringLiteral("G.REF_RATE"));
}

// A contract stored without a market lot reads as the import reads it.
QString lot() { return QStringLiteral("COALESCE(NULLIF(C2.MKTLOT, 0), 1000)"); }

// What a line of G sold, in units: whole quantities are exact as doubles.
QString soldQty() { return QStringLiteral("(COALESCE(G.QTY, 0) - G.BOUGHT)"); }

// A line's quantity (a double, see tradeSums) in lots, a double too:
// times 1.0, which the embedded engine needs not to divide whole numbers
// as whole numbers, where a server's decimal quotient of twenty digits
// cost a conversion and a division a line and a longer figure to read.
QString lots(const QString& quantity) { return QStringLiteral("%1 * 1.0 / %2").arg(quantity, lot()); }

QString value(const QueryFacts& f, const QString& priceColumn) {
    return tradeValueSql(tradePrice(f, priceColumn), QStringLiteral("T.TRN_QTY"), QStringLiteral("T.MULTIPLIER"));
}

// A trade's multiplier: a contract without one reads as 1.
QString multiplier() { return multiplierSql(QStringLiteral("T.MULTIPLIER")); }

QString absoluteValue(const QueryFacts& f, const QString& priceColumn) {
    return tradeValueSql(tradePrice(f, priceColumn), QStringLiteral("ABS(T.TRN_QTY)"), QStringLiteral("T.MULTIPLIER"));
}

// The bound cases `when`, or `otherwise` where there are none.
Sql cases(const Sql& when, const QString& otherwise) {
    Sql c;
    if (when.text.isEmpty())
        c << otherwise;
    else
        c << QStringLiteral("CASE") << when << QStringLiteral(" ELSE %1 END").arg(otherwise);
    return c;
}

// The clients whose trades count by their code: the own account and
// the client range.
Sql codeFilters(const QueryFacts& f, const QString& code) {
    Sql w;
    if (!f.sel.showExchange && !f.ownCmId.isEmpty())
        w.bind(QStringLiteral(" AND %1 <> ?").arg(code), f.ownCmId);
    if (!f.sel.clientFrom.isEmpty()) {
        w.bind(QStringLiteral(" AND %1 BETWEEN ?").arg(f.d.binaryText(code)), f.sel.clientFrom);
        w.bind(QStringLiteral(" AND ?"), f.sel.clientTo);
    }
    return w;
}

// ... and by their master row P: the branch and the group.
Sql masterFilters(const QueryFacts& f) {
    Sql w;
    if (!f.sel.branch.isEmpty())
        w.bind(QStringLiteral(" AND P.BRANCHIND = ?"), f.sel.branch);
    if (!f.sel.groupClient.isEmpty())
        w.bind(QStringLiteral(" AND P.GROUPCLIENT = ?"), f.sel.groupClient);
    return w;
}

bool byMaster(const QueryFacts& f) {
    return !f.sel.branch.isEmpty() || !f.sel.groupClient.isEmpty() ||
           (f.codes && f.codes->kind != CodeList::Kind::Client);
}

QString codeJoin(const QueryFacts& f) {
    if (!f.codes)
        return {};
    const QString key = f.codes->kind == CodeList::Kind::Client        ? QStringLiteral("G.CODE")
                        : f.codes->kind == CodeList::Kind::GroupClient ? QStringLiteral("P.GROUPCLIENT")
                                                                       : QStringLiteral("P.BRANCHIND");
    return QStringLiteral(" JOIN %1 W ON W.CODE = %2").arg(f.codes->table, key);
}

QString orgCode(const QueryFacts& f) {
    return f.sel.withOrgCode ? QStringLiteral("COALESCE(T.ORGCLIENTID, T.CLIENTCODE)")
                             : QStringLiteral("CAST(NULL AS VARCHAR(20))");
}

Sql priceJoin(const QueryFacts& f, const QString& alias, const QDate& day) {
    return positions::closingPriceJoin(f.s, alias, QStringLiteral("G"), day);
}

}  // namespace velto::reports::netposition::query
