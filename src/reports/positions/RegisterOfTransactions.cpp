/*
 * Builds the trade register's statement and puts its rows into a printable report.
 * registerOfTransactions writes the SELECT, lets TradeSelection add the conditions and describes
 * the columns; registerReport fills the layout's texts, chooses the printer and hands over the
 * rows. The client and contract masters are inner joins, so a trade missing from either is not
 * listed.
 */
#include "RegisterOfTransactions.h"

#include "TradeSelection.h"
#include "common/ContractMultiplier.h"
#include "common/Session.h"
#include "platform/db/Dialect.h"
#include "platform/reports/ReportSite.h"
#include "schema/Tables.h"

namespace velto::reports::positions {

PositionQuery registerOfTransactions(const Session& s, const RegisterRequest& r) {
    const auto& d = s.db().dialect();
    // On MCX a TRN_QTY of 5000 with a lot of 1000, 0 or NULL shows as 5; elsewhere it shows as
    // 5000. VALUE uses the unconverted quantity with its sign turned: 5000 at a price of 2 and a
    // multiplier of 1 gives -10000.
    PositionQuery q;
    // Trade and order numbers are kept as text: order numbers run past what
    // a double holds exactly.
    q.sql << QStringLiteral(
                 "SELECT T.EXCHANGE AS EXCHANGE, T.CLIENTCODE AS CLIENTCODE, P.PAR_NAME AS PAR_NAME, %5 AS "
                 "TRADE_DATE, CAST(T.TRADENO AS VARCHAR(20)) AS TRADENO, T.TRADE_TIME AS TRADE_TIME, CAST(T.ORDERNO AS "
                 "VARCHAR(25)) AS ORDERNO, T.SYMBOL AS SYMBOL, %6 AS EXPIRYDATE, CASE WHEN T.EXCHANGE = "
                 "'MCX' THEN %1 / COALESCE(NULLIF(C1.MKTLOT, 0), 1000) ELSE T.TRN_QTY END AS TRN_QTY, T.TRADEPRICE AS "
                 "TRADEPRICE, T.NETPRICE AS NETPRICE, 0 - T.TRN_QTY * T.TRADEPRICE * %7 AS VALUE, "
                 "T.TRN_BROK AS TRN_BROK FROM %2 T JOIN %3 P ON P.PAR_CODE = T.CLIENTCODE JOIN %4 C1 ON C1.CONTNAME = "
                 "T.SECURITYNAME AND C1.EXCHANGE = T.EXCHANGE WHERE 1 = 1")
                 .arg(d.decimalSql(QStringLiteral("T.TRN_QTY")), s.table(tables::CUTRNMAST),
                      s.table(tables::CUPARTYMST), s.table(tables::CUCONTRACTS),
                      d.dayNumberSql(QStringLiteral("T.TRADE_DATE")), d.dayNumberSql(QStringLiteral("T.EXPIRYDATE")),
                      multiplierSql(QStringLiteral("T.MULTIPLIER")));
    // The default alias T has to match the statement's, while the branch and group columns are
    // named in full because they belong to the client master P.
    TradeSelection t(s);
    t.range(r.from, r.to)
        .statuses(Statuses::NotCarriedOrClosed)
        .exchange(r.exchange)
        .withoutOwnCode()
        .clients(r.clientFrom, r.clientTo)
        .branch(QStringLiteral("P.BRANCHIND"), r.branch, true)
        .equals(QStringLiteral("P.GROUPCLIENT"), r.group);
    q.sql << t.conditions();
    // Trade numbers sort by the stored column, not by the text the SELECT makes of it; TRN_SLNO
    // orders the rows that share one.
    q.sql << QStringLiteral(" ORDER BY %1, T.TRADE_DATE, T.TRADENO, T.TRN_SLNO")
                 .arg(d.binaryText(QStringLiteral("T.CLIENTCODE")));
    q.columns = {"EXCHANGE", "CLIENTCODE", "PAR_NAME", "TRADE_DATE", "TRADENO",  "TRADE_TIME", "ORDERNO",
                 "SYMBOL",   "EXPIRYDATE", "TRN_QTY",  "TRADEPRICE", "NETPRICE", "VALUE",      "TRN_BROK"};
    // The SELECT gives both as day numbers. Listing them here sends them through dayOf, which
    // turns the numbers back into dates; left out, they would reach the layout as bare numbers.
    q.dateColumns = {"TRADE_DATE", "EXPIRYDATE"};
    q.textColumns = {"EXCHANGE", "CLIENTCODE", "PAR_NAME", "TRADENO", "TRADE_TIME", "ORDERNO", "SYMBOL"};
    // Names and values pair by position and follow the statement's columns in each row.
    q.constantFields = {"FDATE", "TDATE", "EXCHANGE1"};
    q.constantValues = {dateValue(r.from), dateValue(r.to), r.exchange};
    return q;
}

std::shared_ptr<report::Report> registerReport(const Session& s, const RegisterRequest& r,
                                               const std::vector<report::PrinterInfo>& installed) {
    const auto day = [](const QDate& d) { return d.toString(QStringLiteral("dd-MM-yyyy")); };
    auto report = std::make_shared<report::Report>(report::namedLayout(QStringLiteral("ROT_RP")));
    report->setText(QStringLiteral("company"), s.vars.companyName);
    report->setText(QStringLiteral("title"),
                    QStringLiteral("Register of Transactions From %1 To %2").arg(day(r.from), day(r.to)));
    report->setText(QStringLiteral("exchange"), QStringLiteral("Exchange : %1").arg(r.exchange));
    report::choosePrinter(*report, report::kDotMatrixPrinters, false, installed);
    report->setUserPaperSize(2400, 3500);
    // The row source holds the session by reference and queries it at each opening, so the session
    // must outlive the report.
    report->setDataSource(registerOfTransactions(s, r).rows(s));
    return report;
}

}  // namespace velto::reports::positions
