#include "FuturesBillRun.h"

#include "AdvanceBrokerage.h"
#include "BillMasterChecks.h"
#include "CallTradeCharges.h"
#include "ExpiryBrokerage.h"
#include "FuturesCarryForward.h"
#include "FuturesDataChecks.h"
#include "PostingDates.h"
#include "TaxExemptions.h"
#include "common/LedgerPosting.h"
#include "common/ParameterRow.h"
#include "common/Parameters.h"
#include "platform/db/Dialect.h"

namespace velto::billing {

namespace {

QString dayText(const QDate& day) { return day.toString(QStringLiteral("dd-MM-yyyy")); }

}  // namespace

QList<QDate> FuturesBillRun::billableHolidays() const { return kSpecialSessions; }

void FuturesBillRun::masterChecks() {
    if (!gstCharged())
        return;
    const MasterCheckFinding finding =
        BillMasterChecks::check(s_, request().tradeDate, request().exchange, request().client);
    if (!finding.failed())
        return;
    prompts().masterCheckFailed(finding);
    throw Stop{BillRunEnd::Refused, std::nullopt};
}

void FuturesBillRun::referenceRates() {
    if (s_.db().exists(
            QStringLiteral("SELECT 1 FROM %1 WHERE TRDATE = ? AND REF_RATE <> 0").arg(s_.table(tables::RBIREFRATE)),
            {request().tradeDate}))
        return;
    if (!prompts().continueWithoutReferenceRate())
        decline();
}

// Phase B: what the day's trades must allow before anything is cancelled.
void FuturesBillRun::dataChecks() {
    const QDate day = request().tradeDate;
    const QString& exchange = request().exchange;
    blankCodesAndBrokerage();
    caption(QStringLiteral("Checking Closing Rates"));
    if (const QString missing =
            FuturesDataChecks::missingClosingRates(s_, day, exchange, request().type, request().client);
        !missing.isEmpty())
        refuse(missing);
    if (request().type == BillType::DlyMtm) {
        if (FuturesDataChecks::expiryTradesOnDay(s_, day, exchange, request().client))
            prompts().expiryReminder(FuturesDataChecks::kExpiryReminder);
        return;
    }
    if (const QString open = FuturesDataChecks::openNonExpiringPositions(s_, day, exchange, request().client);
        !open.isEmpty())
        refuse(open);
    // Positions carried into the expiry day come in as the daily run's
    // brought-forward trades: without them the close-out would settle only
    // the day's own trades.
    SqlCondition client;
    if (!request().client.isEmpty())
        client = {QStringLiteral(" AND c.CLIENTCODE = ?"), {request().client}};
    const QString trades = s_.table(tables::CUTRNMAST);
    if (s_.db().exists(QStringLiteral("SELECT 1 FROM %1 c WHERE c.TRADESTATUS = 'CF' AND c.TRADE_DATE = ? AND "
                                      "c.EXCHANGE = ? AND c.EXPIRYDATE = ?%2 AND NOT EXISTS (SELECT 1 FROM %1 f "
                                      "WHERE f.TRADESTATUS = 'BF' AND f.TRADE_DATE = ? AND f.EXCHANGE = c.EXCHANGE "
                                      "AND f.CLIENTCODE = c.CLIENTCODE AND f.SYMBOL = c.SYMBOL "
                                      "AND f.EXPIRYDATE = c.EXPIRYDATE)")
                           .arg(trades, client.sql),
                       db::Params{context().previousDay, exchange, day}.append(client.params).add(day)))
        refuse(QStringLiteral("Post the Daily MTM Bills of this date first!"));
}

// Phase C, with the advance brokerage and the call-and-trade charges of the
// day besides.
void FuturesBillRun::cancel() {
    BillRun::cancel();
    if (context().advBrokEnable)
        AdvanceBrokerage(s_, transaction())
            .DeleteAdvBrokCharge(request().exchange, request().tradeDate, context().postingDate, request().client);
    if (!context().cltrControlAc.isEmpty())
        deleteCallAndTrade();
}

// The trades that carry positions between days, the day's lots and
// reference rates, then the exemption list where the exchange asks for it.
void FuturesBillRun::generateTrades() {
    CarryForward cf;
    cf.tradeDate = request().tradeDate;
    cf.previousDay = context().previousDay;
    cf.exchange = request().exchange;
    cf.client = request().client;
    cf.refRateOn = context().refRateOn;
    if (request().type == BillType::DlyMtm) {
        step(10);
        caption(QStringLiteral("Generating BF"));
        result().generatedTrades += cf.broughtForward(s_);
        step(11);
        caption(QStringLiteral("Generating CF"));
        result().generatedTrades += cf.carriedForward(s_);
    } else {
        result().generatedTrades += cf.closedOut(s_);
    }
    // Before the brokerage on expiry: a cross pair's close-out is priced at
    // the day's reference rate.
    cf.derivedColumns(s_);
    if (request().type != BillType::DlyMtm && request().brokerageOnExpiry &&
        s_.db().exists(QStringLiteral("SELECT 1 FROM %1 WHERE TRADE_DATE = ? AND EXCHANGE = ? AND "
                                      "TRADESTATUS = 'CL'")
                           .arg(s_.table(tables::CUTRNMAST)),
                       {request().tradeDate, request().exchange}))
        closeOutBrokerage();
    if (TaxExemptions::wanted(s_, request().exchange)) {
        if (!prompts().confirmTaxExemptions(request().tradeDate, request().exchange, request().client))
            decline();
    }
}

void FuturesBillRun::prepareTables() {
    BillMasterChecks::prepare(s_);
    if (request().type == BillType::DlyExp && request().brokerageOnExpiry)
        ExpiryBrokerage::prepare(s_);
    CallTradeCharges::prepare(s_);
}

void FuturesBillRun::closeOutBrokerage() { ExpiryBrokerage{request().tradeDate, request().exchange}.run(s_); }

void FuturesBillRun::deleteCallAndTrade() { callAndTrade().remove(journal()); }

// The completion comes after the bills' journal has closed: the charges are
// a journal of their own, each charge an entry.
void FuturesBillRun::postCallAndTrade() {
    LedgerJournal charges(s_, transaction());
    callAndTrade().post(s_, charges);
    charges.close();
}

CallTradeCharges FuturesBillRun::callAndTrade() const {
    CallTradeCharges c;
    c.tradeDate = request().tradeDate;
    c.postingDate = context().postingDate;
    c.exchange = request().exchange;
    c.client = request().client;
    c.sbcRate = context().sbcRate;
    c.kkcRate = context().kkcRate;
    c.sbcAccount = context().sbcControlCode;
    c.kkcAccount = context().kkcControlCode;
    return c;
}

// The bills' net amounts and the day's futures to the stock ledger.
void FuturesBillRun::postBillAmounts() {
    const bool daily = request().type == BillType::DlyMtm;
    const bool mcx = request().exchange == QLatin1String("MCX");
    BillLines lines;
    lines.narration = (daily ? QStringLiteral("Daily Future MTM Bill(") : QStringLiteral("Future Expiry Bill(")) +
                      shownExchange() + (mcx ? QStringLiteral("SX) - ") : QStringLiteral("CDS) - ")) +
                      dayText(request().tradeDate);
    lines.stockNarration =
        (daily ? QStringLiteral("MTM Bill(") : QStringLiteral("Expiry Bill(")) + shownExchange() + QStringLiteral(")-");
    lines.scripCode = QStringLiteral("DLYMTM");
    postBillLines(lines);
}

QList<BillRun::ChargePosting> FuturesBillRun::chargePostings() const { return chargeTable(); }

bool FuturesBillRun::assignsGstBillNumbers() const {
    return s_.vars.companyName.startsWith(QLatin1String("COR")) || s_.vars.companyName.startsWith(QLatin1String("XUP"));
}

// Daily bills of clients with exchange trades in futures not expiring on
// the day; never the expiry bills, nor a bill made of carried positions.
SqlCondition FuturesBillRun::fixedTax4Bills() const {
    if (request().type != BillType::DlyMtm)
        return {};
    return {QStringLiteral("EXISTS (SELECT 1 FROM %1 t WHERE t.CLIENTCODE = b.CLIENTID AND t.TRADE_DATE = b.BDATE "
                           "AND t.EXCHANGE = b.EXCHANGE AND t.TRADESTATUS IN ('11', '12') "
                           "AND t.INSTRUMENT_TYPE LIKE 'FUT%' AND t.EXPIRYDATE <> t.TRADE_DATE)")
                .arg(s_.table(tables::CUTRNMAST)),
            {}};
}

// The advance brokerage, then the call-and-trade charges, of the day.
void FuturesBillRun::completionCharges() {
    if (context().advBrokEnable) {
        step(37);
        AdvanceBrokerage advance(s_, transaction());
        if (!advance.PostAdvBrokCharge(request().exchange, request().tradeDate, context().postingDate,
                                       request().client))
            throw Stop{
                BillRunEnd::Failed,
                ui::Message{ui::applicationTitle(), advance.lastError() + QStringLiteral("\n at Advance Brok Posting "),
                            ui::Icon::None, ui::Buttons::Ok}};
    }
    if (!context().cltrControlAc.isEmpty())
        postCallAndTrade();
}

}  // namespace velto::billing
