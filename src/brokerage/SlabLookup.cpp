/*
 * Reads the slabs of one exchange and slab type once and answers rate searches from memory.
 * Loading files the rows by owner, last stored first, and each search relies on that order to take
 * the first fit as the winner. A search walks a list of levels from the most to the least
 * preferred, and the functions at the end supply those lists. Results are pointers into the
 * lookup's own rows, so the lookup must outlive them.
 */
#include "SlabLookup.h"

#include "platform/db/DayNumber.h"
#include "platform/db/Dialect.h"

#include <algorithm>

namespace velto::brokerage {

namespace {
// Keeps a rate that was never stored apart from a stored zero.
std::optional<double> optionalNumber(const db::Query& q, int column) {
    if (q.isNull(column))
        return std::nullopt;
    return q.number(column);
}
}  // namespace

SlabLookup SlabLookup::load(const Session& s, const QString& exchange, const QString& slabType, const QDate& from,
                            const QDate& to, const QString& client) {
    // A firm's slabs are one or more a client: their ranges come as day
    // numbers (see DayNumber.h).
    const db::Dialect& d = s.db().dialect();
    QString sql = QStringLiteral(
                      "SELECT ROW_ID, SLB_CLIENTCD, EXCHANGE, SLB_BROKTYPE, %1, %2, SLB_SIDEFLAG, "
                      "SLB_INSTRUMENT, SLB_SYMBOL, BROKTYPE, FIXEDBROK, FIXMIN, OPTIONEXPIRY, FIXEDBROKSALE, "
                      "SHARERATE, FIXBROK_NEW, FIXMIN_NEW FROM %3 "
                      "WHERE EXCHANGE = ? AND SLB_BROKTYPE = ? AND SLBFROM <= ? AND SLBTO >= ?")
                      .arg(d.dayNumberSql(QStringLiteral("SLBFROM")), d.dayNumberSql(QStringLiteral("SLBTO")),
                           s.table(tables::CUBROKSLAB));
    // The range's end is bound before its start, because a slab overlaps when it starts by the end
    // and ends on or after the start. For 1 to 30 June, a slab of 15 May to 5 June is loaded;
    // being valid on a given day is tested later, by each search.
    db::Params params{exchange, slabType, to, from};
    if (!client.isEmpty()) {
        sql += QStringLiteral(" AND SLB_CLIENTCD IN (?, ?)");
        params.add(client).add(QString::fromLatin1(kCommonOwner));
    }
    // Appending in this order leaves every owner's list last stored first, which the early return
    // in at() depends on.
    sql += QStringLiteral(" ORDER BY ROW_ID DESC");
    SlabLookup lookup;
    db::Query q = s.db().query(sql, params);
    while (q.next()) {
        Slab slab;
        slab.rowId = q.integer(0);
        slab.owner = q.text(1);
        slab.exchange = q.text(2);
        slab.slabType = q.text(3);
        slab.from = db::dayFromNumber(q.rawValue(4));
        slab.to = db::dayFromNumber(q.rawValue(5));
        slab.side = q.text(6);
        slab.instrument = q.text(7);
        slab.symbol = q.text(8);
        if (!q.isNull(9))
            slab.basis = q.text(9);
        slab.fixedBrok = optionalNumber(q, 10);
        slab.fixMin = optionalNumber(q, 11);
        slab.optionExpiry = optionalNumber(q, 12);
        slab.fixedBrokSale = optionalNumber(q, 13);
        slab.shareRate = optionalNumber(q, 14);
        slab.fixBrokNew = optionalNumber(q, 15);
        slab.fixMinNew = optionalNumber(q, 16);
        lookup.byOwner_[slab.owner].append(slab);
    }
    return lookup;
}

const Slab* SlabLookup::at(const SlabQuery& query, const SlabLevel& level) const {
    const QString owner = level.owner == SlabLevel::Owner::Client ? query.client : QString::fromLatin1(kCommonOwner);
    const auto it = byOwner_.constFind(owner);
    if (it == byOwner_.constEnd())
        return nullptr;
    for (const Slab& slab : *it) {
        if (!slab.covers(query.date))
            continue;
        // A slab without symbol never passes as the trade's symbol, not even when the query's
        // symbol is empty too.
        if (level.symbol == SlabLevel::Symbol::Trade && (slab.symbol.isEmpty() || slab.symbol != query.symbol))
            continue;
        if (level.symbol == SlabLevel::Symbol::None && !slab.symbol.isEmpty())
            continue;
        if (level.instrument == SlabLevel::Instrument::Trade && slab.instrument != query.instrument)
            continue;
        if (level.instrument == SlabLevel::Instrument::AllTypes && slab.instrument != QLatin1String(kAllTypes))
            continue;
        // An unset basis compares as empty here, not as "Value", so a level that asks for "Value"
        // passes over it.
        if (!level.basis.isEmpty() && slab.basis.value_or(QString()) != level.basis)
            continue;
        return &slab;
    }
    return nullptr;
}

// The level outranks the storing order: if row 5 fits the first level and row 9 only the second,
// row 5 is returned. Null means that no level had a slab valid on the date.
const Slab* SlabLookup::find(const SlabQuery& query, const QList<SlabLevel>& levels) const {
    for (const SlabLevel& level : levels)
        if (const Slab* slab = at(query, level))
            return slab;
    return nullptr;
}

QList<const Slab*> SlabLookup::validOn(const QString& owner, const QDate& date) const {
    QList<const Slab*> slabs;
    const auto it = byOwner_.constFind(owner);
    if (it != byOwner_.constEnd())
        for (const Slab& slab : *it)
            if (slab.covers(date))
                slabs << &slab;
    return slabs;
}

// Looks through all owners and ignores dates, so a match says only that such a slab was loaded,
// not that it applies to a certain client or day. An unset basis never matches.
bool SlabLookup::hasBasis(const QStringList& bases) const {
    for (const QList<Slab>& slabs : byOwner_)
        for (const Slab& slab : slabs)
            if (slab.basis && bases.contains(*slab.basis))
                return true;
    return false;
}

namespace levels {

using L = SlabLevel;
using O = SlabLevel::Owner;
using S = SlabLevel::Symbol;
using I = SlabLevel::Instrument;

// With no "COMMON" level, a client without a fitting slab of his own gets none.
QList<SlabLevel> sameDay() { return {{O::Client, S::Any, I::Trade, {}}, {O::Client, S::Any, I::AllTypes, {}}}; }

// The innermost loop varies fastest, so the nesting is the priority: owner first, then symbol,
// then instrument type. The eight levels start with the client's slab for symbol and type, then
// symbol and "AllTyp", then no symbol and type.
QList<SlabLevel> clientThenCommonBySymbol() {
    QList<SlabLevel> list;
    for (O owner : {O::Client, O::Common})
        for (S symbol : {S::Trade, S::None})
            for (I instrument : {I::Trade, I::AllTypes})
                list << L{owner, symbol, instrument, {}};
    return list;
}

// The same order as the search by symbol with the symbol levels left out, so a slab stored for one
// symbol is never picked.
QList<SlabLevel> clientThenCommonGeneral() {
    return {{O::Client, S::None, I::Trade, {}},
            {O::Client, S::None, I::AllTypes, {}},
            {O::Common, S::None, I::Trade, {}},
            {O::Common, S::None, I::AllTypes, {}}};
}

// Twelve levels. The last instrument choice accepts every type, but it is reached only after the
// trade's type and "AllTyp" have failed, so what it finds is a slab of some other type.
QList<SlabLevel> importBrokerage() {
    QList<SlabLevel> list;
    for (O owner : {O::Client, O::Common})
        for (S symbol : {S::Trade, S::None})
            for (I instrument : {I::Trade, I::AllTypes, I::Any})
                list << L{owner, symbol, instrument, {}};
    return list;
}

// The last two levels drop both the symbol and the basis test, so a slab stored for a different
// symbol can be picked there.
QList<SlabLevel> closeOut() {
    return {{O::Client, S::Trade, I::Trade, QStringLiteral("Value")},
            {O::Client, S::Trade, I::Any, QStringLiteral("Value")},
            {O::Client, S::Any, I::Trade, {}},
            {O::Client, S::Any, I::Any, {}}};
}

// "Unit" is asked for only with the client's slab of the symbol; a "Unit" slab without symbol, or
// one of "COMMON", is not found.
QList<SlabLevel> delivery() {
    const QString unit = QStringLiteral("Unit"), value = QStringLiteral("Value");
    return {{O::Client, S::Trade, I::Any, unit},
            {O::Client, S::Trade, I::Any, value},
            {O::Client, S::None, I::Any, value},
            {O::Common, S::Trade, I::Any, value},
            {O::Common, S::None, I::Any, value}};
}

// The same five levels as delivery() in another order. If the client has a "Unit" slab of the
// symbol and "COMMON" a "Value" slab without symbol, delivery() picks the client's and this list
// picks "COMMON"'s.
QList<SlabLevel> deliveryAllocation() {
    const QString unit = QStringLiteral("Unit"), value = QStringLiteral("Value");
    return {{O::Common, S::None, I::Any, value},
            {O::Client, S::None, I::Any, value},
            {O::Common, S::Trade, I::Any, value},
            {O::Client, S::Trade, I::Any, unit},
            {O::Client, S::Trade, I::Any, value}};
}

}  // namespace levels

}  // namespace velto::brokerage
