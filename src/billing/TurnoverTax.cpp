#include "TurnoverTax.h"

#include "Tax4Split.h"
#include "WorkTables.h"
#include "common/Rounding.h"
#include "platform/db/Dialect.h"
#include "platform/loader/BulkLoader.h"

#include <QMap>

namespace velto::billing::TurnoverTax {

namespace {

const QString kTurnoverTax = QStringLiteral("TRXNTAX");

// A client's turnovers on one executing exchange.
struct Turnovers {
    double premium = 0, strike = 0, premiumPlusStrike = 0, premium11 = 0, rateFutures = 0, rateFutures11 = 0;
};

}  // namespace

void UpdateBillTurnTax(Session& s, const BillSetup& setup, BillType type, const QString& client, bool staxOnTurnoverTax,
                       TradeGroupsState groups) {
    requireTransaction(s, "The turnover tax");
    const BillDay& day = setup.day;
    db::Connection& c = s.db();
    useTradeGroups(s, setup, type, client, groups);
    // The charged, priced trades' groups; before April 2019 without the spared symbols.
    const SqlCondition from = tradeGroupsSql(s, day);
    QString where = QStringLiteral("R.CH = 1");
    if (day.preApr2019)
        where += QStringLiteral(" AND R.SYMBOL NOT IN (SELECT x.SYMBOL FROM %1 x WHERE x.SYMBOL IS NOT NULL)")
                     .arg(s.table(tables::TRNX_SYMB));
    // Interest-rate futures apart, and the exchange's own trades ("11") apart.
    const QString rateFuture = QStringLiteral("R.INSTRUMENT_TYPE LIKE 'FUTIR%'");
    const QString premium = QStringLiteral("R.QA * R.M");
    const QString sql =
        QStringLiteral(
            "SELECT R.CODE, COALESCE(R.EXCH_NEW, 'NSE'), "
            "SUM(CASE WHEN %2 THEN 0 ELSE %1 END), SUM(R.AQ * R.STRIKEPRICE * R.M), "
            "SUM((R.QA + R.AQ * R.STRIKEPRICE) * R.M), "
            "SUM(CASE WHEN %2 OR R.TRADESTATUS <> '11' THEN 0 ELSE %1 END), "
            "SUM(CASE WHEN %2 THEN %1 ELSE 0 END), SUM(CASE WHEN %2 AND R.TRADESTATUS = '11' THEN %1 ELSE 0 END) "
            "FROM (%3) R WHERE %4 GROUP BY R.CODE, COALESCE(R.EXCH_NEW, 'NSE')")
            .arg(premium, rateFuture, from.sql, where);

    QMap<QString, double> amounts;  // per client, in code order
    {
        auto q = c.query(sql, from.params);
        while (q.next()) {
            const QString code = q.text(0);
            auto settings = setup.settings.constFind(code);
            if (settings == setup.settings.constEnd() || !setup.places.contains(code))
                continue;
            const QString fee = chargeSwitch(settings->transactionFeeApplied);
            double& amount = amounts[code];
            if (fee == QLatin1String("N"))
                continue;
            const Turnovers v{q.number(2), q.number(3), q.number(4), q.number(5), q.number(6), q.number(7)};
            const QString executedOn = q.text(1);
            const ClientPlace place = setup.placeOf(code);
            auto nearest = [&](const std::function<std::optional<double>(const RateRow&)>& value) {
                return setup.rates.nearest(executedOn, kTurnoverTax, place, kClientThenDefault, value).value_or(0);
            };
            if (!isOptionBill(type)) {
                const double futures = nearest([](const RateRow& r) { return r.futuresRate(); });
                const double rateFutures = nearest([](const RateRow& r) { return r.futInt ? r.futInt : r.futPer; });
                const bool only11 = type == BillType::DlyExp && !day.turnTaxOnExpiry;
                amount += (only11 ? v.premium11 : v.premium) * futures / 100 +
                          (only11 ? v.rateFutures11 : v.rateFutures) * rateFutures / 100;
            } else {
                const double option = nearest([](const RateRow& r) { return r.optionRate(); });
                const QString basis = setup.rates.nearestText(executedOn, kTurnoverTax, place, kClientThenDefault,
                                                              [](const RateRow& r) { return r.spFlag; });
                if (basis == QLatin1String("P"))
                    amount += v.premium * option / 100;
                else if (basis == QLatin1String("S"))
                    amount += v.strike * option / 100;
                else if (basis == QLatin1String("SP"))
                    amount += v.premiumPlusStrike * option / 100;
            }
        }
    }

    emptyWorkTable(s, kTurnoverTaxWork);
    {
        loader::TableWriter writer(c, {QString(), QLatin1String(kTurnoverTaxWork.name)},
                                   {QStringLiteral("CODE"), QStringLiteral("NSETAX"), QStringLiteral("STAX_TURN")});
        for (auto it = amounts.constBegin(); it != amounts.constEnd(); ++it) {
            const clients::ExchangeSettings settings = setup.settingsOf(it.key());
            double amount =
                chargeSwitch(settings.transactionFeeApplied) == QLatin1String("P") ? -it.value() : it.value();
            if (type == BillType::OptExp && !day.turnTaxOnExpiry)
                amount = 0;
            const bool taxed = staxOnTurnoverTax && chargeSwitch(settings.staxTurnFlag) != QLatin1String("N") &&
                               chargeSwitch(settings.transactionFeeApplied) != QLatin1String("N");
            amount = roundDecimal(amount, 2);
            writer.text(it.key());
            writer.number(amount);
            writer.number(taxed ? roundDecimal(amount * day.turnoverTaxStaxRate() / 100, 2) : 0.0);
            writer.endRow();
        }
        writer.finish();
    }
    c.dialect().analyzeWorkTable(c, QLatin1String(kTurnoverTaxWork.name));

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
