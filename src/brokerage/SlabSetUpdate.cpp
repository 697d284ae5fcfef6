/*
 * Prices waiting trades in a single UPDATE built from SQL fragments, joining each trade to its
 * work row and its contract. The fragments build on each other: the price band picks rate and
 * minimum, these give the brokerage per unit, and that feeds both the amount and the net price.
 * Setting BROKRECAL to 'Y' takes a trade out of the waiting set, so running the statement again
 * does not charge it twice.
 */
#include "SlabSetUpdate.h"

#include "NetPrice.h"
#include "SqlMath.h"
#include "WorkTables.h"
#include "common/ContractMultiplier.h"

namespace velto::brokerage {

void UpdateSlabBrokerage(Session& s, const TradeScope& scope) {
    const SqlMath m(s.db().dialect());
    const QString isValue = QStringLiteral("W.BROKTYPE = 'Value'");
    // Both sides are cast to decimals so that they compare as numbers. With a share rate of 100, a
    // trade at 100.05 takes the main pair and one at exactly 100 the up-to pair.
    const QString upper = m.dec("T.TRADEPRICE") + QStringLiteral(" > ") + m.dec("W.SHARERATE");
    const QString rate = m.dec(QStringLiteral("CASE WHEN %1 THEN W.FIXEDBROK ELSE W.FIXEDBROK_NEW END").arg(upper));
    const QString minimum = m.dec(QStringLiteral("CASE WHEN %1 THEN W.FIXMIN ELSE W.FIXMIN_NEW END").arg(upper));
    // A minimum of 20 on a lot of 50 becomes 0.4 a unit; under "Value" the 20 is used as it
    // stands.
    const QString perUnitMinimum = m.dec(
        QStringLiteral("CASE WHEN %1 THEN %2 ELSE %2 / %3 END").arg(isValue, minimum, m.dec("COALESCE(C.MKTLOT, 1)")));
    const QString price =
        m.round(m.dec("T.TRADEPRICE") + " * " + m.dec("COALESCE(T.REF_PRICE, 1)"), 4) +
        QStringLiteral(" + CASE WHEN W.PREMFLAG = 'Y' THEN %1 ELSE 0 END").arg(m.dec("COALESCE(T.STRIKEPRICE, 0)"));
    const QString product = m.dec(QStringLiteral("(%1) * %2 / 100").arg(price, rate));
    // The percentage result is compared before it is rounded, and only that result is rounded to
    // the client's decimals. A price of 200 at a rate of 0.05 gives 0.1; against a minimum of 0.4
    // the 0.4 is taken.
    const QString b = QStringLiteral("(CASE WHEN %1 > %2 THEN %3 ELSE %2 END)")
                          .arg(product, perUnitMinimum, m.round(product, QStringLiteral("W.BROKUPTODEC")));
    const QString k = QStringLiteral("CASE WHEN %1 THEN %2 ELSE 1 END")
                          .arg(isValue, m.dec(multiplierSql(QStringLiteral("T.MULTIPLIER"))));
    const QString amount = m.round(QStringLiteral("ABS(%1) * %2 * %3").arg(m.dec("T.TRN_QTY"), b, k), 2);
    // Another basis' rate is rupees a unit of quantity (its amount takes no
    // multiplier), so it moves the price through the multiplier.
    const QString priceRate =
        QStringLiteral("(CASE WHEN %1 THEN %2 ELSE %3 END)")
            .arg(isValue, b, priceRateSql(s.db().dialect(), b, multiplierSql(QStringLiteral("T.MULTIPLIER"))));
    // The net price rises when the sign of the quantity and the "P" flag agree: a buyer who is
    // charged pays more, a seller who is charged receives less, and for a paid client both turn
    // round. The lot test in the condition keeps the division by lot from meeting a zero. Rows
    // with ZERORATE set are left out.
    s.db().execute(
        QStringLiteral(
            "UPDATE %1 AS T SET BROKROUND = %2, NETPRICE = %3, "
            "TRN_BROK = CASE WHEN W.BROK_CP = 'P' THEN 0 - %4 ELSE %4 END, BROKRECAL = 'Y', "
            "BROKTYPE = SUBSTR(W.BROKTYPE, 1, 1) FROM %5 W, %6 C WHERE W.ZERORATE IS NULL AND "
            "W.CODE = T.CLIENTCODE AND W.TRDATE = T.TRADE_DATE AND W.INSTRU = T.INSTRUMENT_TYPE AND "
            "(W.SYMB = T.SYMBOL OR (W.SYMB IS NULL AND T.SYMBOL IS NULL)) AND C.CONTNAME = T.SECURITYNAME AND "
            "C.EXCHANGE = T.EXCHANGE AND (%7 OR COALESCE(C.MKTLOT, 1) <> 0) AND T.BROKRECAL IS NULL AND "
            "T.TRADEPRICE <> 0 AND %8")
            .arg(s.table(tables::CUTRNMAST), m.round(b, 6),
                 m.round(QStringLiteral("%1 + CASE WHEN (T.TRN_QTY < 0) = (W.BROK_CP = 'P') THEN %2 ELSE 0 - %2 END")
                             .arg(m.dec("T.TRADEPRICE"),
                                  pairRateSql(s.db().dialect(), priceRate, QStringLiteral("T.REF_PRICE"))),
                         4),
                 amount, QLatin1String(kRangeWork), s.table(tables::CUCONTRACTS), isValue,
                 scope.where(QStringLiteral("T"))),
        scope.params());
}

}  // namespace velto::brokerage
