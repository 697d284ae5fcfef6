/*
 * Builds one SELECT over the clients' settings on the exchange, kept to clients with a trade that
 * day, and returns its rows as they come; nothing is written. The switch read by wanted is
 * separate: list does not look at it, so a caller has to ask first.
 */
#include "TaxExemptions.h"

#include "common/ParameterRow.h"

namespace velto::billing::TaxExemptions {

bool wanted(const Session& s, const QString& exchange) {
    const auto row = ParameterRow::of(s, exchange, {QStringLiteral("POSTINGPARAMETER")});
    return row && row->flag(QStringLiteral("POSTINGPARAMETER"));
}

QList<TaxExemption> list(const Session& s, const QDate& tradeDate, const QString& exchange, const QString& client,
                         bool withTax1, bool withTax2) {
    // The terms are joined by OR, so a single "N" lists the client, and an empty flag matches none
    // of them. A client whose only "N" is for TAX1 stays off the list unless withTax1 is set.
    QString exempt = QStringLiteral("f.STAXMETHOD = 'N' OR f.TRANSACTIONFEEAPPLIED = 'N' OR f.STAMPDUTYAPPLIED = 'N'");
    if (withTax1)
        exempt += QStringLiteral(" OR f.TAX1APPLIED = 'N'");
    if (withTax2)
        exempt += QStringLiteral(" OR f.TAX2APPLIED = 'N'");
    // An own code is compared with NOT EXISTS: a parameter row without one
    // must not hide every client.
    QString sql =
        QStringLiteral(
            "SELECT DISTINCT f.PARTY_CD, f.STAXMETHOD, COALESCE(f.TRANSACTIONFEEAPPLIED, 'C'), "
            "COALESCE(f.STAMPDUTYAPPLIED, 'C'), COALESCE(f.TAX1APPLIED, 'C'), COALESCE(f.TAX2APPLIED, 'C') "
            "FROM %1 f WHERE f.EXCHANGE = ? AND (%4) "
            "AND EXISTS (SELECT 1 FROM %2 t WHERE t.CLIENTCODE = f.PARTY_CD AND t.TRADE_DATE = ? "
            "AND t.EXCHANGE = f.EXCHANGE) "
            "AND NOT EXISTS (SELECT 1 FROM %3 p WHERE p.COMCMID = f.PARTY_CD)")
            .arg(s.table(tables::CUPARTYMST_FIXES), s.table(tables::CUTRNMAST), s.table(tables::CUPARA), exempt);
    // Values are bound by position: exchange, trade date, then the client, whose condition goes at
    // the end.
    db::Params params{exchange, tradeDate};
    if (!client.isEmpty()) {
        sql += QStringLiteral(" AND f.PARTY_CD = ?");
        params.add(client);
    }
    QList<TaxExemption> found;
    db::Query q = s.db().query(sql + QStringLiteral(" ORDER BY 1"), params);
    while (q.next())
        found.append({q.text(0), q.text(1), q.text(2), q.text(3), q.text(4), q.text(5)});
    return found;
}

}  // namespace velto::billing::TaxExemptions
