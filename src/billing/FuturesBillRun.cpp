#include "FuturesBillRun.h"

#include "AdvanceBrokerage.h"
#include "BillCancellation.h"
#include "BillMasterChecks.h"
#include "BrokerageTransfer.h"
#include "FuturesCarryForward.h"
#include "FuturesDataChecks.h"
#include "PostingDates.h"
#include "common/LedgerPosting.h"
#include "common/ParameterRow.h"
#include "common/Parameters.h"
#include "platform/db/Dialect.h"

namespace velto::billing {

namespace {

// A bound text in an SQL concatenation, typed so that either engine takes it.
const QString kText = QStringLiteral("CAST(? AS VARCHAR(200))");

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
    caption(QStringLiteral("Checking Blank Codes"));
    if (const QString blank = FuturesDataChecks::blankClientCodes(s_, day, exchange); !blank.isEmpty())
        refuse(blank);
    if (!request().ignoreBrokerageCheck) {
        caption(QStringLiteral("Checking without Brokerage Clients"));
        const QStringList unpriced = FuturesDataChecks::clientsWithoutBrokerage(s_, day, exchange);
        if (!unpriced.isEmpty() && !prompts().continueWithoutBrokerage(unpriced))
            decline();
    }
    caption(QStringLiteral("Checking Closing Rates"));
    if (const QString missing = FuturesDataChecks::missingClosingRates(s_, day, exchange, request().type);
        !missing.isEmpty())
        refuse(missing);
    if (request().type == BillType::DlyMtm) {
        if (FuturesDataChecks::expiryTradesOnDay(s_, day, exchange))
            prompts().expiryReminder(FuturesDataChecks::kExpiryReminder);
        return;
    }
    if (const QString open = FuturesDataChecks::openNonExpiringPositions(s_, day, exchange); !open.isEmpty())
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

// Phase C: what an earlier run of the bill type wrote for the day. The
// brokerage transfer is the exchange's whole day: a "Delete Only" run posts
// it again from the lines that remain, since nothing else would before the
// commit.
void FuturesBillRun::cancel() {
    BillCancellation cancellation{request().tradeDate, request().exchange, request().type, request().client,
                                  [this](int lineNo) { step(lineNo); }};
    cancellation.cancel(s_);
    step(54);
    BrokerageTransfer(s_, transaction())
        .PostBrokTransfer(request().tradeDate, request().exchange, context().brokAccount, context().comBrokCode,
                          !request().deleteOnly);
    step(55);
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
        if (request().brokerageOnExpiry &&
            s_.db().exists(QStringLiteral("SELECT 1 FROM %1 WHERE TRADE_DATE = ? AND EXCHANGE = ? AND "
                                          "TRADESTATUS = 'CL'")
                               .arg(s_.table(tables::CUTRNMAST)),
                           {request().tradeDate, request().exchange}))
            closeOutBrokerage();
    }
    cf.derivedColumns(s_);
    const std::optional<ParameterRow> row =
        ParameterRow::of(s_, request().exchange, {QStringLiteral("POSTINGPARAMETER")});
    if (row && row->flag(QStringLiteral("POSTINGPARAMETER"))) {
        if (!prompts().confirmTaxExemptions(request().tradeDate, request().exchange, request().client))
            decline();
    }
}

void FuturesBillRun::closeOutBrokerage() {
    refuse(
        QStringLiteral("Brokerage on Expiry is not available in this version: untick it to post the expiry "
                       "bills."));
}

void FuturesBillRun::deleteCallAndTrade() {}

void FuturesBillRun::postCallAndTrade() {
    refuse(
        QStringLiteral("Call-and-trade charges are not available in this version: clear the exchange's "
                       "call-and-trade account to post the bills."));
}

// The bills' net amounts to the clients (the member's own code to the
// clearing bank) and the value of each client's trades per contract to the
// stock ledger, one entry per bill with its charge lines.
void FuturesBillRun::postBillAmounts() {
    const QString& exchange = request().exchange;
    const QString ownCode = GetOwnCmId(s_, exchange);
    const QString bank = GetClearingBank(s_, exchange);
    const SqlCondition bills = runBills();
    const QString table = s_.table(tables::CUBILL);
    if (!ownCode.isEmpty() && bank.isEmpty() &&
        s_.db().exists(QStringLiteral("SELECT 1 FROM %1 b WHERE %2 AND b.CLIENTID = ?").arg(table, bills.sql),
                       db::Params(bills.params).add(ownCode)))
        refuse(QStringLiteral("Clearing Bank A/c is Missing in Parameters!"));
    const bool daily = request().type == BillType::DlyMtm;
    const bool mcx = exchange == QLatin1String("MCX");
    const QString narration =
        (daily ? QStringLiteral("Daily Future MTM Bill(") : QStringLiteral("Future Expiry Bill(")) + shownExchange() +
        (mcx ? QStringLiteral("SX) - ") : QStringLiteral("CDS) - ")) + dayText(request().tradeDate);
    const QDateTime now = s_.db().serverNow();
    result().ledgerLines += journal().addSelected(
        QStringLiteral("SELECT b.BILLNO, b.BILLDATE, CASE WHEN b.CLIENTID = ? THEN ? ELSE b.CLIENTID END, ?, ?, ?, "
                       "b.BILLNO, b.BDATE, CASE WHEN b.NETAMT < 0 THEN -b.NETAMT ELSE 0 END, "
                       "CASE WHEN b.NETAMT > 0 THEN b.NETAMT ELSE 0 END, 'F', NULL, b.BDATE, 'S', 'DLYMTM', ?, ?, ?, "
                       "?, b.BRCODE, b.CLIENT_STATECD, b.DEALING_STATECD, b.DEALING_BRCODE, b.BROK, b.STAX, "
                       "b.NSETAX, b.STAMP, b.STAX_TURN FROM %1 b WHERE %2")
            .arg(table, bills.sql),
        db::Params{ownCode, bank, exchange, exchange + QStringLiteral("-SX"), narration, s_.vars.loginUserId.toUpper(),
                   now.date(), now.time().toString(QStringLiteral("HH:mm:ss")), s_.vars.machineIp}
            .append(bills.params),
        {QStringLiteral("TR_DATE"), QStringLiteral("TRN_FLAG"), QStringLiteral("SCRIPCD"), QStringLiteral("USERID"),
         QStringLiteral("CHNGDATE"), QStringLiteral("CHNGTIME"), QStringLiteral("MACHINEIP"), QStringLiteral("BRCODE"),
         QStringLiteral("CLIENT_STATECD"), QStringLiteral("DEALING_STATECD"), QStringLiteral("DEALING_BRCODE"),
         QStringLiteral("BROK"), QStringLiteral("STAX"), QStringLiteral("WNSETAX"), QStringLiteral("STAMP"),
         QStringLiteral("STAXTURN")},
        {EntryKind::Balanced, true});
    postStockLines(ownCode);
}

// Per client and contract, the day's quantity times amount price times
// multiplier with the brokerage; and, where the company keeps them, the
// member's own-code mirror of each contract over every client.
void FuturesBillRun::postStockLines(const QString& ownCode) {
    const db::Dialect& d = s_.db().dialect();
    const QString& exchange = request().exchange;
    const QDate day = request().tradeDate;
    const QString type = billTypeCode(request().type);
    const QString ddmm = day.toString(QStringLiteral("ddMM"));
    const QString narration =
        (request().type == BillType::DlyMtm ? QStringLiteral("MTM Bill(") : QStringLiteral("Expiry Bill(")) +
        shownExchange() + QStringLiteral(")-");
    const QString value = d.roundSql(QStringLiteral("SUM(t.TRN_QTY * %1 * t.MULTIPLIER) + SUM(COALESCE(t.TRN_BROK, 0))")
                                         .arg(amountPriceSql(d, QStringLiteral("t"))),
                                     4);
    const auto source = [&](bool perClient, bool ofClient) {
        const QString client = perClient ? QStringLiteral("t.CLIENTCODE, ") : QString();
        // A client's lines go with his bill: none where a bill of nothing at
        // all was removed.
        const QString billed = perClient ? QStringLiteral(
                                               " AND EXISTS (SELECT 1 FROM %1 b WHERE b.CLIENTID = "
                                               "t.CLIENTCODE AND b.BDATE = t.TRADE_DATE AND b.EXCHANGE = "
                                               "t.EXCHANGE AND b.BILLTYPE = ?)")
                                               .arg(s_.table(tables::CUBILL))
                                         : QString();
        return QStringLiteral(
                   "(SELECT t.TRADE_DATE, %1t.MULTIPLIER, t.EXCHANGE, t.SYMBOL, t.EXPIRYDATE, "
                   "t.INSTRUMENT_TYPE, %2 AS V, SUM(COALESCE(t.TRN_BROK, 0)) AS BROK FROM %3 t "
                   "WHERE t.TRADE_DATE = ? AND t.EXCHANGE = ? AND t.INSTRUMENT_TYPE LIKE 'FUT%' "
                   "AND t.EXPIRYDATE %4 t.TRADE_DATE%5%6 GROUP BY t.TRADE_DATE, %1t.MULTIPLIER, "
                   "t.EXCHANGE, t.SYMBOL, t.EXPIRYDATE, t.INSTRUMENT_TYPE) g")
            .arg(client, value, s_.table(tables::CUTRNMAST),
                 request().type == BillType::DlyMtm ? QStringLiteral("<>") : QStringLiteral("="),
                 ofClient ? QStringLiteral(" AND t.CLIENTCODE = ?") : QString(), billed);
    };
    const auto lines = [&](const QString& keyHead, const QString& code, bool mirrored) {
        const QString debit = mirrored ? QStringLiteral("CASE WHEN g.V > 0 THEN g.V ELSE 0 END")
                                       : QStringLiteral("CASE WHEN g.V < 0 THEN -g.V ELSE 0 END");
        const QString credit = mirrored ? QStringLiteral("CASE WHEN g.V < 0 THEN -g.V ELSE 0 END")
                                        : QStringLiteral("CASE WHEN g.V > 0 THEN g.V ELSE 0 END");
        const QString billNo = QStringLiteral("%1 || '/' || %2 || '-' || %1").arg(kText, code);
        return QStringLiteral(
                   "SELECT %1%2, ?, %3, g.EXCHANGE, g.SYMBOL, g.EXPIRYDATE, g.INSTRUMENT_TYPE, ?, "
                   "%4 || %3 || %4, %2, g.TRADE_DATE, %5, %6, g.MULTIPLIER, g.BROK FROM ")
            .arg(keyHead, billNo, code, kText, debit, credit);
    };
    const QDate posted = context().postingDate;
    const QString shownDay = QLatin1Char('-') + dayText(day);
    const bool ofClient = !request().client.isEmpty();
    db::Params params{type, ddmm, posted, type, narration, shownDay, type, ddmm, day, exchange};
    if (ofClient)
        params.add(request().client);
    params.add(type);
    result().stockLines +=
        journal().addSelectedStock(lines(QString(), QStringLiteral("g.CLIENTCODE"), false) + source(true, ofClient),
                                   params, {EntryKind::Balanced, true});

    const bool mirror = request().setBased && GetNotCrContra(s_) == QLatin1String("Y") && !ownCode.isEmpty() &&
                        (!ofClient || request().client == ownCode);
    if (!mirror)
        return;
    // The mirror's own entry: one-sided, beside the own code's bill.
    result().stockLines +=
        journal().addSelectedStock(lines(QStringLiteral("'MIRROR ' || "), kText, true) + source(false, false),
                                   db::Params{type, ownCode, ddmm, posted, ownCode, type, narration, ownCode, shownDay,
                                              type, ownCode, ddmm, day, exchange},
                                   {EntryKind::OwnStockMirror, true});
}

// The charge postings of a futures bill, in their order, with the step
// each runs under.
QList<BillRun::ChargePosting> FuturesBillRun::chargePostings() const {
    const ProgramVars& v = s_.vars;
    const QString& exchange = request().exchange;
    const std::optional<ParameterRow> row =
        ParameterRow::of(s_, exchange,
                         {QStringLiteral("STAMPDUTYNARR"), QStringLiteral("TAX1NARR"), QStringLiteral("TAX2NARR"),
                          QStringLiteral("TAX3NARR"), QStringLiteral("TAX4NARR")});
    const QString name = QStringLiteral("n.PAR_NAME");
    const auto named = [](const QString& head) { return QStringLiteral("'%1' || COALESCE(n.PAR_NAME, '')").arg(head); };
    const auto parameterNarration = [&](const char* column) {
        return std::make_pair(kText + QStringLiteral(" || '-' || COALESCE(n.PAR_NAME, '')"),
                              db::Params{row ? row->text(QString::fromLatin1(column)) : QString()});
    };
    const QString zero = QStringLiteral("0");
    QList<ChargePosting> list;
    const auto add = [&](const QString& column, const QString& account, const QString& narration, const QString& brok,
                         const QString& stax, const QString& wnsetax, bool userId, int lineNo,
                         const db::Params& narrationParams = {}) {
        ChargePosting p;
        p.column = column;
        p.account = account;
        p.narration = narration;
        p.narrationParams = narrationParams;
        p.brok = brok;
        p.stax = stax;
        p.wnsetax = wnsetax;
        p.userId = userId;
        p.lineNo = lineNo;
        list << p;
        return &list.last();
    };
    ChargePosting* stax = add("STAX", v.staxCd, name, "b.BROK", "b.STAX", zero, true, 3);
    if (!v.staxCd.isEmpty()) {
        stax->accountSql = QStringLiteral("CASE WHEN b.STAX < 0 THEN %1 ELSE %1 END").arg(kText);
        stax->accountParams = {v.staxPay.isEmpty() ? v.staxCd : v.staxPay, v.staxCd};
    }
    add("NSETAX", v.nseTaxCd, name, "b.NSETAX", "b.STAX_TURN", "b.NSETAX", true, 4);
    add("STAX_TURN", v.staxTurnControl, named("STAX on T.TAX for "), "b.NSETAX", "b.STAX_TURN", zero, true, 5);
    add("SBC_STAX", context().sbcControlCode, name, "b.BROK", "b.SBC_STAX", zero, false, 5);
    add("KKC_STAX", context().kkcControlCode, name, "b.BROK", "b.KKC_STAX", zero, false, 5);
    add("TOT", context().totControlAc, name, "b.BROK", zero, zero, false, 5);
    for (const char* gst : {"CGST", "SGST", "IGST", "UTT"}) {
        ChargePosting* p = add(gst, gst, name, "b.TOTAL_CHRG", QStringLiteral("b.") + gst, zero, false, 5);
        p->accountSql = QStringLiteral("'%1-' || b.DEALING_STATECD").arg(gst);
    }
    const auto [stampNarr, stampParams] = parameterNarration("STAMPDUTYNARR");
    const auto [tax1Narr, tax1Params] = parameterNarration("TAX1NARR");
    const auto [tax2Narr, tax2Params] = parameterNarration("TAX2NARR");
    const auto [tax3Narr, tax3Params] = parameterNarration("TAX3NARR");
    const auto [tax4Narr, tax4Params] = parameterNarration("TAX4NARR");
    const QString stampAccount = GetStampDutyControl(s_, exchange);
    const QString tax1Account = GetTax1Control(s_, exchange);
    add("STAMP", stampAccount, stampNarr, zero, zero, zero, true, 6, stampParams);
    add("STAX_STAMP", v.staxStampControl, named("STAX on Oth. Chrg for "), "b.STAMP", "b.STAX_STAMP", zero, true, 6);
    add("TAX1", tax1Account, tax1Narr, zero, zero, zero, true, 6, tax1Params);
    add("STAX_TAX1", v.staxTax1, named("STAX on TAX1 for "), "b.TAX1", "b.STAX_TAX1", zero, true, 6);
    add("TAX2", GetTax2Control(s_, exchange), tax2Narr, zero, zero, zero, true, 6, tax2Params);
    add("STAX_TAX2", v.staxTax2, named("STAX on TAX2 for "), "b.TAX2", "b.STAX_TAX2", zero, true, 6);
    const QString tax3Account = GetTax3Control(s_, exchange);
    add("TAX3", tax3Account, tax3Narr, zero, zero, zero, true, 6, tax3Params);
    add("STAX_TAX3", tax3Account.isEmpty() ? QString() : v.staxTax3, named("STAX on TAX3 for "), "b.TAX3",
        "b.STAX_TAX3", zero, true, 6);
    add("CONTROL_STAMP", stampAccount, stampNarr, zero, zero, zero, true, 9, stampParams);
    add("CONTROL_TRNX", v.nseTaxCd, name, "b.CONTROL_TRNX", zero, "b.CONTROL_TRNX", true, 10);
    add("CONTROL_TAX1", tax1Account, tax1Narr, zero, zero, zero, true, 11, tax1Params);
    add("CONTROL_STAX_TAX4", v.staxCd, name, zero, zero, zero, true, 11);
    add("CONTROL_TAX4", GetTax4Control(s_, exchange), tax4Narr, zero, zero, zero, true, 11, tax4Params);
    return list;
}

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
