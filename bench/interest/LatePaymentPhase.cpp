#include "LatePaymentPhase.h"

#include "accounts/interest/LatePaymentInterest.h"
#include "platform/loader/BulkLoader.h"
#include "schema/Tables.h"

namespace velto::bench {

void seedBalanceRecords(Session& s, const QDate& from, int days) {
    db::Connection& c = s.db();
    QStringList codes;
    db::Query q = c.query(QStringLiteral("SELECT PAR_CODE FROM %1 ORDER BY PAR_CODE").arg(s.table(tables::CUPARTYMST)));
    while (q.next())
        codes << q.text(0);
    db::Transaction work(c);
    // The charges are reported by group: a hundred clients a group.
    c.execute(QStringLiteral("UPDATE %1 SET GROUPCLIENT = SUBSTR(PAR_CODE, 1, LENGTH(PAR_CODE) - 2)")
                  .arg(s.table(tables::CUPARTYMST)));
    loader::TableWriter out(c, loader::TableName{s.owner(tables::BALANCEFILE), tables::BALANCEFILE.text()},
                            {QStringLiteral("PARTY_CODE"), QStringLiteral("BDATE"), QStringLiteral("EXCHANGE"),
                             QStringLiteral("DEBIT"), QStringLiteral("CREDIT")});
    for (int i = 0; i < codes.size(); ++i)
        for (int d = 0; d < days; ++d) {
            out.text(codes[i]);
            out.day(from.addDays(d));
            out.text(QStringLiteral("NSE"));
            // Debits most days, a payment now and then.
            out.number((i * 31 + d * 7) % 997 + 10.5);
            out.number(d % 9 == 0 ? (i * 13) % 3000 : 0);
            out.endRow();
        }
    out.finish();
    work.commit();
}

qint64 latePaymentSummary(Session& s, const QDate& from, int days) {
    accounts::LatePaymentRequest r;
    r.from = from;
    r.to = from.addDays(days - 1);
    r.rateText = QStringLiteral("18");
    r.report = accounts::LatePaymentReport::ClientSummary;
    return accounts::latePaymentInterest(s, r).lines.size();
}

qint64 plainBalanceRead(Session& s) {
    db::Query q =
        s.db().query(QStringLiteral("SELECT PARTY_CODE, BDATE, DEBIT, CREDIT FROM %1 ORDER BY PARTY_CODE, BDATE")
                         .arg(s.table(tables::BALANCEFILE)));
    // Each row's code, date and amounts taken as the charges must take them:
    // on the server, turning the values into text, dates and numbers costs
    // several times the rows' transfer.
    qint64 rows = 0;
    while (q.next()) {
        q.text(0);
        q.date(1);
        q.number(2);
        q.number(3);
        ++rows;
    }
    return rows;
}

}  // namespace velto::bench
