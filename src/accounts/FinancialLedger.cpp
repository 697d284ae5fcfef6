#include "FinancialLedger.h"

#include "EntryKinds.h"
#include "common/SettingsRows.h"
#include "platform/db/Dialect.h"

namespace velto::accounts {

namespace {

BalanceOptions accountsOf(const FinLedgerRequest& r) {
    BalanceOptions o;
    o.exchange = r.exchange;
    o.opBalNarrations = false;
    o.margin = r.margin;
    o.masterOnly = true;
    o.mainGroup = r.mainGroup;
    o.branch = r.branch;
    o.groupClient = r.groupClient;
    o.firstCode = r.firstCode;
    o.lastCode = r.lastCode;
    o.narrationPrefix = r.narration;
    if (r.activeOnly) {
        o.activeFrom = r.from;
        o.activeTo = r.to;
    }
    return o;
}

BalanceOptions openingOf(const FinLedgerRequest& r) {
    BalanceOptions o = accountsOf(r);
    o.to = r.from.addDays(-1);
    o.openingFromMaster = true;
    o.keepZeroOpenings = true;
    return o;
}

BalanceOptions movementsOf(const FinLedgerRequest& r) {
    BalanceOptions o = accountsOf(r);
    o.from = r.from;
    o.to = r.to;
    o.noTrnFlagX = true;
    return o;
}

// SQL of the union: per account its opening (KIND 0), then its lines (KIND 1).
Balances::Select unionOf(const Session& s, const FinLedgerRequest& r) {
    db::Params params;
    QStringList parts;
    if (!r.ignoreOpening) {
        const auto opening = Balances(s, openingOf(r)).perAccount();
        parts << QStringLiteral(
                     "SELECT b.PARTY_CD, 0 AS KIND, NULL AS WDATE, NULL AS NARR, NULL AS BILLNO, "
                     "NULL AS CHQNO, NULL AS TRN_FLAG, b.DR_P, b.CR_P, NULL AS TR_DATE, 0 AS ROW_ID "
                     "FROM (%1) b")
                     .arg(opening.sql);
        params.append(opening.params);
    }
    const auto lines = Balances(s, movementsOf(r)).lineSource();
    QString movement = QStringLiteral(
                           "SELECT p.PARTY_CD, 1 AS KIND, p.WDATE, p.NARR, p.BILLNO, p.CHQNO, p.TRN_FLAG, "
                           "%1 AS DR_P, %2 AS CR_P, p.TR_DATE, p.ROW_ID %3")
                           .arg(paiseSql(s.db().dialect(), QStringLiteral("p.DEBIT")),
                                paiseSql(s.db().dialect(), QStringLiteral("p.CREDIT")), lines.sql);
    params.append(lines.params);
    const QString kind = reportCodeCondition(r.reportCode, params);
    if (!kind.isEmpty())
        movement += QStringLiteral(" AND ") + kind;
    parts << movement;
    return {parts.join(QStringLiteral(" UNION ALL ")), params};
}

// The balance of each account's daily-margin accounts over the period.
Balances::Select marginBalances(const Session& s, const FinLedgerRequest& r) {
    db::Params params{r.from, r.to.addDays(1)};
    QString sql = QStringLiteral(
                      "SELECT f.PARTY_CD, %1 AS BAL_P FROM %2 f JOIN %3 p ON p.PARTY_CD = "
                      "f.DAILYMARGINACCOUNTCODE AND p.EXCHANGE = f.EXCHANGE WHERE p.WDATE >= ? AND p.WDATE < ?")
                      .arg(balancePaiseSql(s.db().dialect(), QStringLiteral("p")), settingsSourceSql(s),
                           s.table(tables::PARTYTRN));
    if (!isAllExchanges(r.exchange)) {
        sql += QStringLiteral(" AND f.EXCHANGE = ?");
        params.add(r.exchange);
    }
    // One client's ledger (each file of a run) sums his margin accounts alone.
    if (!r.firstCode.isEmpty()) {
        sql += QStringLiteral(" AND f.PARTY_CD >= ? AND f.PARTY_CD <= ?");
        params.add(r.firstCode).add(r.lastCode);
    }
    return {sql + QStringLiteral(" GROUP BY f.PARTY_CD"), params};
}

constexpr auto kOpeningNarration = "***Opening Balance";

// By date, the opening row on the first day, then by narration as the
// database compared text (byte by byte, an empty one last), the opening row
// under its own.
QString byNarrationOrder(const Session& s, const FinLedgerRequest& r, db::Params& params) {
    params.add(r.from).add(QString::fromLatin1(kOpeningNarration));
    return QStringLiteral(
               "CASE WHEN u.KIND = 0 THEN ? ELSE u.WDATE END, CASE WHEN u.KIND = 0 OR u.NARR IS NOT NULL "
               "THEN 0 ELSE 1 END, %1")
        .arg(s.db().dialect().binaryText(QStringLiteral("CASE WHEN u.KIND = 0 THEN ? ELSE u.NARR END")));
}

QString joined(const QString& a, const QString& b) {
    if (a.isEmpty() || b.isEmpty())
        return a + b;
    return a + QLatin1Char(' ') + b;
}

}  // namespace

QString financialLedgerFooter(const Session& s) {
    return s.db()
        .scalar(QStringLiteral("SELECT REPORTFOOTER FROM %1 WHERE REPORTTYPE = ? ORDER BY REPORTFOOTER")
                    .arg(s.table(tables::REPORTMSG)),
                {QStringLiteral("Financial Ledger")})
        .toString();
}

report::RowSource financialLedger(const Session& s, const FinLedgerRequest& r) {
    const QStringList fields{
        QStringLiteral("ACK"),      QStringLiteral("REPORTMSG"), QStringLiteral("FDATE"),  QStringLiteral("TDATE"),
        QStringLiteral("WDATE"),    QStringLiteral("NARR"),      QStringLiteral("BILLNO"), QStringLiteral("CHQNO"),
        QStringLiteral("TRN_FLAG"), QStringLiteral("PARTY_CD"),  QStringLiteral("DEBIT"),  QStringLiteral("CREDIT"),
        QStringLiteral("TOTAL"),    QStringLiteral("PAR_NAME"),  QStringLiteral("ADD1"),   QStringLiteral("ADD2"),
        QStringLiteral("PHNOS"),    QStringLiteral("MARGINBAL"), QStringLiteral("BALANCE")};
    return report::RowSource(fields, [&s, r](const report::RowSource::Sink& sink) {
        const db::ReadSnapshot moment(s.db(), ledgerOwners(s));
        // Read before the lines' query opens: one query streams at a time.
        const QString footer = financialLedgerFooter(s);
        const auto rows = unionOf(s, r);
        const auto margins = marginBalances(s, r);
        db::Params params = rows.params;
        params.append(margins.params);
        const QString order = r.byNarration ? byNarrationOrder(s, r, params) : QStringLiteral("u.KIND, u.WDATE");
        auto q = s.db().query(
            QStringLiteral(
                "SELECT u.PARTY_CD, u.KIND, u.WDATE, u.NARR, u.BILLNO, u.CHQNO, u.TRN_FLAG, u.DR_P, u.CR_P, "
                "m.PAR_NAME, m.PAR_ADD1, m.PAR_ADD2, m.PAR_ADD3, m.PAR_ADD4, m.PHNOS, mb.BAL_P "
                "FROM (%1) u JOIN %2 m ON m.PAR_CODE = u.PARTY_CD LEFT JOIN (%3) mb ON mb.PARTY_CD = u.PARTY_CD "
                "ORDER BY u.PARTY_CD, %4, CASE WHEN u.TR_DATE IS NULL THEN 0 ELSE 1 END, u.TR_DATE, u.ROW_ID")
                .arg(rows.sql, s.table(tables::CUPARTYMST), margins.sql, order),
            params);
        const QString ack = r.acknowledgement ? QStringLiteral("N") : QStringLiteral("Y");
        QString account;
        Paise running;
        while (q.next()) {
            const bool opening = q.integer(1) == 0;
            Paise debit{q.integer(7)}, credit{q.integer(8)};
            const Paise total = credit - debit;
            if (q.text(0) != account) {
                account = q.text(0);
                running = {};
            }
            running += total;
            if (opening && r.openingSides == OpeningSides::Net) {
                debit = total < Paise{} ? -total : Paise{};
                credit = total > Paise{} ? total : Paise{};
            }
            QString narration = opening ? QString::fromLatin1(kOpeningNarration) : q.text(3);
            if (r.mseiNarration)
                narration.replace(QStringLiteral("MCX"), QStringLiteral("MSEI"));
            sink({ack, footer, r.from, r.to, opening ? QVariant(r.from) : QVariant(q.date(2)), narration,
                  opening ? QString() : q.text(4), opening ? QString() : q.text(5), opening ? QString() : q.text(6),
                  q.text(0), debit.amount(), credit.amount(), total.amount(), q.text(9), joined(q.text(10), q.text(11)),
                  joined(q.text(12), q.text(13)), q.text(14), Paise{q.integer(15)}.amount(), running.amount()});
        }
    });
}

QStringList financialLedgerAccounts(const Session& s, const FinLedgerRequest& r) {
    // By the lines alone: every account carries an opening row, a dormant
    // client's at 0, and such a client gets no file and no mail.
    const auto lines = Balances(s, movementsOf(r)).lineSource();
    db::Params params = lines.params;
    QString sql = QStringLiteral("SELECT DISTINCT p.PARTY_CD ") + lines.sql;
    const QString kind = reportCodeCondition(r.reportCode, params);
    if (!kind.isEmpty())
        sql += QStringLiteral(" AND ") + kind;
    QStringList codes;
    auto q = s.db().query(sql + QStringLiteral(" ORDER BY p.PARTY_CD"), params);
    while (q.next())
        codes << q.text(0);
    return codes;
}

}  // namespace velto::accounts
