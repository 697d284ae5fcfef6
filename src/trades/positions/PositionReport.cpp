/*
 * Adds up a day's position rows of one exchange in one grouped query and hands the sums to a
 * report layout. positionReport fills the heading and gives the report the source that
 * positionReportRows builds. The query sits inside the source's function, so it runs when that
 * function is called.
 */
#include "PositionReport.h"
#include "common/ContractMultiplier.h"

namespace velto::trades {

report::RowSource positionReportRows(const Session& s, const PositionReportRequest& r) {
    const QStringList fields{QStringLiteral("FDATE"), QStringLiteral("SYMBOL"), QStringLiteral("EXPIRY_DATE"),
                             QStringLiteral("QTY"),   QStringLiteral("VALUE"),  QStringLiteral("MTM"),
                             QStringLiteral("CODE")};
    using Kind = db::FieldKind;
    // One kind for each name in fields, in the order in which the sink gets its values below; a
    // column added to one has to go into all three.
    std::vector<Kind> kinds{Kind::Date, Kind::Text, Kind::Date, Kind::Number, Kind::Number, Kind::Number, Kind::Text};
    // The session is captured by reference and must outlive the source; the request is copied.
    return report::RowSource(
        fields,
        [&s, r](const report::RowSource::Sink& sink) {
            // BFLONGQTY 10, BOPEN_QTY 5, BFSHORTQTY 3 and SOPEN_QTY 4 give 15 - 7 = 8; a net short
            // position comes out negative.
            const QString net = QStringLiteral("((p.BFLONGQTY + p.BOPEN_QTY) - (p.BFSHORTQTY + p.SOPEN_QTY))");
            const QString client = r.mtmSummary ? QStringLiteral("p.CLIENTCD") : QStringLiteral("NULL");
            const QString byClient = r.mtmSummary ? QStringLiteral(", p.CLIENTCD") : QString();
            const QString mtm = r.mtmSummary ? QStringLiteral("SUM(p.MTMSETT_VAL)") : QStringLiteral("0");
            const QString order = r.mtmSummary ? QStringLiteral("p.CLIENTCD, p.SYMBOL, p.EXPIRY_DATE")
                                               : QStringLiteral("p.SYMBOL, p.EXPIRY_DATE");
            // A client whose contracts net to zero may still have MTM to show, so the summary
            // keeps such rows.
            const QString open = r.mtmSummary ? QString() : QStringLiteral(" HAVING SUM(%1) <> 0").arg(net);
            // The nine texts go in with one arg() call, which does not look for place markers
            // inside a text it has just put in.
            auto q = s.db().query(QStringLiteral("SELECT p.SYMBOL, p.EXPIRY_DATE, SUM(%3), SUM(%3 * p.SETTPRICE * %9 * "
                                                 "c.MKTLOT), %4, %5 FROM %1 p JOIN %2 c ON c.CONTNAME = p.CONTNAME AND "
                                                 "c.EXCHANGE = p.EXCHANGE WHERE p.PDATE = ? AND p.EXCHANGE = ? "
                                                 "GROUP BY p.SYMBOL, p.EXPIRY_DATE%6%7 ORDER BY %8")
                                      .arg(s.table(tables::CUPOSITION), s.table(tables::CUCONTRACTS), net, mtm, client,
                                           byClient, open, order, multiplierSql(QStringLiteral("c.COMULTIPLIER"))),
                                  {r.date, r.exchange});
            while (q.next())
                sink({r.date, q.text(0), q.date(1), q.number(2), q.number(3), q.number(4), q.value(5)});
        },
        std::move(kinds));
}

std::shared_ptr<report::Report> positionReport(const Session& s, const PositionReportRequest& request) {
    auto r = std::make_shared<report::Report>(report::namedLayout(QLatin1String(kPositionReportLayout)));
    r->setText(QStringLiteral("company"), s.vars.companyName);
    r->setText(QStringLiteral("selection"),
               QStringLiteral("Exchange %1, positions of %2")
                   .arg(request.exchange, request.date.toString(QStringLiteral("dd-MM-yyyy"))));
    r->setDataSource(positionReportRows(s, request));
    return r;
}

}  // namespace velto::trades
