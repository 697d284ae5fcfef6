/*
 * Keeps the charge slabs of FIXBROKMAST, where client, charge type, calculation type and date
 * range together name a row. The reading methods and the writing ones build their WHERE clause
 * from the same two fragments, kKey and kRange, with keyParams supplying the values in matching
 * order. save either writes the slab under the selected range or closes that range and opens a new
 * one; it calls latestEnd again inside its transaction before it changes anything.
 */
#include "AdhocChargeStore.h"

#include "BrokerageSteps.h"
#include "common/Rounding.h"
#include "common/SchemaSteps.h"
#include "platform/db/Connection.h"

namespace velto::brokerage {

namespace {

// The marks stand in the order client, type, calculation, as keyParams fills them. COALESCE lets a
// row with a NULL CALC_TYPE be found, updated and deleted under "Value".
const QString kKey = QStringLiteral("CLIENTCD = ? AND BROKTYPE = ? AND COALESCE(CALC_TYPE, 'Value') = ?");
const QString kRange = QStringLiteral(" AND DATEFR = ? AND DATETO = ?");

db::Params keyParams(const QString& client, const QString& type, const QString& calculation) {
    return {client.trimmed(), type, calculation};
}

db::Params keyParams(const ChargeKey& k) {
    db::Params p = keyParams(k.client, k.type, k.calculation);
    p.add(k.range.from);
    p.add(k.range.to);
    return p;
}

// Values as the columns keep them (SQLite stores what it is given): empty is
// NULL, numbers at their column's scale.
QVariant stored(const std::optional<double>& v, int places) {
    return v ? QVariant(roundDecimal(*v, places)) : QVariant();
}

}  // namespace

// The amount is left without a value, so saving this slab unchanged stores NULL in FIXAMT, while
// both rates are stored as 0.
ChargeSlab newChargeSlab() {
    ChargeSlab slab;
    slab.turnoverFrom = 1;
    slab.turnoverTo = 99999999999.99;
    slab.category = QStringLiteral("Lower");
    return slab;
}

const QStringList& chargeTypeItems() {
    static const QStringList items{
        QStringLiteral("TC - Technology Charges"),
        QStringLiteral("OB - Order-wise Brokerage"),
        QStringLiteral("LOT - F & O Lot-wise Brokerage"),
        QStringLiteral("FODMC - Daily Maintenance Charges-FO"),
        QStringLiteral("FOTBC - Turnover Wise Brokerage-FO"),
        QStringLiteral("FOMMC - Monthly Maintenance Charges-FO"),
    };
    return items;
}

// "LOT - F & O Lot-wise Brokerage" gives "LOT", and a bare "OB" gives itself. Trimming comes first
// because a leading blank would make the first section empty.
QString chargeTypeCode(const QString& item) { return item.trimmed().section(QLatin1Char(' '), 0, 0); }

void AdhocChargeStore::prepare() { ensure(s_, declaredSteps()); }

QList<masters::SchemeRange> AdhocChargeStore::ranges(const QString& client, const QString& type,
                                                     const QString& calculation) const {
    QList<masters::SchemeRange> ranges;
    auto q = s_.db().query(QStringLiteral("SELECT DATEFR, DATETO FROM %1 WHERE %2 ORDER BY DATEFR, DATETO")
                               .arg(s_.table(tables::FIXBROKMAST), kKey),
                           keyParams(client, type, calculation));
    while (q.next()) {
        // Several rows may share one pair of dates; such a range is listed once.
        const masters::SchemeRange range{q.date(0), q.date(1)};
        if (!ranges.contains(range))
            ranges.append(range);
    }
    return ranges;
}

std::optional<ChargeSlab> AdhocChargeStore::slab(const ChargeKey& key) const {
    const auto row = s_.db().queryRow(
        QStringLiteral("SELECT TURNOVERFROM, TURNOVERTO, FIXAMT, FIXPER, FIXPEROPT, CATG, UNLIMITFLAG FROM %1 "
                       "WHERE %2%3 ORDER BY ROW_ID")
            .arg(s_.table(tables::FIXBROKMAST), kKey, kRange),
        keyParams(key));
    if (!row)
        return std::nullopt;
    // Keeps NULL apart from a stored 0, so that a slab read and saved again writes NULL back.
    auto number = [&](int column) {
        return row->isNull(column) ? std::nullopt : std::optional<double>(row->number(column));
    };
    ChargeSlab slab;
    slab.turnoverFrom = number(0);
    slab.turnoverTo = number(1);
    slab.amount = number(2);
    slab.futuresRate = row->number(3);
    slab.optionsRate = row->number(4);
    slab.category = row->isNull(5) ? QStringLiteral("Lower") : row->text(5);
    slab.unlimited = row->text(6);
    return slab;
}

std::optional<QDate> AdhocChargeStore::latestEnd(const QString& client, const QString& type,
                                                 const QString& calculation) const {
    // MAX over no rows still yields a row, holding NULL, so the null test covers a client without
    // ranges.
    const QVariant latest =
        s_.db().scalar(QStringLiteral("SELECT MAX(DATETO) FROM %1 WHERE %2").arg(s_.table(tables::FIXBROKMAST), kKey),
                       keyParams(client, type, calculation));
    if (latest.isNull())
        return std::nullopt;
    return db::toDateTime(latest).date();
}

AdhocChargeStore::Saved AdhocChargeStore::save(const ChargeKey& key, const ChargeSlab& slab,
                                               const std::optional<masters::SchemeRange>& newRange) {
    db::Connection& c = s_.db();
    const QString table = s_.table(tables::FIXBROKMAST);
    db::Transaction transaction(c);
    // The seven values stand in the order of both statements below: marks 5 to 11 of the INSERT
    // and the SET list of the UPDATE. Turnover is rounded to 2 decimals, the amount to 6 and the
    // rates to 9.
    const db::Params values{stored(slab.turnoverFrom, 2),
                            stored(slab.turnoverTo, 2),
                            stored(slab.amount, 6),
                            roundDecimal(slab.futuresRate, 9),
                            roundDecimal(slab.optionsRate, 9),
                            slab.category,
                            slab.unlimited};
    auto insert = [&](const masters::SchemeRange& range) {
        db::Params p{key.client.trimmed(), range.from, range.to, key.type};
        for (const auto& [name, value] : values.items())
            p.add(value);
        p.add(key.calculation);
        c.execute(
            QStringLiteral("INSERT INTO %1 (CLIENTCD, DATEFR, DATETO, BROKTYPE, TURNOVERFROM, TURNOVERTO, FIXAMT, "
                           "FIXPER, FIXPEROPT, CATG, UNLIMITFLAG, CALC_TYPE) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                .arg(table),
            p);
    };
    Saved saved = Saved::Added;
    if (newRange) {
        // Checked again here: the list may have moved since "New Slab", or
        // another workstation added a range.
        const std::optional<QDate> latest = latestEnd(key.client, key.type, key.calculation);
        // Both refusals return before the first write, so nothing has changed. With no range
        // stored this test passes, the UPDATE below finds no row and just the new range is added.
        if (latest && *latest != key.range.to)
            return Saved::LatestNotSelected;
        // With a later start the closed range keeps at least one day: a range from 1 April,
        // followed by one from 2 April, is left with 1 April alone.
        if (newRange->from <= key.range.from)
            return Saved::StartNotAfter;
        // The new end comes first because the SET mark precedes those of the WHERE clause. A new
        // range from 1 October closes the old one on 30 September; a start beyond the old end
        // moves that end forward, so no gap remains. The closed row keeps its own slab values.
        db::Params closing{newRange->from.addDays(-1)};
        const db::Params selected = keyParams(key);
        for (const auto& [name, value] : selected.items())
            closing.add(value);
        c.execute(QStringLiteral("UPDATE %1 SET DATETO = ? WHERE %2%3").arg(table, kKey, kRange), closing);
        insert(*newRange);
    } else if (c.exists(QStringLiteral("SELECT 1 FROM %1 WHERE %2%3").arg(table, kKey, kRange), keyParams(key))) {
        db::Params p = values;
        const db::Params selected = keyParams(key);
        for (const auto& [name, value] : selected.items())
            p.add(value);
        // CALC_TYPE is not written, so a NULL there stays NULL and goes on reading as "Value".
        c.execute(QStringLiteral("UPDATE %1 SET TURNOVERFROM = ?, TURNOVERTO = ?, FIXAMT = ?, FIXPER = ?, "
                                 "FIXPEROPT = ?, CATG = ?, UNLIMITFLAG = ? WHERE %2%3")
                      .arg(table, kKey, kRange),
                  p);
        saved = Saved::Updated;
    } else {
        insert(key.range);
    }
    transaction.commit();
    return saved;
}

int AdhocChargeStore::remove(const ChargeKey& key) {
    db::Transaction transaction(s_.db());
    const int removed = s_.db().execute(
        QStringLiteral("DELETE FROM %1 WHERE %2%3").arg(s_.table(tables::FIXBROKMAST), kKey, kRange), keyParams(key));
    transaction.commit();
    return removed;
}

}  // namespace velto::brokerage
