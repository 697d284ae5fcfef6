/*
 * Builds the SQL pieces from which the payment control report takes its amounts. Each Component
 * holds its figures, the tables or lines they are read from, the conditions on the rows and the
 * values to bind. paymentComponents picks the pieces by report kind, while onClient and onLines
 * set up what most of them share. The builders add values to params in the order in which the
 * figures, lines and conditions use them. Two pieces may fill the same column, as clientMargin and
 * memberMargin do with INITMARGIN.
 */
#include "PaymentComponents.h"

#include "common/SettingsRows.h"
#include "platform/db/Dialect.h"

#include "PaymentWorkTables.h"
#include "common/ContractMultiplier.h"

namespace velto::reports::paycontrol {

namespace {

// Credit less debit, so money owed to the party is positive: credits of 700 and debits of 200 give
// 500. An empty side must read as 0, or the difference would be null and SUM would skip the whole
// line.
const QString kNet = QStringLiteral("SUM(COALESCE(t.CREDIT, 0) - COALESCE(t.DEBIT, 0))");
// Needs the party master joined under the alias p, as do the other conditions written on p.
const QString kDebtors = QStringLiteral("p.GROUPCODE = 'Sundry Debtors/Creditors'");
// Clients' cash-margin accounts ("SM-") and the like ("DM-") are no clients.
QString notMarginAccount(const QString& row) {
    // A row without a name fails this test too, since NULL NOT IN (...) is not true in SQL.
    return QStringLiteral("SUBSTR(%1.PAR_NAME, 1, 3) NOT IN ('SM-', 'DM-')").arg(row);
}

bool standard(const PaymentControlRequest& r) { return r.kind == PaymentControlKind::Standard; }

// The group, name and (the standard report only) income-tax number tests
// that make a master row a client of the report.
QStringList clientCondition(const PaymentControlRequest& r) {
    // Starts with the tests both report kinds share. The result goes straight into a component's
    // conditions, and builders that need a date or status test append it afterwards.
    QStringList c{kDebtors, notMarginAccount(QStringLiteral("p"))};
    if (standard(r))
        c << QStringLiteral("p.ITAXNO IS NOT NULL");
    return c;
}

// Sets up a component of one figure, with client, branch and group read from the master row p, so
// `from` has to join the master under that alias. An empty exchangeColumn is passed where the
// source is already limited to the exchange or limits it by itself.
Component onClient(const QString& column, const QString& value, const QString& from, const QString& exchangeColumn) {
    Component c;
    c.figures = {{column, value}};
    c.from = from;
    c.exchangeColumn = exchangeColumn;
    c.clientColumn = QStringLiteral("p.PAR_CODE");
    c.branchColumn = QStringLiteral("p.BRANCHIND");
    c.groupColumn = QStringLiteral("p.GROUPCLIENT");
    return c;
}

// A component summed per client over `lines` before it meets the master.
Component onLines(const Session& s, const PaymentControlRequest& r, const QString& lines, const QString& lineKey,
                  const QString& exchangeColumn) {
    // The empty figure is only there to reuse onClient and is cleared at once; the caller fills in
    // figures over the alias used in `lines`. That alias must also be the one in lineKey, such as
    // w in ledgerFigures and c in tradeFigures.
    Component c = onClient(QString(), QString(), s.table(tables::CUPARTYMST) + QStringLiteral(" p"), exchangeColumn);
    c.figures.clear();
    c.lines = lines;
    c.lineKey = lineKey;
    c.conditions = clientCondition(r);
    return c;
}

// The client's own ledger lines, read from the running balances' days:
// his vouchers, his bills' profit and loss, his balance and the day's MTM
// bills. The days are already limited to the exchange.
Component ledgerFigures(const Session& s, const PaymentControlRequest& r) {
    Component c = onLines(s, r, kRunningBalances + QStringLiteral(" w"), QStringLiteral("w.PARTY_CODE"), QString());
    for (const LedgerRule& rule : ledgerRules(r)) {
        // A rule without a valid date sums its column over all the days of the work table.
        if (!rule.upTo.isValid()) {
            c.figures.push_back({rule.column, QStringLiteral("SUM(w.%1)").arg(rule.column)});
            continue;
        }
        // With a date, later days turn null in the CASE and drop out of the sum: for a limit of
        // the 10th, a line of the 10th counts and one of the 11th does not.
        c.figures.push_back(
            {rule.column, QStringLiteral("SUM(CASE WHEN w.BDATE <= ? THEN w.%1 END)").arg(rule.column)});
        // Added in the same pass as its figure, so the dates keep the order of the question marks
        // even when undated rules stand between them.
        c.params.add(rule.upTo);
    }
    c.dropZero = false;
    return c;
}

Component clientMargin(const Session& s, const PaymentControlRequest& r) {
    // Which margins count depends on both the report kind and the exchange. The standard report
    // takes MCX and NSE, the other one MCX and NCDEX; a row of another exchange matches no WHEN
    // and yields null.
    const QString value = standard(r)
                              ? QStringLiteral(
                                    "CASE m.EXCHANGE WHEN 'MCX' THEN COALESCE(m.SPLMGN, 0) + COALESCE(m.REGMGN, 0) "
                                    "WHEN 'NSE' THEN m.MARGIN END")
                              : QStringLiteral(
                                    "CASE m.EXCHANGE WHEN 'MCX' THEN m.MARGIN + m.SPLMGN + COALESCE(m.TENDERMGN, 0) + "
                                    "COALESCE(m.DELVMGN, 0) + COALESCE(m.SPREADBEN, 0) "
                                    "WHEN 'NCDEX' THEN m.INITMARGIN + m.MTMVALUE END");
    Component c = onClient(QStringLiteral("INITMARGIN"), value,
                           QStringLiteral("%1 m JOIN %2 p ON p.PAR_CODE = m.CLIENTCD")
                               .arg(s.table(tables::CUMARGIN), s.table(tables::CUPARTYMST)),
                           QStringLiteral("m.EXCHANGE"));
    c.conditions = clientCondition(r);
    // A margin row without a file type reads as MG13 and so is kept. Without the COALESCE the NOT
    // IN would be null for it and the row would be lost.
    c.conditions << QStringLiteral("m.WDATE = ?")
                 << QStringLiteral("COALESCE(m.FILETYPE, 'MG13') NOT IN ('MG17', 'MG16')");
    c.params.add(r.tradeDate);
    // The figure is a plain expression on a margin row, with no SUM around it, unlike the figures
    // built from kNet.
    c.grouped = false;
    return c;
}

// The firm's own margin, posted to the daily margin control account, shown
// under the clearing member's code.
Component memberMargin(const Session& s, const PaymentControlRequest& r) {
    Component c;
    // The sign is turned round: credits of 500 on the control account show as -500. The SUM reads
    // credits only, so a debit there changes nothing.
    c.figures = {{QStringLiteral("INITMARGIN"), QStringLiteral("0 - SUM(COALESCE(t.CREDIT, 0))")}};
    c.from = QStringLiteral(
                 "%1 t JOIN %2 a ON a.EXCHANGE = t.EXCHANGE AND t.PARTY_CD = a.CODLYMARGINCONTROL "
                 "JOIN %3 p ON p.PAR_CODE = a.COMCMID")
                 .arg(s.table(tables::PARTYTRN), s.table(tables::CUPARA), s.table(tables::CUPARTYMST));
    // Only the postings of the trade date itself count, and clientCondition is not applied,
    // because the row shown belongs to the clearing member and not to a client.
    c.conditions << QStringLiteral("t.WDATE = ?") << QStringLiteral("t.BILLNO = 'F&OMarg'");
    c.params.add(r.tradeDate);
    c.dropZero = false;
    return c;
}

Component cashMargin(const Session& s, const PaymentControlRequest& r) {
    // The vouchers are posted to a separate cash-margin account, so the settings row f leads from
    // that account back to its client. The exchange is part of the join, as the same account code
    // may stand in the settings of several exchanges.
    Component c = onClient(QStringLiteral("CASH_MARGIN"), kNet,
                           QStringLiteral("%1 t JOIN %2 f ON f.CASHMARGINACCOUNTCODE = t.PARTY_CD AND "
                                          "f.EXCHANGE = t.EXCHANGE JOIN %3 p ON p.PAR_CODE = f.PARTY_CD")
                               .arg(s.table(tables::PARTYTRN), settingsJoinSql(s), s.table(tables::CUPARTYMST)),
                           QStringLiteral("f.EXCHANGE"));
    c.conditions << notMarginAccount(QStringLiteral("p"));
    if (standard(r))
        c.conditions << QStringLiteral("p.ITAXNO IS NOT NULL");
    // Takes in all vouchers up to and including the financial date, so the figure is a running net
    // and not the day's movement.
    c.conditions << QStringLiteral("t.WDATE <= ?") << QStringLiteral("t.TRN_TYPE = 'V'");
    c.params.add(r.financialDate);
    return c;
}

Component cashMarginOpening(const Session& s, const PaymentControlRequest&) {
    // Reads the settings twice: f is the client's row, which names his cash-margin account, and g
    // is that account's own row, which holds the opening balance. The master is joined twice as
    // well, sm for the account and p for the client.
    Component c =
        onClient(QStringLiteral("CASH_MARGIN"), QStringLiteral("COALESCE(g.OPBAL, 0)"),
                 QStringLiteral("%1 f JOIN %1 g ON g.PARTY_CD = f.CASHMARGINACCOUNTCODE AND g.EXCHANGE = f.EXCHANGE "
                                "JOIN %2 sm ON sm.PAR_CODE = g.PARTY_CD JOIN %2 p ON p.PAR_CODE = f.PARTY_CD")
                     .arg(settingsJoinSql(s), s.table(tables::CUPARTYMST)),
                 QStringLiteral("f.EXCHANGE"));
    c.clientColumn = QStringLiteral("f.PARTY_CD");
    // The account's name must begin with "SM-", the very prefix notMarginAccount shuts out,
    // because here the row sm is meant to be a margin account.
    c.conditions << kDebtors << QStringLiteral("SUBSTR(sm.PAR_NAME, 1, 3) = 'SM-'");
    c.grouped = false;
    return c;
}

// The day's trades, once: the turnover of what was traded that day (not
// brought or carried forward), the brokerage of every trade, and the
// exposure of the open positions at the day's closing prices. The prices
// are summed per contract first, so that a price entered twice counts twice
// in the exposure, as a join with them would count it, but never doubles
// the trade's turnover or brokerage. Report II takes the exposure over
// every exchange (a client's margin covers all his positions), the
// turnover and brokerage of the chosen one.
Component tradeFigures(const Session& s, const PaymentControlRequest& r) {
    // Where this is false, the chosen exchange is tested inside the turnover and brokerage figures
    // and the component gets no exchange column, so that the exposure still sees every exchange.
    const bool everyExchange = standard(r) || r.exchange == kAllExchanges;
    const QString multiplier = multiplierSql(QStringLiteral("c.MULTIPLIER"));
    auto ofChosen = [&](const QString& value) {
        return everyExchange ? value : QStringLiteral("CASE WHEN c.EXCHANGE = ? THEN %1 END").arg(value);
    };
    // The join is a LEFT JOIN so that trades without a price keep their turnover and brokerage.
    // Its conditions let only carried-forward trades that expire after the trade date find a
    // price; for the rest CLOSPRICE is null and they add nothing to the exposure.
    Component c = onLines(
        s, r,
        QStringLiteral("%1 c LEFT JOIN (SELECT CONTNAME, EXCHANGE, SUM(CLOSPRICE) AS CLOSPRICE FROM %2 WHERE WDATE = ? "
                       "GROUP BY CONTNAME, EXCHANGE) d ON c.TRADESTATUS = 'CF' AND c.EXPIRYDATE > c.TRADE_DATE AND "
                       "d.CONTNAME = c.SECURITYNAME AND d.EXCHANGE = c.EXCHANGE")
            .arg(s.table(tables::CUTRNMAST), s.table(tables::CUDAILYPRICE)),
        QStringLiteral("c.CLIENTCODE"), everyExchange ? QStringLiteral("c.EXCHANGE") : QString());
    // Quantities are taken without their sign, so buys and sells add up: a sale of 10 at 250 with
    // a multiplier of 5 gives a turnover of 12500.
    c.figures = {
        {QStringLiteral("TURNOVER"),
         QStringLiteral("SUM(%1)").arg(ofChosen(
             QStringLiteral("CASE WHEN c.TRADESTATUS NOT IN ('BF', 'CF') THEN ABS(c.TRN_QTY) * c.TRADEPRICE * %1 END")
                 .arg(multiplier)))},
        {QStringLiteral("BROK"), QStringLiteral("SUM(%1)").arg(ofChosen(QStringLiteral("c.TRN_BROK")))},
        {QStringLiteral("EXPOSURE"), QStringLiteral("SUM(ABS(c.TRN_QTY) * d.CLOSPRICE * %1)").arg(multiplier)}};
    // Once for TURNOVER and once for BROK, each of which ofChosen gave a question mark. EXPOSURE
    // is not wrapped and takes none.
    if (!everyExchange)
        c.params.add(r.exchange).add(r.exchange);
    // This date belongs to the price subquery in `lines`, the next one to the condition on the
    // trades. Both come after the exchanges of the figures.
    c.params.add(r.tradeDate);
    c.lineConditions << QStringLiteral("c.TRADE_DATE = ?");
    c.params.add(r.tradeDate);
    c.dropZero = false;
    return c;
}

Component memberMtm(const Session& s, const PaymentControlRequest& r) {
    Component c;
    c.figures = {{QStringLiteral("MTM"), kNet}};
    // Postings to either the clearing bank account or the clearing member's code are taken, and
    // both are shown under the member: q is the party posted to, p the member.
    c.from = QStringLiteral(
                 "%1 t JOIN %2 a ON a.EXCHANGE = t.EXCHANGE AND (t.PARTY_CD = a.COMCLGBANK OR "
                 "t.PARTY_CD = a.COMCMID) JOIN %3 q ON q.PAR_CODE = t.PARTY_CD "
                 "JOIN %3 p ON p.PAR_CODE = a.COMCMID")
                 .arg(s.table(tables::PARTYTRN), s.table(tables::CUPARA), s.table(tables::CUPARTYMST));
    c.params.add(r.tradeDate);
    // inList adds the bill codes to params itself, so the trade date has to be in there first to
    // match the order of the two conditions.
    c.conditions << QStringLiteral("t.TR_DATE = ?")
                 << QStringLiteral("t.SCRIPCD IN ") + inList(billCodes(r, false), c.params)
                 << notMarginAccount(QStringLiteral("q"));
    // Name and tax number are tested on the party posted to, not on the member's row p.
    if (standard(r))
        c.conditions << QStringLiteral("q.ITAXNO IS NOT NULL");
    return c;
}

Component openingBalance(const Session& s, const PaymentControlRequest& r) {
    // Comes from the settings rows, not from postings, so no date limits it and nothing is bound.
    // A missing balance counts as 0.
    Component c = onClient(QStringLiteral("OPBAL"), QStringLiteral("SUM(COALESCE(f.OPBAL, 0))"),
                           QStringLiteral("%1 f JOIN %2 p ON p.PAR_CODE = f.PARTY_CD")
                               .arg(settingsJoinSql(s), s.table(tables::CUPARTYMST)),
                           QStringLiteral("f.EXCHANGE"));
    c.conditions = clientCondition(r);
    return c;
}

Component unreleasedVouchers(const Session& s, const PaymentControlRequest& r) {
    Component c =
        onClient(QStringLiteral("UNRELVOU"), QStringLiteral("SUM(COALESCE(v.CREDIT, 0) - COALESCE(v.DEBIT, 0))"),
                 QStringLiteral("%1 v JOIN %2 p ON p.PAR_CODE = v.CLIENTCODE")
                     .arg(s.table(tables::VOUFILE), s.table(tables::CUPARTYMST)),
                 QStringLiteral("v.EXCHANGE"));
    c.conditions = clientCondition(r);
    // Picks entries still marked as unposted and without a status, up to and including the
    // financial date.
    c.conditions << QStringLiteral("v.VOUDATE <= ?") << QStringLiteral("v.VOUNO = 'UnPosted'")
                 << QStringLiteral("v.STATUS IS NULL");
    c.params.add(r.financialDate);
    return c;
}

// The debit-due work table is already limited to the exchange.
Component debitDays(const Session& s, qint64 today) {
    // Today's day number less that of the due date: 20000 against 19993 gives 7 days. `today` must
    // therefore count days from the same start as the dialect's dayNumberSql.
    Component c = onClient(
        QStringLiteral("DEBIT_DAYS"),
        QStringLiteral("? - %1").arg(s.db().dialect().dayNumberSql(QStringLiteral("r.DRDUEDATE"))),
        QStringLiteral("%1 r JOIN %2 p ON p.PAR_CODE = r.PARTY_CODE").arg(kDueDates, s.table(tables::CUPARTYMST)),
        QString());
    c.params.add(today);
    // The tax number is asked for without looking at the report kind, since paymentComponents adds
    // this component to the standard report only.
    c.conditions << kDebtors << QStringLiteral("p.ITAXNO IS NOT NULL");
    c.grouped = false;
    return c;
}

Component additionalMargin(const Session& s, const PaymentControlRequest& r) {
    Component c = onClient(QStringLiteral("ADDMGN"), QStringLiteral("SUM(COALESCE(x.MARGIN, 0))"),
                           QStringLiteral("%1 x JOIN %2 p ON p.PAR_CODE = x.CLIENTCD")
                               .arg(s.table(tables::ADDMARGIN), s.table(tables::CUPARTYMST)),
                           QStringLiteral("x.EXCHANGE"));
    // Limited by the day alone; the group, name and tax number tests of clientCondition are not
    // applied here.
    c.conditions << QStringLiteral("x.WDATE = ?");
    c.params.add(r.tradeDate);
    return c;
}

}  // namespace

// These names have to agree with the column names the components give their figures. The last ones
// depend on the report kind just as the components do, so a change here goes together with one in
// paymentComponents.
QStringList amountColumns(PaymentControlKind kind) {
    QStringList columns{QStringLiteral("VOUCHER"),    QStringLiteral("PROFIT_LOSS"), QStringLiteral("NET_BAL"),
                        QStringLiteral("INITMARGIN"), QStringLiteral("CASH_MARGIN"), QStringLiteral("TURNOVER"),
                        QStringLiteral("EXPOSURE"),   QStringLiteral("MTM"),         QStringLiteral("BROK"),
                        QStringLiteral("OPBAL")};
    if (kind == PaymentControlKind::Standard)
        columns << QStringLiteral("DEBIT_DAYS") << QStringLiteral("UNRELVOU");
    else
        columns << QStringLiteral("ADDMGN");
    return columns;
}

std::vector<Component> paymentComponents(const Session& s, const PaymentControlRequest& r, qint64 today) {
    std::vector<Component> c{ledgerFigures(s, r), clientMargin(s, r), memberMargin(s, r), cashMargin(s, r)};
    // Fills the same CASH_MARGIN column as cashMargin, with the opening balance beside the
    // vouchers; the other report kind has the vouchers alone.
    if (standard(r))
        c.push_back(cashMarginOpening(s, r));
    c.insert(c.end(), {tradeFigures(s, r), memberMtm(s, r)});
    if (standard(r)) {
        c.insert(c.end(), {openingBalance(s, r), unreleasedVouchers(s, r), debitDays(s, today)});
    } else {
        c.insert(c.end(), {additionalMargin(s, r), openingBalance(s, r)});
    }
    return c;
}

}  // namespace velto::reports::paycontrol
