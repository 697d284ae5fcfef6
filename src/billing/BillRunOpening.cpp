// The bill run's opening checks: the day, the exchange's accounts and switches, the masters.

#include "BillRun.h"

#include "BillRunText.h"
#include "common/DataLock.h"
#include "common/ParameterRow.h"
#include "common/Parameters.h"
#include "common/TaxRates.h"

namespace velto::billing {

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

}  // namespace velto::billing
