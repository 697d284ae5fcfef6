#include "TradeLots.h"

#include "brokerage/MissingValues.h"
#include "brokerage/ReferencePrices.h"
#include "platform/db/Dialect.h"

#include <stdexcept>

namespace velto::billing {

namespace {

// The statuses of the trades a bill run generates, the same five as the
// condition below spells.
const QStringList kGeneratedStatuses{QStringLiteral("BF"), QStringLiteral("CF"), QStringLiteral("CL"),
                                     QStringLiteral("EX"), QStringLiteral("AS")};

// The condition of a trade a bill run generated, on columns named with
// `columnPrefix`, as its index holds them. An index's condition takes no
// parameters, and the embedded engine uses a partial index only where the
// query's own terms are the index's: so the statuses are written out in the
// statement's text, once, and nothing is put into it from outside.
QString generatedTrade(const QString& columnPrefix) {
    return columnPrefix + QStringLiteral("TRADESTATUS IN ('BF', 'CF', 'CL', 'EX', 'AS')");
}

}  // namespace

QString referenceRateSql(const Session& s) {
    return QStringLiteral("(SELECT MAX(r.REF_RATE) FROM %1 r WHERE r.SYMB = t.SYMBOL AND r.TRDATE = t.TRADE_DATE)")
        .arg(s.table(tables::RBIREFRATE));
}

schema::Step generatedTradesIndex() {
    return schema::createIndex(
        0, QStringLiteral("CUTRNMAST_GENERATED_IDX"), tables::CUTRNMAST.text(),
        QStringList{QStringLiteral("TRADE_DATE"), QStringLiteral("EXCHANGE"), QStringLiteral("TRADESTATUS")},
        generatedTrade({}));
}

// Three passes, each over the few trades an index of the book holds for
// it: those without lots, the cross pairs without their rate, the
// generated ones. A single pass over the day read every one of a
// million trades, for a client's bill as for the day's.
void fillLotsAndReferenceRates(Session& s, const QDate& day, const QString& exchange, const QStringList& rateAgain) {
    for (const QString& status : rateAgain)
        if (!kGeneratedStatuses.contains(status))
            throw std::logic_error("the trades rated again are generated trades");
    db::Connection& c = s.db();
    const QString trades = s.table(tables::CUTRNMAST);
    // An empty market lot is the USDINR lot of 1000; a contract missing from
    // the master leaves UNIT empty, and its trade is not written again.
    const QString lot = QStringLiteral(
                            "(SELECT MAX(COALESCE(k.MKTLOT, 1000)) FROM %1 k WHERE k.EXCHANGE = ? "
                            "AND k.CONTNAME = t.SECURITYNAME)")
                            .arg(s.table(tables::CUCONTRACTS));
    c.execute(QStringLiteral("UPDATE %1 AS t SET UNIT = %2 WHERE t.TRADE_DATE = ? AND t.EXCHANGE = ? AND %3 "
                             "AND %4 IS NOT NULL")
                  .arg(trades, c.dialect().roundSql(QStringLiteral("t.TRN_QTY * 1.0 / ") + lot, 0),
                       brokerage::lacksUnit(QStringLiteral("t.")), lot),
              {exchange, day, exchange, exchange});
    const QString rate = referenceRateSql(s);
    c.execute(QStringLiteral("UPDATE %1 AS t SET REF_PRICE = %2 WHERE t.TRADE_DATE = ? AND t.EXCHANGE = ? AND %3 "
                             "AND %2 IS NOT NULL")
                  .arg(trades, rate, brokerage::lacksReferencePrice(QStringLiteral("t."))),
              {day, exchange});
    if (rateAgain.isEmpty())
        return;
    db::Params params{day, exchange};
    for (const QString& status : rateAgain)
        params.add(status);
    c.execute(QStringLiteral("UPDATE %1 AS t SET REF_PRICE = %2 WHERE t.TRADE_DATE = ? AND t.EXCHANGE = ? AND %3 "
                             "AND t.TRADESTATUS IN (%4) AND t.SYMBOL IN ('EURUSD', 'GBPUSD', 'USDJPY') "
                             "AND %2 IS NOT NULL")
                  .arg(trades, rate, generatedTrade(QStringLiteral("t.")), db::placeholders(rateAgain.size())),
              params);
}

}  // namespace velto::billing
