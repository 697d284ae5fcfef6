/*
 * Takes one deposit request from its checks to the commit. Invalid dates and collected refusals
 * return before the work tables are touched; then the client table is built, filled from the
 * margin rows and shared by the look-ups and the writer. Each pass sets its own dates, lets the
 * look-ups add amounts into a fresh map of parts and hands that map on to be written. The price
 * date and the client list must be ready before a pass starts.
 */
#include "DepositComputation.h"

#include "DepositChecks.h"
#include "DepositLookups.h"
#include "DepositWrite.h"
#include "MarginDay.h"
#include "common/Parameters.h"
#include "common/SettingsRows.h"
#include "common/WorkingDays.h"
#include "platform/db/Dialect.h"

namespace velto::margin {

namespace {

const QString kClients = QStringLiteral("VT_DEPOSIT_CLIENTS");

// The checks, the client list and the writer all get their table from here, so one run stays on
// one margin table.
const schema::Table& marginsOf(const DepositRequest& r) {
    return r.interestFutures ? tables::CUMARGIN_INTFUT : tables::CUMARGIN;
}

QDate dateOf(const QVariant& value) { return db::toDateTime(value).date(); }

// The T-day: the screen's, else the working day after the margin date.
QDate tDayOf(const Session& s, const DepositRequest& r) {
    return r.nextDayDate.isValid() ? r.nextDayDate : NextWorkingDay(s, r.marginDate, r.exchange, 1);
}

ui::Message validate(const QString& text) {
    return {QStringLiteral("Validate"), text, ui::Icon::Information, ui::Buttons::Ok};
}

class Run {
public:
    Run(const Session& s, const DepositRequest& r, const DepositSiblings& siblings)
        : s_(s), r_(r), siblings_(siblings), lookups_(s, r, siblings, kClients), write_(s, r, marginsOf(r)) {}

    // The day's clients, each once, with the accounts his deposit is read from.
    qint64 fillClients();
    void standardPass();
    void tDayPass();
    void ownAccountsAtMargin() { write_.ownAccountsAtMargin(); }

    // Must be set before a pass starts: both passes copy it into their DepositPass, and until then
    // it is an invalid date.
    QDate collateralPriceDate;

private:
    // The latest value date on or before `day` of this exchange's lines of
    // `bill` (its first six characters when `prefix`), else `day`.
    QDate lastPosted(const QDate& day, const QString& bill, bool prefix);
    void commonParts(ClientParts& parts, const DepositPass& pass);

