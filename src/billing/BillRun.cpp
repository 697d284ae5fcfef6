#include "BillRun.h"

#include "BillCancellation.h"
#include "BillGst.h"
#include "BillMasterChecks.h"
#include "BrokerageTransfer.h"
#include "ChargesRun.h"
#include "PostingDates.h"
#include "WorkTables.h"
#include "common/DataLock.h"
#include "common/LedgerPosting.h"
#include "common/ParameterRow.h"
#include "common/Parameters.h"
#include "common/Rounding.h"
#include "common/TaxRates.h"
#include "common/TradeDayLock.h"
#include "platform/db/Dialect.h"
#include "trades/registers/TradeSummary.h"

namespace velto::billing {

namespace {

ui::Message validate(const QString& text, ui::Icon icon = ui::Icon::Information) {
    return {QStringLiteral("Validate"), text, icon, ui::Buttons::Ok};
}

// Whole paise as rupees to two decimals.
QString rupeesText(qint64 amount) { return QString::number(double(amount) / 100, 'f', 2); }

// A bound text in an SQL concatenation, typed so that either engine takes it.
const QString kText = QStringLiteral("CAST(? AS VARCHAR(200))");

QString dayText(const QDate& day) { return day.toString(QStringLiteral("dd-MM-yyyy")); }

}  // namespace

void BillRunAnswers::progress(const QString& caption) { captions << caption; }

bool BillRunAnswers::continueWithoutReferenceRate() {
    ++referenceRateQuestions;
    return withoutReferenceRate;
}

bool BillRunAnswers::continueWithoutBrokerage(const QStringList& clients) {
    brokerageLists << clients;
    return withoutBrokerage;
}

void BillRunAnswers::expiryReminder(const QString& text) { reminders << text; }

bool BillRunAnswers::confirmTaxExemptions(const QDate&, const QString&, const QString&) {
    ++taxExemptionLists;
    return taxExemptions;
}

void BillRunAnswers::masterCheckFailed(const MasterCheckFinding& finding) {
    masterChecks << (QStringList{finding.message} + finding.codes);
}

bool BillRunAnswers::confirmTrialDifference(double difference) {
    trialDifferences << difference;
    return trialDifference;
}

BillRun::BillRun(Session& s) : s_(s) {}

BillRun::~BillRun() = default;

QString BillRun::busyMessage(const QString& exchange) { return ChargesRun::busyMessage(exchange); }

void BillRun::refuse(const QString& text) { throw Stop{BillRunEnd::Refused, validate(text)}; }

void BillRun::decline() { throw Stop{BillRunEnd::Declined, std::nullopt}; }

void BillRun::step(int lineNo) {
    lineNo_ = lineNo;
    result_.lineNo = lineNo;
}

void BillRun::caption(const QString& text) { prompts_->progress(text); }

void BillRun::phase(const QString& name) {
    const qint64 statements = s_.db().statementCount();
    if (phaseClock_.isValid() && !result_.phases.isEmpty()) {
        result_.phases.last().seconds += phaseClock_.nsecsElapsed() / 1e9;
        result_.phases.last().statements += statements - phaseStatements_;
    }
    phaseClock_.invalidate();
    if (name.isEmpty())
        return;
    result_.phases << StepCost{name};
    phaseStatements_ = statements;
    phaseClock_.start();
}

SqlCondition BillRun::runBills(const QString& b) const {
    return billRows(request_.type, b, request_.tradeDate, request_.exchange, request_.client);
}

QString BillRun::shownExchange() const {
    return request_.exchange == QLatin1String("MCX") ? QStringLiteral("MSEI") : request_.exchange;
}

// Work tables of the session, made before the transaction opens.
void BillRun::prepare() {
    ChargesRequest charges;
    charges.tradeDate = request_.tradeDate;
    charges.exchange = request_.exchange;
    charges.types = {request_.type};
    charges.client = request_.client;
    charges.billDate = context_.postingDate;
    charges.stampMasterWise = request_.stampMasterWise;
    charges.batchMode = request_.batchMode;
    charges_ = std::make_unique<ChargesRun>(s_, charges);
    charges_->prepare();
    LedgerJournal::prepare(s_);
    prepareTables();
}

BillRunResult BillRun::run(const BillRunRequest& request, BillRunPrompts& prompts) {
    request_ = request;
    prompts_ = &prompts;
    result_ = {};
    result_.lineNo = lineNo_;
    context_ = {};
    std::optional<ui::Message> shown;
    const auto failed = [&](const QString& error) {
        result_.end = BillRunEnd::Failed;
        result_.outcome = Outcome::Failed;
        result_.error = error;
        result_.lineNo = lineNo_;
        shown = ui::Message{ui::applicationTitle(), error + QStringLiteral(" at Line No: ") + QString::number(lineNo_),
                            ui::Icon::None, ui::Buttons::Ok};
    };
    try {
        const PostingDates dates = PostingDates::of(s_, request_.tradeDate, request_.exchange);
        context_.postingDate = request_.postingDate.isValid() ? request_.postingDate : dates.postingDate(request_.type);
        context_.previousDay = request_.previousDay.isValid() ? request_.previousDay : dates.previousDay;
        result_.postingDate = context_.postingDate;
        result_.previousDay = context_.previousDay;
        phase(QStringLiteral("work tables"));
        prepare();
        db::Connection& c = s_.db();
        db::Transaction work(c);
        transaction_ = &work;
        // The run's lock, then the day's: see TradeDayLock.h for the order.
        if (!c.dialect().tryLock(c, QStringLiteral("bills:") + request_.exchange))
            throw Stop{BillRunEnd::Refused, validate(busyMessage(request_.exchange))};
        if (!holdTradeDayForPosting(s_, request_.exchange, request_.tradeDate))
            throw Stop{BillRunEnd::Refused, validate(tradesBeingChangedMessage(request_.exchange, request_.tradeDate))};
        execute();
    } catch (const Stop& stop) {
        result_.end = stop.end;
        // A locked day or a failure leaves runOk: a range goes on with its next day.
        result_.runOk = stop.end == BillRunEnd::DateLocked || stop.end == BillRunEnd::Failed;
        result_.outcome = stop.end == BillRunEnd::Failed ? Outcome::Failed : Outcome::Refused;
        shown = stop.message;
    } catch (const UnbalancedEntry& e) {
        // The bill engine and the trades disagree: nothing of it may reach
        // the books, whatever a range or the batch would confirm unseen.
        QStringList sums;
        for (auto it = e.totals().cbegin(); it != e.totals().cend(); ++it)
            sums << QStringLiteral("%1 debits %2, credits %3")
                        .arg(it.key(), rupeesText(it->debits), rupeesText(it->credits));
        result_.end = BillRunEnd::Refused;
        result_.runOk = false;
        result_.outcome = Outcome::Refused;
        shown = validate(QStringLiteral("Bill %1 of %2 does not balance: %3")
                             .arg(e.key(), request_.tradeDate.toString(QStringLiteral("dd-MM-yyyy")),
                                  sums.join(QStringLiteral("; "))));
    } catch (const RefusedLine& e) {
        result_.end = BillRunEnd::Refused;
        result_.runOk = false;
        result_.outcome = Outcome::Refused;
        shown = validate(QString::fromUtf8(e.what()));
    } catch (const db::DbError& e) {
        // An embedded database's writer holds every lock: another workstation's
        // run meets this one's begin as ORA-00054.
        if (e.is(db::ora::ResourceBusy)) {
            result_.end = BillRunEnd::Refused;
            result_.runOk = false;
            result_.outcome = Outcome::Refused;
            shown = validate(busyMessage(request_.exchange));
        } else {
            failed(QString::fromUtf8(e.what()));
        }
    } catch (const std::exception& e) {
        failed(QString::fromUtf8(e.what()));
    }
    phase(QString());
    transaction_ = nullptr;
    journal_.reset();
    if (result_.end != BillRunEnd::Committed && result_.end != BillRunEnd::DeletedOnly) {
        result_.bills = result_.ledgerLines = result_.stockLines = result_.generatedTrades = result_.rows = 0;
    }
    if (shown)
        result_.message = *shown;
    return result_;
}

void BillRun::execute() {
    journal_ = std::make_unique<LedgerJournal>(s_, *transaction_);
    phase(QStringLiteral("checks"));
    openingChecks();
    if (!request_.deleteOnly)
        dataChecks();
    phase(QStringLiteral("cancellation"));
    caption(QStringLiteral("Cancelling Previous Bill"));
    cancel();
    if (request_.deleteOnly) {
        BillCancellation::recordDeletion(s_, request_.tradeDate, request_.exchange, statusRemark());
        transaction_->commit();
        result_.end = BillRunEnd::DeletedOnly;
        result_.outcome = Outcome::Done;
        if (!request_.inRange)
            result_.message = {QStringLiteral("Information"), QStringLiteral("Posting Cancelled Successfully"),
                               ui::Icon::Information, ui::Buttons::Ok};
        return;
    }
    step(0);
    phase(QStringLiteral("generated trades"));
    generateTrades();
    recordBilledTrades();
    phase(QStringLiteral("bills"));
    buildBills();
    postCharges();
    journal_->close();
    phase(QStringLiteral("completion"));
    complete();
}

// Phase C. The brokerage transfer is the exchange's whole day, futures and
// options alike: a "Delete Only" run posts it again from the lines that
// remain, since nothing else would before the commit.
void BillRun::cancel() {
    BillCancellation cancellation{request_.tradeDate, request_.exchange, request_.type, request_.client,
                                  [this](int lineNo) { step(lineNo); }};
    cancellation.cancel(s_, journal());
    step(54);
    BrokerageTransfer(s_, *transaction_)
        .PostBrokTransfer(request_.tradeDate, request_.exchange, context().brokAccount, context().comBrokCode,
                          !request_.deleteOnly);
    step(55);
}

// Phase A: what the day, the exchange's parameters and the masters must
// allow before anything is cancelled.
void BillRun::openingChecks() {
    const QDate day = request_.tradeDate;
    const QString& exchange = request_.exchange;
    db::Connection& c = s_.db();
    if (IsDateLocked(s_, day, s_.vars.loginUserId, exchange))
        throw Stop{BillRunEnd::DateLocked, validate(QString::fromLatin1(kDataLockedMessage), ui::Icon::Critical)};
    if (!c.exists(QStringLiteral("SELECT 1 FROM %1 WHERE EXCHANGE = ? AND FINYRFROM <= ? AND FINYRTO >= ?")
                      .arg(s_.table(tables::CUPARA)),
                  {exchange, day, day}))
        refuse(QStringLiteral("Bill Date should be in Financial Year!"));
    if (!billableHolidays().contains(day) &&
        (day.dayOfWeek() == Qt::Sunday ||
         c.exists(QStringLiteral("SELECT 1 FROM %1 WHERE EXCHANGE = ? AND HDATE = ?").arg(s_.table(tables::HOLIDAY)),
                  {exchange, day})))
        refuse(QStringLiteral("Billing Not Allowed on Sunday or Holiday!"));
    if (!c.exists(
            QStringLiteral("SELECT 1 FROM %1 WHERE EXCHANGE = ? AND WDATE = ?").arg(s_.table(tables::CUDAILYPRICE)),
            {exchange, day}))
        refuse(QStringLiteral("Closing Rate Not Found for this date!"));
    context_.refRateOn = day >= QDate(2018, 3, 13);

    // The exchange's own accounts and switches, read for this run's exchange.
    const std::optional<ParameterRow> row = ParameterRow::of(
        s_, exchange,
        {QStringLiteral("SBCCONTROLCODE"), QStringLiteral("SBCAPPDATE"), QStringLiteral("KKCCONTROLCODE"),
         QStringLiteral("KKCAPPDATE"), QStringLiteral("BROKACCOUNT"), QStringLiteral("COMBROKCODE"),
         QStringLiteral("ADV_BROK_ENABLE"), QStringLiteral("CLTR_CONTROLAC"), QStringLiteral("TOT_CONTROLAC")});
    if (row) {
        context_.sbcRate = GetSbcRate(s_, day, exchange);
        context_.sbcControlCode = row->text(QStringLiteral("SBCCONTROLCODE"));
        context_.sbcAppDate = row->date(QStringLiteral("SBCAPPDATE"));
        context_.kkcRate = GetKkcRate(s_, day, exchange);
        context_.kkcControlCode = row->text(QStringLiteral("KKCCONTROLCODE"));
        context_.kkcAppDate = row->date(QStringLiteral("KKCAPPDATE"));
        context_.advBrokEnable = row->flag(QStringLiteral("ADV_BROK_ENABLE"));
        context_.cltrControlAc = row->text(QStringLiteral("CLTR_CONTROLAC"));
        context_.totControlAc = row->text(QStringLiteral("TOT_CONTROLAC"));
    }
    s_.vars.cgstRate = GetCgstRate(s_, day, exchange);
    s_.vars.sgstRate = GetSgstRate(s_, day, exchange);
    s_.vars.igstRate = GetIgstRate(s_, day, exchange);
    s_.vars.uttRate = GetUttRate(s_, day, exchange);
    masterChecks();
    referenceRates();
    if (!row)
        refuse(QStringLiteral("Brokerage Account Code is Missing in Parameters!"));
    context_.brokAccount = row->text(QStringLiteral("BROKACCOUNT"));
    context_.comBrokCode = row->text(QStringLiteral("COMBROKCODE"));
    // Every run posts the day's brokerage transfer (a "Delete Only" one from
    // the lines that remain): to a code that is no account it would sit
    // where no ledger or trial balance shows it.
    for (const QString& account : {context_.brokAccount, context_.comBrokCode})
        if (!account.isEmpty() &&
            !c.exists(QStringLiteral("SELECT 1 FROM %1 WHERE PAR_CODE = ?").arg(s_.table(tables::CUPARTYMST)),
                      {account}))
            refuse(QStringLiteral("Brokerage Account %1 does not exist in the Account Master!").arg(account));
    LoadTaxParams(s_, exchange);
    if (s_.vars.staxTurnActivate == QLatin1String("Y") && s_.vars.staxTurnControl.isEmpty())
        refuse(QStringLiteral("Control A/c for Stax on Trxn Tax is Missing in Parameters!"));
    context_.staxTurnOn = s_.vars.staxTurnActivate == QLatin1String("Y");
}

bool BillRun::gstCharged() const {
    return s_.vars.cgstRate != 0 || s_.vars.sgstRate != 0 || s_.vars.igstRate != 0 || s_.vars.uttRate != 0;
}

// Phase D: the bills through the charges engine, the fixed TAX4 between
// its build and its later steps, then the cesses, the net amount and the
// log, and the bill amounts into the books.
void BillRun::buildBills() {
    step(1);
    caption(QStringLiteral("Calculating Taxes"));
    if (const std::optional<ui::Message> refused = charges_->refusal())
        throw Stop{BillRunEnd::Refused, refused};
    context_.staxRate = GetStaxRate(s_, request_.tradeDate, request_.exchange);
    ChargesResult built;
    charges_->build(request_.type, built);
    applyFixedTax4();
    charges_->completeSteps(request_.type, built);
    cessesAndNetAmount();
    logBills(s_, runBills(), QStringLiteral("ADD"));
    step(2);
    phase(QStringLiteral("postings"));
    caption(QStringLiteral("Posting Bills"));
    postBillAmounts();
    step(3);
    LoadTaxParams(s_, request_.exchange);
}

// A fixed TAX4 per bill (TAXMASTER rows with FIXAMT "Y", the client's own
// before the default, an own amount of 0 meaning none) replaces the one the
// engine computed. The build may have split a bill's TAX4 into stamp,
// turnover-tax and TAX1 parts; those go back to their charges,
// so that the parts posted to the control accounts add up to the fixed
// amount. A client whose TAX4 account already moved on the day (another
// bill run) keeps the engine's TAX4: the fixed amount is his once a day.
void BillRun::applyFixedTax4() {
    const SqlCondition which = fixedTax4Bills();
    if (which.sql.isEmpty())
        return;
    const QString rates = s_.table(tables::TAXMASTER);
    // Without a fixed amount in force on the day no bill's TAX4 changes:
    // the day's bills and trades need not be asked one by one.
    const QDate day = request_.tradeDate;
    if (!s_.db().exists(QStringLiteral("SELECT 1 FROM %1 WHERE EXCHANGE = ? AND TAXTYPE = ? AND FIXAMT = ? AND "
                                       "DATEFROM <= ? AND DATETO >= ? AND TAXPER <> 0")
                            .arg(rates),
                        {request_.exchange, QStringLiteral("TAX4"), QStringLiteral("Y"), day, day}))
        return;
    const QString amountOf = QStringLiteral(
                                 "(SELECT MAX(r.TAXPER) FROM %1 r WHERE r.CLIENTCD = %2 AND r.EXCHANGE = ? "
                                 "AND r.TAXTYPE = 'TAX4' AND COALESCE(r.FIXAMT, 'N') = 'Y' AND r.DATEFROM <= ? "
                                 "AND r.DATETO >= ?)")
                                 .arg(rates);
    const QString amount =
        QStringLiteral("COALESCE(%1, %2)")
            .arg(amountOf.arg(QStringLiteral("b.CLIENTID")), amountOf.arg(QStringLiteral("'ZZZZZZ'")));
    const db::Params amountParams{request_.exchange, day, day, request_.exchange, day, day};
    const SqlCondition bills = runBills();
    QString sql = QStringLiteral(
                      "UPDATE %1 AS b SET TAX4 = %2, CONTROL_TAX4 = %2, "
                      "STAMP = CASE WHEN b.CONTROL_STAMP IS NULL THEN b.STAMP ELSE COALESCE(b.STAMP, 0) + "
                      "b.CONTROL_STAMP END, "
                      "NSETAX = CASE WHEN b.CONTROL_TRNX IS NULL THEN b.NSETAX ELSE COALESCE(b.NSETAX, 0) + "
                      "b.CONTROL_TRNX END, "
                      "TAX1 = CASE WHEN b.CONTROL_TAX1 IS NULL THEN b.TAX1 ELSE COALESCE(b.TAX1, 0) + "
                      "b.CONTROL_TAX1 END, "
                      "CONTROL_STAMP = NULL, CONTROL_TRNX = NULL, CONTROL_TAX1 = NULL, CONTROL_STAX_TAX4 = NULL "
                      "WHERE %3 AND %4 AND COALESCE(%2, 0) <> 0 AND EXISTS (SELECT 1 FROM %5 f WHERE "
                      "f.PARTY_CD = b.CLIENTID AND f.EXCHANGE = b.EXCHANGE AND COALESCE(f.TAX4APPLIED, 'C') = 'C')")
                      .arg(s_.table(tables::CUBILL), amount, bills.sql, which.sql, s_.table(tables::CUPARTYMST_FIXES));
    db::Params params = amountParams;
    params.append(amountParams).append(bills.params).append(which.params).append(amountParams);
    const QString account = GetTax4Control(s_, request_.exchange);
    sql += QStringLiteral(
               " AND COALESCE((SELECT SUM(COALESCE(l.CREDIT, 0) - COALESCE(l.DEBIT, 0)) FROM %1 l "
               "WHERE l.VALUE_DATE = ? AND l.PARTY_CD = ? AND l.ETAX_CLIENT = b.CLIENTID), 0) = 0")
               .arg(s_.table(tables::PARTYTRN));
    params.add(day).add(account);
    s_.db().execute(sql, params);
}

// The cesses on the service taxes, the net amount, and the bills left
// without any amount removed.
void BillRun::cessesAndNetAmount() {
    db::Connection& c = s_.db();
    const db::Dialect& d = c.dialect();
    const SqlCondition bills = runBills();
    const QString table = s_.table(tables::CUBILL);
    const QString serviceTaxes = QStringLiteral(
        "(COALESCE(b.STAX, 0) + COALESCE(b.STAX_TURN, 0) + COALESCE(b.STAX_STAMP, 0) + COALESCE(b.STAX_TAX1, 0) + "
        "COALESCE(b.STAX_TAX2, 0) + COALESCE(b.STAX_TAX3, 0))");
    const auto cess = [&](const QString& column, double rate, const QDate& from) {
        if (context_.staxRate == 0 || !from.isValid() || request_.tradeDate < from)
            return;
        c.execute(
            QStringLiteral("UPDATE %1 AS b SET %2 = %3 WHERE %4")
                .arg(table, column, d.roundSql(d.decimalSql(serviceTaxes + QStringLiteral(" * ? / ?")), 2), bills.sql),
            db::Params{rate, context_.staxRate}.append(bills.params));
    };
    cess(QStringLiteral("SBC_STAX"), context_.sbcRate, context_.sbcAppDate);
    cess(QStringLiteral("KKC_STAX"), context_.kkcRate, context_.kkcAppDate);

    static const QStringList kDeducted = {
        "BROK",      "NSETAX", "STAMP",    "STAX_TURN", "STAX_STAMP", "TAX1", "TAX2", "STAX_TAX1", "STAX_TAX2", "TAX3",
        "STAX_TAX3", "TAX4",   "SBC_STAX", "KKC_STAX",  "CGST",       "SGST", "IGST", "UTT",       "TOT"};
    QString net = QStringLiteral("b.GROSSAMT - b.STAX");
    for (const QString& column : kDeducted)
        net += QStringLiteral(" - COALESCE(b.%1, 0)").arg(column);
    c.execute(QStringLiteral("UPDATE %1 AS b SET NETAMT = %2 WHERE %3").arg(table, d.roundSql(net, 2), bills.sql),
              bills.params);

    // A bill of 0 net that carries brokerage or a charge is posted all the
    // same: its charges and stock lines need their client line.
    QString empty =
        QStringLiteral("COALESCE(b.NETAMT, 0) = 0 AND COALESCE(b.GROSSAMT, 0) = 0 AND COALESCE(b.STAX, 0) = 0");
    for (const QString& column : kDeducted)
        empty += QStringLiteral(" AND COALESCE(b.%1, 0) = 0").arg(column);
    // Straight on the bills: a server planned the bill numbers' sub-select
    // against the freshly written, not yet counted bills row by row.
    c.execute(QStringLiteral("DELETE FROM %1 AS b WHERE %2 AND %3").arg(table, bills.sql, empty), bills.params);
    result_.bills =
        c.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 b WHERE %2").arg(table, bills.sql), bills.params).toLongLong();
}

// The bills' net amounts to the clients (the member's own code to the
// clearing bank) and the value of each client's trades per contract to the
// stock ledger, one entry per bill with its charge lines.
void BillRun::postBillLines(const BillLines& lines) {
    const QString& exchange = request().exchange;
    const QString ownCode = GetOwnCmId(s_, exchange);
    const QString bank = GetClearingBank(s_, exchange);
    const SqlCondition bills = runBills();
    const QString table = s_.table(tables::CUBILL);
    if (!ownCode.isEmpty() && bank.isEmpty() &&
        s_.db().exists(QStringLiteral("SELECT 1 FROM %1 b WHERE %2 AND b.CLIENTID = ?").arg(table, bills.sql),
                       db::Params(bills.params).add(ownCode)))
        refuse(QStringLiteral("Clearing Bank A/c is Missing in Parameters!"));
    const QDateTime now = s_.db().serverNow();
    result().ledgerLines += journal().addSelected(
        QStringLiteral("SELECT b.BILLNO, b.BILLDATE, CASE WHEN b.CLIENTID = ? THEN ? ELSE b.CLIENTID END, ?, ?, ?, "
                       "b.BILLNO, b.BDATE, CASE WHEN b.NETAMT < 0 THEN -b.NETAMT ELSE 0 END, "
                       "CASE WHEN b.NETAMT > 0 THEN b.NETAMT ELSE 0 END, 'F', NULL, b.BDATE, 'S', ?, ?, ?, ?, "
                       "?, b.BRCODE, b.CLIENT_STATECD, b.DEALING_STATECD, b.DEALING_BRCODE, b.BROK, b.STAX, "
                       "b.NSETAX, b.STAMP, b.STAX_TURN FROM %1 b WHERE %2")
            .arg(table, bills.sql),
        db::Params{ownCode, bank, exchange, exchange + QStringLiteral("-SX"), lines.narration, lines.scripCode,
                   s_.vars.loginUserId.toUpper(), now.date(), now.time().toString(QStringLiteral("HH:mm:ss")),
                   s_.vars.machineIp}
            .append(bills.params),
        {QStringLiteral("TR_DATE"), QStringLiteral("TRN_FLAG"), QStringLiteral("SCRIPCD"), QStringLiteral("USERID"),
         QStringLiteral("CHNGDATE"), QStringLiteral("CHNGTIME"), QStringLiteral("MACHINEIP"), QStringLiteral("BRCODE"),
         QStringLiteral("CLIENT_STATECD"), QStringLiteral("DEALING_STATECD"), QStringLiteral("DEALING_BRCODE"),
         QStringLiteral("BROK"), QStringLiteral("STAX"), QStringLiteral("WNSETAX"), QStringLiteral("STAMP"),
         QStringLiteral("STAXTURN")},
        {EntryKind::Balanced, true});
    postStockLines(ownCode, lines.stockNarration);
}

// Per client and contract, the day's quantity times amount price times
// multiplier with the brokerage; and, where the company keeps them, the
// member's own-code mirror of each contract over every client.
void BillRun::postStockLines(const QString& ownCode, const QString& narration) {
    const db::Dialect& d = s_.db().dialect();
    const QString& exchange = request().exchange;
    const QDate day = request().tradeDate;
    const QString type = billTypeCode(request().type);
    const QString ddmm = day.toString(QStringLiteral("ddMM"));
    const bool ofClient = !request().client.isEmpty();
    // Per client (or over every client) and contract, aliased `g`: V, the
    // quantity times amount price times multiplier with the brokerage, and
    // BROK. The build left the bill's trades grouped, a few rows a client
    // and contract: read from there, where they hold the clients asked for;
    // else (the mirror of one client's run, over every client) from the trades.
    const auto values = [&](bool perClient, bool ofRunClients) -> SqlCondition {
        const QString client = perClient ? QStringLiteral("CLIENTCODE, ") : QString();
        const QString grouped = QStringLiteral(
            "(SELECT %1MULTIPLIER, SYMBOL, EXPIRYDATE, INSTRUMENT_TYPE, %2 AS V, SUM(BR) AS BROK FROM (%3) t "
            "GROUP BY %1MULTIPLIER, SYMBOL, EXPIRYDATE, INSTRUMENT_TYPE) g");
        const QString value = d.roundSql(QStringLiteral("SUM(A) + SUM(BR)"), 4);
        if (ofRunClients)
            // A group's trades are all on one side: their quantities times
            // amount prices add up to the side times its QA.
            return {grouped.arg(client, value,
                                QStringLiteral("SELECT CODE AS CLIENTCODE, MULTIPLIER, SYMBOL, EXPIRYDATE, "
                                               "INSTRUMENT_TYPE, SIDE * QA * MULTIPLIER AS A, BROK AS BR FROM %1")
                                    .arg(QLatin1String(kTradeGroupWork.name))),
                    {}};
        const SqlCondition trades = tradeSet(request().type, OptionMatch::AnyOption, QStringLiteral("t"), day, exchange,
                                             ofRunClients ? request().client : QString());
        return {grouped.arg(client, value,
                            QStringLiteral("SELECT t.CLIENTCODE, t.MULTIPLIER, t.SYMBOL, t.EXPIRYDATE, "
                                           "t.INSTRUMENT_TYPE, t.TRN_QTY * %1 * t.MULTIPLIER AS A, "
                                           "COALESCE(t.TRN_BROK, 0) AS BR FROM %2 t WHERE %3")
                                .arg(amountPriceSql(d, QStringLiteral("t")), s_.table(tables::CUTRNMAST), trades.sql)),
                trades.params};
    };
    const auto lines = [&](const QString& keyHead, const QString& code, bool mirrored) {
        const QString debit = mirrored ? QStringLiteral("CASE WHEN g.V > 0 THEN g.V ELSE 0 END")
                                       : QStringLiteral("CASE WHEN g.V < 0 THEN -g.V ELSE 0 END");
        const QString credit = mirrored ? QStringLiteral("CASE WHEN g.V < 0 THEN -g.V ELSE 0 END")
                                        : QStringLiteral("CASE WHEN g.V > 0 THEN g.V ELSE 0 END");
        const QString billNo = QStringLiteral("%1 || '/' || %2 || '-' || %1").arg(kText, code);
        return QStringLiteral(
                   "SELECT %1%2, ?, %3, %4, g.SYMBOL, g.EXPIRYDATE, g.INSTRUMENT_TYPE, ?, "
                   "%4 || %3 || %4, %2, ?, %5, %6, g.MULTIPLIER, g.BROK FROM ")
            .arg(keyHead, billNo, code, kText, debit, credit);
    };
    const QDate posted = context().postingDate;
    const QString shownDay = QLatin1Char('-') + dayText(day);
    const SqlCondition perClient = values(true, true);
    // A client's lines go with his bill: none where a bill of nothing at
    // all was removed. Asked once a contract, not once a trade.
    const QString billed = QStringLiteral(
                               " WHERE EXISTS (SELECT 1 FROM %1 b WHERE b.CLIENTID = g.CLIENTCODE AND b.BDATE = ? "
                               "AND b.EXCHANGE = ? AND b.BILLTYPE = ?)")
                               .arg(s_.table(tables::CUBILL));
    result().stockLines +=
        journal().addSelectedStock(lines(QString(), QStringLiteral("g.CLIENTCODE"), false) + perClient.sql + billed,
                                   db::Params{type, ddmm, posted, exchange, type, narration, shownDay, type, ddmm, day}
                                       .append(perClient.params)
                                       .add(day)
                                       .add(exchange)
                                       .add(type),
                                   {EntryKind::Balanced, true});

    const bool mirror =
        GetNotCrContra(s_) == QLatin1String("Y") && !ownCode.isEmpty() && (!ofClient || request().client == ownCode);
    if (!mirror)
        return;
    // The mirror's own entry: one-sided, beside the own code's bill, over
    // every client's trades.
    const SqlCondition everyClient = values(false, !ofClient);
    result().stockLines +=
        journal().addSelectedStock(lines(QStringLiteral("'MIRROR ' || "), kText, true) + everyClient.sql,
                                   db::Params{type, ownCode, ddmm, posted, ownCode, exchange, type, narration, ownCode,
                                              shownDay, type, ownCode, ddmm, day}
                                       .append(everyClient.params),
                                   {EntryKind::OwnStockMirror, true});
}

void BillRun::ChargePosting::nameAfter(const QString& head) {
    narration = kText + QStringLiteral(" || COALESCE(n.PAR_NAME, '')");
    narrationParams = {head};
}

// The charge postings of a bill in the futures run's order, with the step
// each runs under.
QList<BillRun::ChargePosting> BillRun::chargeTable() const {
    const ProgramVars& v = s_.vars;
    const QString& exchange = request().exchange;
    const std::optional<ParameterRow> row =
        ParameterRow::of(s_, exchange,
                         {QStringLiteral("STAMPDUTYNARR"), QStringLiteral("TAX1NARR"), QStringLiteral("TAX2NARR"),
                          QStringLiteral("TAX3NARR"), QStringLiteral("TAX4NARR")});
    const QString name = QStringLiteral("n.PAR_NAME");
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
    add("STAX_TURN", v.staxTurnControl, {}, "b.NSETAX", "b.STAX_TURN", zero, true, 5)
        ->nameAfter(QStringLiteral("STAX on T.TAX for "));
    add("SBC_STAX", context().sbcControlCode, name, "b.BROK", "b.SBC_STAX", zero, false, 5);
    add("KKC_STAX", context().kkcControlCode, name, "b.BROK", "b.KKC_STAX", zero, false, 5);
    add("TOT", context().totControlAc, name, "b.BROK", zero, zero, false, 5);
    for (const char* gst : {"CGST", "SGST", "IGST", "UTT"}) {
        ChargePosting* p = add(gst, gst, name, "b.TOTAL_CHRG", QStringLiteral("b.") + gst, zero, false, 5);
        p->accountSql = kText + QStringLiteral(" || '-' || b.DEALING_STATECD");
        p->accountParams = {QString::fromLatin1(gst)};
    }
    const auto [stampNarr, stampParams] = parameterNarration("STAMPDUTYNARR");
    const auto [tax1Narr, tax1Params] = parameterNarration("TAX1NARR");
    const auto [tax2Narr, tax2Params] = parameterNarration("TAX2NARR");
    const auto [tax3Narr, tax3Params] = parameterNarration("TAX3NARR");
    const auto [tax4Narr, tax4Params] = parameterNarration("TAX4NARR");
    const QString stampAccount = GetStampDutyControl(s_, exchange);
    const QString tax1Account = GetTax1Control(s_, exchange);
    add("STAMP", stampAccount, stampNarr, zero, zero, zero, true, 6, stampParams);
    add("STAX_STAMP", v.staxStampControl, {}, "b.STAMP", "b.STAX_STAMP", zero, true, 6)
        ->nameAfter(QStringLiteral("STAX on Oth. Chrg for "));
    add("TAX1", tax1Account, tax1Narr, zero, zero, zero, true, 6, tax1Params);
    add("STAX_TAX1", v.staxTax1, {}, "b.TAX1", "b.STAX_TAX1", zero, true, 6)
        ->nameAfter(QStringLiteral("STAX on TAX1 for "));
    add("TAX2", GetTax2Control(s_, exchange), tax2Narr, zero, zero, zero, true, 6, tax2Params);
    add("STAX_TAX2", v.staxTax2, {}, "b.TAX2", "b.STAX_TAX2", zero, true, 6)
        ->nameAfter(QStringLiteral("STAX on TAX2 for "));
    const QString tax3Account = GetTax3Control(s_, exchange);
    add("TAX3", tax3Account, tax3Narr, zero, zero, zero, true, 6, tax3Params);
    add("STAX_TAX3", tax3Account.isEmpty() ? QString() : v.staxTax3, {}, "b.TAX3", "b.STAX_TAX3", zero, true, 6)
        ->nameAfter(QStringLiteral("STAX on TAX3 for "));
    add("CONTROL_STAMP", stampAccount, stampNarr, zero, zero, zero, true, 9, stampParams);
    add("CONTROL_TRNX", v.nseTaxCd, name, "b.CONTROL_TRNX", zero, "b.CONTROL_TRNX", true, 10);
    add("CONTROL_TAX1", tax1Account, tax1Narr, zero, zero, zero, true, 11, tax1Params);
    add("CONTROL_STAX_TAX4", v.staxCd, name, zero, zero, zero, true, 11);
    add("CONTROL_TAX4", GetTax4Control(s_, exchange), tax4Narr, zero, zero, zero, true, 11, tax4Params);
    return list;
}

// Phase E: one statement per charge, each line against the charge's
// account. A charge the net amount deducted is never left unposted: a bill
// carrying a charge whose account is not set refuses the run first.
void BillRun::postCharges() {
    const QList<ChargePosting> postings = chargePostings();
    db::Connection& c = s_.db();
    const SqlCondition bills = runBills();
    const QString table = s_.table(tables::CUBILL);
    for (const ChargePosting& p : postings) {
        if (!p.account.isEmpty())
            continue;
        if (c.exists(QStringLiteral("SELECT 1 FROM %1 b WHERE %2 AND COALESCE(b.%3, 0) <> 0")
                         .arg(table, bills.sql, p.column),
                     bills.params))
            refuse(QStringLiteral("Control A/c for %1 is Missing in Parameters!").arg(p.column));
    }
    const QDateTime now = c.serverNow();
    const QString userId = s_.vars.loginUserId.toUpper();
    for (const ChargePosting& p : postings) {
        if (p.account.isEmpty())
            continue;
        step(p.lineNo);
        const QString amount = QStringLiteral("b.") + p.column;
        db::Params params = p.accountSql.isEmpty() ? db::Params{p.account} : p.accountParams;
        params.add(request_.exchange).add(request_.exchange + QStringLiteral("-SX"));
        params.append(p.narrationParams);
        params.add(billTypeCode(request_.type)).add(p.userId ? QVariant(userId) : QVariant());
        params.add(now.date()).add(now.time().toString(QStringLiteral("HH:mm:ss"))).add(s_.vars.machineIp);
        params.append(bills.params);
        result_.ledgerLines += journal_->addSelected(
            QStringLiteral("SELECT b.BILLNO, b.BILLDATE, %1, ?, ?, %2, b.BILLNO, b.BDATE, "
                           "CASE WHEN %3 < 0 THEN -%3 ELSE 0 END, CASE WHEN %3 > 0 THEN %3 ELSE 0 END, 'F', NULL, "
                           "b.BDATE, b.CLIENTID, 'S', ?, ?, ?, ?, ?, b.BRCODE, b.CLIENT_STATECD, b.DEALING_STATECD, "
                           "b.DEALING_BRCODE, %4, %5, %6 FROM %7 b LEFT JOIN %8 n ON n.PAR_CODE = b.CLIENTID "
                           "WHERE %9 AND %3 <> 0")
                .arg(p.accountSql.isEmpty() ? QStringLiteral("?") : p.accountSql, p.narration, amount, p.brok, p.stax,
                     p.wnsetax, table, s_.table(tables::CUPARTYMST), bills.sql),
            params,
            {QStringLiteral("TR_DATE"), QStringLiteral("ETAX_CLIENT"), QStringLiteral("TRN_FLAG"),
             QStringLiteral("SCRIPCD"), QStringLiteral("USERID"), QStringLiteral("CHNGDATE"),
             QStringLiteral("CHNGTIME"), QStringLiteral("MACHINEIP"), QStringLiteral("BRCODE"),
             QStringLiteral("CLIENT_STATECD"), QStringLiteral("DEALING_STATECD"), QStringLiteral("DEALING_BRCODE"),
             QStringLiteral("BROK"), QStringLiteral("STAX"), QStringLiteral("WNSETAX")},
            {EntryKind::Balanced, true});
    }
    if (assignsGstBillNumbers())
        BillGst(s_).AssignGstBillNo(request_.tradeDate);
}

// The run's trades of the day, its generated ones included, as the bills
// will be built from them. Only the rows not marked yet: a day of a million
// trades rewrites no row it need not.
void BillRun::recordBilledTrades() {
    db::Connection& c = s_.db();
    SqlCondition client;
    if (!request_.client.isEmpty())
        client = {QStringLiteral(" AND CLIENTCODE = ?"), {request_.client}};
    emptyWorkTable(s_, kBilledTradeWork);
    c.execute(
        QStringLiteral("INSERT INTO %1 (ROW_ID) SELECT ROW_ID FROM %2 WHERE EXCHANGE = ? AND TRADE_DATE = ? "
                       "AND INSTRUMENT_TYPE LIKE ? AND EXPIRYDATE %3 TRADE_DATE%4 AND (POSTINGFLAG IS NULL OR "
                       "POSTINGFLAG <> 'Y')")
            .arg(QLatin1String(kBilledTradeWork.name), s_.table(tables::CUTRNMAST),
                 isExpiryBill(request_.type) ? QStringLiteral("=") : QStringLiteral("<>"), client.sql),
        db::Params{request_.exchange, request_.tradeDate, instrumentPrefix() + QLatin1Char('%')}.append(client.params));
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
    // wrote it, stays unposted for the next run to bill and price.
    c.execute(QStringLiteral("UPDATE %1 SET POSTINGFLAG = 'Y' WHERE EXCHANGE = ? AND TRADE_DATE = ? AND ROW_ID IN "
                             "(SELECT ROW_ID FROM %2)")
                  .arg(s_.table(tables::CUTRNMAST), QLatin1String(kBilledTradeWork.name)),
              {exchange, day});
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
    if (request_.inRange) {
        transaction_->commit();
        result_.end = BillRunEnd::Committed;
        result_.outcome = Outcome::Done;
        return;
    }
    result_.trialDifference = trialDifference();
    if (!request_.batchMode && !prompts_->confirmTrialDifference(result_.trialDifference))
        throw Stop{BillRunEnd::RolledBack, std::nullopt};
    transaction_->commit();
    result_.end = BillRunEnd::Committed;
    result_.outcome = Outcome::Done;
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
