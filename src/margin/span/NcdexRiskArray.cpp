/*
 * Has the database net a client's trades and add up each risk scenario per symbol, then picks the
 * worst scenario for each symbol in code.
 */
#include "NcdexRiskArray.h"

#include "common/ContractMultiplier.h"
#include "common/InstallationTables.h"

#include <algorithm>

namespace velto::margin::span {

namespace {
constexpr int kScenarios = 16;
}  // namespace

QList<NcdexScanRisk> ShowNcdexRiskArray(const Session& s, const QString& client, const QString& symbol,
                                        const QDate& asOn) {
    // The symbol, when given, is added third, because its condition follows the client and date
    // conditions in the query.
    db::Params params{client, asOn};
    QString bySymbol;
    if (!symbol.isEmpty()) {
        bySymbol = QStringLiteral(" AND T.SYMBOL = ?");
        params.add(symbol);
    }
    QStringList sums;
    // Builds one sum for each of the columns PARA01 to PARA16; the two-digit padding matches the
    // column names.
    for (int i = 1; i <= kScenarios; ++i)
        sums << QStringLiteral("SUM(P.QM * R.PARA%1)").arg(i, 2, 10, QLatin1Char('0'));
    // The netting drops contracts whose quantities cancel. A position without a matching parameter
    // row falls out of the inner join and adds nothing, while the left join keeps a client who has
    // no party record.
    auto q = s.db().query(
        QStringLiteral("WITH P AS (SELECT T.CLIENTCODE, T.SYMBOL, T.EXPIRYDATE, SUM(T.TRN_QTY * %6) QM "
                       "FROM %1 T WHERE T.EXCHANGE = 'NCDEX' AND T.CLIENTCODE = ? AND T.EXPIRYDATE > ?%2 "
                       "GROUP BY T.CLIENTCODE, T.SYMBOL, T.EXPIRYDATE HAVING SUM(T.TRN_QTY) <> 0) "
                       "SELECT P.CLIENTCODE, MAX(M.PAR_NAME), P.SYMBOL, %3 FROM P JOIN %4 R ON R.SYMBOL = P.SYMBOL "
                       "AND R.EXPDATE = P.EXPIRYDATE AND R.INSTRUMENT_TYPE IS NULL LEFT JOIN %5 M ON "
                       "M.PAR_CODE = P.CLIENTCODE GROUP BY P.CLIENTCODE, P.SYMBOL ORDER BY P.CLIENTCODE, P.SYMBOL")
            .arg(s.table(tables::CUTRNMAST), bySymbol, sums.join(QStringLiteral(", ")),
                 installationTable(s, kNcdexRiskParameters), s.table(tables::CUPARTYMST),
                 multiplierSql(QStringLiteral("T.MULTIPLIER"))),
        params);
    QList<NcdexScanRisk> rows;
    while (q.next()) {
        // Starts from the first scenario and not from 0, so a symbol whose sums are all negative
        // reports the highest of them. Expiries offset each other before the choice: scenario sums
        // of 100 - 40 = 60 and -30 + 70 = 40 give 60, not 100 + 70.
        double largest = q.number(3);
        for (int i = 1; i < kScenarios; ++i)
            largest = std::max(largest, q.number(3 + i));
        rows << NcdexScanRisk{q.text(0), q.text(1), q.text(2), largest};
    }
    return rows;
}

}  // namespace velto::margin::span
