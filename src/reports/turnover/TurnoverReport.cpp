#include "TurnoverReport.h"

#include "common/Session.h"
#include "platform/db/Connection.h"

namespace velto::reports::turnover {

namespace {

bool clientWise(TurnoverKind kind) {
    return kind == TurnoverKind::ClientWise || kind == TurnoverKind::CustodialClientWise;
}

// The fields a layout reads: the report columns, then the kind's columns
// under the names of the client-wise or the grouped layout.
QStringList layoutFields(TurnoverKind kind) {
    QStringList fields = kReportColumns;
    fields << turnoverColumns(clientWise(kind) ? TurnoverKind::ClientWise : TurnoverKind::None);
    return fields;
}

// The client/pro rows stand in the grouped layout: their label as the
// code, their brokerage as the brokerage.
QString sourceColumn(TurnoverKind kind, const QString& field) {
    if (kind == TurnoverKind::ClientPro) {
        if (field == QLatin1String("PAR_CODE"))
            return QStringLiteral("CLNT");
        if (field == QLatin1String("BROK"))
            return QStringLiteral("TOTBROK");
    }
    return field;
}

db::FieldKind fieldKind(TurnoverKind kind, const QString& field) {
    if (field == QLatin1String("TRADE_DATE") ||
        (field == QLatin1String("EXPIRYDATE") && kind != TurnoverKind::MonthWise))
        return db::FieldKind::Date;
    static const QStringList texts{"FDATE", "TDATE",           "EXCHANGE", "PAR_CODE",
                                   "NAME",  "INSTRUMENT_TYPE", "SYMBOL",   "EXPIRYDATE"};
    return texts.contains(field) ? db::FieldKind::Text : db::FieldKind::Number;
}

}  // namespace

std::optional<TurnoverKind> reportKind(const TurnoverReportRequest& request) {
    return turnoverKind(request.reportType, request.selection.custodianOnly);
}

report::RowSource turnoverData(const Session& session, const TurnoverReportRequest& request) {
    const std::optional<TurnoverKind> kind = reportKind(request);
    if (!kind)
        return report::RowSource::held(layoutFields(TurnoverKind::None), {});
    const QStringList fields = layoutFields(*kind);
    const TurnoverStatement st = TurnoverQuery::statement(session, *kind, request.selection, true);
    std::vector<int> columns;
    std::vector<db::FieldKind> kinds;
    for (const QString& f : fields) {
        columns.push_back(static_cast<int>(st.columns.indexOf(sourceColumn(*kind, f))));
        kinds.push_back(fieldKind(*kind, f));
    }
    return report::RowSource(
        fields,
        [&session, st, columns, kinds](const report::RowSource::Sink& sink) {
            auto rows = session.db().query(st.sql, st.params);
            QVariantList row;
            while (rows.next()) {
                row.clear();
                for (size_t i = 0; i < columns.size(); ++i) {
                    const QVariant v = columns[i] < 0 ? QVariant() : rows.rawValue(columns[i]);
                    // Both engines hand dates back as dates, whatever they store.
                    row << (kinds[i] == db::FieldKind::Date && !v.isNull() ? QVariant(db::toDate(v)) : v);
                }
                sink(row);
            }
        },
        kinds);
}

std::shared_ptr<report::Report> turnoverReport(const Session& session, const TurnoverReportRequest& request,
                                               const std::vector<report::PrinterInfo>& installed) {
    const std::optional<TurnoverKind> kind = reportKind(request);
    if (!kind)
        return nullptr;
    auto r = std::make_shared<report::Report>(report::namedLayout(
        clientWise(*kind) ? QStringLiteral("TurnBrokCo1Rpt_NEW") : QStringLiteral("TurnBrokCo1Rpt")));
    const TurnoverSelection& s = request.selection;
    r->setText(QStringLiteral("company"), session.vars.companyName);
    r->setText(QStringLiteral("title"), QStringLiteral("TurnOver Brokerage Statement From %1 To %2")
                                            .arg(s.dateFrom.toString(QStringLiteral("dd-MM-yyyy")),
                                                 s.dateTo.toString(QStringLiteral("dd-MM-yyyy"))));
    r->setText(QStringLiteral("exchange"),
               QStringLiteral("Exchange : %1").arg(s.exchange.isEmpty() ? QStringLiteral("All") : s.exchange));
    r->setText(QStringLiteral("reportType"),
               QStringLiteral("Report Type : %1")
                   .arg(request.reportType.isEmpty() ? QStringLiteral("None") : request.reportType));
    r->setDataSource(turnoverData(session, request));
    report::choosePrinter(*r, report::kDotMatrixPrinters, true, installed);
    return r;
}

}  // namespace velto::reports::turnover
