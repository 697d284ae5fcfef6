/*
 * Builds the SQL of the trade confirmation in layers and reads from it the clients and client
 * groups it covers. baseRows selects the trades with their values and filters;
 * TradeConfirmationQuery wraps that text in a join to the ledger's taxes and, for a merge, in a
 * grouping. The two list functions nest the finished query in a DISTINCT of their own. Each layer
 * puts out the names of confirmationColumns, which is what lets the next one wrap it. Placeholders
 * are positional, so parameters are added in the order their question marks stand in the final
 * text.
 */
#include "TradeConfirmationQuery.h"

#include "common/BrokerageMethod.h"
#include "common/ContractMultiplier.h"
#include "common/SettingsRows.h"
#include "platform/db/Dialect.h"

#include <algorithm>

namespace velto::contracts {

namespace {

// The columns taken from the ledger instead of the trade row. The names must match both
// confirmationColumns and the aliases of the ledger subselect in TradeConfirmationQuery.
const QStringList kTaxes{QStringLiteral("STAX"), QStringLiteral("NSETAX"), QStringLiteral("STAMP"),
                         QStringLiteral("STAX_TURN")};

// The columns of `alias` in the confirmation's order, each through `column`.
QString columnList(const std::function<QString(const QString&)>& column) {
    QStringList out;
    for (const QString& name : confirmationColumns())
        out << column(name);
    return out.join(QStringLiteral(", "));
}

// Appends its values to `params` while it builds the text, so the caller must pass the list that
// goes with this query and add later layers' values afterwards. The text ends in its WHERE clause
// without an ORDER BY, so that conditions can be appended and the whole can be nested.
QString baseRows(const Session& s, const ConfirmationRequest& r, db::Params& params) {
    const auto& dialect = s.db().dialect();
    // A trade with an EXCH_NEW counts under that exchange for the party, parameter and contract
    // joins.
    const QString exchange = QStringLiteral("COALESCE(f.EXCH_NEW, f.EXCHANGE)");
    const QString multiplier = multiplierSql(QStringLiteral("f.MULTIPLIER"));
    // A cross-currency trade is valued at the rupee price its bill takes.
    const QString gross =
        QStringLiteral("%1 * f.TRN_QTY * %2")
            .arg(dialect.roundSql(QStringLiteral("f.TRADEPRICE * COALESCE(f.REF_PRICE, 1)"), 4), multiplier);
    // The client's brokerage and service-tax methods by their one reading:
    // an empty one charges.
    const QString method = brokerageMethodSql(QStringLiteral("p"));
    // The brokerage is added before ABS, while a sale's product is still negative. With multiplier
    // 1 and brokerage 50, a purchase of 1000 at 80 gives 80050, and a sale of 1000 gives |-80000 +
    // 50| = 79950.
    const QString withBrokerage =
        QStringLiteral("ABS(CASE WHEN %2 IN ('Pay', 'Charge') THEN %1 + COALESCE(f.TRN_BROK, 0) ELSE %1 END)")
            .arg(gross, method);
    const QString brokerage = QStringLiteral("COALESCE(f.TRN_BROK, 0)");
    // The commodity form takes the trade price unrounded and without REF_PRICE, and tells the two
    // methods apart: a purchase of 10 at 500 with multiplier 1 and brokerage 20 is worth 5020
    // under Charge and 4980 under Pay.
    const QString value =
        r.commodityValues
            ? QStringLiteral("ABS(CASE %3 WHEN 'Pay' THEN %1 - %2 WHEN 'Charge' THEN %1 + %2 ELSE %1 END)")
                  .arg(QStringLiteral("f.TRADEPRICE * f.TRN_QTY * ") + multiplier, brokerage, method)
            : withBrokerage;
    // Brokerage of 200 at a STAXPER of 18 gives 36 for Charge and -36 for Pay. This figure reaches
    // the result just when withoutTaxes is set; otherwise the ledger's STAX takes its place.
    const QString serviceTax = r.commodityValues
                                   ? QStringLiteral(
                                         "CASE %2 WHEN 'Charge' THEN %1 * PA.STAXPER "
                                         "/ 100.0 WHEN 'Pay' THEN -%1 * PA.STAXPER / 100.0 ELSE 0 END")
                                         .arg(brokerage, serviceTaxMethodOfSql(QStringLiteral("p.STAXMETHOD")))
                                   : QStringLiteral("0");
    // A contract without a market lot counts its quantity as it stands.
    const QString quantity = r.actualQty ? QStringLiteral("f.TRN_QTY * 1.0 / COALESCE(NULLIF(C.MKTLOT, 0), 1)")
                                         : QStringLiteral("f.TRN_QTY");
    // The markers are filled in two passes, %1 to %9 and then %10 to %12, so text inserted by the
    // first must hold no marker of its own. The contract join is outer for commodity values and
    // inner otherwise, where a trade without a contract row drops out. Multiplying by 1.0 in the
    // quantity keeps fractions of a lot: 1500 with a lot of 1000 is 1.5.
    QString sql =
        QStringLiteral(
            "SELECT %9 AS TRADE_TIME, f.CLIENTCODE AS CLNT, pt.PAR_NAME AS PAR_NAME, "
            "f.INSTRUMENT_TYPE AS INS_TYP, f.STRIKEPRICE AS STK, f.SYMBOL AS SYMBOL, f.EXPIRYDATE AS EXPIRYDATE, "
            "f.TRADE_DATE AS TRADE_DATE, f.TRADESTATUS AS TR_ST, %12 AS MULTIPLIER, %1 AS TRN_QTY, "
            "f.TRADEPRICE AS TRADEPRICE, f.NETPRICE AS NETPRICE, f.TRN_BROK AS BROK, "
            "CASE WHEN f.TRN_QTY > 0 THEN %2 ELSE 0 END AS PVALUE, "
            "CASE WHEN f.TRN_QTY < 0 THEN %2 ELSE 0 END AS SVALUE, f.OPTIONTYPE AS OPTIONTYPE, "
            "f.SECURITYNAME AS CONTRACT, pt.GROUPCLIENT AS GROUPCLIENT, PA.COMPANY AS COMPANY, PA.ADD1 AS ADD1, "
            "PA.ADD2 AS ADD2, PA.ADD3 AS ADD3, PA.ADD4 AS ADD4, PA.PHNOS AS PHNOS, pt.BRANCHIND AS BRANCHIND, "
            "p.EXCHANGE AS EXCHANGE, f.TRN_SLNO AS TRN_SLNO, %10 AS STAX, 0 AS NSETAX, 0 AS STAMP, 0 AS STAX_TURN, "
            "COALESCE(f.USERID, '0') AS USERID, f.TRADENO AS TRADENO, f.ORDERNO AS ORDERNO, f.TRN_SLNO AS RW "
            "FROM %3 f JOIN %4 p ON p.PARTY_CD = f.CLIENTCODE AND p.EXCHANGE = %5 "
            "JOIN %6 PA ON PA.EXCHANGE = p.EXCHANGE JOIN %7 pt ON pt.PAR_CODE = p.PARTY_CD "
            "%11 %8 C ON C.EXCHANGE = %5 AND C.CONTNAME = f.SECURITYNAME "
            "WHERE f.TRADE_DATE >= ? AND f.TRADE_DATE <= ? AND (f.REMARK IS NULL OR f.REMARK <> 'PS03') "
            "AND f.CLIENTCODE <> ?")
            .arg(quantity, value, s.table(r.trades),
                 settingsJoinSql(s, {QStringLiteral("BROKERAGEMETHOD"), QStringLiteral("STAXMETHOD")}), exchange,
                 s.table(tables::CUPARA), s.table(tables::CUPARTYMST),
                 s.table(r.commodityValues ? tables::COCONTRACTS : tables::CUCONTRACTS),
                 r.commodityValues ? QStringLiteral("COALESCE(f.TRADE_TIME, '00:00:00')")
                                   : QStringLiteral("f.TRADE_TIME"))
            .arg(serviceTax, r.commodityValues ? QStringLiteral("LEFT JOIN") : QStringLiteral("JOIN"), multiplier);
    // These fill the three question marks of the WHERE clause above: the two dates, then the
    // client code to leave out, which is the requested exchange code itself.
    params.add(r.from).add(r.to).add(r.exchange);
    // Adds a filter's text and its values in one step, which keeps the question marks and the
    // parameters in the same order. The number of values must equal the number of question marks
    // in `text`.
    const auto condition = [&](bool when, const QString& text, std::initializer_list<QVariant> values) {
        if (!when)
            return;
        sql += QStringLiteral(" AND ") + text;
        for (const QVariant& v : values)
            params.add(v);
    };
    condition(r.exchange != QLatin1String("All"), QStringLiteral("p.EXCHANGE = ?"), {r.exchange});
    condition(!r.branch.isEmpty(), QStringLiteral("pt.BRANCHIND = ?"), {r.branch});
    // The member's own clearing code books the exchange's trades; an
    // exchange without one confirms every trade.
    condition(!r.exchangeTrades,
              QStringLiteral("NOT EXISTS (SELECT 1 FROM %1 own WHERE own.EXCHANGE = f.EXCHANGE "
                             "AND own.COMCMID = f.CLIENTCODE)")
                  .arg(s.table(tables::CUPARA)),
              {});
    condition(!r.userId.isEmpty(), QStringLiteral("f.USERID = ?"), {r.userId});
    // The column is cut to 12 characters before comparing, so a longer ctclId matches nothing.
    condition(!r.ctclId.isEmpty(), QStringLiteral("SUBSTR(f.CTCLID, 1, 12) = ?"), {r.ctclId});
    // fromCode alone decides whether the range applies, so a caller who sets it must set toCode as
    // well. Both ends are inclusive.
    condition(!r.fromCode.isEmpty(),
              QStringLiteral("%1 >= ? AND %1 <= ?").arg(dialect.binaryText(QStringLiteral("pt.PAR_CODE"))),
              {r.fromCode, r.toCode});
    // A null status compared with NOT IN gives null and would drop the row; the blank keeps such
    // trades in. The same holds for the CL filter below.
    condition(r.ignoreBfCf, QStringLiteral("COALESCE(f.TRADESTATUS, ' ') NOT IN ('BF', 'CF')"), {});
    condition(!r.includeCl, QStringLiteral("COALESCE(f.TRADESTATUS, ' ') <> 'CL'"), {});
    condition(!r.contract.isEmpty(), QStringLiteral("f.SECURITYNAME = ?"), {r.contract});
    // The list's length is known only at run time, so it cannot go through `condition`. The test
    // for an empty list avoids an IN with nothing between its brackets.
    if (!r.clientGroups.isEmpty()) {
        sql += QStringLiteral(" AND pt.GROUPCLIENT IN (%1)").arg(db::placeholders(r.clientGroups.size()));
        for (const QString& group : r.clientGroups)
            params.add(group);
    }
    condition(r.expiry.isValid(), QStringLiteral("f.EXPIRYDATE = ? AND f.TRADE_DATE = f.EXPIRYDATE"), {r.expiry});
    condition(r.outstanding, QStringLiteral("f.POSTINGFLAG IS NULL"), {});
    return sql;
}

}  // namespace

// The list is built once and shared by reference. A name added here needs the same alias in
// baseRows, since the outer layers select by these names.
const QStringList& confirmationColumns() {
    static const QStringList columns = QStringLiteral(
                                           "TRADE_TIME CLNT PAR_NAME INS_TYP STK SYMBOL EXPIRYDATE TRADE_DATE TR_ST "
                                           "MULTIPLIER TRN_QTY TRADEPRICE NETPRICE BROK PVALUE SVALUE OPTIONTYPE "
                                           "CONTRACT GROUPCLIENT COMPANY ADD1 ADD2 ADD3 ADD4 PHNOS BRANCHIND EXCHANGE "
                                           "TRN_SLNO STAX NSETAX STAMP STAX_TURN USERID TRADENO ORDERNO RW")
                                           .split(QLatin1Char(' '));
    return columns;
}

// The tax layer comes before the merge, so the merge sees the ledger's amounts as ordinary
// columns. The ledger is summed to one row per client and exchange before the join; otherwise
// several bills would repeat each trade. The outer join keeps clients without ledger lines, with
// taxes of 0.
BoundQuery TradeConfirmationQuery(const Session& s, const ConfirmationRequest& request) {
    BoundQuery out;
    QString sql = baseRows(s, request, out.params);
    if (!request.withoutTaxes) {
        // Every row of a client carries his whole tax of the period on the
        // exchange, from the daily MTM and expiry bills' ledger lines.
        sql = QStringLiteral(
                  "SELECT %1 FROM (%2) b LEFT JOIN (SELECT PARTY_CD, EXCHANGE, "
                  "SUM(COALESCE(STAX, 0)) AS STAX, SUM(COALESCE(WNSETAX, 0)) AS NSETAX, "
                  "SUM(COALESCE(STAMP, 0)) AS STAMP, SUM(COALESCE(STAXTURN, 0)) AS STAX_TURN FROM %3 "
                  "WHERE SUBSTR(BILLNO, 1, 6) IN ('DLYMTM', 'DLYEXP') AND TR_DATE >= ? AND TR_DATE <= ? "
                  "GROUP BY PARTY_CD, EXCHANGE) x ON x.PARTY_CD = b.CLNT AND x.EXCHANGE = b.EXCHANGE")
                  .arg(columnList([](const QString& c) {
                           // STAX becomes COALESCE(x.STAX, 0) AS STAX, while CLNT is passed on as
                           // b.CLNT.
                           return kTaxes.contains(c) ? QStringLiteral("COALESCE(x.%1, 0) AS %1").arg(c)
                                                     : QStringLiteral("b.") + c;
                       }),
                       sql, s.table(tables::PARTYTRN));
        // The ledger's dates stand after the nested trade query in the text, so they are added
        // after its parameters.
        out.params.add(request.from).add(request.to);
    }
    if (request.merge) {
        static const QStringList smallest{QStringLiteral("TRADE_TIME"), QStringLiteral("NETPRICE"),
                                          QStringLiteral("TRN_SLNO"), QStringLiteral("TRADENO"),
                                          QStringLiteral("ORDERNO")};
        static const QStringList summed{QStringLiteral("TRN_QTY"), QStringLiteral("BROK"), QStringLiteral("PVALUE"),
                                        QStringLiteral("SVALUE")};
        // Whatever is not aggregated has to be grouped by. The ledger taxes belong here and not
        // among the sums, because they repeat on each row of the client and would be multiplied.
        // RW is left out since the serial number would split the trades apart again.
        QStringList groupBy;
        for (const QString& c : confirmationColumns())
            if (!smallest.contains(c) && !summed.contains(c) && c != QLatin1String("RW"))
                groupBy << QStringLiteral("g.") + c;
        // Rows alike in all grouped columns, the trade price among them, become one. A purchase of
        // 1000 and a sale of 400 so alike give a TRN_QTY of 600, while PVALUE and SVALUE still
        // hold both sides.
        sql = QStringLiteral("SELECT %1 FROM (%2) g GROUP BY %3")
                  .arg(columnList([](const QString& c) {
                           if (smallest.contains(c))
                               return QStringLiteral("MIN(g.%1) AS %1").arg(c);
                           if (summed.contains(c))
                               return QStringLiteral("SUM(g.%1) AS %1").arg(c);
                           return c == QLatin1String("RW") ? QStringLiteral("1 AS RW") : QStringLiteral("g.") + c;
                       }),
                       sql, groupBy.join(QStringLiteral(", ")));
    } else if (!request.withoutTaxes) {
        // The alias b exists only in the tax layer, so this order can be appended only when that
        // layer was added and no merge encloses it.
        sql += QStringLiteral(" ORDER BY b.RW, b.TRADE_TIME, b.TRADE_DATE, b.INS_TYP, b.STK, b.SYMBOL, b.EXPIRYDATE");
    }
    out.sql = sql;
    return out;
}

// Works on a copy of the confirmation's parameters and adds acGroup last, as its question mark
// follows the nested query. The address filter applies just when withEmailOnly is set.
std::vector<ConfirmationClient> confirmationClients(const Session& s, const ConfirmationRequest& request,
                                                    const QString& acGroup, bool withEmailOnly) {
    const BoundQuery confirmation = TradeConfirmationQuery(s, request);
    db::Params params = confirmation.params;
    QString sql = QStringLiteral("SELECT DISTINCT q.CLNT, m.EMAILNO FROM (%1) q JOIN %2 m ON m.PAR_CODE = q.CLNT")
                      .arg(confirmation.sql, s.table(tables::CUPARTYMST));
    QStringList where;
    if (withEmailOnly)
        where << QStringLiteral("m.EMAILNO IS NOT NULL");
    if (!acGroup.isEmpty()) {
        where << QStringLiteral("q.CLNT IN (SELECT CLIENTCD FROM %1 WHERE GROUPID = ?)").arg(s.table(tables::ACGROUP));
        params.add(acGroup);
    }
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    std::vector<ConfirmationClient> out;
    auto q = s.db().query(sql, params);
    while (q.next())
        out.push_back({q.text(0), q.text(1)});
    // By code, as the register numbers them.
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.code < b.code; });
    return out;
}

// The group acGroup restricts the clients, not the result directly: a client group is listed when
// at least one of its clients in acGroup has a confirmation row. Rows without a client group are
// left out.
QStringList confirmationGroups(const Session& s, const ConfirmationRequest& request, const QString& acGroup) {
    const BoundQuery confirmation = TradeConfirmationQuery(s, request);
    db::Params params = confirmation.params;
    QString sql = QStringLiteral("SELECT DISTINCT q.GROUPCLIENT FROM (%1) q WHERE q.GROUPCLIENT IS NOT NULL")
                      .arg(confirmation.sql);
    if (!acGroup.isEmpty()) {
        sql +=
            QStringLiteral(" AND q.CLNT IN (SELECT CLIENTCD FROM %1 WHERE GROUPID = ?)").arg(s.table(tables::ACGROUP));
        params.add(acGroup);
    }
    QStringList out;
    auto q = s.db().query(sql, params);
    while (q.next())
        out << q.text(0);
    // DISTINCT promises no order, so the codes are sorted here.
    out.sort();
    return out;
}

}  // namespace velto::contracts
