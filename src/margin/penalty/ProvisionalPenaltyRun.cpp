/*
 * Charges one margin day's shortfalls as provisional penalties and books them in the ledger. After
 * its checks, run removes the day's lines, reads the short clients from the exchange's own margins
 * or from the pooled ones, lets writeWork turn them into amounts and texts in the work table, and
 * lets stageEntries select two ledger lines from each work row. These steps hand over through that
 * table, so it is made first, filled second and read last. Removal and posting share one
 * transaction, so a second run for the same day replaces the first.
 */
#include "ProvisionalPenaltyRun.h"

#include "PenaltyChecks.h"
#include "PenaltyLines.h"
#include "billing/GstSplit.h"
#include "billing/WorkRowNumbers.h"
#include "common/LedgerPosting.h"
#include "common/Rounding.h"
#include "common/SiblingDatabases.h"
#include "common/TaxRates.h"
#include "platform/db/Dialect.h"
#include "platform/loader/BulkLoader.h"

#include <QSet>
#include <cmath>

namespace velto::margin::penalty {

namespace {

const QString kWork = QStringLiteral("VT_PROV_PENALTY");
// Also the order in which writeWork hands over the values of a row. CONTROLNO is not among them:
// stageEntries reads it only once numberWorkRows has run.
const QStringList kWorkColumns{"ENTRYKEY", "CLIENTCODE", "NARR", "CTRL_NARR", "BILLNO", "AMOUNT"};

// A margin row the run charges: its client, name and shortfall (below 0);
// for a combined run, the client's GST states.
struct Short {
    QString client, name;
    double shortfall = 0;
    QString clientState{}, dealingState{}, ut{};
};

RunResult ended(Outcome outcome, const ui::Message& message, qint64 rows = 0) {
    RunResult r;
    r.outcome = outcome;
    r.message = message;
    r.rows = rows;
    return r;
}

QList<Short> singleShortfalls(const Session& s, const ProvisionalPenaltyRequest& r) {
    // A row without a file type is a daily margin row; the peak and
    // interim files are never charged.
    db::Query q = s.db().query(
        QStringLiteral("SELECT m.CLIENTCD, c.PAR_NAME, COALESCE(m.DEPOSITMARGIN, 0) - COALESCE(m.MARGIN, 0) FROM %1 m "
                       "LEFT JOIN %2 c ON c.PAR_CODE = m.CLIENTCD WHERE m.WDATE = ? AND m.EXCHANGE = ? "
                       "AND COALESCE(m.FILETYPE, 'MG13') NOT IN ('MG17', 'MG16') "
                       "AND COALESCE(m.DEPOSITMARGIN, 0) - COALESCE(m.MARGIN, 0) < 0 ORDER BY c.PAR_NAME, m.CLIENTCD")
            .arg(s.table(tables::CUMARGIN), s.table(tables::CUPARTYMST)),
        {r.tradeDate, r.exchange});
    QList<Short> found;
    while (q.next())
        found.append({q.text(0), q.text(1), q.number(2)});
    return found;
}

// The deposits pooled with the F&O database (and, for BSE, with the NSE
// currency margin): what is left after their margins, never below 0, stands
// against the run's own margin.
QList<Short> combinedShortfalls(const Session& s, const ProvisionalPenaltyRequest& r, const SiblingDatabase& fo) {
    const bool bse = r.exchange == QLatin1String("BSE");
    const PenaltyStatesSql states = penaltyStatesSql(s, QStringLiteral("c"));
    // Three values are bound for the two placeholders seen here, as the first belongs to
    // states.joins, which stands ahead of the WHERE. Columns 6 and 7 are plain zeros unless the
    // run is for BSE, which keeps the states at 8 to 10.
    db::Query q = s.db().query(
        QStringLiteral("SELECT m.CLIENTCD, c.PAR_NAME, COALESCE(m.DEPOSITMARGIN, 0), COALESCE(m.MARGIN, 0), "
                       "COALESCE(f.DEPOSITMARGIN, 0), COALESCE(f.TOTALMGN, 0), %1, %6 FROM %2 m "
                       "LEFT JOIN %3 c ON c.PAR_CODE = m.CLIENTCD "
                       "LEFT JOIN %4 f ON f.WDATE = m.WDATE AND f.CLIENTCD = m.CLIENTCD AND f.FILETYPE = m.FILETYPE "
                       "AND f.EXCHANGE = 'NFO' AND (f.TYPE IS NULL OR f.TYPE = 'MG13') %5%7 "
                       "WHERE m.WDATE = ? AND m.FILETYPE = 'MG13' AND m.EXCHANGE = ?")
            .arg(bse ? QStringLiteral("COALESCE(n.DEPOSITMARGIN, 0), COALESCE(n.TOTALMGN, 0)") : QStringLiteral("0, 0"),
                 s.table(tables::CUMARGIN), s.table(tables::CUPARTYMST), fo.table(QStringLiteral("FOMARGIN")),
                 bse ? QStringLiteral("LEFT JOIN %1 n ON n.WDATE = m.WDATE AND n.CLIENTCD = m.CLIENTCD "
                                      "AND n.FILETYPE = 'MG13' AND n.EXCHANGE = 'NSE' ")
                           .arg(s.table(tables::CUMARGIN))
                     : QString(),
                 states.columns, states.joins),
        {r.exchange, r.tradeDate, r.exchange});
    QList<Short> found;
    while (q.next()) {
        const double pooled = q.number(2) + q.number(4) + q.number(6) - q.number(5) - q.number(7);
        // Deposits of 100 and 50 less an F&O margin of 80 leave 70, which against an own margin of
        // 90 gives -20. With an F&O margin of 200 the pool would be -50 and count as 0, so a
        // client is never short by more than the run's own margin.
        const double shortfall = std::max(pooled, 0.0) - q.number(3);
        if (shortfall < 0)
            found.append({q.text(0), q.text(1), shortfall, q.text(8), q.text(9), q.text(10)});
    }
    return found;
}

// Clients charged on two or more earlier days of the month pay 5 %: the
// distinct value dates of their provisional debits, reversals left out.
QSet<QString> repeatedClients(const Session& s, const ProvisionalPenaltyRequest& r) {
    // The day being charged lies outside the range: charges on the 3rd and the 9th make the 17th a
    // 5 % day, and a second run of the 17th does not count its own first posting. On the 1st the
    // range is empty and everybody pays 1 %.
    db::Query q = s.db().query(
        QStringLiteral("SELECT PARTY_CD FROM %1 WHERE SCRIPCD = 'CURPNL' AND EXCHANGE = ? AND VALUE_DATE >= ? "
                       "AND VALUE_DATE < ? AND DEBIT > 0 AND (NARR IS NULL OR NARR NOT LIKE 'Rev-%') AND PARTY_CD <> ? "
                       "GROUP BY PARTY_CD HAVING COUNT(DISTINCT VALUE_DATE) >= 2")
            .arg(s.table(tables::PARTYTRN)),
        {r.exchange, QDate(r.tradeDate.year(), r.tradeDate.month(), 1), r.tradeDate, r.controlAccount});
    QSet<QString> found;
    while (q.next())
        found.insert(q.text(0));
    return found;
}

void writeWork(const Session& s, const ProvisionalPenaltyRequest& r, const QList<Short>& shorts) {
    const QSet<QString> repeated = repeatedClients(s, r);
    // "Incl GST" adds the GST of the client's states at the rates of the
    // posting day, as the penalty posting with GST charges it.
    const GstRates rates = GstRates::of(StaxRates::of(s, r.postingDate, r.exchange));
    const QString ddmm = r.tradeDate.toString(QStringLiteral("ddMM"));
    // Emptied first, as stageEntries reads the table without a filter and would post leftover rows
    // too.
    s.db().execute(QStringLiteral("DELETE FROM %1").arg(kWork));
    loader::TableWriter w(s.db(), {{}, kWork}, kWorkColumns);
    int n = 0;
    for (const Short& row : shorts) {
        const double rate = repeated.contains(row.client) ? 5 : 1;
        const double penalty = std::abs(row.shortfall) * rate / 100;
        // A single run stored the figure as the column rounded it; the
        // combined run rounded it in memory.
        double amount = roundDecimal(penalty, 2, RoundingRule::HalfAwayFromZero);
        // Rounded from the unrounded penalty, not from the figure above. A shortfall of 12.50 at 1
        // % is 0.125, which a single run books as 0.13 and a combined run as 0.12 before GST.
        if (r.combine) {
            amount = roundDecimal(penalty, 2, RoundingRule::HalfEven);
            if (r.includeGst) {
                const billing::GstSplit split = billing::gstSplit(row.clientState, row.dealingState, row.ut, rates);
                const double first = billing::taxOn(amount, split.firstRate);
                // An empty second tax means the split has only one. Both taxes are reckoned on the
                // rounded penalty.
                const double second = split.second.isEmpty() ? 0 : billing::taxOn(amount, split.secondRate);
                amount = billing::withGst(amount, split.columns(first, second));
            }
        }
        w.text(QStringLiteral("CURPNL-%1").arg(++n));
        w.text(row.client);
        // For client C001 on 5 March this reads CURPNL - C001-0503. A reversal puts 'Rev-' in
        // front of it, the mark by which repeatedClients leaves reversals out.
        w.text(QStringLiteral("CURPNL - %1-%2").arg(row.client, ddmm));
        w.text(QStringLiteral("CLNT:") + row.name);
        w.text(QStringLiteral("CURPNL/%1-%2").arg(row.client, ddmm));
        w.number(amount);
        w.endRow();
    }
    w.finish();
    billing::numberWorkRows(s, kWork, kWorkColumns, shorts.size());
}

void stageEntries(const Session& s, LedgerJournal& journal, const ProvisionalPenaltyRequest& r) {
    const QDateTime now = s.db().dialect().serverNow(s.db());
    const QStringList more{QStringLiteral("SCRIPCD"),  QStringLiteral("ETAX_CLIENT"), QStringLiteral("USERID"),
                           QStringLiteral("CHNGDATE"), QStringLiteral("CHNGTIME"),    QStringLiteral("MACHINEIP")};
    // Stages one ledger line for each work row. Values are bound in the order of the placeholders,
    // so accountParams follows the posting date and holds a value only where account is itself a
    // placeholder. The names in more belong to the last six selected columns.
    const auto side = [&](const QString& account, const db::Params& accountParams, const QString& narration,
                          const QString& debit, const QString& credit, const QString& counter) {
        db::Params params{r.postingDate};
        params.append(accountParams)
            .add(r.exchange)
            .add(r.combine ? r.exchange + QStringLiteral("-SX") : QString())
            .add(r.tradeDate)
            .add(s.vars.loginUserId.toUpper())
            .add(now.date())
            .add(now.time().toString(QStringLiteral("HH:mm:ss")))
            .add(s.vars.machineIp);
        journal.addSelected(QStringLiteral("SELECT w.ENTRYKEY, ?, %1, ?, ?, %2, w.BILLNO, ?, %3, %4, 'P', w.CONTROLNO, "
                                           "'CURPNL', %5, ?, ?, ?, ? FROM %6 w")
                                .arg(account, narration, debit, credit, counter, kWork),
                            params, more);
    };
    // Both sides take the same AMOUNT under the same ENTRYKEY, so each entry balances; the control
    // line names the client in ETAX_CLIENT.
    side(QStringLiteral("w.CLIENTCODE"), {}, QStringLiteral("w.NARR"), QStringLiteral("w.AMOUNT"), QStringLiteral("0"),
         QStringLiteral("NULL"));
    side(QStringLiteral("?"), {r.controlAccount}, QStringLiteral("w.CTRL_NARR"), QStringLiteral("0"),
         QStringLiteral("w.AMOUNT"), QStringLiteral("w.CLIENTCODE"));
}

}  // namespace

RunResult ProvisionalPenaltyRun::run(const ProvisionalPenaltyRequest& r) {
    // Each refusal returns before the transaction opens and leaves the ledger as it was. A
    // deletion has to pass the date and control account tests as well.
    if (!r.tradeDate.isValid())
        return ended(Outcome::Refused, validate(QStringLiteral("Enter the Trade Date")));
    if (!r.postingDate.isValid())
        return ended(Outcome::Refused, validate(QStringLiteral("Posting Date is Missing")));
    if (r.controlAccount.isEmpty())
        return ended(Outcome::Refused, validate(kNoControlAccount));
    if (const auto refusal = postingDateRefusal(s_, r.exchange, r.postingDate))
        return ended(Outcome::Refused, *refusal);
    // Stays empty for a single run, which decides below which shortfall query is used. A BSE run
    // also takes the database registered for NSE.
    std::optional<SiblingDatabase> fo;
    if (r.combine && !r.deleteOnly) {
        if (r.exchange != QLatin1String("NSE") && r.exchange != QLatin1String("BSE"))
            return ended(Outcome::Refused, validate(QStringLiteral("Combine Margin is for NSE and BSE only.")));
        fo = s_.siblings.of(QStringLiteral("NSE"));
        // The sibling's owner is opened before the transaction, as an
        // embedded company can attach it only then.
        if (!fo || !s_.db().dialect().ownerExists(s_.db(), fo->owner))
            return ended(
                Outcome::Refused,
                validate(QStringLiteral("Combine Margin needs the F&O database registered for NSE in SYSTEM.DBMAST.")));
    }
    makeWorkTable(s_, kWork,
                  QStringLiteral("(ENTRYKEY VARCHAR2(30), CLIENTCODE VARCHAR2(10), NARR VARCHAR2(200), "
                                 "CTRL_NARR VARCHAR2(200), BILLNO VARCHAR2(30), AMOUNT NUMBER(14,2), "
                                 "CONTROLNO NUMBER(14))"));
    db::Transaction work(s_.db());
    LedgerJournal journal(s_, work);
    // Takes the day's reversal lines along, and nothing here writes them again, so a day already
    // reversed has to be reversed anew.
    journal.remove(
        {QStringLiteral("SCRIPCD = 'CURPNL' AND VALUE_DATE = ? AND EXCHANGE = ?"), {r.tradeDate, r.exchange}});
    if (r.deleteOnly) {
        journal.close();
        work.commit();
        return ended(Outcome::Done, {QStringLiteral("Message"), QStringLiteral("Successfully  Deleted Posting"),
                                     ui::Icon::Information});
    }
    const QList<Short> shorts = fo ? combinedShortfalls(s_, r, *fo) : singleShortfalls(s_, r);
    writeWork(s_, r, shorts);
    stageEntries(s_, journal, r);
    journal.close();
    work.commit();
    // The rows are the margin rows charged, not the ledger lines, which are two for each. With
    // nobody short, the earlier posting is still removed and the run ends as done with 0.
    return ended(Outcome::Done,
                 {QStringLiteral("Message"), QStringLiteral("SuccessFully Posted Penalty On ShortFall Margin"),
                  ui::Icon::Information},
                 shorts.size());
}

}  // namespace velto::margin::penalty
