/*
 * Rebuilds the custodial charges of one exchange and trade date inside a single transaction. After
 * the checks and locks, run() deletes the day's earlier ledger lines and charge rows, flags
 * same-day trades, has buildDay work out and store the rows, and has postDay turn the same rows in
 * memory into vouchers. The helpers answer with a refusal text, empty when all went well, and
 * run() commits only when none came back. They share step_ through RunInputs, so a failure can
 * report the label last set.
 */
#include "CustodialPostingRun.h"

#include "CustodialCharges.h"
#include "CustodialGst.h"
#include "CustodialVouchers.h"

#include "brokerage/SameDayMatcher.h"
#include "brokerage/WorkTables.h"
#include "common/CustodianRegister.h"
#include "common/DataLock.h"
#include "common/LedgerPosting.h"
#include "common/ParameterRow.h"
#include "common/Parameters.h"
#include "common/Rounding.h"
#include "common/TaxRates.h"
#include "platform/db/Dialect.h"
#include "platform/loader/BulkLoader.h"

#include <QElapsedTimer>

namespace velto::billing {

namespace {

const QString kSameDayClients = QStringLiteral("VT_CUSTODIAL_SAMEDAY");
// The order here is the order in which writeRows hands over its values, which are matched by
// position: a column added, dropped or moved here needs the same change there. CUST_SEBI, for one,
// stands before CUST_STAMP.
const QStringList kRowColumns = {"EXCHANGE",
                                 "TRADE_DATE",
                                 "CLIENTCD",
                                 "CONTNAME",
                                 "OPTIONTYPE",
                                 "STRIKEPRICE",
                                 "DEBIT",
                                 "BROK",
                                 "STAX",
                                 "BSFLAG",
                                 "MKTRATE",
                                 "CUST_QTY",
                                 "CUST_TRXN",
                                 "CUST_SEBI",
                                 "CUST_STAMP",
                                 "STAX_TRXN",
                                 "SBC_TAX",
                                 "KKC_TAX",
                                 "TOTAL_BROK",
                                 "TURNOVER",
                                 "TURNOVER_STRIKE",
                                 "TURNOVER_SP",
                                 "TURNOVER_BSE",
                                 "CGST",
                                 "SGST",
                                 "IGST",
                                 "UTT",
                                 "TRXN_CHRG_CGST",
                                 "TRXN_CHRG_SGST",
                                 "TRXN_CHRG_IGST",
                                 "TRXN_CHRG_UTT",
                                 "SEBI_CHRG_CGST",
                                 "SEBI_CHRG_SGST",
                                 "SEBI_CHRG_IGST",
                                 "SEBI_CHRG_UTT",
                                 "CLIENT_STATECD",
                                 "DEALING_STATECD",
                                 "DEALING_BRCODE",
                                 "GSTBILLNO",
                                 "GSTNO",
                                 "BILL_DATE"};
const QStringList kParameterColumns = {"BROKACCOUNT",      "STAXCD",   "SBCCONTROLCODE",
                                       "KKCCONTROLCODE",   "NSETAXCD", "SEBI_CONTROL",
                                       "STAMPDUTYCONTROL", "STAXPER",  "DEF_STCODE"};

ui::Message validate(const QString& text) { return {QStringLiteral("Validate"), text, ui::Icon::Information}; }
ui::Message note(const QString& text) { return {QStringLiteral("Message"), text, ui::Icon::Information}; }

// The prefix test distinguishes upper and lower case, and an empty list matches no firm.
bool firmOf(const QString& company, const QStringList& prefixes) {
    for (const QString& p : prefixes)
        if (company.startsWith(p))
            return true;
    return false;
}

void writeRows(Session& s, const QList<CustodialRow>& rows, const QString& exchange, const QDate& day) {
    loader::TableWriter w(s.db(), {s.owner(tables::CUST_CUCHARGES), tables::CUST_CUCHARGES.text()}, kRowColumns);
    // An optional without a value is stored as NULL, which keeps "not worked out" apart from a
    // charge of 0.
    const auto maybe = [&](const std::optional<double>& v) { v ? w.number(*v) : w.null(); };
    const auto gst = [&](const CustodialRow& r, double v) { r.gst ? w.number(v) : w.null(); };
    for (const CustodialRow& r : rows) {
        w.text(exchange);
        w.day(day);
        w.text(r.client);
        w.text(r.contract);
        w.text(r.optionType);
        w.number(r.strike);
        w.number(r.debit);
        w.number(r.brok);
        w.number(r.stax);
        w.text(r.side);
        maybe(r.mktRate);
        maybe(r.qty);
        maybe(r.trxn);
        maybe(r.sebi);
        maybe(r.stamp);
        maybe(r.staxTrxn);
        maybe(r.sbc);
        maybe(r.kkc);
        w.number(r.totalBrok);
        w.number(r.turnover);
        // TURNOVER_STRIKE is written as a constant 0; the strike turnover goes into TURNOVER_SP,
        // the next column.
        w.number(0);
        w.number(r.turnoverSp);
        maybe(r.turnoverBse);
        // These twelve follow the column list in three groups of four, brokerage, transaction
        // charge and SEBI fee, each in the order CGST, SGST, IGST, UTT.
        for (double v : {r.cgst, r.sgst, r.igst, r.utt, r.trxnCgst, r.trxnSgst, r.trxnIgst, r.trxnUtt, r.sebiCgst,
                         r.sebiSgst, r.sebiIgst, r.sebiUtt})
            gst(r, v);
        w.text(r.clientState);
        w.text(r.dealingState);
        w.text(r.dealingBranch);
        w.text(r.gstBillNo);
        maybe(r.gstNo);
        w.day(r.billDate);
        w.endRow();
    }
    w.finish();
}

// What the steps of one run share: the request, its parameters row and
// method, and the label of the step under way for a failure's message.
struct RunInputs {
    // All members are references to what run() holds, so the struct must not outlive that call;
    // writing to step changes the run's own label.
    Session& s;
    const CustodialRequest& request;
    const ParameterRow& parameters;
    const CustodialMethod& method;
    QString& step;
};

// GST on the rows at the day's rates, with the register's bill numbers for
// the firms that number them; why not, when refused.
QString applyGst(const RunInputs& run, const CustodialDay& trades, QList<CustodialRow>& rows) {
    Session& s = run.s;
    const QString& exchange = run.request.exchange;
    const QDate& day = run.request.tradeDate;
    const GstRates rates{GetCgstRate(s, day, exchange), GetSgstRate(s, day, exchange), GetIgstRate(s, day, exchange),
                         GetUttRate(s, day, exchange)};
    // With none of the four rates above zero the rows stay as they are: they keep their service
    // tax, and no register bill numbers are copied either.
    if (rates.cgst <= 0 && rates.sgst <= 0 && rates.igst <= 0 && rates.utt <= 0)
        return {};
    GstInputs gst;
    gst.day = day;
    gst.exchange = exchange;
    gst.method = run.method;
    gst.defaultState = run.parameters.text(QStringLiteral("DEF_STCODE"));
    readGstMasters(s, gst);
    QStringList books{exchange};
    if (run.method.bseTurnover)
        books << QStringLiteral("NSE") << QStringLiteral("BSE");
    for (const QString& book : books) {
        // The run's exchange may itself be one of the two added books: for NSE under the second
        // method the list is NSE, NSE, BSE, and the second NSE is skipped.
        if (gst.rates.contains(book))
            continue;
        gst.rates.insert(book, RateBook::load(s, day, book));
        // Checked before any row is charged, so a tax master with ambiguous rows stops the run
        // instead of letting one of them decide the rate.
        if (const QStringList twice = gst.rates[book].duplicates(); !twice.isEmpty())
            return QStringLiteral(
                       "Custodial charges of %1 %2 would read these rows twice; correct "
                       "them first:\n%3")
                .arg(book, day.toString(QStringLiteral("dd-MM-yyyy")), twice.join(QLatin1Char('\n')));
    }
    gst.noStamp = s.vars.companyName.startsWith(QLatin1String("KUVO"));
    if (QString refusal = workOutGst(rows, trades.clients, gst); !refusal.isEmpty())
        return refusal;
    // Comes after the GST is worked out, and only when the request asks for it and the company
    // name begins with one of the method's prefixes.
    if (run.request.gstBills && firmOf(s.vars.companyName, run.method.gstBillFirms))
        return copyGstBills(rows, readRegister(s, day, exchange), run.request.postingDate);
    return {};
}

// One charge row per client, contract line and side, worked out in memory
// and written in one load; why not, when refused.
QString buildDay(const RunInputs& run, CustodialDay& trades, BuiltRows& built) {
    Session& s = run.s;
    const QString& exchange = run.request.exchange;
    const QDate& day = run.request.tradeDate;
    trades = CustodialDay::read(s, day, exchange);
    // This refusal must come before the GST step, which looks up every row's client without
    // checking.
    if (!trades.missingClients.isEmpty())
        return QStringLiteral("Clients missing from the client master: %1")
            .arg(trades.missingClients.join(QStringLiteral(", ")));
    RowInputs in{day, run.request.slabMode, run.request.goxi, run.method};
    const double stax = GetStaxRate(s, day, exchange), sbc = GetSbcRate(s, day, exchange),
                 kkc = GetKkcRate(s, day, exchange);
    // The factor joins the three rates as a fraction: 14, 0.5 and 0.5 per cent give 0.15.
    // splitCesses later receives the same factor with the two cess fractions, so the parts refer
    // to the same whole.
    in.staxFactor = (stax + sbc + kkc) / 100;
    in.staxPer = run.parameters.number(QStringLiteral("STAXPER"));
    // The two lookups hold the "NN" and the "SD" slabs, both for this one day, and must be passed
    // in this order.
    built = buildRows(trades, brokerage::SlabLookup::load(s, exchange, QStringLiteral("NN"), day, day),
                      brokerage::SlabLookup::load(s, exchange, QStringLiteral("SD"), day, day), in);
    if (!built.badDecimals.isEmpty())
        return QStringLiteral("Brokerage decimals must be a whole number from 0 to 9: %1")
            .arg(built.badDecimals.join(QStringLiteral(", ")));
    run.step = QStringLiteral("6");
    // The cesses are split off before GST is applied, because workOutGst sets the service tax and
    // both cesses to 0 on the rows it works.
    if (run.method.cessSplit)
        splitCesses(built.rows, in.staxFactor, sbc / 100, kkc / 100);
    if (QString refusal = applyGst(run, trades, built.rows); !refusal.isEmpty())
        return refusal;
    // Stamp duty is charged on purchases alone.
    for (CustodialRow& r : built.rows)
        if (r.side.startsWith(QLatin1Char('S')) && r.stamp) {
            // The debit was summed with the stamp duty in it, so both must change together: a sale
            // with debit 118.50 and stamp 3.50 ends at 115.00 and 0. This has to happen before
            // writeRows and postDay, which both use these rows.
            r.debit = roundDecimal(r.debit - *r.stamp, 2);
            r.stamp = 0;
        }
    // Writing comes last, after every refusal this method can give, so a refused day inserts no
    // charge rows.
    writeRows(s, built.rows, exchange, day);
    return {};
}

// One balanced voucher per client and GST bill; why not, when refused.
QString postDay(const RunInputs& run, LedgerJournal& journal, const BuiltRows& built, const CustodialDay& trades,
                CustodialResult& result) {
    Session& s = run.s;
    const ParameterRow& p = run.parameters;
    // Filled by position: the order of these account codes must match the members of
    // CustodialAccounts.
    const CustodialAccounts accounts{p.text("BROKACCOUNT"),     p.text("STAXCD"),   p.text("SBCCONTROLCODE"),
                                     p.text("KKCCONTROLCODE"),  p.text("NSETAXCD"), p.text("SEBI_CONTROL"),
                                     p.text("STAMPDUTYCONTROL")};
    const CustodialRequest& r = run.request;
    // The vouchers carry the session's login in capitals; the request's userId, if given, is used
    // for the date lock.
    const VoucherInputs in{r.exchange, r.tradeDate, r.postingDate, s.vars.loginUserId.toUpper(), accounts};
    // The register is read here again, independently of applyGst, so vouchers get it even on a day
    // without GST or bill numbers. The callback moves the run's step label along as the posting
    // proceeds.
    const VoucherOutcome posted = postVouchers(s, journal, built.rows, readRegister(s, r.tradeDate, r.exchange),
                                               trades.clients, in, [&](const QString& label) { run.step = label; });
    result.notPosted = posted.notPosted;
    result.vouchers = posted.vouchers;
    result.lines = posted.lines;
    // The journal is closed only for a complete posting; after a refusal run() returns without
    // committing.
    if (posted.refusal.isEmpty())
        journal.close();
    return posted.refusal;
}

// Clients left out do not make the run fail: it is committed, and they are named in the message,
// one line for each of the two reasons.
ui::Message completion(const CustodialResult& result) {
    QString text = QStringLiteral("Brokerage Posting Completed");
    if (!result.notPosted.isEmpty())
        text +=
            QStringLiteral("\nNot posted, no custodian contract note: ") + result.notPosted.join(QStringLiteral(", "));
    if (!result.unpriced.isEmpty())
        text += QStringLiteral("\nTrades without a charge row: ") + result.unpriced.join(QStringLiteral(", "));
    return note(text);
}

}  // namespace

QString CustodialPostingRun::busyMessage(const QString& exchange) {
    return QStringLiteral("Custodial Posting of %1 is in progress on another workstation!").arg(exchange);
}

// Creates the tables that later steps rely on, among them the client list that flagSameDay empties
// and fills. run() calls it before it opens its transaction.
void CustodialPostingRun::prepare() {
    LedgerJournal::prepare(s_);
    prepareVouchers(s_);
    brokerage::prepareWorkTables(s_);
    db::Connection& c = s_.db();
    c.dialect().replaceTempTable(
        c, kSameDayClients, db::parseColumnList(QStringLiteral("(CLIENTCODE VARCHAR2(10), INSTRUMENT VARCHAR2(10))")));
}

// Runs the work at once and records its seconds and the number of statements it sent, as the
// difference of the connection's counter. If the work throws, no cost is recorded for that phase.
template <typename Work>
void CustodialPostingRun::timed(CustodialResult& result, const QString& phase, Work&& work) {
    QElapsedTimer clock;
    clock.start();
    const qint64 statements = s_.db().statementCount();
    work();
    result.costs.append({phase, double(clock.nsecsElapsed()) / 1e9, s_.db().statementCount() - statements});
}

// The clients with a same-day slab in force on the day, of every
// instrument ("AllTyp") or of the slab's own, have their day's groups
// matched; every other trade stays as it is.
void CustodialPostingRun::flagSameDay() {
    db::Connection& c = s_.db();
    // Emptied first, so that only clients with a slab on this trade date select trades, whatever
    // an earlier call left in the table.
    c.execute(QStringLiteral("DELETE FROM %1").arg(kSameDayClients));
    // Both ends of a slab's period count: one from the 1st to the 15th applies on the 1st and on
    // the 15th.
    c.execute(QStringLiteral("INSERT INTO %1 (CLIENTCODE, INSTRUMENT) SELECT DISTINCT SLB_CLIENTCD, SLB_INSTRUMENT "
                             "FROM %2 WHERE EXCHANGE = ? AND SLB_BROKTYPE = 'SD' AND SLBFROM <= ? AND SLBTO >= ?")
                  .arg(kSameDayClients, s_.table(tables::CUBROKSLAB)),
              {request_.exchange, request_.tradeDate, request_.tradeDate});
    brokerage::TradeScope scope;
    scope.exchange = request_.exchange;
    scope.from = scope.to = request_.tradeDate;
    // A trade is picked in one of two ways: its client is listed for all instruments, or its
    // client and instrument type are listed together. The "|" between the two values keeps pairs
    // apart that would otherwise read alike, such as "AB" + "C" and "A" + "BC". The one parameter
    // bound is the all-instruments mark.
    brokerage::SameDayMatcher(s_, scope, {tables::CUCTRNMAST, true})
        .run(QStringLiteral("(T.CLIENTCODE IN (SELECT P.CLIENTCODE FROM %1 P WHERE P.INSTRUMENT = ?) OR "
                            "T.CLIENTCODE || '|' || T.INSTRUMENT_TYPE IN "
                            "(SELECT P.CLIENTCODE || '|' || P.INSTRUMENT FROM %1 P))")
                 .arg(kSameDayClients),
             {QString::fromLatin1(brokerage::kAllTypes)});
}

CustodialResult CustodialPostingRun::run() {
    CustodialResult result;
    // Builds a fresh result, so half-filled counts and client lists never reach the caller of a
    // refused run; only the costs measured so far are kept.
    const auto refuse = [&](const ui::Message& message) {
        CustodialResult refused;
        refused.outcome = Outcome::Refused;
        refused.message = message;
        refused.costs = result.costs;
        return refused;
    };
    // The transaction is rolled back by then: nothing of the run remains.
    const auto fail = [&](const QString& error) {
        CustodialResult failed;
        failed.outcome = Outcome::Failed;
        failed.error = error;
        failed.step = step_;
        failed.costs = result.costs;
        failed.message = {QStringLiteral("Error"), error + QStringLiteral(" At Line No : ") + step_,
                          ui::Icon::Information};
        return failed;
    };
    if (!request_.tradeDate.isValid())
        return refuse(validate(QStringLiteral("Trade Date is Missing!")));
    // A cancellation needs no posting date, because it only deletes by trade date and exchange.
    if (!request_.cancelOnly && !request_.postingDate.isValid())
        return refuse(validate(QStringLiteral("Posting Date is Missing!")));
    const CustodialMethod method = request_.secondMethod ? CustodialMethod::jovuntNew() : CustodialMethod::first();
    const QString& exchange = request_.exchange;
    const QDate& day = request_.tradeDate;
    // Cleared so that a failure before the first numbered step reports an empty label, not the one
    // left by an earlier run() on this object.
    step_.clear();
    try {
        prepare();
        db::Connection& c = s_.db();
        db::Transaction work(c);
        // The lock name contains the exchange, so runs of different exchanges do not compete for
        // it. It is taken before the date check and the deletions, so a second run of the same
        // exchange is turned away before it changes anything.
        if (!c.dialect().tryLock(c, QStringLiteral("custodial:") + exchange))
            return refuse(validate(busyMessage(exchange)));
        lockCustodianRegister(s_);
        if (IsDateLocked(s_, day, request_.userId.isEmpty() ? s_.vars.loginUserId : request_.userId, exchange))
            return refuse({QStringLiteral("Validate"), QString::fromLatin1(kDataLockedMessage), ui::Icon::Critical});
        const std::optional<ParameterRow> parameters = ParameterRow::of(s_, exchange, kParameterColumns);
        // Settled before the deletions start; everything after this point may already have changed
        // the day's data and depends on the transaction to undo it.
        if (!parameters)
            return refuse(validate(QStringLiteral("The parameters of %1 are missing.").arg(exchange)));

        LedgerJournal journal(s_, work);
        step_ = QStringLiteral("1");
        // Earlier lines are found by the trade date as VALUE_DATE, not by the posting date, so the
        // request's posting date plays no part in what is removed.
        journal.remove({QStringLiteral("VALUE_DATE = ? AND SCRIPCD = 'CDS' AND TRN_TYPE = 'C' AND EXCHANGE = ?"),
                        {day, exchange}});
        step_ = QStringLiteral("2");
        c.execute(QStringLiteral("DELETE FROM %1 WHERE TRADE_DATE = ? AND EXCHANGE = ?")
                      .arg(s_.table(tables::CUST_CUCHARGES)),
                  {day, exchange});
        // Cancelling is the first half of a normal run: both deletions are done, so it only has to
        // close the journal and commit.
        if (request_.cancelOnly) {
            journal.close();
            work.commit();
            result.outcome = Outcome::Done;
            result.message = note(QStringLiteral("Brokerage A/c Posting Cancelled Successfully!"));
            return result;
        }

        step_ = QStringLiteral("3");
        timed(result, QStringLiteral("flags"), [&] { flagSameDay(); });

        step_ = QStringLiteral("5");
        // Built from a reference to step_, so labels set inside buildDay and postDay are the ones
        // fail() reads.
        const RunInputs inputs{s_, request_, *parameters, method, step_};
        BuiltRows built;
        CustodialDay trades;
        QString refusal;
        timed(result, QStringLiteral("rows"), [&] { refusal = buildDay(inputs, trades, built); });
        if (!refusal.isEmpty())
            return refuse(validate(refusal));
        result.rows = built.rows.size();
        result.unpriced = built.unpriced;

        // The rows are stored in either case. With noPosting the vouchers phase is missing from
        // the costs and no client is listed as not posted.
        if (!request_.noPosting) {
            timed(result, QStringLiteral("vouchers"),
                  [&] { refusal = postDay(inputs, journal, built, trades, result); });
            if (!refusal.isEmpty())
                return refuse(validate(refusal));
        } else {
            // postDay, which otherwise closes the journal, is not called on this path, so it is
            // closed here before the commit.
            journal.close();
        }
        // The single commit covers deletions, flags, rows and vouchers together, so other sessions
        // see the old day or the new one, never a mixture.
        work.commit();
        result.outcome = Outcome::Done;
        result.message = completion(result);
    } catch (const db::DbError& e) {
        // A resource held by another session is answered like a lock that could not be had, as a
        // refusal with the busy message; other database errors count as failures and carry the
        // step label.
        if (e.is(db::ora::ResourceBusy))
            return refuse(validate(busyMessage(exchange)));
        return fail(QString::fromUtf8(e.what()));
    } catch (const std::exception& e) {
        return fail(QString::fromUtf8(e.what()));
    }
    return result;
}

}  // namespace velto::billing
