#include "MarginCheck.h"

#include "common/Rounding.h"

namespace velto::margin {

std::vector<MarginCheckRow> marginCheckRows(const Session& s, const QString& exchange, const QString& account,
                                            const QDate& upTo, const QString& marginType) {
    const QString bill = marginType == QLatin1String("MG13") ? QStringLiteral("CDSMarg") : QStringLiteral("F&OADMG");
    db::Query q =
        s.db().query(QStringLiteral("SELECT TR_DATE, PARTY_CD, SUM(COALESCE(CREDIT, 0) - COALESCE(DEBIT, 0)) FROM %1 "
                                    "WHERE PARTY_CD = ? AND EXCHANGE = ? AND TR_DATE <= ? AND BILLNO = ? "
                                    "GROUP BY TR_DATE, PARTY_CD ORDER BY TR_DATE")
                         .arg(s.table(tables::PARTYTRN)),
                     {account, exchange, upTo, bill});
    std::vector<MarginCheckRow> rows;
    while (q.next()) {
        // Amounts are kept to the paisa: a sum of lines that nets to nought
        // in paise is balanced, whatever the doubles leave over.
        const double balance = roundDecimal(q.number(2), 2);
        if (balance != 0)
            rows.push_back({q.date(0), q.text(1), balance});
    }
    return rows;
}

}  // namespace velto::margin