    const Session& s_;
    const DepositRequest& r_;
    const DepositSiblings& siblings_;
    DepositLookups lookups_;
    DepositWrite write_;
};

qint64 Run::fillClients() {
    db::Connection& c = s_.db();
    const QString fixes = settingsJoinSql(s_);
    c.execute(QStringLiteral("DELETE FROM %1").arg(kClients));
    // The inner join drops a client without a settings row for this exchange, while the left join
    // keeps one without a currency row and leaves MCXACCOUNT NULL. A NULL FILETYPE is read as MG13
    // and so kept; without the COALESCE, NOT IN would yield unknown and drop the row. A client
    // with three margin rows still gives one line.
    const qint64 rows =
        c.execute(QStringLiteral(
                      "INSERT INTO %1 (CLIENT, MARGINACCOUNT, CASHACCOUNT, MCXACCOUNT) "
                      "SELECT M.CLIENTCD, MAX(COALESCE(F.MARGINACCOUNT, F.PARTY_CD)), MAX(F.CASHMARGINACCOUNTCODE), "
                      "MAX(X.DAILYMARGINACCOUNTCODE) FROM %2 M JOIN %3 F ON F.PARTY_CD = M.CLIENTCD AND F.EXCHANGE = ? "
                      "LEFT JOIN %3 X ON X.PARTY_CD = M.CLIENTCD AND X.EXCHANGE = ? "
                      "WHERE M.WDATE = ? AND M.EXCHANGE = ? AND M.CLIENTCD IS NOT NULL "
                      "AND COALESCE(M.FILETYPE, ?) NOT IN (?, ?) GROUP BY M.CLIENTCD")
                      .arg(kClients, s_.table(marginsOf(r_)), fixes),
                  {r_.exchange, r_.currencyBalanceExchange, r_.marginDate, r_.exchange, QStringLiteral("MG13"),
                   QStringLiteral("MG17"), QStringLiteral("MG16")});
    c.dialect().analyzeWorkTable(c, kClients);
    return rows;
}

QDate Run::lastPosted(const QDate& day, const QString& bill, bool prefix) {
    // "CDSMarg" has seven characters and must be compared whole, since a six-character prefix
    // could never equal it; "OPTMTM" has six, so a bill such as OPTMTM07 matches by prefix.
    const QDate last = dateOf(s_.db().scalar(
        QStringLiteral("SELECT MAX(VALUE_DATE) FROM %1 WHERE VALUE_DATE <= ? AND %2 = ? AND EXCHANGE = ?")
            .arg(s_.table(tables::PARTYTRN),
                 prefix ? QStringLiteral("SUBSTR(BILLNO, 1, 6)") : QStringLiteral("BILLNO")),
        {day, bill, r_.exchange}));
    // MAX over no lines gives NULL; the fallback leaves ledgerBalance a valid date to bind.
    return last.isValid() ? last : day;
}

// The parts both passes take, each with the pass's own date and forms.
void Run::commonParts(ClientParts& parts, const DepositPass& pass) {
    if (r_.securityValue)
        lookups_.securityValue(parts, pass);
    if (r_.capitalSecurities)
        lookups_.capitalSecurities(parts, pass);
    if (r_.capitalStock)
        lookups_.capitalStock(parts, pass);
    if (r_.finBalance)
        lookups_.ledgerBalance(parts, pass);
    if (r_.cashMarginBalance)
        lookups_.cashMarginBalance(parts, pass);
    // The nse test has to stay: capitalBalances reads that optional without testing it.
    if (r_.capitalBalance && siblings_.nse)
        lookups_.capitalBalances(parts, pass);
}

void Run::standardPass() {
    DepositPass pass;
    pass.upTo = r_.asOnDate;
    // Balances stop at the as-on date, but the blocks are sought up to the margin date. With as-on
    // the 10th and margin date the 11th, a block valued on the 11th is still found.
    pass.lastMarginPost = lastPosted(r_.marginDate, QStringLiteral("CDSMarg"), false);
    pass.lastOptMtm = lastPosted(r_.marginDate, QStringLiteral("OPTMTM"), true);
    pass.collateralPriceDate = collateralPriceDate;
    ClientParts parts;
    commonParts(parts, pass);
    if (r_.commodityBalance && siblings_.com)
        lookups_.commodityBalances(parts, pass);
    if (r_.mcxBalance)
        lookups_.mcxBalances(parts, pass);
    if (r_.bseBalance && siblings_.bse)
        lookups_.bseBalances(parts, pass);
    // The window ends GetMtmDays working days after the as-on date. With one day, as-on Friday the
    // 5th and a free weekend, receipts dated the 6th to the 8th count.
    if (r_.bankReceipts)
        lookups_.bankReceipts(parts, pass, NextWorkingDay(s_, r_.asOnDate, r_.exchange, GetMtmDays(s_, r_.exchange)));
    if (r_.dpPoa && siblings_.nse)
        lookups_.dpPoa(parts, pass);
    if (r_.unclearedCheques)
        lookups_.unclearedCheques(parts, pass);
    if (r_.capitalFdr)
        lookups_.fdr(parts, pass);
    write_.deposits(kClients, parts);
}

void Run::tDayPass() {
    DepositPass pass;
    pass.tDay = true;
    pass.upTo = tDayOf(s_, r_);
    // Sought from the T-day, so upTo must be set first. lastOptMtm stays unset because
    // ledgerBalance does not read it when tDay is true.
    pass.lastMarginPost = lastPosted(pass.upTo, QStringLiteral("CDSMarg"), false);
    pass.collateralPriceDate = collateralPriceDate;
    ClientParts parts;
    commonParts(parts, pass);
    write_.tDay(kClients, parts);
}

}  // namespace

// On databases such as Oracle, DDL commits an open transaction, so run() has to call this before
// it opens its own.
void DepositComputation::prepare(const Session& s) {
    db::Connection& c = s.db();
    c.dialect().replaceTempTable(c, kClients,
                                 db::parseColumnList(QStringLiteral(
                                     "(CLIENT VARCHAR2(10), MARGINACCOUNT VARCHAR2(10), CASHACCOUNT VARCHAR2(10), "
                                     "MCXACCOUNT VARCHAR2(10))")));
    c.execute(QStringLiteral("CREATE INDEX VT_DEPOSIT_CLIENTS_IDX ON %1 (CLIENT)").arg(kClients));
    DepositWrite::prepare(s);
}

DepositResult DepositComputation::run(const DepositRequest& request) {
    DepositResult result;
    result.outcome = Outcome::Refused;
    if (!request.asOnDate.isValid()) {
        result.message = validate(QStringLiteral("Trade Date is Missing!"));
        return result;
    }
    if (!request.marginDate.isValid()) {
        result.message = validate(QStringLiteral("Invalid Date"));
        return result;
    }
    try {
        const DepositSiblings siblings = DepositSiblings::of(s_.siblings);
        result.refusals = depositRefusals(s_, request, siblings, marginsOf(request));
        if (!result.refusals.isEmpty()) {
            result.message = {QStringLiteral("Validate"),
                              QStringLiteral("Deposit Margin not updated:\n") + result.refusals.join(u'\n'),
                              ui::Icon::Critical, ui::Buttons::Ok};
            return result;
        }
        prepare(s_);
        db::Transaction transaction(s_.db());
        Run run(s_, request, siblings);
        run.collateralPriceDate = result.collateralPriceDate = collateralPriceDateOn(s_, request.marginDate);
        result.rows = run.fillClients();
        run.standardPass();
        result.rateDate = rateDateBefore(s_, request.marginDate);
        if (request.mtmT1) {
            run.tDayPass();
            // Replaces the rate date set above: with a margin date of the 5th and a T-day of the
            // 8th, the result reports the one before the 8th.
            result.rateDate = rateDateBefore(s_, tDayOf(s_, request));
        }
        if (request.ownAccountsAtMargin)
            run.ownAccountsAtMargin();
        transaction.commit();
    } catch (const std::exception& error) {
        result.outcome = Outcome::Failed;
        // The client count may already be set when a later step throws, so it is cleared; the
        // dates in the result may stay filled.
        result.rows = 0;
        result.message = {QStringLiteral("Error"), db::errorDescription(error), ui::Icon::Critical, ui::Buttons::Ok};
        return result;
    }
    result.outcome = Outcome::Done;
    result.message = {QStringLiteral("Message"), QStringLiteral("Data Updated Successfully"), ui::Icon::Information,
                      ui::Buttons::Ok};
    return result;
}

}  // namespace velto::margin
