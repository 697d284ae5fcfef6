#include "ScripSummary.h"

#include "BillSetup.h"
#include "DayBillFigures.h"
#include "RateBook.h"
#include "ScripRates.h"
#include "TradeGroups.h"
#include "WorkTables.h"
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

// A charge of a contract's row: 0 when the client is spared it (or it is
// not due on an exercise bill), else its turnovers by their weights times
// the rate; empty without a rate or an option basis.
QString chargeSql(const db::Dialect& d, int charge) {
    const QString c = QLatin1String(kCharges[charge]);
    const bool tax = charge == int(DayCharge::TurnTax);
    const QString g = tax ? QStringLiteral("G.T") : QStringLiteral("G.");
    const QString rate = tax ? QStringLiteral("CASE WHEN G.IR = 1 THEN R.NSETAX_IR ELSE R.NSETAX_RATE END")
                             : QStringLiteral("R.%1_RATE").arg(c);
    const QString base =
        QStringLiteral("(%1P * R.%2_WP + %1S * R.%2_WS + %1SP * R.%2_WSP + %1P11 * R.%2_WOWN)").arg(g, c);
    return d.roundSql(
        QStringLiteral("CASE WHEN R.%1_OFF = 1 THEN 0 WHEN R.%1_FIX = 1 THEN G.N * %3 ELSE %2 * %3 / 100 END")
            .arg(c, base, rate),
        2);
}

// The contract rows of the bill from the trade groups R, grouped as the
// detail keeps them: a group's amounts are sums over its trades of the
// quantity times the price, multiplied here by its multiplier. Trades are
// counted only where the groups keep their numbers (a charge is an amount
// a trade): a distinct count makes a server sort the groups.
QString contractsSql(const QString& groups, bool perTrade) {
    const QString keys = QStringLiteral(
        "R.CODE, R.EXCH, R.BRCODE, R.CLIENT_STATECD, R.DEALING_STATECD, R.TRADESTATUS, R.INSTRUMENT_TYPE, "
        "R.SYMBOL, R.EXPIRYDATE, R.STRIKEPRICE, R.OPTIONTYPE, R.SECURITYNAME");
    return QStringLiteral(
               "SELECT %1, CASE WHEN R.INSTRUMENT_TYPE LIKE ? THEN 1 ELSE 0 END AS IR, "
               "COALESCE(SUM(R.NB * R.QA * R.M), 0) AS P, COALESCE(SUM(R.NB * R.AQ * R.STRIKEPRICE * R.M), 0) AS S, "
               "COALESCE(SUM(R.NB * (R.QA + R.AQ * R.STRIKEPRICE) * R.M), 0) AS SP, "
               "COALESCE(SUM(R.NB * R.S11 * R.QA * R.M), 0) AS P11, "
               "COALESCE(SUM(R.TX * R.NB * R.QA * R.M), 0) AS TP, "
               "COALESCE(SUM(R.TX * R.NB * R.AQ * R.STRIKEPRICE * R.M), 0) AS TS, "
               "COALESCE(SUM(R.TX * R.NB * (R.QA + R.AQ * R.STRIKEPRICE) * R.M), 0) AS TSP, "
               "COALESCE(SUM(R.TX * R.NB * R.S11 * R.QA * R.M), 0) AS TP11, "
               "SUM(R.BR) AS BROK, SUM(0 - R.SIDE * R.QA * COALESCE(R.M, 1)) AS GROSS, SUM(R.SQ) AS QTY, "
               "%3 AS N, SUM(R.UNIT) AS UNIT, SUM(R.SIDE * R.QA * R.M) AS PQ, SUM(R.SIDE * R.QNA * R.M) AS NQ, "
               "SUM(CASE WHEN R.SIDE = 1 THEN R.NB * R.QA * COALESCE(R.M, 1) ELSE 0 END) AS BUY, "
               "SUM(CASE WHEN R.SIDE = -1 THEN R.NB * R.QA * COALESCE(R.M, 1) ELSE 0 END) AS SALE "
               "FROM (%2) R GROUP BY %1")
        .arg(keys, groups,
             perTrade ? QStringLiteral("COUNT(DISTINCT CASE WHEN R.NB = 1 THEN R.TNO END)") : QStringLiteral("0"));
}

}  // namespace

