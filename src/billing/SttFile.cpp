/*
 * Computes the tax on a day's sales and stores it at three levels, each summed from the one below:
 * contract, client, day. The steps depend on their order: old records go first, contract records
 * are inserted, the sign is turned for clients who are paid brokerage, and only then are the
 * totals taken. Rounding happens anew at each level. The caller's transaction keeps a failure
 * midway from leaving some of the levels without the others.
 */
#include "SttFile.h"

#include "common/BrokerageMethod.h"
#include "common/DecimalSums.h"
#include "common/Dictionary.h"
#include "common/ParameterRow.h"
#include "platform/db/Dialect.h"

#include <stdexcept>

namespace velto::billing {

int SttFile::BuildSttFile(const QString& exchange, const QDate& tradeDate, double ratePercent,
                          const QString& brokerCode1, const QString& brokerCode2) {
    auto& c = s_.db();
    if (!c.inTransaction())
        throw std::logic_error("the STT file is built inside the caller's transaction");
    const db::Dialect& d = c.dialect();
    const QString file = s_.table(tables::STTFILECO);
    const QString fixes = s_.table(tables::CUPARTYMST_FIXES);
    const db::Params day{tradeDate, exchange};

    // Removes all three levels at once, so a repeated run neither doubles records nor turns a sign
    // twice.
    c.execute(QStringLiteral("DELETE FROM %1 WHERE STTDATE = ? AND EXCHANGE = ?").arg(file), day);

    // Older installations' settings tables have no CSTT: every client pays.
    const QString taxed = ColumnExists(s_, QStringLiteral("CUPARTYMST_FIXES"), QStringLiteral("CSTT"))
                              ? QStringLiteral(" AND COALESCE(F.CSTT, 'Y') = 'Y'")
                              : QString();
    QString brokers;
    // The order follows the placeholders in the text: exchange and date as output columns, the
    // rate for the futures tax and again for the whole tax, the day's filter, the exchange of the
    // settings lookup, then the broker codes.
    db::Params params{exchange, tradeDate, ratePercent, ratePercent, tradeDate, exchange, exchange};
    for (const QString& broker : {brokerCode1, brokerCode2})
        if (!broker.isEmpty()) {
            brokers += QStringLiteral(" AND T.CLIENTCODE <> ?");
            params.add(broker);
        }
    // The converted price is rounded to 4 decimals before the quantity multiplies it: 101.25 *
    // 1.33333 becomes 134.9997, and 1000 units are worth 134999.70, not 134999.66. A missing
    // REF_PRICE counts as 1.
    const QString value = QStringLiteral("ABS(T.TRN_QTY) * %1")
                              .arg(d.roundSql(QStringLiteral("T.TRADEPRICE * COALESCE(T.REF_PRICE, 1)"), 4));
    // Sales are the rows with a negative quantity. The tax is rounded once per contract, on its
    // summed value: 134999.70 at 0.01 per cent gives 13.50. TOTALSTT covers the whole sale value,
    // STT_FUTURES just the part from futures. A client without a settings row for the exchange
    // gets no record.
    const int written = c.execute(
        QStringLiteral(
            "INSERT INTO %1 (RECORDTYPE, TYPE, EXCHANGE, STTDATE, ORGCLIENTCODE, CLIENTCODE, INSTRUMENT_TYPE, SYMBOL, "
            "EXPIRYDATE, OPTION_TYPE, SELL_QTY, SELL_VALUE, FUTURES_SELL, STT_FUTURES, TOTALSTT) "
            "SELECT '30', 'M', ?, ?, CLIENTCODE, CLIENTCODE, INSTRUMENT_TYPE, SYMBOL, EXPIRYDATE, OPTIONTYPE, "
            "SELL_QTY, SELL_VALUE, FUTURES_SELL, %2, %3 FROM ("
            "SELECT T.CLIENTCODE, T.INSTRUMENT_TYPE, T.SYMBOL, T.EXPIRYDATE, T.OPTIONTYPE, "
            "SUM(ABS(T.TRN_QTY)) AS SELL_QTY, %4 AS SELL_VALUE, %9 AS FUTURES_SELL "
            "FROM %5 T WHERE T.TRADE_DATE = ? AND T.EXCHANGE = ? AND T.TRN_QTY < 0 "
            "AND T.TRADESTATUS NOT IN ('BF', 'CF', 'CL', 'EX', 'AS') AND T.TRADEPRICE <> 0 "
            "AND EXISTS (SELECT 1 FROM %6 F WHERE F.PARTY_CD = T.CLIENTCODE AND F.EXCHANGE = ?%7)%8 "
            "GROUP BY T.CLIENTCODE, T.INSTRUMENT_TYPE, T.SYMBOL, T.EXPIRYDATE, T.OPTIONTYPE) S")
            .arg(file, d.roundSql(QStringLiteral("FUTURES_SELL * %1 / 100").arg(d.decimalSql(QStringLiteral("?"))), 2),
                 d.roundSql(QStringLiteral("SELL_VALUE * %1 / 100").arg(d.decimalSql(QStringLiteral("?"))), 2),
                 decimalSumSql(d, value), s_.table(tables::COTRNMAST), fixes, taxed, brokers,
                 decimalSumSql(
                     d, QStringLiteral("CASE WHEN T.INSTRUMENT_TYPE LIKE 'FUT%' THEN %1 ELSE 0 END").arg(value))),
        params);
    // The old records are gone by now, so a day without taxable sales ends with none, and the
    // parameter row isn't needed.
    if (written == 0)
        return 0;

    // The rounding of the records "20" follows this exchange's own date, not
    // that of whichever exchange was loaded last.
    const auto parameters = ParameterRow::required(s_, exchange, {QStringLiteral("FOSTTONBILLEFFECTDATE")});
    const QDate onBill = parameters.date(QStringLiteral("FOSTTONBILLEFFECTDATE"));
    // The effective date itself already counts as on the bill.
    const bool taxOnBill = onBill.isValid() && onBill <= tradeDate;

    // Must run before the sums below, so that the client and day totals carry the negative sign.
    // STT_FUTURES keeps the sign it was inserted with.
    c.execute(QStringLiteral("UPDATE %1 SET TOTALSTT = -TOTALSTT WHERE STTDATE = ? AND EXCHANGE = ? "
                             "AND RECORDTYPE = '30' AND CLIENTCODE IN (SELECT PARTY_CD FROM %2 WHERE EXCHANGE = ? "
                             "AND %3 = 'Pay')")
                  .arg(file, fixes, brokerageMethodOfSql(QStringLiteral("BROKERAGEMETHOD"))),
              {tradeDate, exchange, exchange});
    // Adds up the contract taxes as already rounded: 13.50 and 4.25 are stored as 17.75 from the
    // effective date on, and as 18 before it.
    c.execute(
        QStringLiteral("INSERT INTO %1 (RECORDTYPE, TYPE, EXCHANGE, STTDATE, ORGCLIENTCODE, CLIENTCODE, TOTALSTT) "
                       "SELECT '20', 'M', EXCHANGE, STTDATE, ORGCLIENTCODE, CLIENTCODE, %2 FROM %1 "
                       "WHERE STTDATE = ? AND EXCHANGE = ? AND RECORDTYPE = '30' "
                       "GROUP BY EXCHANGE, STTDATE, ORGCLIENTCODE, CLIENTCODE")
            .arg(file, taxOnBill ? d.roundSql(QStringLiteral("SUM(TOTALSTT)"), 2)
                                 : d.roundSql(QStringLiteral("SUM(TOTALSTT)"), 0)),
        day);
    // Sums the client records, not the contracts, so the day agrees with what the clients are
    // charged; clients at 17.75 and 13.50 give 31.
    c.execute(QStringLiteral("INSERT INTO %1 (RECORDTYPE, TYPE, EXCHANGE, STTDATE, TOTALSTT) "
                             "SELECT '10', 'M', EXCHANGE, STTDATE, %2 FROM %1 "
                             "WHERE STTDATE = ? AND EXCHANGE = ? AND RECORDTYPE = '20' GROUP BY EXCHANGE, STTDATE")
                  .arg(file, d.roundSql(QStringLiteral("SUM(TOTALSTT)"), 0)),
              day);
    return written;
}

}  // namespace velto::billing
