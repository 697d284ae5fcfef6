#include "SecurityRegister.h"

#include "platform/db/Dialect.h"

namespace velto::margin {

namespace {

QString oneClient(const SecurityRegisterRequest& r, db::Params& p) {
    if (r.client.isEmpty())
        return {};
    p.add(r.client);
    return QStringLiteral(" AND d.CLIENTCD = ?");
}

}  // namespace

report::ReportData securityRegisterRows(const Session& s, const SecurityRegisterRequest& r) {
    const QString joins =
        QStringLiteral("FROM %1 d JOIN %2 sh ON sh.SH_CODE = d.SCRIPCD JOIN %3 p ON p.PAR_CODE = d.CLIENTCD")
            .arg(s.table(tables::SECURITYDEPOSIT), s.table(tables::SHAREMST), s.table(tables::CUPARTYMST));
    db::Params p{r.from, r.to};
    // Physical movements carry demat quantities of 0; a deposit whose demat
    // quantity was never keyed (NULL) is still one.
    const QString movementClient = oneClient(r, p);
    const QString movements =
        QStringLiteral(
            "SELECT 1 AS SLNO, d.TRXDATE, d.SCRIPCD, sh.SH_SYMBOL, CASE WHEN d.DQTYCREDIT IS NULL OR "
            "d.DQTYCREDIT <> 0 THEN 1 ELSE 0 END AS DEPOSIT, COALESCE(d.DQTYDEBIT, 0) AS DEBIT, "
            "COALESCE(d.DQTYCREDIT, 0) AS CREDIT, d.REFNO, d.SEC_DPCLIENTID, sh.ISINCODE, d.SEC_DPID, "
            "d.CLIENTCD, p.PAR_NAME %1 WHERE d.TRXDATE >= ? AND d.TRXDATE <= ? "
            "AND (d.DQTYCREDIT IS NULL OR d.DQTYCREDIT <> 0 OR COALESCE(d.DQTYDEBIT, 0) <> 0)%2")
            .arg(joins, movementClient);
    p.add(r.from);
    const QString openingClient = oneClient(r, p);
    const QString debit = QStringLiteral("SUM(COALESCE(d.DQTYDEBIT, 0))"),
                  credit = QStringLiteral("SUM(COALESCE(d.DQTYCREDIT, 0))");
    const QString opening = QStringLiteral(
                                "SELECT 0, NULL, d.SCRIPCD, sh.SH_SYMBOL, NULL, %1, %2, NULL, NULL, sh.ISINCODE, NULL, "
                                "d.CLIENTCD, p.PAR_NAME %3 WHERE d.TRXDATE < ?%4 GROUP BY p.PAR_NAME, d.SCRIPCD, "
                                "sh.SH_SYMBOL, sh.ISINCODE, d.CLIENTCD HAVING %1 <> 0 OR %2 <> 0")
                                .arg(debit, credit, joins, openingClient);
    const db::Dialect& d = s.db().dialect();
    auto q = s.db().query(QStringLiteral("SELECT * FROM (%1 UNION ALL %2) x ORDER BY 1, %3, %4, 2")
                              .arg(movements, opening, d.binaryText(QStringLiteral("x.CLIENTCD")),
                                   d.binaryText(QStringLiteral("x.SCRIPCD"))),
                          p);

    // One firm keeps its collateral as margin and says so in the register.
    const bool asMargin = s.vars.compPrefix == QLatin1String("KWO");
    const QString deposit = asMargin ? QStringLiteral("Margin") : QStringLiteral("Purchase");
    const QString release = asMargin ? QStringLiteral("Margin Release") : QStringLiteral("Sale");
    report::ReportData data;
    data.fields = {
        QStringLiteral("SLNO"),     QStringLiteral("FDATE"),    QStringLiteral("TDATE"),    QStringLiteral("DDATE"),
        QStringLiteral("SCRIPCD"),  QStringLiteral("SH_NAME"),  QStringLiteral("STATUS"),   QStringLiteral("SETTNO"),
        QStringLiteral("DEBIT"),    QStringLiteral("CREDIT"),   QStringLiteral("SCROLLNO"), QStringLiteral("ACNO"),
        QStringLiteral("ISINCODE"), QStringLiteral("CLIENTDP"), QStringLiteral("CLIENTCD"), QStringLiteral("PAR_NAME")};
    using db::FieldKind;
    data.kinds = {FieldKind::Text,   FieldKind::Date,   FieldKind::Date, FieldKind::Date,
                  FieldKind::Text,   FieldKind::Text,   FieldKind::Text, FieldKind::Text,
                  FieldKind::Number, FieldKind::Number, FieldKind::Text, FieldKind::Text,
                  FieldKind::Text,   FieldKind::Text,   FieldKind::Text, FieldKind::Text};
    while (q.next()) {
        const bool movement = q.integer(0) == 1;
        data.rows.push_back({movement ? QStringLiteral("1") : QStringLiteral("0"), r.from, r.to,
                             movement ? QVariant(q.date(1)) : QVariant(r.from), q.text(2), q.text(3),
                             !movement           ? QStringLiteral("Opening Bal.")
                             : q.integer(4) == 1 ? deposit
                                                 : release,
                             movement ? QVariant(QString()) : QVariant(), q.number(5), q.number(6), q.value(7),
                             q.value(8), q.text(9), q.value(10), q.text(11), q.text(12)});
    }
    return data;
}

std::shared_ptr<report::Report> securityRegisterReport(const Session& s, report::ReportData rows,
                                                       const std::vector<report::PrinterInfo>& installed) {
    auto report = std::make_shared<report::Report>(report::namedLayout(QLatin1String(kSecurityRegisterLayout)));
    report->setText(QStringLiteral("company"), s.vars.companyName);
    report::choosePrinter(*report, report::kDotMatrixAndPlotterPrinters, false, installed);
    // The register's stationery, whichever printer it goes to.
    report->setUserPaperSize(2400, 3500);
    report->setDataSource(std::move(rows));
    return report;
}

}  // namespace velto::margin
