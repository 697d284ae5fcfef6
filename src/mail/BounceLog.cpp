#include "BounceLog.h"

namespace velto::mail {

namespace {

QString dmy(const QDate& d) { return d.toString(QStringLiteral("dd-MM-yyyy")); }

}  // namespace

report::ReportData bounceLogData(const Session& s, const BounceLogRequest& r) {
    // The company's lines are the same on every exchange's row: read once.
    QVariantList company;
    if (const auto row = s.db().queryRow(
            QStringLiteral("SELECT COMPANY, ADD1, ADD2, ADD3, ADD4 FROM %1").arg(s.table(tables::CUPARA))))
        for (int i = 0; i < 5; ++i)
            company << row->text(i);
    while (company.size() < 5)
        company << QString();
    db::Params params{r.from, r.to.addDays(1)};
    QString where = QStringLiteral("B.SENDDATE >= ? AND B.SENDDATE < ?");
    if (!r.client.trimmed().isEmpty()) {
        where += QStringLiteral(" AND P.PAR_CODE = ?");
        params.add(r.client.trimmed());
    }
    auto q = s.db().query(QStringLiteral("SELECT B.CODE, P.PAR_NAME, B.EMAILNO, B.SENDDATE, B.BOUNCE_TYPE FROM %1 B "
                                         "JOIN %2 P ON P.PAR_CODE = B.CODE WHERE %3")
                              .arg(s.table(tables::BOUNCE_MAIL), s.table(tables::CUPARTYMST), where),
                          params);
    report::ReportData data;
    data.fields = {QStringLiteral("datefrm"), QStringLiteral("CODE"),     QStringLiteral("PAR_NAME"),
                   QStringLiteral("EMAILNO"), QStringLiteral("SENDDATE"), QStringLiteral("BOUNCE_TYPE"),
                   QStringLiteral("COMPANY"), QStringLiteral("ADD1"),     QStringLiteral("ADD2"),
                   QStringLiteral("ADD3"),    QStringLiteral("ADD4")};
    data.kinds.assign(data.fields.size(), db::FieldKind::Text);
    data.kinds[4] = db::FieldKind::Date;
    const QString range = QStringLiteral("From %1   to   %2 ").arg(dmy(r.from), dmy(r.to));
    while (q.next()) {
        QVariantList row{range, q.text(0), q.text(1), q.text(2), QVariant(q.dateTime(3).date()), q.text(4)};
        data.rows.push_back(row + company);
    }
    return data;
}

std::shared_ptr<report::Report> bounceLogReport(const Session& s, const BounceLogRequest& r) {
    auto report = std::make_shared<report::Report>(report::namedLayout(QStringLiteral("RptBounceLog")));
    report->setDataSource(bounceLogData(s, r));
    report->setText(QStringLiteral("dateRange"), QStringLiteral("From : %1 To :%2").arg(dmy(r.from), dmy(r.to)));
    return report;
}

}  // namespace velto::mail
