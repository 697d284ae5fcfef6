#include "MissingValues.h"

#include "ReferencePrices.h"
#include "trades/TradeScope.h"

namespace velto::brokerage {

QString lacksUnit(const QString& columnPrefix) { return columnPrefix + QStringLiteral("UNIT IS NULL"); }

// Trades come from the import with their lot counts, and cross pairs with the
// day's rate where the bank's rate was entered in time: a day's trades that
// lack either are a handful, held by an index of their own, where a pass over
// the scope would read every trade of the day (the own account's mirrors, half
// of it, among them) to find none. Each condition is written here as the
// index declares it, which is how both engines know the index holds the rows
// it asks for.
MissingValues missingValues(Session& s, const TradeScope& scope) {
    const QString trades = s.table(tables::CUTRNMAST);
    const QString where = scope.where(QStringLiteral("T"));
    const QString found = QStringLiteral("CASE WHEN EXISTS (SELECT 1 FROM %1 T WHERE %2 AND %3) THEN 1 ELSE 0 END");
    const db::Row row = s.db().singleRow(QStringLiteral("SELECT %1, %2")
                                             .arg(found.arg(trades, where, lacksUnit(QStringLiteral("T."))),
                                                  found.arg(trades, where, lacksReferencePrice(QStringLiteral("T.")))),
                                         trades::joined({scope.params(), scope.params()}));
    return {row.integer(0) == 1, row.integer(1) == 1};
}

// Each index also keys the columns its condition tests: an embedded company
// keeps no statistics, and its planner, finding the day index as narrow by
// the day alone, would take that one and read the whole day.
QList<schema::Step> missingValueIndexes() {
    const QString book = tables::CUTRNMAST.text();
    const auto day = [](std::initializer_list<QString> lacking) {
        return QStringList{QStringLiteral("TRADE_DATE"), QStringLiteral("EXCHANGE")} + QStringList(lacking);
    };
    return {schema::createIndex(0, QStringLiteral("CUTRNMAST_NOUNIT_IDX"), book, day({QStringLiteral("UNIT")}),
                                lacksUnit({})),
            schema::createIndex(0, QStringLiteral("CUTRNMAST_NOREF_IDX"), book,
                                day({QStringLiteral("REF_PRICE"), QStringLiteral("SYMBOL")}), lacksReferencePrice({}))};
}

}  // namespace velto::brokerage
