/*
 * Holds the tax master rows valid on one day in memory and answers which rate, text or row applies
 * to a client. Rows are grouped by exchange, tax type and code, and a lookup walks the caller's
 * levels in order, turning each level into a code by way of the client's place. The value lookups
 * and the first-row lookup share that step but differ in when they stop. Loading must keep the
 * rows in sorted order, because the first match within a level wins.
 */
#include "RateBook.h"

#include <QMap>

namespace velto::billing {

namespace {

// The separator keeps the parts apart: without it, exchange AB with type C and exchange A with
// type BC would share a key.
QString keyOf(const QString& exchange, const QString& taxType, const QString& code) {
    return exchange + u'\x1f' + taxType + u'\x1f' + code;
}

// NULL and 0 must stay distinct: a stored 0 is a rate and ends a search, while NULL lets it go on
// to the next row or level.
std::optional<double> optionalNumber(const db::Query& q, int column) {
    return q.isNull(column) ? std::nullopt : std::optional<double>(q.number(column));
}

// An unmarked row counts as a client row, but never as a state or branch row.
bool takes(CodeTypes rule, const QString& codeType) {
    switch (rule) {
    case CodeTypes::Any:
        return true;
    case CodeTypes::ClientOrEmpty:
        return codeType.isEmpty() || codeType == QLatin1String("CLIENT");
    case CodeTypes::State:
        return codeType == QLatin1String("STATE");
    case CodeTypes::Branch:
        return codeType == QLatin1String("BRANCH");
    }
    return false;
}

}  // namespace

// With an empty client every client is loaded. A code without a master row has no entry, which
// callers can test for.
QHash<QString, ClientPlace> clientPlaces(const Session& s, const QString& client) {
    QString sql = QStringLiteral("SELECT PAR_CODE, STATECODE, BRANCHIND FROM %1").arg(s.table(tables::CUPARTYMST));
    db::Params params;
    if (!client.isEmpty()) {
        sql += QStringLiteral(" WHERE PAR_CODE = ?");
        params.add(client);
    }
    QHash<QString, ClientPlace> places;
    auto q = s.db().query(sql, params);
    while (q.next()) {
        const QString branch = q.text(2);
        // A client without a branch is placed under HO, so that branch-level rows can still reach
        // him.
        places.insert(q.text(0), {q.text(0), q.text(1), branch.isEmpty() ? QStringLiteral("HO") : branch});
    }
    return places;
}

// Both ends of a row's date range are included, and an empty exchange loads the rows of all
// exchanges. The book is right only for the day it was loaded for.
RateBook RateBook::load(const Session& s, const QDate& day, const QString& exchange) {
    QString sql = QStringLiteral(
                      "SELECT CLIENTCD, EXCHANGE, TAXTYPE, CODETYPE, TAXPER, FUTPER, OPTPER, FUTINT, PASSIVE_TAX, "
                      "OPTPASSIVE_TAX, MAX_TAX, SPFLAG, FIXAMT, SEP_TAX4 FROM %1 WHERE DATEFROM <= ? AND DATETO >= ?")
                      .arg(s.table(tables::TAXMASTER));
    db::Params params{day, day};
    if (!exchange.isEmpty()) {
        sql += QStringLiteral(" AND EXCHANGE = ?");
        params.add(exchange);
    }
    // Of two rows of one level (a fault the run refuses), the older range first.
    sql += QStringLiteral(" ORDER BY EXCHANGE, TAXTYPE, CLIENTCD, DATEFROM, DATETO");
    RateBook book;
    auto q = s.db().query(sql, params);
    while (q.next()) {
        RateRow r;
        r.code = q.text(0);
        r.exchange = q.text(1);
        r.taxType = q.text(2);
        r.codeType = q.text(3);
        r.taxPer = optionalNumber(q, 4);
        r.futPer = optionalNumber(q, 5);
        r.optPer = optionalNumber(q, 6);
        r.futInt = optionalNumber(q, 7);
        r.passiveTax = optionalNumber(q, 8);
        r.optPassiveTax = optionalNumber(q, 9);
        r.maxTax = optionalNumber(q, 10);
        r.spFlag = q.text(11);
        r.fixAmt = q.text(12);
        r.sepTax4 = q.text(13);
        // Appending keeps the query's order within a group, which is what puts the older of two
        // rows first.
        book.rows_[keyOf(r.exchange, r.taxType, r.code)].append(r);
    }
    return book;
}

// The pointers lead into the book's own rows, so they hold only while the book lives and is not
// changed. The code type is checked as well as the code, since a client and a branch may share the
// same code.
QList<const RateRow*> RateBook::rowsAt(const QString& exchange, const QString& taxType, const ClientPlace& place,
                                       const RateLevel& level, bool percentOnly) const {
    QString code;
    switch (level.of) {
    case RateLevel::Of::Client:
        code = place.client;
        break;
    case RateLevel::Of::State:
        code = place.state;
        break;
    case RateLevel::Of::Branch:
        // The fallback is repeated here for a place that was not built by the client query above.
        code = place.branch.isEmpty() ? QStringLiteral("HO") : place.branch;
        break;
    case RateLevel::Of::Default:
        code = QLatin1String(kDefaultRateCode);
        break;
    }
    QList<const RateRow*> found;
    // A client without a state simply has no row at that level; the caller goes on to the next
    // one.
    if (code.isEmpty())
        return found;
    const auto it = rows_.constFind(keyOf(exchange, taxType, code));
    if (it == rows_.constEnd())
        return found;
    for (const RateRow& r : *it)
        if (takes(level.codeTypes, r.codeType) && (!percentOnly || r.percentRow()))
            found << &r;
    return found;
}

// Stops at the first row that fits, whether or not its values are filled, so the answer may be a
// row with empty rates. Null when no level has a row.
const RateRow* RateBook::firstRow(const QString& exchange, const QString& taxType, const ClientPlace& place,
                                  const RateLevels& levels, bool percentOnly) const {
    for (const RateLevel& level : levels) {
        const auto rows = rowsAt(exchange, taxType, place, level, percentOnly);
        if (!rows.isEmpty())
            return rows.first();
    }
    return nullptr;
}

// Goes past rows without a value, unlike the first-row lookup. If the client's row has no rate and
// the default has 0.02, the answer is 0.02; if the client's row has 0, the answer is 0, because
// only a missing value is skipped.
std::optional<double> RateBook::nearest(const QString& exchange, const QString& taxType, const ClientPlace& place,
                                        const RateLevels& levels,
                                        const std::function<std::optional<double>(const RateRow&)>& value,
                                        bool percentOnly) const {
    for (const RateLevel& level : levels)
        for (const RateRow* r : rowsAt(exchange, taxType, place, level, percentOnly))
            if (auto v = value(*r))
                return v;
    return std::nullopt;
}

// Works like the number lookup, with an empty text taken as no value; the result is empty when no
// row has one.
QString RateBook::nearestText(const QString& exchange, const QString& taxType, const ClientPlace& place,
                              const RateLevels& levels, const std::function<QString(const RateRow&)>& value,
                              bool percentOnly) const {
    for (const RateLevel& level : levels)
        for (const RateRow* r : rowsAt(exchange, taxType, place, level, percentOnly)) {
            const QString v = value(*r);
            if (!v.isEmpty())
                return v;
        }
    return {};
}

// Looks at all codes, not at one client's levels, so a single client's row marked Y is enough for
// true.
bool RateBook::anyAmountPerTrade(const QString& exchange, const QStringList& taxTypes) const {
    for (const QList<RateRow>& rows : rows_)
        for (const RateRow& r : rows)
            if (r.exchange == exchange && taxTypes.contains(r.taxType) && r.fixAmt == QLatin1String("Y"))
                return true;
    return false;
}

// Rows of one key clash only when their code types agree. An unmarked row and a CLIENT row are two
// of the same kind and are reported, while a CLIENT row and a BRANCH row of the same code may
// stand together.
QStringList RateBook::duplicates() const {
    QStringList named;
    for (auto it = rows_.constBegin(); it != rows_.constEnd(); ++it) {
        QMap<QString, int> perCodeType;
        for (const RateRow& r : *it)
            ++perCodeType[r.codeType.isEmpty() ? QStringLiteral("CLIENT") : r.codeType];
        for (auto c = perCodeType.constBegin(); c != perCodeType.constEnd(); ++c)
            if (c.value() > 1) {
                // All rows of a group share exchange, tax type and code, so the first can name
                // them.
                const RateRow& r = it->first();
                named << QStringLiteral("TAXMASTER %1 %2 %3 (%4)").arg(r.exchange, r.taxType, r.code, c.key());
            }
    }
    // The hash has no fixed order, so sorting gives the same list for the same data each time.
    named.sort();
    return named;
}

}  // namespace velto::billing
