/*
 * Sums the commodity trades and the ledger's tax rows into one row per branch, group and client,
 * and lays them out as a report. statement() writes a single SQL text and collects its values in
 * step with the question marks. commodityTurnover wraps that in a row source which runs the query
 * when the report asks for rows. commodityTurnoverReport joins the source to the layout, hides
 * unwanted levels and settles the printer.
 */
#include "CommodityTurnover.h"

#include "common/ContractMultiplier.h"
#include "common/Session.h"
#include "platform/db/Connection.h"

#include <QLocale>

namespace velto::reports::turnover {

namespace {

// The order is that of the selected columns: four texts, then three numbers. The reading loops and
// the list of field kinds in commodityTurnover depend on the same split, so a new column means
// changing all of them.
const QStringList kFields{QStringLiteral("BRANCH"), QStringLiteral("GRP"),  QStringLiteral("CLIENT"),
                          QStringLiteral("NAME"),   QStringLiteral("TURN"), QStringLiteral("BROK"),
                          QStringLiteral("NSETAX")};

struct Statement {
    QString sql;
    db::Params params;
};

// The conditions both kinds of rows share, on the client master `P` and the
// account column `code`: the branch and the client range.
QString clientConditions(const CommodityTurnoverRequest& r, const QString& code, db::Params& params) {
    // Each condition starts with AND because it is appended to a WHERE that already has one.
    // `code` is put into the SQL as text and must be a column name from this code; the user's
    // values are bound as parameters.
    QString where;
    if (!r.branch.isEmpty()) {
        where += QStringLiteral(" AND P.BRANCHIND = ?");
        params.add(r.branch);
    }
    if (!r.clientFrom.isEmpty()) {
        // An empty last code ends the range there: nothing matches.
        where += QStringLiteral(" AND %1 BETWEEN ? AND ?").arg(code);
        params.add(r.clientFrom).add(r.clientTo);
    }
    return where;
}

// Values are bound by position, so each add must follow the order of the marks in the finished
// text. For exchange X, own codes left out, branch B and clients C to D, the list is from, to, X,
// X, B, C, D for the trades, then from, to, X, B, C, D for the taxes.
Statement statement(const Session& s, const CommodityTurnoverRequest& r) {
    const bool oneExchange = r.exchange != QLatin1String("All");
    db::Params params{r.from, r.to};
    // ABS makes purchases and sales add up instead of cancelling: quantities of 10 and -4 at a
    // price of 100 with a factor of 1 give 1000 + 400 = 1400. Rows with status CL are left out too
    // unless close-outs were asked for.
    QString trades =
        QStringLiteral(
            "SELECT P.BRANCHIND AS BRANCH, P.GROUPCLIENT AS GRP, T.CLIENTCODE AS CLIENT, P.PAR_NAME AS NAME, "
            "SUM(ABS(T.TRN_QTY) * T.%1 * %5) AS TURN, SUM(T.TRN_BROK) AS BROK, 0 AS NSETAX "
            "FROM %2 T JOIN %3 P ON P.PAR_CODE = T.CLIENTCODE WHERE T.TRADE_DATE BETWEEN ? AND ? "
            "AND T.TRADESTATUS NOT IN ('BF', 'CF', 'AS', 'EX'%4)")
            .arg(r.netRate ? QStringLiteral("NETPRICE") : QStringLiteral("TRADEPRICE"), s.table(tables::COTRNMAST),
                 s.table(tables::CUPARTYMST), r.includeCloseOuts ? QString() : QStringLiteral(", 'CL'"),
                 multiplierSql(QStringLiteral("T.MULTIPLIER")));
    if (oneExchange) {
        trades += QStringLiteral(" AND T.EXCHANGE = ?");
        params.add(r.exchange);
    }
    if (!r.includeOwnCodes) {
        // The member's own codes: of the exchange, or of every parameter
        // row for "All"; a row without one leaves nobody out.
        trades += QStringLiteral(" AND T.CLIENTCODE NOT IN (SELECT COMCMID FROM %1 WHERE COMCMID IS NOT NULL%2)")
                      .arg(s.table(tables::CUPARA), oneExchange ? QStringLiteral(" AND EXCHANGE = ?") : QString());
        // The exchange is added a second time for the mark inside the sub-select. It must go in
        // before clientConditions adds the branch and client values.
        if (oneExchange)
            params.add(r.exchange);
    }
    trades += clientConditions(r, QStringLiteral("T.CLIENTCODE"), params) +
              QStringLiteral(" GROUP BY T.TRADE_DATE, P.BRANCHIND, P.GROUPCLIENT, T.CLIENTCODE, P.PAR_NAME");

    // The tax half stands after the trade half in the joined text, so its dates may be added only
    // once all the trade values are in.
    params.add(r.from).add(r.to);
    // Zeros fill the turnover and brokerage columns so that both halves line up. A client with tax
    // but no trades in the period still gets a row this way.
    QString taxes = QStringLiteral(
                        "SELECT P.BRANCHIND, P.GROUPCLIENT, L.PARTY_CD, P.PAR_NAME, 0, 0, SUM(COALESCE(L.WNSETAX, 0)) "
                        "FROM %1 L JOIN %2 P ON P.PAR_CODE = L.PARTY_CD WHERE L.TR_DATE BETWEEN ? AND ? "
                        "AND COALESCE(L.WNSETAX, 0) <> 0 AND L.ETAX_CLIENT IS NULL")
                        .arg(s.table(tables::PARTYTRN), s.table(tables::CUPARTYMST));
    if (oneExchange) {
        taxes += QStringLiteral(" AND L.EXCHANGE = ?");
        params.add(r.exchange);
    }
    // Grouping by day without selecting the day can give equal rows, such as a tax of 5 on each of
    // two days. UNION ALL keeps both for a total of 10, where a plain UNION would drop one.
    taxes += clientConditions(r, QStringLiteral("L.PARTY_CD"), params) +
             QStringLiteral(" GROUP BY L.TR_DATE, P.BRANCHIND, P.GROUPCLIENT, L.PARTY_CD, P.PAR_NAME");

    // Ordered as the report groups them; a client without branch or group
    // comes first on both engines.
    return {QStringLiteral("SELECT BRANCH, GRP, CLIENT, NAME, SUM(TURN), SUM(BROK), SUM(NSETAX) FROM (%1 UNION ALL "
                           "%2) x GROUP BY BRANCH, GRP, CLIENT, NAME ORDER BY COALESCE(BRANCH, ' '), "
                           "COALESCE(GRP, ' '), CLIENT")
                .arg(trades, taxes),
            params};
}

// The C locale keeps month names in English whatever the machine's language.
QString englishDate(const QDate& d) { return QLocale::c().toString(d, QStringLiteral("dd-MMM-yyyy")); }

}  // namespace

report::RowSource commodityTurnover(const Session& s, const CommodityTurnoverRequest& request) {
    const Statement st = statement(s, request);
    // The statement is copied into the source, so later changes to the request do not reach it.
    // The session is held by reference and must outlive every report that still reads from this
    // source.
    return report::RowSource(kFields,
                             [&s, st](const report::RowSource::Sink& sink) {
                                 auto rows = s.db().query(st.sql, st.params);
                                 QVariantList row;
                                 while (rows.next()) {
                                     row.clear();
                                     for (int i = 0; i < 4; ++i)
                                         row << rows.text(i);
                                     for (int i = 4; i < 7; ++i)
                                         row << rows.number(i);
                                     sink(row);
                                 }
                             },
                             {db::FieldKind::Text, db::FieldKind::Text, db::FieldKind::Text, db::FieldKind::Text,
                              db::FieldKind::Number, db::FieldKind::Number, db::FieldKind::Number});
}

std::shared_ptr<report::Report> commodityTurnoverReport(const Session& s, const CommodityTurnoverRequest& request,
                                                        const std::vector<report::PrinterInfo>& installed) {
    auto r = std::make_shared<report::Report>(report::namedLayout(QString::fromLatin1(kCommodityTurnoverLayout)));
    // A level's header and footer are hidden together. This affects only the layout: the query
    // still groups and orders by branch and group, so the client rows are the same either way.
    for (const char* band : {"BranchHeader", "BranchFooter"})
        r->setSuppressed(QString::fromLatin1(band), !request.branchwise);
    for (const char* band : {"GroupHeader", "GroupFooter"})
        r->setSuppressed(QString::fromLatin1(band), !request.groupwise);
    r->setText(QStringLiteral("company"), s.vars.companyName);
    r->setText(QStringLiteral("period"), englishDate(request.from) + QStringLiteral(" To ") + englishDate(request.to));
    r->setDataSource(commodityTurnover(s, request));
    // The choice is made from the list passed in, which is empty by default. showfoturnbrok
    // supplies the installed printers and reads the report's printer afterwards.
    report::choosePrinter(*r, report::kDotMatrixPrinters, true, installed);
    return r;
}

}  // namespace velto::reports::turnover
