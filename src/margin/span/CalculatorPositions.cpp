/*
 * Turns a client's stored trades into calculator rows with one grouped query, then translates the
 * instrument and option codes into the words the calculator's grid uses.
 */
#include "CalculatorPositions.h"

namespace velto::margin::span {

std::vector<WhatIfRow> openPositions(const Session& s, const PositionsWanted& wanted) {
    // The values must follow the order of the question marks: client, exchange, trade date limit,
    // expiry limit. The optional symbol condition comes after all four, so its value can simply be
    // added last.
    db::Params p{wanted.client.trimmed(), wanted.exchange, wanted.upTo, wanted.upTo};
    QString symbol;
    if (!wanted.symbol.isEmpty()) {
        symbol = QStringLiteral(" AND SYMBOL = ?");
        p.add(wanted.symbol);
    }
    // The IS NULL test is needed because NOT IN is not true for a null status, which would drop
    // ordinary trades. A contract expiring on the day itself is kept, and one bought 50 and sold
    // 50 nets to 0 and is left out.
    db::Query q = s.db().query(
        QStringLiteral("SELECT SUBSTR(INSTRUMENT_TYPE, 1, 3), SYMBOL, EXPIRYDATE, STRIKEPRICE, OPTIONTYPE, "
                       "SUM(TRN_QTY) FROM %1 WHERE CLIENTCODE = ? AND EXCHANGE = ? AND TRADE_DATE <= ? "
                       "AND EXPIRYDATE >= ? AND (TRADESTATUS IS NULL OR TRADESTATUS NOT IN ('BF', 'CF'))%2 "
                       "GROUP BY SUBSTR(INSTRUMENT_TYPE, 1, 3), SYMBOL, EXPIRYDATE, STRIKEPRICE, OPTIONTYPE "
                       "HAVING SUM(TRN_QTY) <> 0 ORDER BY SYMBOL, EXPIRYDATE, STRIKEPRICE, OPTIONTYPE")
            .arg(s.table(tables::CUTRNMAST), symbol),
        p);
    std::vector<WhatIfRow> rows;
    while (q.next()) {
        WhatIfRow r;
        const QString kind = q.text(0);
        // Any other kind gives an empty type, and MarginCalculator::calculate() skips such a row
        // as incomplete.
        r.insType = kind == QLatin1String("FUT")   ? QStringLiteral("FUTURE")
                    : kind == QLatin1String("OPT") ? QStringLiteral("OPTION")
                                                   : QString();
        r.instrument = q.text(1);
        r.expiry = q.date(2);
        r.strike = q.number(3);
        const QString option = q.text(4);
        // Only the first letter counts, so "CE" and "CA" both become "CAL"; a blank or any other
        // code becomes "FUT".
        r.optionType = option.startsWith(QLatin1Char('C'))   ? QStringLiteral("CAL")
                       : option.startsWith(QLatin1Char('P')) ? QStringLiteral("PUT")
                                                             : QStringLiteral("FUT");
        r.netPos = qRound64(q.number(5));
        rows.push_back(std::move(r));
    }
    return rows;
}

}  // namespace velto::margin::span
