/*
 * Builds one client's bill for a trading day in place of the one already there. MakeClientBill
 * fills the trade groups, rebuilds the scrip summary, deletes the old bill row, reads the trades
 * once and hands them to every charge calculation in one ChargeInput, then inserts a single row.
 * Charges pass from one calculation to the next as they were returned; this code rounds them only
 * for the TAX4 split and the insert.
 */
#include "ClientBill.h"

#include "OtherCharges.h"
#include "ScripSummary.h"
#include "ServiceTax.h"
#include "StampDuty.h"
#include "TradeGroups.h"
#include "TurnoverTax.h"
#include "WorkTables.h"
#include "common/Rounding.h"

namespace velto::billing {

namespace {

// The per-client amount and brokerage take options of type OPTCUR alone.
bool inAmounts(const BillTrade& t) { return !t.isOption() || t.currencyOption(); }

// Adding 0.0 turns a negative zero into a plain one, so a tiny negative such as -0.001 is not
// stored as -0.
QVariant stored(double v) { return roundDecimal(v, 2) + 0.0; }

}  // namespace

double CalcBillGrossAmt(const ChargeInput& in) {
    double amount = 0;
    // The sign is turned per trade: buying 50 at 100 gives -5000, selling 50 (qty -50) at 102
    // gives +5100, so the gross is +100 with a multiplier of 1.
    for (const BillTrade& t : in.trades)
        if (inAmounts(t))
            amount += 0 - t.qty * t.price() * t.multiplier;
    return amount;
}

BillBrokerage CalcBillBrok(const ChargeInput& in) {
    const QString method = in.settings().brokerageMethod.value_or(QString());
    // Without a method the text is empty and matches neither "Ignore" nor "Pay", so the brokerage
    // stays as summed.
    if (method == QLatin1String("Ignore"))
        return {};
    BillBrokerage b;
    for (const BillTrade& t : in.trades) {
        if (!inAmounts(t) || !t.charged())
            continue;
        b.brokerage += t.brok;
        // Exercise and assignment turn over at the strike.
        const double price = t.hasStatus("EX") || t.hasStatus("AS") ? t.strike : t.price();
        b.turnover += t.quantity() * price * t.multiplier;
    }
    // The sign is forced on the total, not on each trade: 30 and -10 sum to 20 and are stored as
    // -20.
    if (method == QLatin1String("Pay"))
        b.brokerage = -std::abs(b.brokerage);
    return b;
}
void MakeClientBill(Session& s, const BillSetup& setup, const QString& client, BillType type, const QDate& billDate,
                    bool staxTurnFlag) {
    // The deletes and the insert below must stand or fall together, or a failure between them
    // would leave the client without a bill.
    requireTransaction(s, "The client's bill");
    const BillDay& day = setup.day;
    fillTradeGroups(s, setup, type, client);
    DeleteScripSummary(s, day.tradeDate, client, type, day.exchange);
    BuildScripSummary(s, setup, type, billDate);
    const QString billNo = billNumber(type, client, day.tradeDate);
    // The number is made from type, client and trade date, so a rerun finds its own earlier row
    // here and the day's bills of other types stay.
    s.db().execute(QStringLiteral("DELETE FROM %1 WHERE BDATE = ? AND EXCHANGE = ? AND BILLNO = ? AND CLIENTID = ?")
                       .arg(s.table(tables::CUBILL)),
                   {day.tradeDate, day.exchange, billNo, client});

    const QList<BillTrade> trades = billTrades(s, day.tradeDate, day.exchange, client, type);
    const ChargeInput in{s, setup, client, type, trades};
    const double stax = ServiceTax::CalcStaxOnBrok(in);
    const double turnoverTax = TurnoverTax::CalcTurnTax(in);
    const double gross = CalcBillGrossAmt(in);
    const BillBrokerage brok = CalcBillBrok(in);
    const double stamp = StampDuty::CalcStampDuty(in);
    // The service tax takes the turnover tax computed above, before the split changes what NSETAX
    // will hold.
    const double staxTurn = staxTurnFlag ? ServiceTax::CalcStaxOnTurnTax(in, turnoverTax) : 0;
    const double staxStamp = ServiceTax::CalcStaxOnStamp(in, stamp);
    const double tax1 = OtherCharges::CalcTax1(in);
    const double staxTax1 = ServiceTax::CalcStaxOnTax1(in, tax1);
    const double tax2 = OtherCharges::CalcTax2(in);
    const double staxTax2 = ServiceTax::CalcStaxOnTax2(in, tax2);
    const double tax3 = OtherCharges::CalcTax3(in);
    const double staxTax3 = ServiceTax::CalcStaxOnTax3(in, tax3);
    const OtherCharges::Tax4 tax4 = OtherCharges::CalcTax4(in);

    // The split works on the charges as the bill stores them.
    const Tax4Columns charges = splitColumns(tax4.controlYn, stored(tax4.amount), stored(stamp), stored(turnoverTax),
                                             stored(tax1), tax4.controlFlags, day.brokerageStaxRate);
    // Values are bound by position and must keep the column order. NSETAX, STAMP and TAX1 come
    // from the split, while TAX4 is stored whole beside its control parts.
    s.db().execute(
        QStringLiteral("INSERT INTO %1 (BDATE, CLIENTID, BILLNO, EXCHANGE, BILLTYPE, BILLDATE, STAX, NSETAX, GROSSAMT, "
                       "BROK, STAMP, STAX_TURN, STAX_STAMP, TAX1, STAX_TAX1, TAX2, STAX_TAX2, TAX3, STAX_TAX3, "
                       "TURNOVER, TAX4, CONTROL_STAMP, CONTROL_TRNX, CONTROL_TAX1, CONTROL_TAX4, CONTROL_STAX_TAX4) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
            .arg(s.table(tables::CUBILL)),
        {day.tradeDate,
         client,
         billNo,
         day.exchange,
         billTypeCode(type),
         billDate,
         stored(stax),
         charges.turnoverTax,
         stored(gross),
         stored(brok.brokerage),
         charges.stamp,
         stored(staxTurn),
         stored(staxStamp),
         charges.tax1,
         stored(staxTax1),
         stored(tax2),
         stored(staxTax2),
         stored(tax3),
         stored(staxTax3),
         stored(brok.turnover),
         stored(tax4.amount),
         charges.controlStamp,
         charges.controlTrnx,
         charges.controlTax1,
         charges.controlTax4,
         charges.controlStaxTax4});
}

}  // namespace velto::billing