void DeleteScripSummary(Session& s, const QDate& tradeDate, const QString& client, BillType type,
                        const QString& exchange) {
    requireTransaction(s, "The scrip-wise detail");
    const SqlCondition where = scope(tradeDate, client, type, exchange, {});
    s.db().execute(QStringLiteral("DELETE FROM %1 WHERE %2").arg(s.table(tables::SCRIPSUMCUR), where.sql),
                   where.params);
}

void BuildScripSummary(Session& s, const BillSetup& setup, const QString& client, BillType type,
                       const QDate& billDate) {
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
    // In the order of the marks: the bill's columns, the interest-rate
    // futures' mark, the trade groups' marks.
    const SqlCondition groups = tradeGroupsSql(s, day);
    db::Params params{billDate, billTypeCode(type), day.tradeDate, day.exchange, QStringLiteral("FUTIR%")};
    params.append(groups.params);
    c.execute(
        QStringLiteral(
            "INSERT INTO %1 (BILLDATE, BILLNO, BDATE, CLIENTID, EXCHANGE, EXCH_NEW, C_TRADESTATUS, "
            "C_INSTRUMENT_TYPE, C_SYMBOL, C_EXPIRYDATE, C_STRIKEPRICE, C_OPTIONTYPE, C_SECURITYNAME, C_BRCODE, "
            "C_CLIENT_STATECD, C_DEALING_STATECD, C_TRN_QTY, C_UNIT, C_TRADEPRICE, C_NETPRICE, GROSSAMT, BROK, "
            "STAMP, NSETAX, TAX1, TAX2, TAX3, TAX4, BUY_TURN, SALE_TURN) "
            "SELECT ?, ?, ?, G.CODE, ?, G.EXCH, G.TRADESTATUS, G.INSTRUMENT_TYPE, G.SYMBOL, G.EXPIRYDATE, "
            "G.STRIKEPRICE, G.OPTIONTYPE, G.SECURITYNAME, G.BRCODE, G.CLIENT_STATECD, G.DEALING_STATECD, G.QTY, "
            "G.UNIT, %2, %3, %4, %5, %6, %7, %8 FROM (%9) G JOIN %10 R ON R.CODE = G.CODE AND R.EXCH = G.EXCH")
            .arg(s.table(tables::SCRIPSUMCUR), tradePrice, netPrice, d.roundSql(QStringLiteral("G.GROSS"), 2),
                 d.roundSql(QStringLiteral("G.BROK"), 2), charges.join(QStringLiteral(", ")),
                 d.roundSql(QStringLiteral("G.BUY"), 2), d.roundSql(QStringLiteral("G.SALE"), 2),
                 contractsSql(groups.sql, chargesPerTrade(setup.rates, day.exchange)), QLatin1String(kScripRates.name)),
        params);
    UpdateScripSummaryGst(s, day, client, type);
}

