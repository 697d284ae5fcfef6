/*
 * Lists voucher postings for the bank book or the cash book and lays them out as a report.
 * bookRows builds the statement and its parameters at once but runs the query only when the row
 * source is read; bookReport puts those rows and the headings on the layout. The session is
 * captured by reference, so it must outlive the row source and any report that holds it.
 */
#include "BankBook.h"

#include "Balances.h"

#include "common/LikePattern.h"

namespace velto::accounts {

report::RowSource bookRows(const Session& s, const BookRequest& r) {
    const QString ledger = s.table(tables::PARTYTRN);
    // The cash book selects a tenth column, the sort value. The inner join leaves out postings
    // whose account has no master row.
    QString sql =
        QStringLiteral(
            "SELECT p.WDATE, p.PARTY_CD, m.PAR_NAME, p.ETAX_CLIENT, p.NARR, p.DEBIT, p.CREDIT, "
            "p.BILLNO, p.CHQNO%1 FROM %2 p JOIN %3 m ON m.PAR_CODE = p.PARTY_CD "
            "WHERE p.TRN_TYPE = 'V'")
            .arg(r.cashBook ? (r.byDate ? QStringLiteral(", p.WDATE") : QStringLiteral(", p.PARTY_CD")) : QString(),
                 ledger, s.table(tables::CUPARTYMST));
    db::Params params;
    if (r.cashBook) {
        // EXISTS tests for a matching voucher line without joining it; with a join, a posting
        // matched by two VOUFILE rows would be listed twice.
        sql += QStringLiteral(
                   " AND (p.BILLNO LIKE ? ESCAPE '\\' OR p.BILLNO LIKE ? ESCAPE '\\') AND EXISTS "
                   "(SELECT 1 FROM %1 v WHERE v.CONTROLNO = p.CONTROLNO AND v.EXCHANGE = p.EXCHANGE "
                   "AND v.BANKCASHCD = p.PARTY_CD)")
                   .arg(s.table(tables::VOUFILE));
        params.add(beginsWith(QStringLiteral("CR"))).add(beginsWith(QStringLiteral("CP")));
    } else {
        sql += QStringLiteral(" AND p.PARTY_CD = ? AND p.BILLNO LIKE ? ESCAPE '\\'");
        params.add(r.bankCode).add(beginsWith(QStringLiteral("B")));
        // This narrows the "B" condition rather than replacing it, so a number that does not begin
        // with B finds nothing.
        if (!r.voucherNo.isEmpty()) {
            sql += QStringLiteral(" AND p.BILLNO = ?");
            params.add(r.voucherNo);
        }
    }
    if (!isAllExchanges(r.exchange)) {
        sql += QStringLiteral(" AND p.EXCHANGE = ?");
        params.add(r.exchange);
    }
    // One date alone sets no bound. The end is the day after `to`, exclusive, so the whole last
    // day counts.
    if (r.from.isValid() && r.to.isValid()) {
        sql += QStringLiteral(" AND p.WDATE >= ? AND p.WDATE < ?");
        params.add(r.from).add(r.to.addDays(1));
    }
    sql += r.byDate ? QStringLiteral(" ORDER BY p.WDATE, p.BILLNO, p.PARTY_CD")
                    : QStringLiteral(" ORDER BY p.PARTY_CD, p.WDATE, p.BILLNO");
    // Names go by position and must keep the order of the SELECT list; ETAX_CLIENT is handed on as
    // CLIENTCODE.
    QStringList fields{QStringLiteral("WDATE"),      QStringLiteral("PARTY_CD"), QStringLiteral("PAR_NAME"),
                       QStringLiteral("CLIENTCODE"), QStringLiteral("NARR"),     QStringLiteral("DEBIT"),
                       QStringLiteral("CREDIT"),     QStringLiteral("BILLNO"),   QStringLiteral("CHQNO")};
    if (r.cashBook)
        fields << QStringLiteral("repord");
    // The flags are copied so that the row source does not depend on the request still existing
    // when it is read.
    const bool cash = r.cashBook, byDate = r.byDate;
    return report::RowSource(fields, [&s, sql, params, cash, byDate](const report::RowSource::Sink& sink) {
        // A null amount stays an empty value instead of turning into 0.
        const auto amount = [](const db::Query& q, int c) { return q.isNull(c) ? QVariant() : QVariant(q.number(c)); };
        auto q = s.db().query(sql, params);
        while (q.next()) {
            QVariantList row{q.date(0),    q.text(1),    q.text(2), q.text(3), q.text(4),
                             amount(q, 5), amount(q, 6), q.text(7), q.text(8)};
            if (cash)
                row << (byDate ? QVariant(q.date(9)) : QVariant(q.text(9)));
            sink(row);
        }
    });
}

std::shared_ptr<report::Report> bookReport(const Session& s, const BookRequest& r) {
    auto report = std::make_shared<report::Report>(report::namedLayout(QStringLiteral("BankBookRp")));
    report->setDataSource(bookRows(s, r));
    const QString form = QStringLiteral("dd-MMM-yyyy");
    const QLocale english(QLocale::English);
    // The heading follows the same test as the rows' date condition: with either date missing no
    // period is applied and none is printed. The English locale keeps month names the same on
    // every machine.
    report->setText(QStringLiteral("period"),
                    r.from.isValid() && r.to.isValid()
                        ? english.toString(r.from, form) + QStringLiteral(" To ") + english.toString(r.to, form)
                        : QString());
    report->setText(QStringLiteral("title"), r.cashBook ? QStringLiteral("Cash Book") : QStringLiteral("Bank Book"));
    report->setText(QStringLiteral("company"), s.vars.companyName);
    report->setUserPaperSize(2400, r.cashBook ? 3500 : 3000);
    return report;
}

}  // namespace velto::accounts
