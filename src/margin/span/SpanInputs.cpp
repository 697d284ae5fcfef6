/*
 * Reads the contract master and the exposure percentages in one pass each, folding the rows into
 * hashes keyed by trimmed symbol. Neither statement sorts its rows: the lots are settled by
 * comparing expiries as the rows go by, while the percentages keep whichever row arrives first.
 */
#include "SpanInputs.h"

#include "common/Session.h"

namespace velto::margin::span {

namespace {

// Whether `a` sorts after `b` in descending expiry order, no expiry first.
bool fartherThan(const QDate& a, const QDate& b) {
    // Two missing expiries tie, so the earlier row keeps its place.
    if (!a.isValid())
        return b.isValid();
    return b.isValid() && a > b;
}

double lotOf(const QVariant& lot, const QString& symbol) { return lot.isNull() ? standardLot(symbol) : lot.toDouble(); }

}  // namespace

SymbolFacts readSymbolFacts(const Session& s, const QString& exchange, const QDate& day) {
    SymbolFacts facts;
    struct Farthest {
        QDate scanExpiry, otherExpiry;
        bool scanSeen = false, otherSeen = false;
    };
    QHash<QString, Farthest> farthest;
    db::Query contracts = s.db().query(
        QStringLiteral("SELECT SYMBOL, EXCHANGE, EXPIRYDATE, MKTLOT FROM %1").arg(s.table(tables::CUCONTRACTS)));
    while (contracts.next()) {
        const QString symbol = contracts.text(0).trimmed();
        const QDate expiry = contracts.date(2);
        Farthest& f = farthest[symbol];
        // Seeded with the standard lot, so a symbol whose contracts are all expired or on other
        // exchanges still has a scan lot.
        if (!facts.lots.contains(symbol))
            facts.lots.insert(symbol, SymbolLots::standard(symbol));
        SymbolLots& lots = facts.lots[symbol];
        // The flag lets the first row in: an unset otherExpiry ranks farthest, and no row would
        // ever beat it.
        if (!f.otherSeen || fartherThan(expiry, f.otherExpiry)) {
            f.otherSeen = true;
            f.otherExpiry = expiry;
            lots.other = lotOf(contracts.value(3), symbol);
        }
        // A contract expiring on `day` itself still counts.
        const bool onExchange = contracts.text(1).trimmed() == exchange && expiry.isValid() && expiry >= day;
        if (onExchange && (!f.scanSeen || expiry > f.scanExpiry)) {
            f.scanSeen = true;
            f.scanExpiry = expiry;
            lots.scan = lotOf(contracts.value(3), symbol);
        }
    }

    QHash<QString, std::pair<bool, bool>> seen;  // futures, options
    db::Query rates =
        s.db().query(QStringLiteral("SELECT INSTRUMENT, TYPE, MTMVALPER FROM %1").arg(s.table(tables::CUMTMPER)));
    while (rates.next()) {
        const QString symbol = rates.text(0).trimmed();
        const QString type = rates.text(1).trimmed();
        // Each flag closes its own side: a FUTCUR row of 2 followed by an untyped row of 3 gives
        // futures 2 and options 3.
        auto& [futures, options] = seen[symbol];
        ExposurePercent& p = facts.percent[symbol];
        if (!futures && (type.isEmpty() || type == QLatin1String("FUTCUR"))) {
            futures = true;
            p.futures = rates.number(2);
        }
        if (!options && (type.isEmpty() || type == QLatin1String("OPTCUR"))) {
            options = true;
            p.options = rates.number(2);
        }
    }
    return facts;
}

}  // namespace velto::margin::span
