#include "PaymentComponents.h"

#include "platform/db/Dialect.h"

#include "PaymentWorkTables.h"

namespace velto::reports::paycontrol {

namespace {

const QString kNet = QStringLiteral("SUM(COALESCE(t.CREDIT, 0) - COALESCE(t.DEBIT, 0))");
const QString kDebtors = QStringLiteral("p.GROUPCODE = 'Sundry Debtors/Creditors'");
// Clients' cash-margin accounts ("SM-") and the like ("DM-") are no clients.
QString notMarginAccount(const QString& row) {
    return QStringLiteral("SUBSTR(%1.PAR_NAME, 1, 3) NOT IN ('SM-', 'DM-')").arg(row);
}

bool standard(const PaymentControlRequest& r) { return r.kind == PaymentControlKind::Standard; }

// The group, name and (the standard report only) income-tax number tests
// that make a master row a client of the report.
QStringList clientCondition(const PaymentControlRequest& r) {
    QStringList c{kDebtors, notMarginAccount(QStringLiteral("p"))};
    if (standard(r))
        c << QStringLiteral("p.ITAXNO IS NOT NULL");
    return c;
}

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
    Component c = onClient(QString(), QString(), s.table(tables::CUPARTYMST) + QStringLiteral(" p"), exchangeColumn);
    c.figures.clear();
    c.lines = lines;
    c.lineKey = lineKey;
    c.conditions = clientCondition(r);
    return c;
}

QString inList(const QStringList& codes) { return QStringLiteral("('%1')").arg(codes.join(QStringLiteral("', '"))); }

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

// The client's own ledger lines, once: his vouchers, his bills' profit and
// loss, his balance and the day's MTM bills, each figure summing the lines
// of its own rule.
Component ledgerFigures(const Session& s, const PaymentControlRequest& r) {
    struct Rule {
        QString column, when;
        QDate day;
    };
    const QString billsUpTo =
        standard(r) && r.plOnLastTradingDate ? QStringLiteral("t.VALUE_DATE = ?") : QStringLiteral("t.WDATE <= ?");
    const std::vector<Rule> rules{
        {QStringLiteral("VOUCHER"), QStringLiteral("t.WDATE <= ? AND (t.TRN_TYPE = 'V' OR t.SCRIPCD = 'INTCOM')"),
         r.tradeDate},
        {QStringLiteral("PROFIT_LOSS"), billsUpTo + QStringLiteral(" AND t.SCRIPCD IN ") + inList(billCodes(r, true)),
         r.tradeDate},
        // A line without narration is an ordinary line (empty text is stored
        // as NULL), not an opening balance.
        {QStringLiteral("NET_BAL"), QStringLiteral("t.WDATE <= ? AND COALESCE(t.NARR, ' ') NOT LIKE 'Op.Balance%'"),
         r.financialDate},
        // An exchange without its own clearing-member code keeps every client.
        {QStringLiteral("MTM"),
         QStringLiteral("t.TR_DATE = ? AND t.SCRIPCD IN ") + inList(billCodes(r, false)) +
             QStringLiteral(" AND a.EXCHANGE IS NOT NULL AND (a.COMCMID IS NULL OR t.PARTY_CD <> a.COMCMID)"),
         r.tradeDate},
    };
    Component c = onLines(s, r,
                          QStringLiteral("%1 t LEFT JOIN %2 a ON a.EXCHANGE = t.EXCHANGE")
                              .arg(s.table(tables::PARTYTRN), s.table(tables::CUPARA)),
                          QStringLiteral("t.PARTY_CD"), QStringLiteral("t.EXCHANGE"));
    QStringList anyRule;
    for (const Rule& rule : rules) {
        c.figures.push_back(
            {rule.column,
             QStringLiteral("SUM(CASE WHEN %1 THEN COALESCE(t.CREDIT, 0) - COALESCE(t.DEBIT, 0) ELSE 0 END)")
                 .arg(rule.when)});
        c.params.add(rule.day);
        anyRule << QStringLiteral("(%1)").arg(rule.when);
    }
    c.lineConditions << QStringLiteral("(%1)").arg(anyRule.join(QStringLiteral(" OR ")));
    for (const Rule& rule : rules)
        c.params.add(rule.day);
    c.dropZero = false;
    return c;
}

Component clientMargin(const Session& s, const PaymentControlRequest& r) {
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
    c.conditions << QStringLiteral("m.WDATE = ?")
                 << QStringLiteral("COALESCE(m.FILETYPE, 'MG13') NOT IN ('MG17', 'MG16')");
    c.params.add(r.tradeDate);
    c.grouped = false;
    return c;
}

// The firm's own margin, posted to the daily margin control account, shown
// under the clearing member's code.
Component memberMargin(const Session& s, const PaymentControlRequest& r) {
    Component c;
    c.figures = {{QStringLiteral("INITMARGIN"), QStringLiteral("0 - SUM(COALESCE(t.CREDIT, 0))")}};
    c.from = QStringLiteral(
                 "%1 t JOIN %2 a ON a.EXCHANGE = t.EXCHANGE AND t.PARTY_CD = a.CODLYMARGINCONTROL "
                 "JOIN %3 p ON p.PAR_CODE = a.COMCMID")
                 .arg(s.table(tables::PARTYTRN), s.table(tables::CUPARA), s.table(tables::CUPARTYMST));
    c.conditions << QStringLiteral("t.WDATE = ?") << QStringLiteral("t.BILLNO = 'F&OMarg'");
    c.params.add(r.tradeDate);
    c.dropZero = false;
    return c;
}

Component cashMargin(const Session& s, const PaymentControlRequest& r) {
    Component c =
        onClient(QStringLiteral("CASH_MARGIN"), kNet,
                 QStringLiteral("%1 t JOIN %2 f ON f.CASHMARGINACCOUNTCODE = t.PARTY_CD AND "
                                "f.EXCHANGE = t.EXCHANGE JOIN %3 p ON p.PAR_CODE = f.PARTY_CD")
                     .arg(s.table(tables::PARTYTRN), s.table(tables::CUPARTYMST_FIXES), s.table(tables::CUPARTYMST)),
                 QStringLiteral("f.EXCHANGE"));
    c.conditions << notMarginAccount(QStringLiteral("p"));
    if (standard(r))
        c.conditions << QStringLiteral("p.ITAXNO IS NOT NULL");
    c.conditions << QStringLiteral("t.WDATE <= ?") << QStringLiteral("t.TRN_TYPE = 'V'");
    c.params.add(r.financialDate);
    return c;
}

Component cashMarginOpening(const Session& s, const PaymentControlRequest&) {
    Component c =
        onClient(QStringLiteral("CASH_MARGIN"), QStringLiteral("COALESCE(g.OPBAL, 0)"),
                 QStringLiteral("%1 f JOIN %1 g ON g.PARTY_CD = f.CASHMARGINACCOUNTCODE AND g.EXCHANGE = f.EXCHANGE "
                                "JOIN %2 sm ON sm.PAR_CODE = g.PARTY_CD JOIN %2 p ON p.PAR_CODE = f.PARTY_CD")
                     .arg(s.table(tables::CUPARTYMST_FIXES), s.table(tables::CUPARTYMST)),
                 QStringLiteral("f.EXCHANGE"));
    c.clientColumn = QStringLiteral("f.PARTY_CD");
    c.conditions << kDebtors << QStringLiteral("SUBSTR(sm.PAR_NAME, 1, 3) = 'SM-'");
    c.grouped = false;
    return c;
}

Component onTrades(const Session& s, const PaymentControlRequest& r, const QString& column, const QString& value,
                   const QString& prices = QString()) {
    Component c = onLines(s, r, s.table(tables::CUTRNMAST) + QStringLiteral(" c") + prices,
                          QStringLiteral("c.CLIENTCODE"), QStringLiteral("c.EXCHANGE"));
    c.figures = {{column, value}};
    c.lineConditions << QStringLiteral("c.TRADE_DATE = ?");
    c.params.add(r.tradeDate);
    return c;
}

// The day's trades, once: the turnover of what was traded that day (not
// brought or carried forward) and the brokerage of every trade.
Component tradeFigures(const Session& s, const PaymentControlRequest& r) {
    Component c =
        onTrades(s, r, QStringLiteral("TURNOVER"),
                 QStringLiteral("SUM(CASE WHEN c.TRADESTATUS NOT IN ('BF', 'CF') THEN ABS(c.TRN_QTY) * c.TRADEPRICE * "
                                "c.MULTIPLIER ELSE 0 END)"));
    c.figures.push_back({QStringLiteral("BROK"), QStringLiteral("SUM(COALESCE(c.TRN_BROK, 0))")});
    c.dropZero = false;
    return c;
}

// Open positions at the day's closing prices, over every exchange in
// Report II (a client's margin covers all his positions).
Component exposure(const Session& s, const PaymentControlRequest& r) {
    Component c =
        onTrades(s, r, QStringLiteral("EXPOSURE"), QStringLiteral("SUM(ABS(c.TRN_QTY) * d.CLOSPRICE * c.MULTIPLIER)"),
                 QStringLiteral(
                     " JOIN %1 d ON d.CONTNAME = c.SECURITYNAME AND d.WDATE = c.TRADE_DATE AND d.EXCHANGE = c.EXCHANGE")
                     .arg(s.table(tables::CUDAILYPRICE)));
    c.lineConditions << QStringLiteral("c.TRADESTATUS = 'CF'") << QStringLiteral("c.EXPIRYDATE > c.TRADE_DATE");
    c.exchangeColumn = standard(r) ? QStringLiteral("d.EXCHANGE") : QString();
    c.dropZero = false;
    return c;
}

Component memberMtm(const Session& s, const PaymentControlRequest& r) {
    Component c;
    c.figures = {{QStringLiteral("MTM"), kNet}};
    c.from = QStringLiteral(
                 "%1 t JOIN %2 a ON a.EXCHANGE = t.EXCHANGE AND (t.PARTY_CD = a.COMCLGBANK OR "
                 "t.PARTY_CD = a.COMCMID) JOIN %3 q ON q.PAR_CODE = t.PARTY_CD "
                 "JOIN %3 p ON p.PAR_CODE = a.COMCMID")
                 .arg(s.table(tables::PARTYTRN), s.table(tables::CUPARA), s.table(tables::CUPARTYMST));
    c.conditions << QStringLiteral("t.TR_DATE = ?") << QStringLiteral("t.SCRIPCD IN ") + inList(billCodes(r, false))
                 << notMarginAccount(QStringLiteral("q"));
    if (standard(r))
        c.conditions << QStringLiteral("q.ITAXNO IS NOT NULL");
    c.params.add(r.tradeDate);
    return c;
}

Component openingBalance(const Session& s, const PaymentControlRequest& r) {
    Component c = onClient(QStringLiteral("OPBAL"), QStringLiteral("SUM(COALESCE(f.OPBAL, 0))"),
                           QStringLiteral("%1 f JOIN %2 p ON p.PAR_CODE = f.PARTY_CD")
                               .arg(s.table(tables::CUPARTYMST_FIXES), s.table(tables::CUPARTYMST)),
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
    c.conditions << QStringLiteral("v.VOUDATE <= ?") << QStringLiteral("v.VOUNO = 'UnPosted'")
                 << QStringLiteral("v.STATUS IS NULL");
    c.params.add(r.financialDate);
    return c;
}

// The debit-due work table is already limited to the exchange.
Component debitDays(const Session& s, qint64 today) {
    Component c = onClient(
        QStringLiteral("DEBIT_DAYS"),
        QStringLiteral("? - %1").arg(s.db().dialect().dayNumberSql(QStringLiteral("r.DRDUEDATE"))),
        QStringLiteral("%1 r JOIN %2 p ON p.PAR_CODE = r.PARTY_CODE").arg(kDueDates, s.table(tables::CUPARTYMST)),
        QString());
    c.params.add(today);
    c.conditions << kDebtors << QStringLiteral("p.ITAXNO IS NOT NULL");
    c.grouped = false;
    return c;
}

Component additionalMargin(const Session& s, const PaymentControlRequest& r) {
    Component c = onClient(QStringLiteral("ADDMGN"), QStringLiteral("SUM(COALESCE(x.MARGIN, 0))"),
                           QStringLiteral("%1 x JOIN %2 p ON p.PAR_CODE = x.CLIENTCD")
                               .arg(s.table(tables::ADDMARGIN), s.table(tables::CUPARTYMST)),
                           QStringLiteral("x.EXCHANGE"));
    c.conditions << QStringLiteral("x.WDATE = ?");
    c.params.add(r.tradeDate);
    return c;
}

}  // namespace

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
    if (standard(r))
        c.push_back(cashMarginOpening(s, r));
    c.insert(c.end(), {tradeFigures(s, r), exposure(s, r), memberMtm(s, r)});
    if (standard(r)) {
        c.insert(c.end(), {openingBalance(s, r), unreleasedVouchers(s, r), debitDays(s, today)});
    } else {
        c.insert(c.end(), {additionalMargin(s, r), openingBalance(s, r)});
    }
    return c;
}

}  // namespace velto::reports::paycontrol
