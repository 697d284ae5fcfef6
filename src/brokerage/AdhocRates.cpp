/*
 * Finds the ad-hoc charge that applies to a client on a day, either from rows read into memory
 * once or inside a statement over trades. Both ways rank rows alike, so a change to one needs the
 * same change in the other.
 */
#include "AdhocRates.h"

#include "platform/db/Connection.h"

namespace velto::brokerage {

namespace {

std::optional<double> numberOf(const db::Query& q, int column) {
    return q.isNull(column) ? std::nullopt : std::optional<double>(q.number(column));
}

}  // namespace

AdhocRates AdhocRates::read(const Session& s, const QString& type) {
    AdhocRates rates;
    auto q = s.db().query(QStringLiteral("SELECT CLIENTCD, DATEFR, DATETO, FIXAMT, FIXPER, FIXPEROPT, CALC_TYPE, CATG, "
                                         "ROW_ID FROM %1 WHERE BROKTYPE = ?")
                              .arg(s.table(tables::FIXBROKMAST)),
                          {type});
    while (q.next())
        rates.rates_.append({q.text(0), q.date(1), q.date(2), numberOf(q, 3), numberOf(q, 4), numberOf(q, 5), q.text(6),
                             q.text(7), q.integer(8)});
    return rates;
}

std::optional<AdhocRate> AdhocRates::choose(const QString& client, const QDate& day) const {
    const AdhocRate* best = nullptr;
    // Tuples compare from the left, so a client's own row from 1 April beats a "ZZZZZZ" row from 1
    // September. A chosen row without an amount still wins.
    auto rank = [&](const AdhocRate& r) { return std::tuple(r.client != kEveryClient, r.from, r.row); };
    for (const AdhocRate& r : rates_) {
        if ((r.client != client && r.client != kEveryClient) || r.from > day || r.to < day)
            continue;
        if (!best || rank(r) > rank(*best))
            best = &r;
    }
    return best ? std::optional<AdhocRate>(*best) : std::nullopt;
}

// The values belong to the marks in order: type, the IN list, the CASE. The surrounding statement
// has to name its trades T and bind these three where the fragment stands.
std::pair<QString, db::Params> adhocAmountSql(const Session& s, const QString& type) {
    return {QStringLiteral("(SELECT F.FIXAMT FROM %1 F WHERE F.BROKTYPE = ? AND F.CLIENTCD IN (T.CLIENTCODE, ?) "
                           "AND F.DATEFR <= T.TRADE_DATE AND F.DATETO >= T.TRADE_DATE "
                           "ORDER BY CASE WHEN F.CLIENTCD = ? THEN 1 ELSE 0 END, F.DATEFR DESC, F.ROW_ID DESC LIMIT 1)")
                .arg(s.table(tables::FIXBROKMAST)),
            {type, kEveryClient, kEveryClient}};
}

}  // namespace velto::brokerage
