#pragma once

#include "Slab.h"
#include "common/Session.h"

#include <QHash>
#include <QList>
#include <QStringList>

namespace velto::brokerage {

// One level of a slab search: whose slabs, which symbol and instrument type,
// and the basis a row must have.
struct SlabLevel {
    enum class Owner { Client, Common };
    enum class Symbol { Trade, None, Any };          // the trade's symbol, an empty symbol, any symbol
    enum class Instrument { Trade, AllTypes, Any };  // the trade's type, "AllTyp", any
    Owner owner = Owner::Client;
    Symbol symbol = Symbol::Any;
    Instrument instrument = Instrument::Any;
    QString basis;  // empty: any basis; else exactly this BROKTYPE
};

// What a search asks about one trade (or one set of trades).
struct SlabQuery {
    QString client;
    QDate date;
    QString instrument;
    QString symbol;
};

// The slabs of one exchange and slab type whose ranges meet a date range,
// read in one query, and searched in memory by levels the engines give as
// data. Of several rows at one level the one stored last wins (ROW_ID), the
// rule the import brokerage follows too.
class SlabLookup {
public:
    // `client` empty: every owner; else that client and "COMMON".
    static SlabLookup load(const Session& s, const QString& exchange, const QString& slabType, const QDate& from,
                           const QDate& to, const QString& client = {});

    // The slab of the first level that has one valid on the query's date.
    const Slab* find(const SlabQuery& query, const QList<SlabLevel>& levels) const;
    // The row stored last of one level, or none.
    const Slab* at(const SlabQuery& query, const SlabLevel& level) const;
    // The slabs of an owner valid on the date, stored last first.
    QList<const Slab*> validOn(const QString& owner, const QDate& date) const;
    // Whether any slab loaded has one of these bases (BROKTYPE, exactly).
    bool hasBasis(const QStringList& bases) const;

private:
    QHash<QString, QList<Slab>> byOwner_;  // each list stored last first
};

// The search orders of the engines.
namespace levels {
// Same-day slabs: the client's of the trade's instrument type, then "AllTyp"; any symbol.
QList<SlabLevel> sameDay();
// Normal slabs, symbol before instrument type before "AllTyp", the client before "COMMON".
QList<SlabLevel> clientThenCommonBySymbol();
// Normal slabs without symbol: the client's type, "AllTyp", then "COMMON"'s.
QList<SlabLevel> clientThenCommonGeneral();
// The import's normal slabs: the client's for the trade's symbol, the
// client's without symbol, then "COMMON"'s alike; at each, the trade's
// instrument type before "AllTyp" before any other.
QList<SlabLevel> importBrokerage();
// Close-out: the client's "Value" symbol slab of the type, of any type; then any of the type, of any type.
QList<SlabLevel> closeOut();
// Delivery slabs of any instrument: the client's "Unit" and "Value" slabs
// of the symbol, his "Value" slab of every symbol, then "COMMON"'s "Value"
// slab of the symbol and of every symbol.
QList<SlabLevel> delivery();
// The NCDEX allocation's order, in which the firm's slab of every symbol
// decides first and the firm's slab of the symbol only for a client
// without his own of every symbol: "COMMON"'s of every symbol, the
// client's of every symbol, "COMMON"'s of the symbol, the client's "Unit"
// and then "Value" slab of the symbol; "Value" slabs but for that "Unit".
QList<SlabLevel> deliveryAllocation();
}  // namespace levels

}  // namespace velto::brokerage
