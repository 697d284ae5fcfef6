/*
 * Converts the prices of unposted FUTIRT trades with a single UPDATE.
 */
#include "FutirtConversion.h"

#include "SqlMath.h"

namespace velto::brokerage {

int FutirtConversion(Session& s, const QDate& from, const QDate& to) {
    const SqlMath m(s.db().dialect());
    const QString converted = s.db().dialect().roundSql(
        QStringLiteral("100 - (100 - %1) * 0.25").arg(m.dec("TRADEPRICE")), 6, RoundingRule::TowardZero);
    db::Transaction work(s.db());
    // Both columns are set from the TRADEPRICE before the update, so they end equal: 93.5 becomes
    // 100 - 6.5 x 0.25 = 98.375. Setting FUTFLAG in the same statement keeps a second run from
    // converting again.
    const int changed = s.db().execute(
        QStringLiteral("UPDATE %1 SET TRADEPRICE = %2, NETPRICE = %2, FUTFLAG = 'Y' WHERE INSTRUMENT_TYPE = 'FUTIRT' "
                       "AND TRADE_DATE BETWEEN ? AND ? AND FUTFLAG IS NULL AND POSTINGFLAG IS NULL")
            .arg(s.table(tables::CUTRNMAST), converted),
        {from, to});
    work.commit();
    return changed;
}

}  // namespace velto::brokerage
