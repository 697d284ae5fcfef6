/*
 * Turns a day's offline orders into ledger lines. One query finds the charge of each client and
 * narration; the taxes are worked out in code and loaded with it into a temporary work table,
 * whose rows are then numbered and selected, one kind of line at a time, into the run's journal.
 * prepare() must have made the table before post() runs, and remove() finds the posted lines again
 * by the bill number, trade date and line type that post() gives them.
 */
#include "CallTradeCharges.h"

#include "GstSplit.h"
#include "WorkRowNumbers.h"

#include "common/ParameterRow.h"
#include "common/Parameters.h"
#include "common/Rounding.h"
#include "common/TaxRates.h"
#include "platform/db/Dialect.h"
#include "platform/loader/BulkLoader.h"

namespace velto::billing {

namespace {

const QString kWork = QStringLiteral("VT_CALL_TRADE_CHARGES");
// The values are written by position, so this order must match the writes in post(). CONTROLNO is
// left out because the rows are numbered only after the load.
const QStringList kWorkColumns = {"ENTRYKEY", "CLIENTCODE", "BRCODE",  "CLIENT_STATE", "DEALING_STATE",
                                  "NARR",     "AMT",        "STAX",    "SBC",          "KKC",
                                  "GST1_AC",  "GST1",       "GST2_AC", "GST2",         "TOTAL"};

// One client's charge of the day under one narration of the master.
struct Charge {
    QString client, branch, clientState, dealingState, ut, narration;
    double amount = 0;
};

// The day's charges: each order (its number from the ninth character on,
// under one terminal) charged at the largest amount of the master rows in
// force with its narration, summed per client and narration. A trade counts
// as an offline order when its terminal is not the master's (its first 12
// characters), or, for the firms that list their offline terminals there,
// when it is; a trade without a terminal never counts.
QList<Charge> charges(const Session& s, const CallTradeCharges& r) {
    const bool listedTerminals = s.vars.companyName.startsWith(QLatin1String("VYNT"));
    const QString master = s.table(tables::CALL_TRADE_MST);
    const QString offline =
        listedTerminals
            ? QStringLiteral("EXISTS (SELECT 1 FROM %1 x WHERE x.EXCHANGE = t.EXCHANGE AND x.CTCLID = t.CTCLID)")
            : QStringLiteral(
                  "NOT EXISTS (SELECT 1 FROM %1 x WHERE x.EXCHANGE = t.EXCHANGE "
                  "AND x.CTCLID = SUBSTR(t.CTCLID, 1, 12))");
    // The explicit test for a null CTCLID matters: a null matches no master row, so the NOT EXISTS
    // form would otherwise count such a trade as offline. A client whose CLTR_APPLY is null is
    // charged as if it were 'Y'.
    QString where = QStringLiteral(
        "t.TRADE_DATE = ? AND t.EXCHANGE = ? AND t.TRADESTATUS NOT IN ('BF', 'CF') "
        "AND COALESCE(c.CLTR_APPLY, 'Y') = 'Y' AND t.CTCLID IS NOT NULL AND ");
    where += offline.arg(master);
    db::Params params{r.tradeDate, r.exchange};
    if (!r.client.isEmpty()) {
        where += QStringLiteral(" AND t.CLIENTCODE = ?");
        params.add(r.client);
    }
    // Grouping by order with MAX keeps a charge from growing with the number of fills: an order
    // done in three trades at 20.00 costs 20.00, not 60.00. Two master rows in force with one
    // narration, at 20.00 and 25.00, give 25.00; with different narrations both are charged. The
    // same order number under two terminals counts twice. A client or branch without a state takes
    // the exchange's DEF_STCODE.
    const QString orders =
        QStringLiteral(
            "SELECT t.CLIENTCODE, c.BRANCHIND AS BRCODE, COALESCE(c.GSTSTATECODE, p.DEF_STCODE) AS CLIENT_STATE, "
            "COALESCE(b.STCODE, p.DEF_STCODE) AS DEALING_STATE, COALESCE(st.UT, 'N') AS UT, m.NARR, "
            "MAX(m.AMT) AS CHARGE FROM %1 t JOIN %2 c ON c.PAR_CODE = t.CLIENTCODE "
            "JOIN %3 p ON p.EXCHANGE = t.EXCHANGE "
            "JOIN %4 m ON m.EXCHANGE = t.EXCHANGE AND m.SLBFROM <= t.TRADE_DATE AND m.SLBTO >= t.TRADE_DATE "
            "LEFT JOIN %5 b ON b.CODE = c.BRANCHIND "
            "LEFT JOIN %6 st ON st.STATEID = COALESCE(c.GSTSTATECODE, p.DEF_STCODE) WHERE %7 "
            "GROUP BY t.CLIENTCODE, SUBSTR(CAST(t.ORDERNO AS VARCHAR(30)), 9, 50), t.CTCLID, c.BRANCHIND, "
            "COALESCE(c.GSTSTATECODE, p.DEF_STCODE), COALESCE(b.STCODE, p.DEF_STCODE), COALESCE(st.UT, 'N'), m.NARR")
            .arg(s.table(tables::CUTRNMAST), s.table(tables::CUPARTYMST), s.table(tables::CUPARA), master,
                 s.table(tables::BRANCHMST), s.table(tables::STATEMST), where);
    db::Query q = s.db().query(
        QStringLiteral("SELECT o.CLIENTCODE, o.BRCODE, o.CLIENT_STATE, o.DEALING_STATE, o.UT, o.NARR, SUM(o.CHARGE) "
                       "FROM (%1) o GROUP BY o.CLIENTCODE, o.BRCODE, o.CLIENT_STATE, o.DEALING_STATE, o.UT, o.NARR "
                       "ORDER BY o.CLIENTCODE, o.NARR")
            .arg(orders),
        params);
    QList<Charge> found;
    while (q.next())
        found.append({q.text(0), q.text(1), q.text(2), q.text(3), q.text(4), q.text(5), q.number(6)});
    return found;
}

}  // namespace

QString CallTradeCharges::billNo(const QDate& tradeDate) {
    return QStringLiteral("CNT- ") + tradeDate.toString(QStringLiteral("ddMM"));
}

void CallTradeCharges::prepare(Session& s) {
    db::Connection& c = s.db();
    c.dialect().replaceTempTable(
        c, kWork,
        db::parseColumnList(QStringLiteral(
            "(ENTRYKEY VARCHAR2(100), CLIENTCODE VARCHAR2(10), BRCODE VARCHAR2(10), CLIENT_STATE VARCHAR2(10), "
            "DEALING_STATE VARCHAR2(10), NARR VARCHAR2(200), AMT NUMBER(14,2), STAX NUMBER(14,2), SBC NUMBER(14,2), "
            "KKC NUMBER(14,2), GST1_AC VARCHAR2(20), GST1 NUMBER(14,2), GST2_AC VARCHAR2(20), GST2 NUMBER(14,2), "
            "TOTAL NUMBER(14,2), CONTROLNO NUMBER(14))")));
}

// Each charge is credited to its accounts part by part and debited to the client as one total:
// 40.00 with two GST parts of 3.60 and no other tax debits him 47.20.
int CallTradeCharges::post(Session& s, LedgerJournal& journal) const {
    db::Connection& c = s.db();
    // The table outlives a single call, so rows left by an earlier one would be posted again.
    c.execute(QStringLiteral("DELETE FROM %1").arg(kWork));
    const QList<Charge> found = charges(s, *this);
    // Leaves before the rates and accounts are read: a day without charges does not need the
    // parameters that ParameterRow::required asks for.
    if (found.isEmpty())
        return 0;

    const double staxRate = GetStaxRate(s, tradeDate, exchange);
    const GstRates gst{GetCgstRate(s, tradeDate, exchange), GetSgstRate(s, tradeDate, exchange),
                       GetIgstRate(s, tradeDate, exchange), GetUttRate(s, tradeDate, exchange)};
    const QString dateText = tradeDate.toString(QStringLiteral("dd-MM-yyyy"));
    {
        loader::TableWriter w(c, {{}, kWork}, kWorkColumns);
        int n = 0;
        for (const Charge& ch : found) {
            const GstSplit split = gstSplit(ch.clientState, ch.dealingState, ch.ut, gst);
            const double stax = taxOn(ch.amount, staxRate);
            const double sbc = taxOn(ch.amount, sbcRate);
            const double kkc = taxOn(ch.amount, kkcRate);
            const double first = split.first.isEmpty() ? 0 : taxOn(ch.amount, split.firstRate);
            const double second = split.second.isEmpty() ? 0 : taxOn(ch.amount, split.secondRate);
            // The counter runs on over all charges and keeps the keys apart when a client has
            // several narrations, such as CNT/C1/1 and CNT/C1/2. Every ledger line of the charge
            // carries this key.
            w.text(QStringLiteral("CNT/%1/%2").arg(ch.client).arg(++n));
            w.text(ch.client);
            w.text(ch.branch);
            w.text(ch.clientState);
            w.text(ch.dealingState);
            w.text(ch.narration.isEmpty() ? "OFFLINE TRADING CHARGES - " + ch.client
                                          : ch.narration + " CURR trades dated " + dateText);
            w.number(roundDecimal(ch.amount, 2));
            w.number(stax);
            w.number(sbc);
            w.number(kkc);
            // A part at zero rate gets no account, and the GST lines below are selected only where
            // an account is present.
            w.text(split.firstRate == 0 ? QString() : split.first);
            w.number(first);
            w.text(split.secondRate == 0 ? QString() : split.second);
            w.number(second);
            w.number(roundDecimal(ch.amount + stax + sbc + kkc + first + second, 2));
            w.endRow();
        }
        w.finish();
    }
    // One control number per charge, drawn in one statement.
    numberWorkRows(s, kWork, kWorkColumns, found.size());

    // These name the last columns of the select below, in its order. ETAX_CLIENT is filled on
    // every line, the client's own included, which keeps the lines out of BrokerageTransfer's
    // ledger sums although the GST lines carry the charge amount in BROK.
    const QStringList more = {"ETAX_CLIENT", "USERID", "BRCODE", "CLIENT_STATECD", "DEALING_STATECD", "BROK"};
    const QString bill = billNo(tradeDate);
    // One line of every charge: its account, debit, credit and base amount,
    // SQL over the work table `w`, where `condition` holds.
    const auto line = [&](const QString& account, const db::Params& accountParams, const QString& debit,
                          const QString& credit, const QString& base, const QString& condition) {
        // The placeholders run posting date, account, exchange, bill number, trade date, user. For
        // the GST lines and the client's line the account is a column of the work table, so
        // accountParams is empty and the account has no placeholder.
        db::Params params{postingDate};
        params.append(accountParams).add(exchange).add(bill).add(tradeDate).add(s.vars.loginName);
        journal.addSelected(
            QStringLiteral("SELECT w.ENTRYKEY, ?, %1, ?, NULL, w.NARR, ?, ?, %2, %3, 'F', w.CONTROLNO, "
                           "w.CLIENTCODE, ?, w.BRCODE, w.CLIENT_STATE, w.DEALING_STATE, %4 FROM %5 w WHERE %6")
                .arg(account, debit, credit, base, kWork, condition),
            params, more);
    };
    const ParameterRow accounts =
        ParameterRow::required(s, exchange, {QStringLiteral("CLTR_CONTROLAC"), QStringLiteral("STAXCD")});
    const QString staxAccount = accounts.text(QStringLiteral("STAXCD"));
    line("?", {accounts.text(QStringLiteral("CLTR_CONTROLAC"))}, "0", "w.AMT", "NULL", "1 = 1");
    // A company that never had a service-tax account has nothing to put on
    // a line of no tax.
    line("?", {staxAccount}, "0", "w.STAX", "NULL", staxAccount.isEmpty() ? "w.STAX <> 0" : "1 = 1");
    if (!sbcAccount.isEmpty())
        line("?", {sbcAccount}, "0", "w.SBC", "NULL", "1 = 1");
    if (!kkcAccount.isEmpty())
        line("?", {kkcAccount}, "0", "w.KKC", "NULL", "1 = 1");
    line("w.GST1_AC", {}, "0", "w.GST1", "w.AMT", "w.GST1_AC IS NOT NULL");
    line("w.GST2_AC", {}, "0", "w.GST2", "w.AMT", "w.GST2_AC IS NOT NULL");
    line("w.CLIENTCODE", {}, "w.TOTAL", "0", "NULL", "1 = 1");
    return int(found.size());
}

int CallTradeCharges::remove(LedgerJournal& journal) const {
    BookRows lines{QStringLiteral("BILLNO LIKE 'CNT%' AND VALUE_DATE = ? AND TRN_TYPE = 'F' AND EXCHANGE = ?"),
                   {tradeDate, exchange}};
    if (!client.isEmpty()) {
        // A charge's credit lines stand on other accounts and name the client only in ETAX_CLIENT;
        // by PARTY_CD alone just his debit would go, leaving the entry one-sided.
        lines.ledger += QStringLiteral(" AND (PARTY_CD = ? OR ETAX_CLIENT = ?)");
        lines.ledgerParams.add(client).add(client);
    }
    return journal.remove(lines);
}

}  // namespace velto::billing
