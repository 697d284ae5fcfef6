#include "CommodityContractNote.h"

#include "common/ContractMultiplier.h"
#include "common/SettingsRows.h"
#include "platform/db/Connection.h"
#include "platform/reports/ReportSite.h"

#include <QDir>
#include <QFileInfo>

namespace velto::contracts {

namespace {

QString layoutPath() { return QDir(report::site().folder).filePath(QString::fromLatin1(kCommodityNoteLayoutFile)); }

// A side's columns: what the trade is when it is a purchase (or a sale), 0
// otherwise, its value in rupees. The net follows the client's brokerage
// method (an empty one charges, as on the bills): a "Charge" client pays the
// brokerage on top of a purchase and has it taken from a sale (whose amounts
// keep their minus sign), a "Pay" client the other way round.
QString side(const char* name, const QString& test) {
    const QString value =
        tradeValueSql(QStringLiteral("t.TRADEPRICE"), QStringLiteral("t.TRN_QTY"), QStringLiteral("t.MULTIPLIER"));
    const QString brokerage = QStringLiteral("COALESCE(t.TRN_BROK, 0)");
    return QStringLiteral(
               "CASE WHEN %2 THEN t.TRN_QTY ELSE 0 END AS %1Qty, CASE WHEN %2 THEN t.TRADEPRICE ELSE 0 END AS "
               "%1Price, CASE WHEN %2 THEN %3 ELSE 0 END AS %1Value, CASE WHEN %2 THEN %4 ELSE 0 END AS %1Brok, "
               "CASE WHEN %2 THEN CASE %5 WHEN 'Charge' THEN %3 + %4 WHEN 'Pay' THEN %3 - %4 ELSE %3 END ELSE 0 END "
               "AS %1Net")
        .arg(QLatin1String(name), test, value, brokerage, brokerageMethodSql(QStringLiteral("f")));
}

}  // namespace

bool commodityNoteLayoutKept() { return !report::site().folder.isEmpty() && QFileInfo(layoutPath()).isFile(); }

std::shared_ptr<report::Report> commodityNoteReport(const Session& s, const CommodityNoteRequest& r) {
    if (!commodityNoteLayoutKept())
        throw report::ReportError(QStringLiteral("the site keeps no %1").arg(layoutPath()));
    auto report = std::make_shared<report::Report>(report::loadLayout(layoutPath()));
    db::Params params{r.day, r.day, r.day};
    QString sql =
        QStringLiteral(
            "SELECT t.TRADE_DATE AS trade_date, n.CONTNO AS contno, m.PAR_CODE AS par_code, m.PAR_NAME AS par_name, "
            "m.PAR_ADD1 AS par_add1, m.PAR_ADD2 AS par_add2, m.PAR_ADD3 AS par_add3, m.PAR_ADD4 AS par_add4, "
            "t.ORDERNO AS orderno, t.TRADENO AS tradeno, t.TRADE_TIME AS trade_time, %1, "
            "t.SECURITYNAME AS securityname, %2, b.STAX AS stax, b.NSETAX AS nsetax "
            "FROM %3 t JOIN %4 m ON m.PAR_CODE = t.CLIENTCODE "
            "JOIN %5 f ON f.PARTY_CD = t.CLIENTCODE AND f.EXCHANGE = t.EXCHANGE "
            "JOIN (SELECT CLIENTID, EXCHANGE, SUM(COALESCE(STAX, 0)) AS STAX, SUM(COALESCE(NSETAX, 0)) AS NSETAX "
            "FROM %6 WHERE BDATE = ? GROUP BY CLIENTID, EXCHANGE) b ON b.CLIENTID = t.CLIENTCODE "
            "AND b.EXCHANGE = t.EXCHANGE "
            "JOIN (SELECT PARTY_CD, EXCHANGE, MAX(CONTNO) AS CONTNO FROM %7 WHERE PDATE = ? "
            "GROUP BY PARTY_CD, EXCHANGE) n ON n.PARTY_CD = t.CLIENTCODE AND n.EXCHANGE = t.EXCHANGE "
            "WHERE t.TRADE_DATE = ?")
            .arg(side("Pur", QStringLiteral("t.TRN_QTY > 0")), side("Sale", QStringLiteral("t.TRN_QTY < 0")),
                 s.table(tables::COTRNMAST), s.table(tables::CUPARTYMST),
                 settingsJoinSql(s, {QStringLiteral("BROKERAGEMETHOD")}), s.table(tables::CUBILL),
                 s.table(tables::COPARTYCONT));
    if (!r.client.isEmpty()) {
        sql += QStringLiteral(" AND t.CLIENTCODE = ?");
        params.add(r.client);
    }
    auto rows = s.db().query(sql, params);
    report->setDataSource(rows);
    return report;
}

}  // namespace velto::contracts
