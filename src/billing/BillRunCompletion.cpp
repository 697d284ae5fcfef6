// The bill run's completion: the trades marked posted, the day's task, the transfer, the commit.

#include "BillRun.h"

#include "BrokerageTransfer.h"
#include "Tax4Split.h"
#include "WorkTables.h"
#include "common/LedgerPosting.h"
#include "common/Rounding.h"
#include "platform/db/Dialect.h"
#include "trades/registers/TradeSummary.h"

namespace velto::billing {

// The run's trades of the day, its generated ones included, as the bills
// will be built from them. Only the rows not marked yet: a day of a million
// trades rewrites no row it need not.
void BillRun::recordBilledTrades() {
    db::Connection& c = s_.db();
    const SqlCondition trades =
        postedByRun(request_.type, QStringLiteral("t"), request_.tradeDate, request_.exchange, request_.client);
    emptyWorkTable(s_, kBilledTradeWork);
    c.execute(QStringLiteral("INSERT INTO %1 (ROW_ID) SELECT t.ROW_ID FROM %2 t WHERE %3 AND (t.POSTINGFLAG IS NULL OR "
                             "t.POSTINGFLAG <> 'Y')")
                  .arg(QLatin1String(kBilledTradeWork.name), s_.table(tables::CUTRNMAST), trades.sql),
              trades.params);
    c.dialect().refreshStatistics(c, QString(), QLatin1String(kBilledTradeWork.name));
}

// Phase F: the trades marked posted, the day's task, the brokerage
// transfer, the completion's own charges, the trade summary; then the one
// commit, or the rollback the user asks for at the trial difference.
void BillRun::complete() {
    db::Connection& c = s_.db();
    const QDate day = request_.tradeDate;
    const QString& exchange = request_.exchange;
    step(7);
    // Exactly the trades billed: one that reached the book since, whoever
    // wrote it, stays unposted for the next run to bill and price. They are
    // found by their rows alone: offered the day's conditions too, both
    // engines read the day's million trades for one client's hundred.
    c.execute(QStringLiteral("UPDATE %1 SET POSTINGFLAG = 'Y' WHERE ROW_ID IN (SELECT ROW_ID FROM %2)")
                  .arg(s_.table(tables::CUTRNMAST), QLatin1String(kBilledTradeWork.name)));
    step(8);
    const QString dayTask = s_.table(tables::DAYTASK);
    if (c.execute(
            QStringLiteral("UPDATE %1 SET %2 = 'OK' WHERE DDATE = ? AND EXCHANGE = ?").arg(dayTask, dayTaskColumn()),
            {day, exchange}) == 0)
        c.execute(
            QStringLiteral("INSERT INTO %1 (EXCHANGE, DDATE, %2) VALUES (?, ?, 'OK')").arg(dayTask, dayTaskColumn()),
            {exchange, day});
    BrokerageTransfer(s_, *transaction_)
        .PostBrokTransfer(day, exchange, context_.brokAccount, context_.comBrokCode, false);
    c.execute(QStringLiteral("DELETE FROM %1 WHERE TRADEDATE = ? AND EXCHANGE = ? AND STATUS = 'DELETION' AND "
                             "REMARK = ?")
                  .arg(s_.table(tables::CURRENT_STATUS)),
              {day, exchange, statusRemark()});
    completionCharges();
    summariseTrades();
    caption(QString());

    result_.rows = result_.ledgerLines + result_.stockLines;
    if (!request_.inRange) {
        result_.trialDifference = trialDifference();
        if (!request_.batchMode && !prompts_->confirmTrialDifference(result_.trialDifference))
            throw Stop{BillRunEnd::RolledBack, std::nullopt};
    }
    transaction_->commit();
    result_.end = BillRunEnd::Committed;
    result_.outcome = Outcome::Done;
    if (request_.client.isEmpty())
        refreshDayStatistics(s_, {tables::CUBILL, tables::SCRIPSUMCUR}, {tables::PARTYTRN, tables::CUSTOCKTRN});
    if (!result_.tax4Short.isEmpty())
        result_.message = {QStringLiteral("Message"), tax4ShortNote(result_.tax4Short), ui::Icon::Information,
                           ui::Buttons::Ok};
    else if (!request_.inRange && !request_.batchMode)
        // A range says it once for all its days; the batch logs its own.
        result_.message = {QStringLiteral("Information"), QStringLiteral("Bills Posted Successfully"),
                           ui::Icon::Information, ui::Buttons::Ok};
}

// The summary rows of the run's trades, written as "Generate" writes the
// whole book's.
void BillRun::summariseTrades() {
    trades::TradeSummary(s_).insert({request_.exchange, {request_.tradeDate}, instrumentPrefix(), request_.client});
}

// Credits less debits of every bill and stock line of the run's bill type
// on the posting date, all clients', but for the own-code mirror lines,
// which have no contra by design: a run that balances gives 0.
double BillRun::trialDifference() {
    const QString sums = QStringLiteral(
        "SELECT COALESCE(SUM(COALESCE(CREDIT, 0) - COALESCE(DEBIT, 0)), 0) FROM %1 WHERE WDATE = ? AND "
        "EXCHANGE = ? AND BILLNO LIKE ?");
    const db::Params params{context_.postingDate, request_.exchange, billTypeCode(request_.type) + QLatin1Char('%')};
    const double ledger = s_.db().scalar(sums.arg(s_.table(tables::PARTYTRN)), params).toDouble();
    const double stock = s_.db()
                             .scalar(sums.arg(s_.table(tables::CUSTOCKTRN)) +
                                         QStringLiteral(" AND %1 IS NULL").arg(QLatin1String(kOneSidedStockColumn)),
                                     params)
                             .toDouble();
    return roundDecimal(ledger + stock, 2);
}

}  // namespace velto::billing
