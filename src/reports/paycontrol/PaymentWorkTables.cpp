#include "PaymentWorkTables.h"

#include "platform/db/ColumnDef.h"
#include "platform/db/Dialect.h"

namespace velto::reports::paycontrol {

namespace {

// Each debtor's net by ledger day over his whole ledger, the debtors' group
// named by the account or by its first ledger level.
QString ledgerDays(const Session& s, const PaymentControlRequest& r, db::Params& params) {
    QString filters;
    auto filter = [&](const QString& column, const QString& value) {
        if (value.isEmpty())
            return;
        filters += QStringLiteral(" AND %1 = ?").arg(column);
        params.add(value);
    };
    if (r.exchange != kAllExchanges)
        filter(QStringLiteral("t.EXCHANGE"), r.exchange);
    filter(QStringLiteral("p.PAR_CODE"), r.client);
    filter(QStringLiteral("p.BRANCHIND"), r.branch);
    // Each day's net rounded to paise, so that a balance paid off exactly
    // reads 0 and not a binary remainder.
    return QStringLiteral(
               "SELECT t.PARTY_CD, t.WDATE, %1 AS BAL FROM %2 t JOIN %3 p ON p.PAR_CODE = t.PARTY_CD "
               "WHERE (p.GROUPCODE = 'Sundry Debtors/Creditors' OR "
               "p.GROUPLEVEL1 = 'Sundry Debtors/Creditors')%4 GROUP BY t.PARTY_CD, t.WDATE")
        .arg(s.db().dialect().roundSql(QStringLiteral("SUM(COALESCE(t.CREDIT, 0) - COALESCE(t.DEBIT, 0))"), 2),
             s.table(tables::PARTYTRN), s.table(tables::CUPARTYMST), filters);
}

}  // namespace

void refreshDueDates(const Session& s, const PaymentControlRequest& r) {
    db::Connection& c = s.db();
    const db::Dialect& d = c.dialect();
    for (const QString& table : {kDueDates, kRunningBalances})
        c.execute(QStringLiteral("DROP TABLE IF EXISTS %1").arg(table));
    d.createTempTable(c, kRunningBalances,
                      db::parseColumnList(QStringLiteral(
                          "(PARTY_CODE VARCHAR2(10), BDATE DATE, BAL NUMBER(16,2), RUNBAL NUMBER(16,2))")));
    d.createTempTable(c, kDueDates, db::parseColumnList(QStringLiteral("(PARTY_CODE VARCHAR2(10), DRDUEDATE DATE)")));

    db::Params params;
    const QString days = ledgerDays(s, r, params);
    c.execute(
        QStringLiteral("INSERT INTO %1 (PARTY_CODE, BDATE, BAL, RUNBAL) SELECT PARTY_CD, WDATE, BAL, %2 FROM (%3) x")
            .arg(kRunningBalances,
                 d.roundSql(QStringLiteral("SUM(BAL) OVER (PARTITION BY PARTY_CD ORDER BY WDATE)"), 2), days),
        params);
    // A debtor whose balance was never 0 or more has no last clear day and
    // so no due date. Each debtor's last clear day and closing balance come
    // from one pass over his days: a join of the work table with its own
    // summary has no index to meet on and walks every debtor's days for each.
    c.execute(QStringLiteral("INSERT INTO %1 (PARTY_CODE, DRDUEDATE) SELECT PARTY_CODE, MIN(BDATE) FROM (SELECT "
                             "PARTY_CODE, BDATE, MAX(CASE WHEN RUNBAL >= 0 THEN BDATE END) OVER (PARTITION BY "
                             "PARTY_CODE) AS MXDATE, SUM(BAL) OVER (PARTITION BY PARTY_CODE) AS CLOSING FROM %2) r "
                             "WHERE CLOSING < 0 AND BDATE > MXDATE GROUP BY PARTY_CODE")
                  .arg(kDueDates, kRunningBalances));
}

}  // namespace velto::reports::paycontrol
