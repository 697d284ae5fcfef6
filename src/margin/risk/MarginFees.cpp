/*
 * Reads, changes, splits and deletes the dated margin and fee rows of MARGINTABLE. A row of a
 * chain is found by its exchange, client and symbol together with its exact first and last day,
 * through conditions that are built in one place. Typed rates are turned into numbers before a
 * transaction is opened, so a refused text never reaches the database. Adding a range shortens the
 * chosen one and inserts its successor in one transaction, so that the two meet without a gap or
 * an overlap.
 */
#include "MarginFees.h"

#include "platform/db/Dialect.h"
#include "platform/files/ValueSense.h"

namespace velto::margin {

namespace {

RunResult refused(const QString& text) {
    RunResult result;
    result.outcome = Outcome::Refused;
    result.message = {QStringLiteral("Validate"), text, ui::Icon::Information, ui::Buttons::Ok};
    return result;
}

RunResult done() {
    RunResult result;
    result.outcome = Outcome::Done;
    return result;
}

// The rows of the chain: an empty client or symbol is the all-clients or
// all-symbols row, never a client's or a symbol's of the same range.
struct Where {
    // The n-th question mark in sql takes the n-th value of params, so a clause and its value must
    // be added together and in the same order.
    QString sql;
    db::Params params;
};

// An empty value needs IS NULL, because in SQL a comparison with = matches no null. For exchange
// X, no client and symbol GOLD the result is "EXCHANGE = ? AND CLIENTCODE IS NULL AND SYMBOL = ?"
// with two parameters, X and GOLD.
Where chainWhere(const MarginFeeChain& chain) {
    Where w{QStringLiteral("EXCHANGE = ?"), {chain.exchange}};
    for (const auto& [column, value] : {std::pair{"CLIENTCODE", &chain.client}, std::pair{"SYMBOL", &chain.symbol}}) {
        if (value->isEmpty()) {
            w.sql += QStringLiteral(" AND %1 IS NULL").arg(QLatin1String(column));
        } else {
            w.sql += QStringLiteral(" AND %1 = ?").arg(QLatin1String(column));
            w.params.add(*value);
        }
    }
    return w;
}

// Both days must match exactly: a stored range that only contains or overlaps the given one is not
// found.
Where rangeWhere(const MarginFeeChain& chain, const MarginFeeRange& range) {
    Where w = chainWhere(chain);
    w.sql += QStringLiteral(" AND DATEFROM = ? AND DATETO = ?");
    w.params.add(range.from);
    w.params.add(range.to);
    return w;
}

// The order is shared with boxes(), percentageBox() and the column list in insertRow(). A position
// stands for the same rate in each of them, so a rate added or moved here must be added or moved
// there too.
const char* const kRateColumns[] = {"REGULAR_MARGIN", "SPECIAL_MARGIN", "DELIVERYPERIOD_MARGIN",
                                    "TRANSACTION_FEE_PERUNIT", "TRANSACTION_FEE_PERLAKH"};

// The pointers lead into the given rates and are good only as long as those live.
QList<const QString*> boxes(const MarginFeeRates& r) {
    return {&r.regular, &r.special, &r.delivery, &r.perUnit, &r.perLakh};
}

// The boxes of a margin in per cent: "Regular (Gross Exp.) Margin (%)" and
// "Delivery Period Margin (%)".
bool percentageBox(qsizetype box) { return box == 0 || box == 2; }

// The rates as numbers, none for an empty box; a text that is no number,
// or a margin percentage outside 0 to 100, refuses the save.
std::optional<QList<std::optional<double>>> numbers(const MarginFeeRates& rates, QString& why) {
    QList<std::optional<double>> values;
    for (const QString* box : boxes(rates)) {
        if (box->trimmed().isEmpty()) {
            values << std::nullopt;
            continue;
        }
        // values.size() is the index of the box in hand, because each box before it has added
        // exactly one entry, a number or none. After regular and special it is 2, so delivery is
        // checked as a percentage and a failure is reported under DELIVERYPERIOD_MARGIN.
        files::Parsed<double> number = files::strictNumber(*box);
        if (number && percentageBox(values.size()))
            number = files::sensiblePercentage(*number);
        if (!number) {
            why = QStringLiteral("%1: %2").arg(QLatin1String(kRateColumns[values.size()]), number.reason());
            return std::nullopt;
        }
        values << *number;
    }
    return values;
}

// An empty client or symbol is stored as null, the form chainWhere() looks for, so the row can be
// found again. The parameters follow the column list: four identifying values, five rates and two
// days, eleven in all.
void insertRow(const Session& s, const MarginFeeChain& chain, const MarginFeeRange& range,
               const QList<std::optional<double>>& rates) {
    const auto text = [](const QString& t) { return t.isEmpty() ? QVariant() : QVariant(t); };
    db::Params params{chain.exchange, text(chain.client), chain.symbol.isEmpty() ? QVariant() : QVariant("FUTCOM"),
                      text(chain.symbol)};
    for (const std::optional<double>& rate : rates)
        params.add(rate ? QVariant(*rate) : QVariant());
    params.add(range.from);
    params.add(range.to);
    s.db().execute(QStringLiteral("INSERT INTO %1 (EXCHANGE, CLIENTCODE, INSTRUMENT_TYPE, SYMBOL, REGULAR_MARGIN, "
                                  "SPECIAL_MARGIN, DELIVERYPERIOD_MARGIN, TRANSACTION_FEE_PERUNIT, "
                                  "TRANSACTION_FEE_PERLAKH, DATEFROM, DATETO) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                       .arg(s.table(tables::MARGINTABLE)),
                   params);
}

}  // namespace

QList<MarginFeeRange> marginFeeRanges(const Session& s, const MarginFeeChain& chain) {
    const Where w = chainWhere(chain);
    auto q = s.db().query(QStringLiteral("SELECT DATEFROM, DATETO FROM %1 WHERE %2 ORDER BY DATEFROM")
                              .arg(s.table(tables::MARGINTABLE), w.sql),
                          w.params);
    QList<MarginFeeRange> ranges;
    while (q.next())
        ranges.push_back({q.date(0), q.date(1)});
    // Nothing is written here: the offered range exists only in the answer until
    // saveMarginFeeRange() finds no row under it and inserts one.
    if (ranges.isEmpty())
        ranges.push_back({QDate(2000, 1, 1), kOpenRangeEnd});
    return ranges;
}

std::optional<MarginFeeRates> marginFeeRates(const Session& s, const MarginFeeChain& chain,
                                             const MarginFeeRange& range) {
    const Where w = rangeWhere(chain, range);
    const auto row = s.db().queryRow(QStringLiteral("SELECT REGULAR_MARGIN, SPECIAL_MARGIN, DELIVERYPERIOD_MARGIN, "
                                                    "TRANSACTION_FEE_PERUNIT, TRANSACTION_FEE_PERLAKH FROM %1 WHERE %2")
                                         .arg(s.table(tables::MARGINTABLE), w.sql),
                                     w.params);
    // None means that the range has no row; a row whose five rates are all null still gives a
    // MarginFeeRates.
    if (!row)
        return std::nullopt;
    return MarginFeeRates{row->text(0), row->text(1), row->text(2), row->text(3), row->text(4)};
}

RunResult saveMarginFeeRange(const Session& s, const MarginFeeChain& chain, const MarginFeeRange& range,
                             const MarginFeeRates& rates) {
    QString why;
    const auto values = numbers(rates, why);
    if (!values)
        return refused(why);
    db::Connection& c = s.db();
    db::Transaction transaction(c);
    const Where w = rangeWhere(chain, range);
    if (!c.queryRow(QStringLiteral("SELECT 1 FROM %1 WHERE %2").arg(s.table(tables::MARGINTABLE), w.sql), w.params)) {
        insertRow(s, chain, range, *values);
    } else {
        QStringList sets;
        db::Params params;
        // Only filled boxes enter the SET list. With 5 in regular and 12 in perUnit it becomes
        // "REGULAR_MARGIN = ?, TRANSACTION_FEE_PERUNIT = ?", and the other three rates stay as
        // stored.
        for (int i = 0; i < values->size(); ++i)
            if (const auto& rate = (*values)[i]) {
                sets << QStringLiteral("%1 = ?").arg(QLatin1String(kRateColumns[i]));
                params.add(*rate);
            }
        // With every box empty there is no column to set and the statement would not be valid SQL,
        // so it is left out and the save still ends as Done.
        if (!sets.isEmpty()) {
            // The placeholders of SET stand before those of WHERE, so the rates must come first.
            params.append(w.params);
            c.execute(QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                          .arg(s.table(tables::MARGINTABLE), sets.join(QStringLiteral(", ")), w.sql),
                      params);
        }
    }
    transaction.commit();
    return done();
}

files::Parsed<QDate> newSlabStart(const Session& s, const MarginFeeChain& chain, const MarginFeeRange& chosen) {
    const Where w = chainWhere(chain);
    // MAX without GROUP BY gives one row even for a chain that has none, so the comparison of the
    // dates has to decide, not the presence of a row.
    const auto row = s.db().queryRow(
        QStringLiteral("SELECT MAX(DATETO) FROM %1 WHERE %2").arg(s.table(tables::MARGINTABLE), w.sql), w.params);
    if (!row || row->date(0) != chosen.to)
        return files::Failure{QStringLiteral("Latest Date Range Must Be selected!")};
    return chosen.from.addDays(1);
}

RunResult addMarginFeeRange(const Session& s, const MarginFeeChain& chain, const MarginFeeRange& chosen,
                            const QString& firstDay, const MarginFeeRates& rates) {
    const files::Parsed<QDate> from = files::readDate(firstDay, files::DateForm::DdMmYyyy);
    if (!from)
        return refused(QStringLiteral("Invalid Date"));
    // The earliest day let through is the one after the chosen first day. The chosen range then
    // shrinks to a single day, and its last day can never fall before its first.
    if (*from <= chosen.from)
        return refused(QStringLiteral("The new range must begin after %1.")
                           .arg(chosen.from.toString(QStringLiteral("dd-MM-yyyy"))));
    QString why;
    const auto values = numbers(rates, why);
    if (!values)
        return refused(why);
    db::Connection& c = s.db();
    db::Transaction transaction(c);
    const Where w = rangeWhere(chain, chosen);
    // A first day of 1 April closes the chosen range on 31 March. The condition still names the
    // old last day, since that is what the row holds until this statement has run.
    db::Params params{from->addDays(-1)};
    params.append(w.params);
    c.execute(QStringLiteral("UPDATE %1 SET DATETO = ? WHERE %2").arg(s.table(tables::MARGINTABLE), w.sql), params);
    insertRow(s, chain, {*from, kOpenRangeEnd}, *values);
    transaction.commit();
    return done();
}

// The neighbouring ranges keep their dates; none is stretched over the days removed. The number of
// rows deleted is not looked at.
RunResult deleteMarginFeeRange(const Session& s, const MarginFeeChain& chain, const MarginFeeRange& range) {
    const Where w = rangeWhere(chain, range);
    s.db().execute(QStringLiteral("DELETE FROM %1 WHERE %2").arg(s.table(tables::MARGINTABLE), w.sql), w.params);
    return done();
}

// Covers the rows of every client and symbol of the exchange, not those of a single chain.
QList<MarginFeeListing> marginFeeListing(const Session& s, const QString& exchange) {
    auto q = s.db().query(QStringLiteral("SELECT CLIENTCODE, DATEFROM, DATETO, TRANSACTION_FEE_PERLAKH FROM %1 "
                                         "WHERE EXCHANGE = ? ORDER BY CLIENTCODE, DATEFROM")
                              .arg(s.table(tables::MARGINTABLE)),
                          {exchange});
    QList<MarginFeeListing> rows;
    while (q.next())
        rows.push_back({q.text(0), {q.date(1), q.date(2)}, q.text(3)});
    return rows;
}

}  // namespace velto::margin
