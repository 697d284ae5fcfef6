/*
 * Works out each client's turnover tax in memory from summed trade groups, then writes it to the
 * bills through a work table. One ordered query gives the turnovers by client, executing exchange
 * and kind; each client and exchange pair is charged at its own rate and added to the client's
 * total. Sign, rounding and service tax are settled once a client, when the work table is written,
 * and a single UPDATE carries the results over. Bills whose TAX4 holds this charge need
 * respreadTax4 afterwards.
 */
#include "TurnoverTax.h"

#include "ChargeRates.h"
#include "Tax4Split.h"
#include "WorkTables.h"
#include "common/DecimalSums.h"
#include "common/Rounding.h"
#include "platform/db/Dialect.h"
#include "platform/loader/BulkLoader.h"

#include <QMap>

namespace velto::billing::TurnoverTax {

void UpdateBillTurnTax(Session& s, const BillSetup& setup, BillType type, const QString& client, bool staxOnTurnoverTax,
                       TradeGroupsState groups) {
    requireTransaction(s, "The turnover tax");
    const BillDay& day = setup.day;
    db::Connection& c = s.db();
    useTradeGroups(s, setup, type, client, groups);
    // Every trade neither brought nor carried forward, at a price or not,
    // by client, executing exchange and kind; the bill's own reading of the
    // rates and its bases, but at each executing exchange's rows and with no
    // passive rates.
    const SqlCondition from = tradeGroupsSql(s, day);
    const auto sum = [&c](const char* term) { return decimalSumSql(c.dialect(), QLatin1String(term)); };
    // The order by client and exchange is what lets the loop below charge a pair as soon as either
    // changes; KIND needs no order, since it is used as an index.
    const QString sql = QStringLiteral(
                            "SELECT R.CODE, COALESCE(R.EXCH_NEW, 'NSE'), R.KIND, %2, %3, %4, %5 FROM (%1) R "
                            "WHERE R.NB = 1 GROUP BY R.CODE, COALESCE(R.EXCH_NEW, 'NSE'), R.KIND ORDER BY 1, 2")
                            .arg(from.sql, sum("R.QA * R.M"), sum("R.AQ * R.STRIKEPRICE * R.M"),
                                 sum("(R.QA + R.AQ * R.STRIKEPRICE) * R.M"), sum("R.OPN * R.QA * R.M"));
    DayBillRules rules = DayBillRules::of(day, type, staxOnTurnoverTax);
    rules.activePassive = false;

    QMap<QString, double> amounts;  // per client, in code order
    {
        QString code, executedOn;
        KindTurnovers kinds{};
        // Charges the pair gathered so far. The empty code before the first row is passed over,
        // and a client without a settings row or place gets no entry in amounts, so the final
        // UPDATE leaves his bills alone.
        const auto charge = [&] {
            if (code.isEmpty())
                return;
            auto settings = setup.settings.constFind(code);
            if (settings == setup.settings.constEnd() || !setup.places.contains(code))
                return;
            // The entry is made before the switch is tested, so that an "N" client still gets a
            // row of 0 and a charge stored earlier is cleared from his bill.
            double& amount = amounts[code];
            if (chargeSwitch(settings->transactionFeeApplied) == QLatin1String("N"))
                return;
            const DayChargeRate rate =
                chargeRate(setup.rates, executedOn, DayCharge::TurnTax, setup.placeOf(code), type);
            amount += chargeAmount(DayCharge::TurnTax, kinds, rate, rules).value_or(0);
        };
        auto q = c.query(sql, from.params);
        while (q.next()) {
            if (q.text(0) != code || q.text(1) != executedOn) {
                charge();
                code = q.text(0);
                executedOn = q.text(1);
                kinds = {};
            }
            kinds.at(std::size_t(q.number(2))) = {q.number(3), q.number(4), q.number(5), q.number(6)};
        }
        // The loop charges a pair only when the next one begins, so the last pair is charged here.
        charge();
    }

    emptyWorkTable(s, kTurnoverTaxWork);
    {
        loader::TableWriter writer(c, {QString(), QLatin1String(kTurnoverTaxWork.name)},
                                   {QStringLiteral("CODE"), QStringLiteral("NSETAX"), QStringLiteral("STAX_TURN")});
        for (auto it = amounts.constBegin(); it != amounts.constEnd(); ++it) {
            const clients::ExchangeSettings settings = setup.settingsOf(it.key());
            // "P" turns the sign of the charge, and the service tax computed from it follows.
            double amount =
                chargeSwitch(settings.transactionFeeApplied) == QLatin1String("P") ? -it.value() : it.value();
            if (!dueOnBill(DayCharge::TurnTax, rules))
                amount = 0;
            const bool taxed = staxOnTurnoverTax && chargeSwitch(settings.staxTurnFlag) != QLatin1String("N") &&
                               chargeSwitch(settings.transactionFeeApplied) != QLatin1String("N");
            // Rounding comes before the service tax: 10.084 is kept as 10.08, and at 18 per cent
            // gives 1.81, where the unrounded amount would give 1.82.
            amount = roundDecimal(amount, 2);
            writer.text(it.key());
            writer.number(amount);
            writer.number(taxed ? roundDecimal(amount * day.turnoverTaxStaxRate() / 100, 2) : 0.0);
            writer.endRow();
        }
        writer.finish();
    }
    c.dialect().analyzeWorkTable(c, QLatin1String(kTurnoverTaxWork.name));

    // The IN condition keeps bills without a work row as they are; without it the subqueries would
    // set their charges to NULL. Clients with no trades other than those brought or carried
    // forward are among them.
    const SqlCondition bills = billRows(type, QStringLiteral("b"), day.tradeDate, day.exchange, client);
    c.execute(QStringLiteral("UPDATE %1 AS b SET %4, "
                             "STAX_TURN = (SELECT w.STAX_TURN FROM %2 w WHERE w.CODE = b.CLIENTID) "
                             "WHERE %3 AND b.CLIENTID IN (SELECT w.CODE FROM %2 w)")
                  .arg(s.table(tables::CUBILL), QLatin1String(kTurnoverTaxWork.name), bills.sql,
                       rewriteCharge(kTurnoverTaxInTax4, QStringLiteral("b"),
                                     QStringLiteral("(SELECT w.NSETAX FROM %1 w WHERE w.CODE = b.CLIENTID)")
                                         .arg(QLatin1String(kTurnoverTaxWork.name)))),
              bills.params);
}

}  // namespace velto::billing::TurnoverTax
