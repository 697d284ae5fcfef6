/*
 * Reads the contract masters for the look-up lists and for a contract's multiplier. contractTable
 * turns the book into a table name, which goes into the SQL text, while the filter values are
 * bound as parameters. Typed prefixes become patterns through beginsWith, and each LIKE names the
 * backslash as their escape character, so the two must stay in step.
 */
#include "ContractLookup.h"

#include "ContractMultiplier.h"
#include "DateText.h"
#include "LikePattern.h"

namespace velto {

namespace {

QString contractTable(const Session& s, ContractBook book) {
    return s.table(book == ContractBook::Commodity ? tables::COCONTRACTS : tables::CUCONTRACTS);
}

}  // namespace

QStringList contractNames(const Session& s, const ContractFilter& filter) {
    QStringList conditions;
    db::Params params;
    if (!filter.exchange.isEmpty()) {
        conditions << QStringLiteral("EXCHANGE = ?");
        params.add(filter.exchange);
    }
    // One of the two branches adds a condition in either case, so the WHERE is never empty.
    // Contracts without an exchange can appear only when something is typed and no exchange is
    // chosen.
    if (filter.typed.isEmpty()) {
        conditions << QStringLiteral("EXCHANGE IS NOT NULL");
    } else {
        // SUBSTR counts from 1, so typing "USD" finds a name such as "FUTCURUSDINR", whose first
        // six characters are skipped.
        conditions << QStringLiteral("SUBSTR(CONTNAME, 7) LIKE ? ESCAPE '\\'");
        params.add(beginsWith(filter.typed));
    }
    if (filter.expiringFrom.isValid()) {
        conditions << QStringLiteral("EXPIRYDATE >= ?");
        params.add(filter.expiringFrom);
    }
    if (!filter.expiringOn.isEmpty()) {
        conditions << QStringLiteral("EXPIRYDATE = ?");
        // Added even for a text that is no date, so that it finds nothing instead of dropping the
        // filter and listing every day.
        params.add(readDateText(filter.expiringOn));
    }
    QStringList names;
    auto q = s.db().query(QStringLiteral("SELECT DISTINCT CONTNAME FROM %1 WHERE %2 ORDER BY CONTNAME")
                              .arg(contractTable(s, filter.book), conditions.join(QStringLiteral(" AND "))),
                          params);
    while (q.next())
        names << q.text(0);
    return names;
}

QList<ContractRow> commodityContracts(const Session& s, const QString& exchange, const QString& typedSymbol) {
    auto q =
        s.db().query(QStringLiteral("SELECT INSTRUMENT_TYPE, SYMBOL, EXPIRYDATE, COMULTIPLIER, PRICEUNIT, DELVUNIT, "
                                    "MKTLOT FROM %1 WHERE EXCHANGE = ? AND SYMBOL LIKE ? ESCAPE '\\' "
                                    "ORDER BY SYMBOL, EXPIRYDATE")
                         .arg(contractTable(s, ContractBook::Commodity)),
                     {exchange, beginsWith(typedSymbol)});
    QList<ContractRow> rows;
    while (q.next()) {
        // Formatted here rather than by a database mask, which turns a
        // multiplier of 10000 or more into "#" marks.
        const QString multiplier = q.isNull(3) ? QString() : QString::number(q.number(3), 'f', 4);
        rows.append({q.text(0), q.text(1), q.date(2), multiplier, q.text(4), q.text(5), q.text(6)});
    }
    return rows;
}

std::optional<double> contractMultiplier(const Session& s, const QString& exchange, const QString& name,
                                         ContractBook book) {
    const auto row = s.db().queryRow(
        QStringLiteral("SELECT COMULTIPLIER FROM %1 WHERE CONTNAME = ? AND EXCHANGE = ?").arg(contractTable(s, book)),
        {name, exchange});
    // No such contract gives no value, while a contract with an empty or zero multiplier gives 1;
    // callers can tell the two apart.
    if (!row)
        return std::nullopt;
    return multiplierOf(row->value(0));
}

QStringList contractSymbols(const Session& s, const QString& exchange, const QString& typed, ContractBook book) {
    // Keeps the WHERE from being empty when no filter is set, and keeps contracts without a symbol
    // from adding an entry of their own.
    QStringList conditions{QStringLiteral("SYMBOL IS NOT NULL")};
    db::Params params;
    if (!exchange.isEmpty()) {
        conditions << QStringLiteral("EXCHANGE = ?");
        params.add(exchange);
    }
    if (!typed.isEmpty()) {
        conditions << QStringLiteral("SYMBOL LIKE ? ESCAPE '\\'");
        params.add(beginsWith(typed));
    }
    QStringList symbols;
    // DISTINCT works on the trimmed text, so "GOLD" and "GOLD " are listed once. The LIKE above
    // still compares the untrimmed symbol.
    auto q = s.db().query(QStringLiteral("SELECT DISTINCT TRIM(SYMBOL) FROM %1 WHERE %2 ORDER BY 1")
                              .arg(contractTable(s, book), conditions.join(QStringLiteral(" AND "))),
                          params);
    while (q.next())
        symbols << q.text(0);
    return symbols;
}

}  // namespace velto
