#include "PaymentWorkTables.h"

#include "platform/db/ColumnDef.h"
#include "platform/db/Dialect.h"
#include "platform/db/Values.h"

namespace velto::reports::paycontrol {

namespace {

const QString kNet = QStringLiteral("COALESCE(t.CREDIT, 0) - COALESCE(t.DEBIT, 0)");

bool standard(const PaymentControlRequest& r) { return r.kind == PaymentControlKind::Standard; }

// Each debtor's net by ledger day over his whole ledger, the debtors' group
// named by the account or by its first ledger level, with the day's sum of
// each ledger rule: the report's ledger figures then read these days, not
// the ledger a second time. A rule no line of the day meets leaves its sum
// null rather than adding a zero for every line.
QString ledgerDays(const Session& s, const PaymentControlRequest& r, db::Params& params) {
    const db::Dialect& d = s.db().dialect();
    // Each day's net rounded to paise, so that a balance paid off exactly
    // reads 0 and not a binary remainder.
    QStringList sums{d.roundSql(QStringLiteral("SUM(%1)").arg(kNet), 2) + QStringLiteral(" AS BAL")};
    for (const LedgerRule& rule : ledgerRules(r)) {
        sums << QStringLiteral("SUM(CASE WHEN %1 THEN %2 END) AS %3").arg(rule.lines, kNet, rule.column);
        params.append(rule.params);
    }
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
    return QStringLiteral(
               "SELECT t.PARTY_CD AS PARTY_CD, t.WDATE AS WDATE, %1 FROM %2 t JOIN %3 p ON p.PAR_CODE = t.PARTY_CD "
               "LEFT JOIN %4 a ON a.EXCHANGE = t.EXCHANGE WHERE (p.GROUPCODE = 'Sundry Debtors/Creditors' OR "
               "p.GROUPLEVEL1 = 'Sundry Debtors/Creditors')%5 GROUP BY t.PARTY_CD, t.WDATE")
        .arg(sums.join(QStringLiteral(", ")), s.table(tables::PARTYTRN), s.table(tables::CUPARTYMST),
             s.table(tables::CUPARA), filters);
}

}  // namespace

QStringList billCodes(const PaymentControlRequest& r, bool profitLoss) {
    if (!standard(r))
        return profitLoss ? QStringList{QStringLiteral("DLYMTM"), QStringLiteral("DLYEXP"), QStringLiteral("MTMEDY")}
                          : QStringList{QStringLiteral("DLYMTM"), QStringLiteral("DLYEXP")};
    QStringList codes{QStringLiteral("DLYMTM"), QStringLiteral("DLYEXP")};
    if (profitLoss)
        codes << QStringLiteral("MTMEDY");
    codes << QStringLiteral("OPTDLY") << QStringLiteral("OPTEXP");
    if (profitLoss)
        codes << QStringLiteral("OPTMTM");
    return codes;
}

QString inList(const QStringList& codes, db::Params& params) {
    for (const QString& code : codes)
        params.add(code);
    return QStringLiteral("(%1)").arg(db::placeholders(codes.size()));
}

std::vector<LedgerRule> ledgerRules(const PaymentControlRequest& r) {
    const bool onValueDate = standard(r) && r.plOnLastTradingDate;
    db::Params profitLossParams;
    if (onValueDate)
        profitLossParams.add(r.tradeDate);
    const QString profitLoss = (onValueDate ? QStringLiteral("t.VALUE_DATE = ? AND ") : QString()) +
                               QStringLiteral("t.SCRIPCD IN ") + inList(billCodes(r, true), profitLossParams);
    db::Params mtmParams{r.tradeDate};
    const QString mtmCodes = inList(billCodes(r, false), mtmParams);
    return {
        {QStringLiteral("VOUCHER"), QStringLiteral("(t.TRN_TYPE = 'V' OR t.SCRIPCD = 'INTCOM')"), {}, r.tradeDate},
        {QStringLiteral("PROFIT_LOSS"), profitLoss, profitLossParams, onValueDate ? QDate() : r.tradeDate},
        // A line without narration is an ordinary line (empty text is stored
        // as NULL), not an opening balance.
        {QStringLiteral("NET_BAL"),
         QStringLiteral("COALESCE(t.NARR, ' ') NOT LIKE 'Op.Balance%'"),
         {},
         r.financialDate},
        // An exchange without its own clearing-member code keeps every client.
        {QStringLiteral("MTM"),
         QStringLiteral("t.TR_DATE = ? AND t.SCRIPCD IN ") + mtmCodes +
             QStringLiteral(" AND a.EXCHANGE IS NOT NULL AND (a.COMCMID IS NULL OR t.PARTY_CD <> a.COMCMID)"),
         mtmParams, QDate()},
    };
}

void refreshWorkTables(const Session& s, const PaymentControlRequest& r) {
    db::Connection& c = s.db();
    const db::Dialect& d = c.dialect();
    for (const QString& table : {kDueDates, kRunningBalances})
        c.dialect().dropTempTable(c, table);
    QStringList columns{QStringLiteral("PARTY_CODE VARCHAR2(10)"), QStringLiteral("BDATE DATE"),
                        QStringLiteral("BAL NUMBER(16,2)"), QStringLiteral("RUNBAL NUMBER(16,2)")};
    QStringList sums{QStringLiteral("BAL")};
    for (const LedgerRule& rule : ledgerRules(r)) {
        columns << rule.column + QStringLiteral(" NUMBER(16,2)");
        sums << rule.column;
    }
    d.createTempTable(c, kRunningBalances,
                      db::parseColumnList(QStringLiteral("(%1)").arg(columns.join(QStringLiteral(", ")))));

    db::Params params;
    const QString days = ledgerDays(s, r, params);
    c.execute(
        QStringLiteral("INSERT INTO %1 (PARTY_CODE, BDATE, RUNBAL, %2) SELECT PARTY_CD, WDATE, %3, %2 FROM (%4) x")
            .arg(kRunningBalances, sums.join(QStringLiteral(", ")),
                 d.roundSql(QStringLiteral("SUM(BAL) OVER (PARTITION BY PARTY_CD ORDER BY WDATE)"), 2), days),
        params);
    if (!standard(r))
        return;
    d.createTempTable(c, kDueDates, db::parseColumnList(QStringLiteral("(PARTY_CODE VARCHAR2(10), DRDUEDATE DATE)")));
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
