/*
 * Reads the rates of one exchange and day in a single query and hands them out by tax type.
 * GstRates takes its four from a set already read. The four single-rate functions run the whole
 * query for one figure each, so a caller that needs several rates saves queries by keeping one
 * StaxRates.
 */
#include "TaxRates.h"

namespace velto {

StaxRates StaxRates::of(const Session& s, const QDate& day, const QString& exchange) {
    StaxRates r;
    auto q = s.db().query(QStringLiteral("SELECT TAXTYPE, TAXPER FROM %1 WHERE EXCHANGE = ? AND DATEFROM <= ? AND "
                                         "DATETO >= ? AND TAXTYPE IS NOT NULL ORDER BY TAXTYPE")
                              .arg(s.table(tables::STAXMST)),
                          {exchange, day, day});
    while (q.next()) {
        const QString type = q.text(0);
        // The first row read of a type gives its rate; a further row leaves that rate alone and
        // puts the type on the duplicates list, once however many follow.
        if (r.rates_.contains(type)) {
            if (!r.duplicates_.contains(type))
                r.duplicates_ << type;
            continue;
        }
        // A null rate goes in as 0, so the type still counts as seen if another row of it follows.
        r.rates_.insert(type, q.isNull(1) ? 0 : q.number(1));
    }
    return r;
}

GstRates GstRates::of(const StaxRates& rates) {
    return {rates.rate(QStringLiteral("CGST")), rates.rate(QStringLiteral("SGST")), rates.rate(QStringLiteral("IGST")),
            rates.rate(QStringLiteral("UTT"))};
}

double GetCgstRate(const Session& s, const QDate& day, const QString& exchange) {
    return StaxRates::of(s, day, exchange).rate(QStringLiteral("CGST"));
}

double GetSgstRate(const Session& s, const QDate& day, const QString& exchange) {
    return StaxRates::of(s, day, exchange).rate(QStringLiteral("SGST"));
}

double GetIgstRate(const Session& s, const QDate& day, const QString& exchange) {
    return StaxRates::of(s, day, exchange).rate(QStringLiteral("IGST"));
}

double GetUttRate(const Session& s, const QDate& day, const QString& exchange) {
    return StaxRates::of(s, day, exchange).rate(QStringLiteral("UTT"));
}

bool preApr2019(const QDate& tradeDay) { return tradeDay < QDate(2019, 4, 1); }

}  // namespace velto
