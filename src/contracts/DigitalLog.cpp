#include "DigitalLog.h"

#include "common/ParameterRow.h"

namespace velto::contracts {

namespace {

// The log's rows of the request: FILE_DATE is a day, but older mail screens
// stored the time of sending with it, so the last day runs to its end, as
// it does for SENDDATE.
QString selection(const DigitalLogRequest& r, const QString& alias, db::Params& params) {
    QString where = QStringLiteral("%1%2 >= ? AND %1%2 < ? AND %1DOC_TYPE = ?")
                        .arg(alias, r.bySendDate ? QStringLiteral("SENDDATE") : QStringLiteral("FILE_DATE"));
    params.add(r.from).add(r.to.addDays(1)).add(r.docType);
    if (r.exchange != QLatin1String("ALL")) {
        where += QStringLiteral(" AND %1EXCHANGE = ?").arg(alias);
        params.add(r.exchange);
    }
    if (!r.client.isEmpty()) {
        where += QStringLiteral(" AND %1CODE = ?").arg(alias);
        params.add(r.client);
    }
    return where;
}

}  // namespace

QString segmentText(const QString& exchange) {
    static const QHash<QString, QString> segments{{QStringLiteral("NSE"), QStringLiteral("CDS-NSE")},
                                                  {QStringLiteral("MCX"), QStringLiteral("CDS-MSEI")},
                                                  {QStringLiteral("USE"), QStringLiteral("CDS-USE")},
                                                  {QStringLiteral("BSE"), QStringLiteral("CDS-BSE")}};
    return segments.value(exchange);
}

report::ReportData digitalLogData(const Session& s, const DigitalLogRequest& request) {
    // The report lists every row the deletion of the same choice removes:
    // the log is the desk's proof that a document was mailed. The name and
    // address are the company's, alike in every parameter row, and come
    // from one of them; rows older versions logged carry no exchange, and
    // a client the master lost keeps his row with his name empty.
    const auto company =
        ParameterRow::first(s, {QStringLiteral("COMPANY"), QStringLiteral("ADD1"), QStringLiteral("ADD2"),
                                QStringLiteral("ADD4"), QStringLiteral("PHNOS")});
    const auto companyText = [&](const char* column) {
        return company ? company->text(QLatin1String(column)) : QString();
    };
    db::Params params{companyText("PHNOS")};
    const QString where = selection(request, QStringLiteral("l."), params);
    auto q = s.db().query(
        QStringLiteral("SELECT CASE WHEN a.EXCHANGE IS NULL THEN ? ELSE a.PHNOS END, l.CODE, m.PAR_NAME, l.EMAILNO, "
                       "l.SENDID, l.SENDDATE, l.FILENAME, l.SIGN_ID, l.DOC_TYPE, "
                       "CASE WHEN l.STATUS = 'SEND' THEN 'Send Successfully' ELSE l.STATUS END AS STATUS, "
                       "l.EXCHANGE, l.FILE_DATE FROM %1 l LEFT JOIN %2 m ON m.PAR_CODE = l.CODE "
                       "LEFT JOIN %3 a ON a.EXCHANGE = l.EXCHANGE WHERE %4 ORDER BY l.SENDDATE")
            .arg(s.table(tables::DIGITAL_LOGFILE), s.table(tables::CUPARTYMST), s.table(tables::CUPARA), where),
        params);
    report::ReportData data;
    data.fields = {QStringLiteral("COMPANY"),  QStringLiteral("ADD1"),     QStringLiteral("ADD2"),
                   QStringLiteral("ADD4"),     QStringLiteral("PHNOS"),    QStringLiteral("CODE"),
                   QStringLiteral("PAR_NAME"), QStringLiteral("EMAILNO"),  QStringLiteral("SENDID"),
                   QStringLiteral("SENDDATE"), QStringLiteral("FILENAME"), QStringLiteral("SIGN_ID"),
                   QStringLiteral("DOC_TYPE"), QStringLiteral("STATUS"),   QStringLiteral("EXCHANGE"),
                   QStringLiteral("SEGMENT"),  QStringLiteral("FILE_DATE")};
    using Kind = db::FieldKind;
    data.kinds.assign(data.fields.size(), Kind::Text);
    data.kinds[9] = data.kinds[16] = Kind::Date;
    // The segment is the one chosen, the same in every row.
    const QString segment = segmentText(request.exchange);
    const QVariantList letterhead{companyText("COMPANY"), companyText("ADD1"), companyText("ADD2"),
                                  companyText("ADD4")};
    while (q.next()) {
        QVariantList row = letterhead;
        for (int i = 0; i < 11; ++i)
            row << (i == 5 ? QVariant(q.dateTime(i)) : q.value(i));
        row << segment << QVariant(q.dateTime(11).date());
        data.rows.push_back(row);
    }
    return data;
}

std::shared_ptr<report::Report> digitalLogReport(const Session& s, const DigitalLogRequest& request) {
    auto r = std::make_shared<report::Report>(report::namedLayout(QStringLiteral("rptdigitallog")));
    r->setDataSource(digitalLogData(s, request));
    return r;
}

qint64 deleteDigitalLog(const Session& s, const DigitalLogRequest& request) {
    db::Params params;
    const QString where = selection(request, QString(), params);
    return s.db().execute(QStringLiteral("DELETE FROM %1 WHERE %2").arg(s.table(tables::DIGITAL_LOGFILE), where),
                          params);
}

}  // namespace velto::contracts
