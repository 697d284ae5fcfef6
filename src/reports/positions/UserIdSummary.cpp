/*
 * Builds one grouped SELECT over the trade table and hands it out either as a query or as a filled
 * report. userIdSummary puts together the SQL, the request's conditions and the description of the
 * result columns. userIdSummaryReport sets the heading texts, runs that query on the same session
 * and gives its rows to the layout. A new result column therefore has to be added to both the
 * SELECT and the column list.
 */
#include "UserIdSummary.h"

#include "TradeSelection.h"
#include "common/ContractMultiplier.h"
#include "common/Session.h"
#include "platform/db/Dialect.h"
#include "schema/Tables.h"

namespace velto::reports::positions {

PositionQuery userIdSummary(const Session& s, const UserIdSummaryRequest& r) {
    const auto& d = s.db().dialect();
    // The quantity is taken without its sign, so sales add up as positive values too. A trade of
    // -50 at 100 with multiplier 1 gives 5000, which counts in SALEVALUE and TURNOVER and adds 0
    // to BUYVALUE.
    const QString value =
        QStringLiteral("ABS(T.TRN_QTY) * T.TRADEPRICE * ") + multiplierSql(QStringLiteral("T.MULTIPLIER"));
    PositionQuery q;
    // WHERE 1 = 1 leaves a clause for the selection's conditions to be appended to. A trade with
    // quantity 0 adds nothing to either side but still counts in NOOFTRADE.
    q.sql << QStringLiteral(
                 "SELECT T.USERID AS USERID, T.CLIENTCODE AS CLIENTCODE, SUM(CASE WHEN T.TRN_QTY > 0 THEN "
                 "ABS(T.TRN_QTY) ELSE 0 END) AS BUYQTY, SUM(CASE WHEN T.TRN_QTY > 0 THEN %1 ELSE 0 END) AS BUYVALUE, "
                 "SUM(CASE WHEN T.TRN_QTY < 0 THEN ABS(T.TRN_QTY) ELSE 0 END) AS SALEQTY, SUM(CASE WHEN T.TRN_QTY < 0 "
                 "THEN %1 ELSE 0 END) AS SALEVALUE, COUNT(*) AS NOOFTRADE, SUM(%1) AS TURNOVER FROM %2 T WHERE 1 = 1")
                 .arg(value, s.table(tables::CUTRNMAST));
    TradeSelection t(s);
    t.range(r.from, r.to)
        .exchange(r.exchange)
        .statuses(r.includeClosing ? Statuses::NotCarried : Statuses::NotCarriedOrClosed)
        .equals(QStringLiteral("T.USERID"), r.userId);
    q.sql << t.conditions();
    q.sql << QStringLiteral(" GROUP BY T.USERID, T.CLIENTCODE ORDER BY %1, %2")
                 .arg(d.binaryText(QStringLiteral("T.USERID")), d.binaryText(QStringLiteral("T.CLIENTCODE")));
    // The names repeat the aliases of the SELECT, in its order.
    q.columns = {"USERID", "CLIENTCODE", "BUYQTY", "BUYVALUE", "SALEQTY", "SALEVALUE", "NOOFTRADE", "TURNOVER"};
    q.textColumns = {"USERID", "CLIENTCODE"};
    // Fields and values are paired by position, so both lists must grow together.
    q.constantFields = {"FDATE", "TDATE", "EXCHANGE"};
    q.constantValues = {dateValue(r.from), dateValue(r.to), r.exchange};
    return q;
}

std::shared_ptr<report::Report> userIdSummaryReport(const Session& s, const UserIdSummaryRequest& r) {
    const auto day = [](const QDate& d) { return d.toString(QStringLiteral("dd-MM-yyyy")); };
    auto report = std::make_shared<report::Report>(report::namedLayout(QStringLiteral("confcumpostion")));
    report->setText(QStringLiteral("company"), s.vars.companyName);
    report->setText(QStringLiteral("title"),
                    QStringLiteral("UserId/Client Summary From %1 To %2").arg(day(r.from), day(r.to)));
    report->setText(QStringLiteral("exchange"), QStringLiteral("Exchange : %1").arg(r.exchange));
    report->setDataSource(userIdSummary(s, r).rows(s));
    return report;
}

}  // namespace velto::reports::positions