void UpdateScripSummaryGst(Session& s, const BillDay& day, const QString& client, BillType type) {
    requireTransaction(s, "The scrip-wise detail");
    const GstRates& gst = day.gst;
    if (gst.cgst == 0 && gst.sgst == 0 && gst.igst == 0 && gst.utt == 0)
        return;
    db::Connection& c = s.db();
    const db::Dialect& d = c.dialect();
    const QString detail = s.table(tables::SCRIPSUMCUR);
    const SqlCondition where = scope(day.tradeDate, client, type, day.exchange);

    // Each client's branch and GST state (the exchange's default without
    // one), the state of his dealing branch (the default where the branch
    // master gives none; none when his branch is not there) and whether his
    // state is a union territory: one pass over the masters, joined.
    db::Params params{day.defaultState, day.defaultState, QStringLiteral("N"), day.defaultState};
    params.append(where.params);
    c.execute(
        QStringLiteral("UPDATE %1 AS S SET C_BRCODE = G.BR, C_CLIENT_STATECD = G.CS, C_DEALING_STATECD = G.DS, "
                       "C_UT_STATE = G.UT FROM (SELECT P.PAR_CODE AS CODE, P.BRANCHIND AS BR, "
                       "COALESCE(P.GSTSTATECODE, ?) AS CS, CASE WHEN B.CODE IS NULL THEN NULL ELSE "
                       "COALESCE(B.STCODE, ?) END AS DS, CASE WHEN M.STATEID IS NULL THEN NULL ELSE "
                       "COALESCE(M.UT, ?) END AS UT FROM %2 P LEFT JOIN %3 B ON B.CODE = P.BRANCHIND "
                       "LEFT JOIN %4 M ON M.STATEID = COALESCE(P.GSTSTATECODE, ?)) G "
                       "WHERE G.CODE = S.CLIENTID AND %5")
            .arg(detail, s.table(tables::CUPARTYMST), s.table(tables::BRANCHMST), s.table(tables::STATEMST), where.sql),
        params);

    // The taxable value: brokerage and the charges the exchange marks for
    // GST. An empty charge counts 0, the turnover tax and stamp included:
    // empty stamps are routine and must not lose the GST on brokerage.
    const std::optional<QStringList> marked = gstCharges(s, day.exchange);
    QString taxable = marked ? QStringLiteral("S.BROK") : QStringLiteral("NULL");
    for (const QString& column : marked.value_or(QStringList()))
        taxable += QStringLiteral(" + COALESCE(S.%1, 0)").arg(column);
    const QString b = QStringLiteral("COALESCE(%1, 0)").arg(taxable);
    const QString same = QStringLiteral("S.C_CLIENT_STATECD = S.C_DEALING_STATECD");
    const QString amount = QStringLiteral("CASE WHEN %1 THEN %2 * ? / 100 ELSE 0 END");
    const QString no = QStringLiteral("N"), yes = QStringLiteral("Y");
    // In the order of the marks: the union territory's mark where it decides, the rate.
    params = db::Params{gst.cgst, no, yes, gst.sgst, no, yes, gst.utt, gst.igst};
    params.append(where.params);
    c.execute(
        QStringLiteral("UPDATE %1 AS S SET TOTAL_CHRG = %2, CGST = %3, SGST = %4, UTT = %5, IGST = %6 WHERE %7")
            .arg(detail, d.roundSql(b, 2), d.roundSql(amount.arg(same, b), 2),
                 d.roundSql(amount.arg(same + QStringLiteral(" AND COALESCE(S.C_UT_STATE, ?) <> ?"), b), 2),
                 d.roundSql(amount.arg(same + QStringLiteral(" AND COALESCE(S.C_UT_STATE, ?) = ?"), b), 2),
                 d.roundSql(amount.arg(QStringLiteral("S.C_CLIENT_STATECD <> S.C_DEALING_STATECD"), b), 2), where.sql),
        params);
    // Clients exempt on the exchange pay none; their states stay shown.
    params = db::Params{no};
    params.append(where.params);
    c.execute(QStringLiteral("UPDATE %1 AS S SET TOTAL_CHRG = 0, CGST = 0, SGST = 0, UTT = 0, IGST = 0 FROM %2 F "
                             "WHERE F.PARTY_CD = S.CLIENTID AND F.EXCHANGE = S.EXCHANGE AND F.GST = ? AND %3")
                  .arg(detail, s.table(tables::CUPARTYMST_FIXES), where.sql),
              params);
    c.execute(QStringLiteral("UPDATE %1 AS S SET NETAMT = S.GROSSAMT - COALESCE(S.BROK, 0) - COALESCE(S.NSETAX, 0) - "
                             "COALESCE(S.STAMP, 0) - COALESCE(S.TAX1, 0) - COALESCE(S.TAX2, 0) - COALESCE(S.TAX3, 0) - "
                             "COALESCE(S.TAX4, 0) - COALESCE(S.CGST, 0) - COALESCE(S.SGST, 0) - COALESCE(S.IGST, 0) - "
                             "COALESCE(S.UTT, 0) WHERE %2")
                  .arg(detail, where.sql),
              where.params);
}

}  // namespace velto::billing
