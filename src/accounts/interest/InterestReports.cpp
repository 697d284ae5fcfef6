/*
 * Turns the client-days of the session's last interest run into the rows and the layout of one of
 * three printed forms. interestReport chooses layout and heading, reads the typed rate and
 * attaches the source that interestReportRows builds. The query runs inside that source's
 * callback, one sink call per row, and the callback holds the session by reference, so the session
 * has to outlive every use of the source. The values of a row must follow the order of the field
 * names declared for it.
 */
#include "InterestReports.h"

#include "ClientDays.h"
#include "InterestRequest.h"
#include "InterestWorkTables.h"
#include "platform/db/Dialect.h"
#include "schema/Tables.h"

namespace velto::accounts {

using namespace interest;

namespace {

// Null stays an empty value, so that a missing amount does not become a zero.
QVariant amount(const db::Query& q, int column) { return q.isNull(column) ? QVariant() : QVariant(q.number(column)); }

}  // namespace

report::RowSource interestReportRows(const Session& s, InterestForm form, double rate) {
    if (form == InterestForm::Consolidated) {
        const QStringList fields{QStringLiteral("branchind"), QStringLiteral("DT"), QStringLiteral("BALANCE"),
                                 QStringLiteral("RUNBAL"), QStringLiteral("INTT")};
        return report::RowSource(fields, [&s, rate](const report::RowSource::Sink& sink) {
            auto q = s.db().query(
                QStringLiteral("SELECT BRANCHIND, DT, SUM(COALESCE(BAL, 0)), SUM(COALESCE(RUNBAL, 0)) "
                               "FROM %1 GROUP BY BRANCHIND, DT ORDER BY %2, DT")
                    .arg(clientDays(s), s.db().dialect().binaryText(QStringLiteral("COALESCE(BRANCHIND, ' ')"))));
            while (q.next()) {
                // The interest keeps the debit's sign: -36500 at 18 gives -36500 * 18 / 100 / 365
                // = -18, and a branch at zero or in credit gives 0.
                const double running = q.number(3);
                // A branch's net debit of the day at the screen's rate: its
                // clients' credits offset their debits.
                sink({q.text(0), q.date(1), q.number(2), running, running < 0 ? running * rate / 100 / 365 : 0.0});
            }
        });
    }
    QStringList fields{QStringLiteral("branchind"), QStringLiteral("brname"), QStringLiteral("code"),
                       QStringLiteral("name"),      QStringLiteral("dt"),     QStringLiteral("bal"),
                       QStringLiteral("runbal"),    QStringLiteral("intt")};
    const bool detail = form == InterestForm::Detail;
    if (detail)
        fields << QStringLiteral("secvalue");
    fields << QStringLiteral("penper");
    return report::RowSource(fields, [&s, rate, detail](const report::RowSource::Sink& sink) {
        const db::Dialect& d = s.db().dialect();
        // Left joins keep a client-day whose branch or client is absent from the masters, its name
        // then null; days with a running balance of zero or null are left out, unlike in the
        // consolidated form.
        auto q = s.db().query(
            QStringLiteral("SELECT I.BRANCHIND, B.NAME, I.CODE, M.PAR_NAME, I.DT, I.BAL, I.RUNBAL, I.INTT, I.SECVALUE, "
                           "I.PENPER FROM %1 I LEFT JOIN %2 B ON B.CODE = I.BRANCHIND LEFT JOIN %3 M "
                           "ON M.PAR_CODE = I.CODE WHERE COALESCE(I.RUNBAL, 0) <> 0 ORDER BY %4, %5, I.DT")
                .arg(clientDays(s), s.table(tables::BRANCHMST), s.table(tables::CUPARTYMST),
                     d.binaryText(QStringLiteral("COALESCE(I.BRANCHIND, ' ')")),
                     d.binaryText(QStringLiteral("I.CODE"))));
        while (q.next()) {
            QVariantList row{q.text(0), q.text(1),    q.text(2),    q.text(3),
                             q.date(4), amount(q, 5), amount(q, 6), amount(q, 7)};
            if (detail)
                row << amount(q, 8);
            // This value closes the row in both forms, after secvalue where there is one, as in
            // the field list.
            row << (q.isNull(9) ? rate : q.number(9));
            sink(row);
        }
    });
}

std::shared_ptr<report::Report> interestReport(const Session& s, InterestForm form, const QString& fromText,
                                               const QString& toText, const QString& rateText) {
    const QString name = form == InterestForm::Detail    ? QStringLiteral("RptInt")
                         : form == InterestForm::Summary ? QStringLiteral("RptIntSumm")
                                                         : QStringLiteral("RptIntDyBr");
    auto out = std::make_shared<report::Report>(report::namedLayout(name));
    out->setText(QStringLiteral("heading"), form == InterestForm::Consolidated
                                                ? QStringLiteral("Penalty (%)  ") + rateText
                                                : QStringLiteral("Interest From %1 To %2").arg(fromText, toText));
    // The heading prints the rate as typed while the rows reckon with its number: "12.5%" is
    // headed so and counts as 12.5.
    out->setDataSource(interestReportRows(s, form, InterestRequest::rateOf(rateText)));
    return out;
}

}  // namespace velto::accounts
