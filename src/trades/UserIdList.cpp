/*
 * Supplies the commodity user id list as a row source whose query runs when the source is called
 * and hands its rows to the sink one at a time.
 */
#include "UserIdList.h"

#include "platform/db/Connection.h"

namespace velto::trades {

report::RowSource commodityUserIds(const Session& s) {
    const QStringList fields{QStringLiteral("BRANCHCODE"), QStringLiteral("CLIENTID"),  QStringLiteral("RECORDTYPE"),
                             QStringLiteral("STATION"),    QStringLiteral("PROCLIENT"), QStringLiteral("EXCHANGE"),
                             QStringLiteral("PAR_NAME")};
    const QString sql = QStringLiteral(
                            "SELECT b.BRANCHCODE, b.CLIENTID, b.RECORDTYPE, b.STATION, b.PROCLIENT, b.EXCHANGE, "
                            "m.PAR_NAME FROM %1 b LEFT JOIN %2 m ON m.PAR_CODE = b.CLIENTID "
                            "ORDER BY b.EXCHANGE, b.BRANCHCODE, b.CLIENTID")
                            .arg(s.table(tables::COBRANCHFILE), s.table(tables::CUPARTYMST));
    // The lambda copies the SQL but refers to the session, so the session must outlive the source
    // and a report built on it.
    return report::RowSource(fields, [&s, sql](const report::RowSource::Sink& sink) {
        auto rows = s.db().query(sql);
        QVariantList row;
        while (rows.next()) {
            row.clear();
            // The 7 columns are read by position: `fields`, the SELECT list and this bound must
            // change together.
            for (int i = 0; i < 7; ++i)
                row << rows.text(i);
            sink(row);
        }
    });
}

std::shared_ptr<report::Report> commodityUserIdReport(const Session& s) {
    auto r = std::make_shared<report::Report>(report::namedLayout(QStringLiteral("UserIDRP")));
    r->setText(QStringLiteral("company"), s.vars.companyName);
    r->setDataSource(commodityUserIds(s));
    return r;
}

}  // namespace velto::trades
