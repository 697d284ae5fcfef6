#include "ScripSummary.h"

#include "BillSetup.h"
#include "DayBillFigures.h"
#include "RateBook.h"
#include "ScripRates.h"
#include "TradeGroups.h"
#include "WorkTables.h"
#include "common/DecimalSums.h"
#include "platform/db/Dialect.h"
#include "platform/loader/BulkLoader.h"

namespace velto::billing {

namespace {

const char* const kCharges[] = {"STAMP", "NSETAX", "TAX1", "TAX2", "TAX3", "TAX4"};

// The scope of a bill's detail rows in SCRIPSUMCUR, aliased `t` (none when empty).
SqlCondition scope(const QDate& tradeDate, const QString& client, BillType type, const QString& exchange,
                   const QString& t = QStringLiteral("S")) {
    const QString p = t.isEmpty() ? QString() : t + u'.';
    SqlCondition c{QStringLiteral("%1BDATE = ? AND %1EXCHANGE = ? AND %1BILLNO = ?").arg(p),
                   {tradeDate, exchange, billTypeCode(type)}};
    if (!client.isEmpty()) {
        c.sql += QStringLiteral(" AND %1CLIENTID = ?").arg(p);
        c.params.add(client);
    }
    return c;
}

// The bill columns of the charges the exchange's tax details mark for GST
// (exactly "Y"); none at all when the exchange has no turnover-tax row there.
std::optional<QStringList> gstCharges(Session& s, const QString& exchange) {
    static const std::pair<const char*, const char*> kColumns[] = {{"TRXNTAX", "NSETAX"}, {"STAMP", "STAMP"},
                                                                   {"TAX1", "TAX1"},      {"TAX2", "TAX2"},
                                                                   {"TAX3", "TAX3"},      {"TAX4", "TAX4"}};
    QHash<QString, QString> flags;
    db::Query q = s.db().query(
        QStringLiteral("SELECT TAXTYPE, GST FROM %1 WHERE EXCHANGE = ?").arg(s.table(tables::TAX_DETAIL)), {exchange});
    while (q.next())
        flags.insert(q.text(0), q.text(1));
    if (!flags.contains(QStringLiteral("TRXNTAX")))
        return std::nullopt;
    QStringList marked;
    for (const auto& [type, column] : kColumns)
        if (flags.value(QLatin1String(type)) == QLatin1String("Y"))
            marked << QLatin1String(column);
    return marked;
}

// A charge of a contract's row, as the bill charges the client: its
// turnovers by their weights at the rates of the row's kind (ordinary and
// passive trades apart, interest-rate futures at theirs), the trades at a
// price of 0 and the symbols the turnover tax spares left out where the
// charge leaves them out; an amount a trade where it is one. Empty without
// a rate; 0 where the client is spared it (its rates 0).
QString chargeSql(const db::Dialect& d, int charge) {
    const QString c = QLatin1String(kCharges[charge]);
    const auto base = [&](const char* kind) {
        return QStringLiteral("(G.%2P * R.%1_WP + G.%2S * R.%1_WS + G.%2SP * R.%1_WSP + G.%2PO * R.%1_WO)")
            .arg(c, QLatin1String(kind));
    };
    const auto rate = [&](const char* ordinary, const char* interestRate) {
        return QStringLiteral("CASE WHEN G.IR = 1 THEN R.%1_%3 ELSE R.%1_%2 END")
            .arg(c, QLatin1String(ordinary), QLatin1String(interestRate));
    };
    return d.roundSql(QStringLiteral("CASE WHEN R.%1_FIX = 1 THEN G.N * R.%1_R0 ELSE "
                                     "CASE WHEN R.%1_Q = 1 THEN %2 * %3 ELSE (%4 - %5) * %3 + %5 * %6 END * "
                                     "CASE WHEN R.%1_X = 1 THEN G.TX ELSE 1 END / 100 END")
                          .arg(c, base("Q"), rate("R0", "RI"), base(""), base("V"), rate("RP", "RPI")),
                      2);
}

// The contract rows of the bill from the trade groups R, grouped as the
// detail keeps them: a group's amounts are sums over its trades of the
// quantity times the price, multiplied here by its multiplier; the charged
// turnovers of every trade neither brought nor carried forward, of the
// priced ones (Q) and of the passive ones (V). Trades are counted only
// where the groups keep their numbers (a charge is an amount a trade): a
// distinct count makes a server sort the groups.
QString contractsSql(const db::Dialect& d, const QString& groups, bool perTrade) {
    const QString keys = QStringLiteral(
        "R.CODE, R.EXCH, R.BRCODE, R.CLIENT_STATECD, R.DEALING_STATECD, R.TRADESTATUS, R.INSTRUMENT_TYPE, "
        "R.SYMBOL, R.EXPIRYDATE, R.STRIKEPRICE, R.OPTIONTYPE, R.SECURITYNAME");
    const auto sum = [&d](const QString& term) { return decimalSumSql(d, term); };
    QStringList turnovers;
    for (const auto& [name, mark] :
         {std::pair{"", "R.NB"}, std::pair{"Q", "R.NB * CASE WHEN R.PRICED = 1 THEN 1 ELSE 0 END"},
          std::pair{"V", "R.NB * R.PAS"}})
        turnovers << QStringLiteral(
                         "COALESCE(%2, 0) AS %1P, COALESCE(%3, 0) AS %1S, COALESCE(%4, 0) AS %1SP, "
                         "COALESCE(%5, 0) AS %1PO")
                         .arg(QLatin1String(name), sum(QStringLiteral("%1 * R.QA * R.M").arg(QLatin1String(mark))),
                              sum(QStringLiteral("%1 * R.AQ * R.STRIKEPRICE * R.M").arg(QLatin1String(mark))),
                              sum(QStringLiteral("%1 * (R.QA + R.AQ * R.STRIKEPRICE) * R.M").arg(QLatin1String(mark))),
                              sum(QStringLiteral("%1 * R.OPN * R.QA * R.M").arg(QLatin1String(mark))));
    return QStringLiteral(
               "SELECT %1, CASE WHEN R.INSTRUMENT_TYPE LIKE ? THEN 1 ELSE 0 END AS IR, MAX(R.TX) AS TX, %4, "
               "SUM(R.BR) AS BROK, %5 AS GROSS, SUM(R.SQ) AS QTY, "
               "%3 AS N, SUM(R.UNIT) AS UNIT, %6 AS PQ, %7 AS NQ, %8 AS BUY, %9 AS SALE "
               "FROM (%2) R GROUP BY %1")
        .arg(keys, groups,
             perTrade ? QStringLiteral("COUNT(DISTINCT CASE WHEN R.NB = 1 THEN R.TNO END)") : QStringLiteral("0"),
             turnovers.join(QStringLiteral(", ")), sum(QStringLiteral("0 - R.SIDE * R.QA * R.M")),
             sum(QStringLiteral("R.SIDE * R.QA * R.M")), sum(QStringLiteral("R.SIDE * R.QNA * R.M")),
             sum(QStringLiteral("CASE WHEN R.SIDE = 1 THEN R.NB * R.QA * R.M ELSE 0 END")),
             sum(QStringLiteral("CASE WHEN R.SIDE = -1 THEN R.NB * R.QA * R.M ELSE 0 END")));
}

}  // namespace

void DeleteScripSummary(Session& s, const QDate& tradeDate, const QString& client, BillType type,
                        const QString& exchange) {
    requireTransaction(s, "The scrip-wise detail");
    const SqlCondition where = scope(tradeDate, client, type, exchange, {});
    s.db().execute(QStringLiteral("DELETE FROM %1 WHERE %2").arg(s.table(tables::SCRIPSUMCUR), where.sql),
                   where.params);
}

namespace {

// The detail's columns after its fixed ones, in the order written.
const QString kDetailColumns = QStringLiteral(
    "CLIENTID, EXCH_NEW, C_TRADESTATUS, C_INSTRUMENT_TYPE, C_SYMBOL, C_EXPIRYDATE, C_STRIKEPRICE, C_OPTIONTYPE, "
    "C_SECURITYNAME, C_BRCODE, C_CLIENT_STATECD, C_DEALING_STATECD, C_TRN_QTY, C_UNIT, C_TRADEPRICE, C_NETPRICE, "
    "GROSSAMT, BROK, STAMP, NSETAX, TAX1, TAX2, TAX3, TAX4, BUY_TURN, SALE_TURN");
const QString kGstColumns = QStringLiteral("C_UT_STATE, TOTAL_CHRG, CGST, SGST, UTT, IGST");

QString prefixed(const QString& columns, const QString& alias) {
    QStringList list = columns.split(QStringLiteral(", "));
    for (QString& column : list)
        column.prepend(alias + u'.');
    return list.join(QStringLiteral(", "));
}

// The GST of a detail row X, as the bills take theirs, without the
// minimum-brokerage top-up: on the brokerage and the charges the exchange
// marks for GST, none for a client exempt on the exchange (his states
// still shown). An empty charge counts 0, the turnover tax and stamp
// included: empty stamps are routine and must not lose the GST on brokerage.
SqlCondition gstSql(Session& s, const db::Dialect& d, const BillDay& day) {
    const GstRates& gst = day.gst;
    const std::optional<QStringList> marked = gstCharges(s, day.exchange);
    QString taxable = marked ? QStringLiteral("X.BROK") : QStringLiteral("NULL");
    for (const QString& column : marked.value_or(QStringList()))
        taxable += QStringLiteral(" + COALESCE(X.%1, 0)").arg(column);
    const QString b = QStringLiteral("COALESCE(%1, 0)").arg(taxable);
    const QString same = QStringLiteral("X.C_CLIENT_STATECD = X.C_DEALING_STATECD");
    const auto due = [&](const QString& figure) {
        return QStringLiteral("CASE WHEN X.EXEMPT = 1 THEN 0 ELSE %1 END").arg(figure);
    };
    const auto amount = [&](const QString& when) {
        return due(d.roundSql(QStringLiteral("CASE WHEN %1 THEN %2 * ? / 100 ELSE 0 END").arg(when, b), 2));
    };
    const QString no = QStringLiteral("N"), yes = QStringLiteral("Y");
    // In the order of the marks: the union territory's mark where it decides, the rate.
    return {QStringLiteral("X.C_UT_STATE, %1 AS TOTAL_CHRG, %2 AS CGST, %3 AS SGST, %4 AS UTT, %5 AS IGST")
                .arg(due(d.roundSql(b, 2)), amount(same),
                     amount(same + QStringLiteral(" AND COALESCE(X.C_UT_STATE, ?) <> ?")),
                     amount(same + QStringLiteral(" AND COALESCE(X.C_UT_STATE, ?) = ?")),
                     amount(QStringLiteral("X.C_CLIENT_STATECD <> X.C_DEALING_STATECD"))),
            {gst.cgst, no, yes, gst.sgst, no, yes, gst.utt, gst.igst}};
}

}  // namespace

void BuildScripSummary(Session& s, const BillSetup& setup, BillType type, const QDate& billDate) {
    const BillDay& day = setup.day;
    requireTransaction(s, "The scrip-wise detail");
    db::Connection& c = s.db();
    const db::Dialect& d = c.dialect();
    fillScripRates(s, setup, type);

    QStringList charges;
    for (int i = 0; i < kDayCharges; ++i)
        charges << chargeSql(d, i);
    // Averages weighted by the signed quantity: the net position's prices.
    const QString tradePrice =
        d.roundSql(QStringLiteral("CASE WHEN G.QTY = 0 THEN 0 ELSE %1 END")
                       .arg(d.roundSql(d.decimalSql(QStringLiteral("G.PQ")) + QStringLiteral(" / G.QTY"), 9)),
                   2);
    const QString netPrice = d.roundSql(
        QStringLiteral("CASE WHEN G.QTY = 0 THEN 0 ELSE %1 / G.QTY END").arg(d.decimalSql(QStringLiteral("G.NQ"))), 2);
    const GstRates& gst = day.gst;
    const bool withGst = gst.cgst != 0 || gst.sgst != 0 || gst.igst != 0 || gst.utt != 0;
    // The branch and states a row shows: with GST, the client's branch and
    // GST state (the exchange's default without one), the state of his
    // dealing branch (the default where the branch master gives none; none
    // when his branch is not there) and whether his state is a union
    // territory, where the client master has him; else the trades' own.
    const auto fromMaster = [&](const char* master, const char* trades) {
        return withGst ? QStringLiteral("CASE WHEN P.PAR_CODE IS NULL THEN G.%1 ELSE %2 END")
                             .arg(QLatin1String(trades), QLatin1String(master))
                       : QStringLiteral("G.%1").arg(QLatin1String(trades));
    };
    const QString detail =
        QStringLiteral(
            "SELECT G.CODE AS CLIENTID, G.EXCH AS EXCH_NEW, G.TRADESTATUS AS C_TRADESTATUS, G.INSTRUMENT_TYPE AS "
            "C_INSTRUMENT_TYPE, G.SYMBOL AS C_SYMBOL, G.EXPIRYDATE AS C_EXPIRYDATE, G.STRIKEPRICE AS C_STRIKEPRICE, "
            "G.OPTIONTYPE AS C_OPTIONTYPE, G.SECURITYNAME AS C_SECURITYNAME, %1 AS C_BRCODE, %2 AS C_CLIENT_STATECD, "
            "%3 AS C_DEALING_STATECD, G.QTY AS C_TRN_QTY, G.UNIT AS C_UNIT, %4 AS C_TRADEPRICE, %5 AS C_NETPRICE, "
            "%6 AS GROSSAMT, %7 AS BROK, %8, %9 AS BUY_TURN, %10 AS SALE_TURN")
            .arg(fromMaster("P.BRANCHIND", "BRCODE"), fromMaster("COALESCE(P.GSTSTATECODE, ?)", "CLIENT_STATECD"),
                 fromMaster("CASE WHEN B.CODE IS NULL THEN NULL ELSE COALESCE(B.STCODE, ?) END", "DEALING_STATECD"),
                 tradePrice, netPrice, d.roundSql(QStringLiteral("G.GROSS"), 2),
                 d.roundSql(QStringLiteral("G.BROK"), 2),
                 QStringList{charges[0] + QStringLiteral(" AS STAMP"), charges[1] + QStringLiteral(" AS NSETAX"),
                             charges[2] + QStringLiteral(" AS TAX1"), charges[3] + QStringLiteral(" AS TAX2"),
                             charges[4] + QStringLiteral(" AS TAX3"), charges[5] + QStringLiteral(" AS TAX4")}
                     .join(QStringLiteral(", ")),
                 d.roundSql(QStringLiteral("G.BUY"), 2), d.roundSql(QStringLiteral("G.SALE"), 2));
    // In the order of the marks. Without GST: the bill's columns, the
    // interest-rate futures' mark, the trade groups' marks. With GST: the
    // masters' defaults the rows' columns read, the interest-rate futures'
    // mark, the trade groups' marks, the masters' joins, each row's GST, last
    // the bill's columns.
    const SqlCondition groups = tradeGroupsSql(s, day);
    const db::Params bill{billDate, billTypeCode(type), day.tradeDate, day.exchange};
    const QString contracts = QStringLiteral(" FROM (%1) G JOIN %2 R ON R.CODE = G.CODE AND R.EXCH = G.EXCH")
                                  .arg(contractsSql(d, groups.sql, chargesPerTrade(setup.rates, day.exchange)),
                                       QLatin1String(kScripRates.name));
    QString sql;
    db::Params params;
    if (!withGst) {
        sql = QStringLiteral("SELECT ?, ?, ?, ?, %1 FROM (%2%3) X")
                  .arg(prefixed(kDetailColumns, QStringLiteral("X")), detail, contracts);
        params = bill;
        params.add(QStringLiteral("FUTIR%"));
        params.append(groups.params);
    } else {
        // One pass writes each row whole, its GST and net amount with it,
        // rather than rewriting every row of the day's detail four times.
        // Each stage is kept whole: a server would otherwise work every
        // charge out again wherever the GST and the net amount name it.
        const SqlCondition rowGst = gstSql(s, d, day);
        const QString net = QStringLiteral(
            "Y.GROSSAMT - COALESCE(Y.BROK, 0) - COALESCE(Y.NSETAX, 0) - COALESCE(Y.STAMP, 0) - COALESCE(Y.TAX1, 0) - "
            "COALESCE(Y.TAX2, 0) - COALESCE(Y.TAX3, 0) - COALESCE(Y.TAX4, 0) - COALESCE(Y.CGST, 0) - "
            "COALESCE(Y.SGST, 0) - COALESCE(Y.IGST, 0) - COALESCE(Y.UTT, 0)");
        // The masters joined flat, each row reading its client's once.
        sql = QStringLiteral(
                  "WITH X AS MATERIALIZED (%1, CASE WHEN P.PAR_CODE IS NULL OR M.STATEID IS NULL THEN NULL ELSE "
                  "COALESCE(M.UT, ?) END AS C_UT_STATE, CASE WHEN E.PARTY_CD IS NULL THEN 0 ELSE 1 END AS EXEMPT%2 "
                  "LEFT JOIN %3 P ON P.PAR_CODE = G.CODE LEFT JOIN %4 B ON B.CODE = P.BRANCHIND LEFT JOIN %5 M ON "
                  "M.STATEID = COALESCE(P.GSTSTATECODE, ?) LEFT JOIN (SELECT DISTINCT F.PARTY_CD FROM %6 F WHERE "
                  "F.EXCHANGE = ? AND F.GST = ?) E ON E.PARTY_CD = G.CODE), "
                  "Y AS MATERIALIZED (SELECT %7, %8 FROM X) SELECT ?, ?, ?, ?, %9, %10, %11 FROM Y")
                  .arg(detail, contracts, s.table(tables::CUPARTYMST), s.table(tables::BRANCHMST),
                       s.table(tables::STATEMST), s.table(tables::CUPARTYMST_FIXES),
                       prefixed(kDetailColumns, QStringLiteral("X")), rowGst.sql,
                       prefixed(kDetailColumns, QStringLiteral("Y")))
                  .arg(prefixed(kGstColumns, QStringLiteral("Y")), net);
        params = {day.defaultState, day.defaultState, QStringLiteral("N"), QStringLiteral("FUTIR%")};
        params.append(groups.params);
        params.append({day.defaultState, day.exchange, QStringLiteral("N")});
        params.append(rowGst.params);
        params.append(bill);
    }
    c.execute(QStringLiteral("INSERT INTO %1 (BILLDATE, BILLNO, BDATE, EXCHANGE, %2%3) %4")
                  .arg(s.table(tables::SCRIPSUMCUR), kDetailColumns,
                       withGst ? QStringLiteral(", ") + kGstColumns + QStringLiteral(", NETAMT") : QString(), sql),
              params);
}

}  // namespace velto::billing
